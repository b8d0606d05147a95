#pragma once
#include "ui/Control.h"
#include <QImage>

namespace ui {

// A picture. Drawn at its own size from the top-left corner and clipped at the
// control's edges, or centred when SetCenter(true).
class Image : public Control {
public:
    Image(Container& parent, std::string_view name);

    // Loads a bitmap (.bmp) file, a relative name resolved against the current
    // directory. Raises "Cannot open file <name>" or "Bitmap image is not valid" and
    // then keeps the picture it had.
    void LoadFromFile(const std::string& fileName);
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }
    void SetCenter(bool center);

private:
    class ImageWidget;
    QImage picture_;
    bool center_ = false;
};

} // namespace ui

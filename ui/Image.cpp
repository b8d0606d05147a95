/*
 * Image keeps a QImage and a centring flag, and its ImageWidget paints from them on every paint
 * event. The setters store the value and call update so that the next paint shows the change.
 * LoadFromFile replaces the picture only when the read succeeds.
 */
#include "ui/Image.h"
#include "ui/Error.h"
#include <QFile>
#include <QImageReader>
#include <QPainter>

namespace ui {

class Image::ImageWidget : public QWidget {
public:
    ImageWidget(Image& image, QWidget* parent) : QWidget(parent), image_(image) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (image_.picture_.isNull())
            return;
        QPainter painter(this);
        QPoint at(0, 0);
        if (image_.center_)
            at = QPoint((width() - image_.picture_.width()) / 2, (height() - image_.picture_.height()) / 2);
        painter.drawImage(at, image_.picture_);
    }

private:
    Image& image_;
};

Image::Image(Container& parent, std::string_view name) : Control(new ImageWidget(*this, parent.Host()), name) {}

void Image::LoadFromFile(const std::string& fileName)
{
    QFile file(ToQ(fileName));
    if (!file.open(QIODevice::ReadOnly))
        throw Error("Cannot open file " + fileName);
    // The format is forced to BMP, so the extension is ignored and a file of any other format
    // fails the read.
    QImageReader reader(&file, "bmp");
    QImage loaded = reader.read();
    if (loaded.isNull())
        throw Error("Bitmap image is not valid");
    SetPicture(loaded);
}

void Image::SetPicture(const QImage& picture)
{
    picture_ = picture;
    Widget()->update();
}

void Image::SetCenter(bool center)
{
    center_ = center;
    Widget()->update();
}

} // namespace ui

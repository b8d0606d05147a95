#include "practice/LinFormParts.h"
#include <QFontMetrics>

namespace practice {

ui::Font LinCaptionFont(int pixelSize, bool italic) { return {"MS Sans Serif", pixelSize, true, italic, ui::clWindowText}; }

int LinCaptions::Add(ui::Container& on, int x, int y, const std::string& text, int pixelSize, bool italic)
{
    auto label = std::make_unique<ui::Label>(on, "");
    label->SetFont(LinCaptionFont(pixelSize, italic));
    label->SetCaption(text);
    labels_.push_back(std::move(label));
    PlaceLabel(*labels_.back(), x, y);
    return RightOf(*labels_.back());
}

int LinCaptions::AddIndexed(ui::Container& on, int x, int y, const std::string& text, const std::string& lead,
                            const std::string& index, bool superscript, int pixelSize)
{
    const int right = Add(on, x, y, text, pixelSize);
    Add(on, x + CaptionWidth(lead, pixelSize), superscript ? y - 5 : y + pixelSize / 2, index, 13);
    return right;
}

int CaptionWidth(const std::string& text, int pixelSize)
{
    return QFontMetrics(ui::ToQFont(LinCaptionFont(pixelSize))).horizontalAdvance(ui::ToQ(text));
}

void PlaceLabel(ui::Label& label, int x, int y)
{
    const QSize size = label.Widget()->sizeHint();
    label.SetBounds(x, y, size.width(), size.height());
}

int RightOf(const ui::Label& label)
{
    const QWidget* widget = label.Widget();
    return widget->x() + widget->sizeHint().width();
}

void PlaceLinGrid(const std::array<ui::Edit*, 9>& rowByRow, int x, int y, int width, int stepX, int stepY)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            rowByRow[static_cast<std::size_t>(3 * r + c)]->SetBounds(x + c * stepX, y + r * stepY, width, 21);
}

void ShowLinStatement(ui::RichEdit& richEdit, const ui::TextLines& lines)
{
    richEdit.SetParagraphAlignment(ui::Alignment::Center);
    richEdit.Lines.Clear();
    richEdit.Lines.AddLines(lines);
}

void ColourLinMarks(const std::vector<LinMark>& marks, const std::function<ui::Edit&(int)>& edit)
{
    for (const LinMark& mark : marks)
        edit(mark.edit).SetColor(mark.wrong ? ui::clMaroon : ui::clWindow);
}

void ShowLinVerdict(ui::Label& label, bool allCorrect)
{
    label.SetCaption(allCorrect ? "Правильно" : "Неправильно");
    label.SetFontColor(allCorrect ? ui::clGreen : ui::clMaroon);
}

int ActiveLinTask(const ui::PageControl& pages)
{
    const ui::TabSheet* active = pages.ActivePage();
    const auto& all = pages.Pages();
    for (std::size_t i = 0; i < all.size() && i < 9; ++i)
        if (all[i] == active)
            return static_cast<int>(i) + 1;
    return 0;
}

} // namespace practice

// The raised "-1" of an inverse stands clear of the letters beside it on tab 3.
#include "practice/Obuch_linal.h"
#include <QFontMetricsF>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

std::vector<const QLabel*> Labels(const ui::Control& on, const QString& text)
{
    std::vector<const QLabel*> found;
    for (const QLabel* label : on.Widget()->findChildren<QLabel*>())
        if (label->text() == text)
            found.push_back(label);
    return found;
}

// Where the glyphs of text[from, to) stand inside the label, in the panel's coordinates.
std::pair<qreal, qreal> Span(const QLabel& label, int from, int to)
{
    const QFontMetricsF metrics(label.font());
    const QString text = label.text();
    return {label.x() + metrics.horizontalAdvance(text.left(from)),
            label.x() + metrics.horizontalAdvance(text.left(to))};
}

TEST(ObuchLinalInverseMarks, StandClearOfTheLettersAroundThem)
{
    ui::Application app{"Курс"};
    TForm_ob_la* form = nullptr;
    app.CreateForm(form);

    // "D=A  C=" (or "X=A  C=" for faculty 10): the mark lies between A and C.
    const QLabel& product = static_cast<const QLabel&>(*form->Label26.Widget());
    const auto marks = Labels(form->Panel26, QStringLiteral("-1"));
    ASSERT_EQ(marks.size(), 1u);
    const auto [aLeft, aRight] = Span(product, 2, 3);
    const auto [cLeft, cRight] = Span(product, 5, 6);
    EXPECT_GT(marks[0]->x(), aRight);
    EXPECT_LT(marks[0]->x() + marks[0]->sizeHint().width(), cLeft);

    // "X=A⁻¹CB⁻¹=": each mark after its letter and before the next caption.
    auto x = [&](const char* text) {
        const auto found = Labels(form->Panel27, QString::fromUtf8(text));
        return found.empty() ? -1 : found.front()->x();
    };
    const auto xMarks = Labels(form->Panel27, QStringLiteral("-1"));
    ASSERT_EQ(xMarks.size(), 2u);
    const auto right = [](const QLabel* label) { return label->x() + label->sizeHint().width(); };
    EXPECT_LT(right(xMarks[0]), x("CB"));
    EXPECT_GT(xMarks[0]->x(), x("X=A"));
    EXPECT_LT(right(xMarks[1]), x("="));
    EXPECT_GT(xMarks[1]->x(), x("CB"));
}

} // namespace

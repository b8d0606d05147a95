/*
 * Checks that each control on a form, however its text colour was set, is drawn in the style's
 * disabled colour while disabled and looks exactly as before once enabled again. The test form
 * sets colours three ways: by a control's own font, by SetFontColor after the font, and by
 * inheriting the form's navy font. Each case pairs a control with the colour its enabled text
 * should have. The widget is grabbed enabled, disabled and enabled again, and exact-colour pixels
 * are counted in the three images.
 */
#include "ui/Script.h"
#include "ui/Ui.h"
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Controls with their text colour set as the designs set it: by the control's own font,
// by SetFontColor, or inherited from the form's font.
class TForm_colours : public ui::Form {
public:
    TForm_colours() : ui::Form("Form_colours")
    {
        SetCaption("Ответы");
        SetSize(400, 200);
        SetFont({"MS Sans Serif", 11, false, false, ui::clNavy});
        Button1.SetBounds(10, 10, 120, 29);
        Button1.SetCaption("Предыдущий");
        Button1.SetFont({"MS Sans Serif", 13, true, false, ui::clWindowText});
        Button2.SetBounds(140, 10, 120, 29);
        Button2.SetCaption("Следующий");
        Button2.SetFont({"MS Sans Serif", 13, true, false, ui::clMaroon});
        CheckBox1.SetBounds(10, 50, 120, 20);
        CheckBox1.SetCaption("Задание 1");
        CheckBox1.SetFont({"MS Sans Serif", 13, true, false, ui::clWindowText});
        // SetFontColor comes after SetFont here, and the cases below expect purple, so the later
        // colour replaces the font's window-text colour.
        CheckBox1.SetFontColor(ui::clPurple);
        Label1.SetBounds(10, 80, 200, 20);
        Label1.SetCaption("вариант №");
    }
    ui::Button Button1{*this, "Button1"};
    ui::Button Button2{*this, "Button2"};
    ui::CheckBox CheckBox1{*this, "CheckBox1"};
    ui::Label Label1{*this, "Label1"}; // the form's navy
};

// Counts only pixels whose RGB value equals the colour's exactly. Anti-aliased edges in blended
// shades are not counted, so the checks ask only for more than ten such pixels.
int PixelsOf(const QImage& image, QColor color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).rgb() == color.rgb() ? 1 : 0;
    return count;
}

} // namespace

TEST(DisabledLook, ADisabledControlIsDrawnGreyedNotInItsTextColour)
{
    ui::Application app{"Курс"};
    TForm_colours* form = nullptr;
    app.CreateForm(form);
    ui::Script script;
    form->Show();
    // The cases hold references to the form's own controls, so SetEnabled acts on the widgets
    // being grabbed.
    const struct {
        ui::Control& control;
        ui::Color color;
    } cases[] = {{form->Button1, ui::clWindowText},
                 {form->Button2, ui::clMaroon},
                 {form->CheckBox1, ui::clPurple},
                 {form->Label1, ui::clNavy}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control.Name());
        QWidget* widget = c.control.Widget();
        const QImage enabled = widget->grab().toImage();
        // Disabling and re-enabling happen between grabs, so the third image shows whether
        // enabling restores the first look.
        c.control.SetEnabled(false);
        const QImage disabled = widget->grab().toImage();
        c.control.SetEnabled(true);
        const QImage enabledAgain = widget->grab().toImage();

        const QColor text = ui::ToQColor(c.color);
        EXPECT_GT(PixelsOf(enabled, text), 10) << "the enabled text is drawn in its colour";
        EXPECT_NE(enabled, disabled);
        // For example, 200 text-coloured pixels enabled allow fewer than 20 once disabled, which
        // leaves room for a few pixels that happen to match.
        EXPECT_LT(PixelsOf(disabled, text), PixelsOf(enabled, text) / 10) << "disabled, the text is greyed";
        // The greyed colour is read from the widget's own palette, in the Disabled group for its
        // foreground role; the next check keeps the test from passing when that colour equals the
        // text colour.
        const QColor greyed = widget->palette().color(QPalette::Disabled, widget->foregroundRole());
        EXPECT_NE(greyed.rgb(), text.rgb());
        EXPECT_GT(PixelsOf(disabled, greyed), 10) << "in the style's disabled colour";
        EXPECT_EQ(enabled, enabledAgain) << "enabled again, it looks as before";
    }
}

// A paste into any text control of a training or test window, whatever another program
// left on the clipboard, keeps the program and every entry of the student.
#include "practice/Obuch_analit.h"
#include "practice/Obuch_linal.h"
#include "practice/Obuch_vect.h"
#include "practice/Test_analit.h"
#include "practice/Test_linal.h"
#include "practice/Test_vect.h"
#include "tests/practice/VektAnalitWindowFixture.h"
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QStackedWidget>
#include <QTextEdit>

namespace practice_window {
namespace {

// Adds nothing to PracticeWindowTest; the three tests below share its setup through this name.
class PasteIntoPracticeWindows : public PracticeWindowTest {};

// One row per practice window: topic and mode go to ChooseInSettings before the variant is made,
// and form yields the global form object that MakeVariant drives.
struct Window {
    const char* name;
    int topic, mode;
    // A captureless lambda converts to this pointer, so the global form is read when a test calls
    // it, not when the table is built.
    ui::Form* (*form)();
};

// Six windows, a training one (mode 5) and a test one (mode 2) for each of the three topics; every
// test loops over all six.
const Window Windows[] = {
    {"linear algebra training", 0, 5, [] { return static_cast<ui::Form*>(Form_ob_la); }},
    {"linear algebra test", 0, 2, [] { return static_cast<ui::Form*>(Form_test_la); }},
    {"vector algebra training", 1, 5, [] { return static_cast<ui::Form*>(Form_ob_vekt); }},
    {"vector algebra test", 1, 2, [] { return static_cast<ui::Form*>(Form_test_vekt); }},
    {"analytic geometry training", 2, 5, [] { return static_cast<ui::Form*>(Form_ob_an); }},
    {"analytic geometry test", 2, 2, [] { return static_cast<ui::Form*>(Form_test_an); }},
};

// The text of every text control of the window, in a fixed order.
std::vector<QString> AllTexts(QWidget* window)
{
    // Line edits come first, then text edits. With an unchanged widget tree the order repeats, so
    // two results compare equal only when no text changed.
    std::vector<QString> texts;
    for (QLineEdit* line : window->findChildren<QLineEdit*>())
        texts.push_back(line->text());
    for (QTextEdit* box : window->findChildren<QTextEdit*>())
        texts.push_back(box->toPlainText());
    return texts;
}

// Brings up the tab that holds the control, as the student would before typing there.
void Reach(QWidget* control)
{
    // Walks from the control up to the window and turns each stacked-widget ancestor to the page
    // holding it, so the control is shown before it asks for focus.
    for (QWidget* child = control; child->parentWidget(); child = child->parentWidget())
        if (auto* pages = qobject_cast<QStackedWidget*>(child->parentWidget()))
            pages->setCurrentWidget(child);
    control->setFocus(Qt::MouseFocusReason);
}

// Every control that takes typing, as the student reaches it on its tab.
std::vector<QWidget*> EditableControls(QWidget* window)
{
    // Read-only controls are left out because a paste there has nothing to change.
    std::vector<QWidget*> controls;
    for (QLineEdit* line : window->findChildren<QLineEdit*>())
        if (!line->isReadOnly())
            controls.push_back(line);
    for (QTextEdit* box : window->findChildren<QTextEdit*>())
        if (!box->isReadOnly())
            controls.push_back(box);
    return controls;
}

TEST_F(PasteIntoPracticeWindows, NoClipboardWithoutTextChangesAnythingOrStopsTheProgram)
{
    // Three clipboards that hold no text: one that held text and was then cleared, one with empty
    // mime data, and one with only a 4×4 image.
    const std::function<void()> clipboards[] = {
        [] {
            QApplication::clipboard()->setText("x");
            QApplication::clipboard()->clear();
        },
        [] { QApplication::clipboard()->setMimeData(new QMimeData); },
        [] { QApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_RGB32)); },
    };
    for (const Window& w : Windows) {
        SCOPED_TRACE(w.name);
        ui::Form& form = *w.form();
        ChooseInSettings(w.topic, w.mode);
        std::size_t pasted = 0;
        MakeVariant(form, [&] {
            QWidget* window = form.Window();
            // Taken once, after the variant is made, so that every paste into every control is
            // checked against the same snapshot.
            const std::vector<QString> before = AllTexts(window);
            for (QWidget* control : EditableControls(window)) {
                for (const auto& fill : clipboards) {
                    // The clipboard is refilled before each paste, so no paste depends on what an
                    // earlier one left behind.
                    fill();
                    Reach(control);
                    // Makes sure that Ctrl+V goes to this control and not to whichever control
                    // last had focus.
                    ASSERT_EQ(control->window()->focusWidget(), control);
                    ASSERT_TRUE(ui::UserKey(form, Qt::Key_V, Qt::ControlModifier));
                    ++pasted;
                }
            }
            EXPECT_EQ(AllTexts(window), before);
        });
        // The count is editable controls times three clipboards, so a window that showed only a
        // few controls would fail here.
        EXPECT_GT(pasted, 30u) << "every answer field and, in vector algebra and analytic geometry, every statement";
    }
    // Checked once over all six windows: no paste, on any clipboard, may raise a message box.
    EXPECT_TRUE(script.MessageBoxes().empty());
}

TEST_F(PasteIntoPracticeWindows, AVeryLongTextIsTakenInPartAndTheWindowGoesOn)
{
    for (const Window& w : Windows) {
        SCOPED_TRACE(w.name);
        ui::Form& form = *w.form();
        ChooseInSettings(w.topic, w.mode);
        MakeVariant(form, [&] {
            // 200000 characters, well above the 40000 that any control may hold afterwards.
            QApplication::clipboard()->setText(QString(200000, QLatin1Char('7')));
            for (QWidget* control : EditableControls(form.Window())) {
                Reach(control);
                ASSERT_EQ(control->window()->focusWidget(), control);
                ASSERT_TRUE(ui::UserKey(form, Qt::Key_V, Qt::ControlModifier));
            }
            for (const QString& text : AllTexts(form.Window()))
                EXPECT_LE(text.size(), 40000);
        });
    }
}

// The statement boxes of vector algebra and analytic geometry take typing and pastes;
// twenty pastes of a huge clipboard leave each within the limit of one.
TEST_F(PasteIntoPracticeWindows, RepeatedPastesKeepEveryStatementBoxWithinTheLimit)
{
    // Counted across all windows, so a statement box that became read-only, or vanished, changes
    // the total.
    std::size_t boxes = 0;
    for (const Window& w : Windows) {
        SCOPED_TRACE(w.name);
        ui::Form& form = *w.form();
        ChooseInSettings(w.topic, w.mode);
        MakeVariant(form, [&] {
            QApplication::clipboard()->setText(QString(1000000, QLatin1Char('7')));
            for (QTextEdit* box : form.Window()->findChildren<QTextEdit*>()) {
                if (box->isReadOnly())
                    continue;
                Reach(box);
                // Moves to the end so that each paste appends and the text can only grow.
                box->moveCursor(QTextCursor::End);
                for (int paste = 0; paste < 20; ++paste)
                    ASSERT_TRUE(ui::UserKey(form, Qt::Key_V, Qt::ControlModifier));
                // Exactly 32767 characters: twenty pastes of a million characters fill the box to
                // that limit and never beyond it.
                EXPECT_EQ(box->toPlainText().size(), 32767);
                ++boxes;
            }
        });
    }
    // 24 boxes in all, 5 and 5 in the vector algebra windows and 7 and 7 in the analytic geometry
    // ones.
    EXPECT_EQ(boxes, 5u + 5u + 7u + 7u) << "the linear algebra boxes are read-only, the others take pastes";
    EXPECT_TRUE(script.Problems().empty());
}

} // namespace
} // namespace practice_window

// A keystroke in a statement box of the analytic geometry test window after the student
// has pasted a huge clipboard into it again and again (student 2002/1/2/5/7, tab 1).
// Goal: every keystroke a fraction of a second, however many pastes came before (once
// 2.4 s after 6 pastes; the box now stops at 32767 characters).
#include "app/Nastroika.h"
#include "app/ProgramForms.h"
#include "practice/Test_analit.h"
#include "ui/Script.h"
#include "ui/UserInput.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace {

// A letter typed as the window system delivers it (the test seam types only into edits).
void TypeLetter(QWidget* box)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(box, &press);
    QApplication::sendEvent(box, &release);
}

// A megabyte of text in one paragraph: one long word of Latin letters, or Devanagari
// conjuncts, the costliest text to lay out that we found.
QString HugeClipboard(std::int64_t kind)
{
    if (kind == 0)
        return QString(1000000, QLatin1Char('x'));
    return QString::fromUtf8("\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7").repeated(330000);
}

// range(0): how many times the clipboard is pasted before the keystrokes are timed;
// range(1): the clipboard's kind.
void BM_KeystrokeAfterRepeatedPastes(benchmark::State& state)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char name[] = "linal";
    char* argv[] = {name, nullptr};
    QApplication qtApp(argc, argv);
    ui::Application app(ProgramTitle);
    CreateProgramForms(app);
    ui::Script script;
    TForm_nastroika& settings = *Form_nastroika;
    settings.RadioGroup1.SetItemIndex(2);
    settings.RadioGroup2.SetItemIndex(2);
    const char* const data[] = {"2002", "1", "2", "5", "7"};
    ui::Edit* const fields[] = {&settings.Edit1, &settings.Edit2, &settings.Edit3, &settings.Edit4, &settings.Edit5};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        fields[i]->SetText(data[i]);

    qsizetype length = 0;
    script.AnswerModal(*Form_test_an, [&] {
        TForm_test_an& window = *Form_test_an;
        QApplication::clipboard()->setText(HugeClipboard(state.range(1)));
        ui::UserFocus(window.RichEdit1);
        for (int paste = 0; paste < state.range(0); ++paste)
            ui::UserKey(window, Qt::Key_V, Qt::ControlModifier);
        QTextEdit* box = window.RichEdit1.View();
        for (auto _ : state) {
            TypeLetter(box);
            box->viewport()->repaint();
            state.PauseTiming();
            ui::UserKey(window, Qt::Key_Backspace);
            state.ResumeTiming();
        }
        length = box->toPlainText().size();
    });
    settings.Button4.Click();
    state.counters["box_chars"] = static_cast<double>(length);
}
BENCHMARK(BM_KeystrokeAfterRepeatedPastes)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({6, 0})
    ->Args({20, 0})
    ->Args({20, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

// Every task text fits its box, for thousands of students and not only the sample one.
// The lines are laid out with the font each box really uses and compared with the room
// its viewport really has: a data line (matrix row, equation, vector, polynomial, answer)
// must fit whole; a sentence may wrap between words, so only its longest word must.
// Each designation field shows the widest designation the settings window can produce.
#include "answers/AnswerTexts.h"
#include "statements/ExampleBlock.h"
#include "group/GroupTaskTexts.h"
#include "group/Group_zad.h"
#include "statements/Ind_zad.h"
#include "practice/LinPracticeStatement.h"
#include "practice/AnalitPracticeStatement.h"
#include "app/Nastroika.h"
#include "practice/Obuch_analit.h"
#include "practice/Obuch_linal.h"
#include "practice/Obuch_vect.h"
#include "answers/Otv_group.h"
#include "answers/Otv_ind.h"
#include "tests/app/ProgramFixture.h"
#include "statements/ReplayGenerators.h"
#include "statements/TaskBlock.h"
#include "tests/app/TaskTextSweep.h"
#include "practice/Test_analit.h"
#include "practice/Test_linal.h"
#include "practice/Test_vect.h"
#include "engine/VariantDesignation.h"
#include "practice/VektPracticeStatement.h"
#include <QFontMetricsF>
#include <QLineEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <iostream>
#include <unordered_map>
#include <unordered_set>

namespace {

using statements::Layout;
using statements::Occasion;
using statements::Topic;
using tasksweep::Student;

// Measures each distinct line once: most lines recur across thousands of students.
class LineWidths {
public:
    // The metrics are built once from the box's own font, so every width in the cache is in the
    // pixels of the text that box displays.
    explicit LineWidths(const QFont& font) : metrics_(font) {}

    qreal Of(const std::string& text)
    {
        // try_emplace inserts a zero placeholder only when the text is new, and fresh says whether
        // to measure. A line seen before costs one hash lookup and no font layout.
        auto [it, fresh] = cache_.try_emplace(text, 0.0);
        if (fresh)
            it->second = metrics_.horizontalAdvance(QString::fromStdString(text));
        return it->second;
    }

private:
    QFontMetricsF metrics_;
    std::unordered_map<std::string, qreal> cache_;
};

// Blanks at the end of a line hang past the edge without wrapping it.
std::string WithoutTrailingBlanks(const std::string& line)
{
    // This finds the last non-blank character. On an empty or all-blank line npos yields the empty
    // string, whose width of zero never becomes the widest. For example, "1 2  " becomes "1 2".
    const auto end = line.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : line.substr(0, end + 1);
}

// Splits on blanks only, so runs of blanks give no empty words. For example, "  ab  c" yields "ab"
// and "c".
std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    // Skips to the start of the next word; the loop ends once only blanks remain.
    while ((at = line.find_first_not_of(' ', at)) != std::string::npos) {
        // find gives npos for the last word, and min clamps it to the line's end so that substr
        // takes the rest of the line.
        const std::size_t end = std::min(line.find(' ', at), line.size());
        words.push_back(line.substr(at, end - at));
        // at now stands on the blank after the word, or at the end, where the next search resumes.
        at = end;
    }
    return words;
}

// The widest line one box has been given, and whose it was.
struct Widest {
    // Starts at zero, so the first text of positive width replaces it. Keep replaces only on a
    // strictly greater width, so of equal widths the first one met stays.
    qreal width = 0;
    std::string line;
    // The student whose text this was, named in the failure message. It stays default-constructed
    // while nothing has been kept.
    Student student;
};

// Brings the page that holds the widget to the front, so that its viewport is laid out.
void Reveal(QWidget& widget)
{
    // Walks up from the widget to its top-level ancestor. At each level whose parent is a
    // QStackedWidget, that ancestor becomes the current page, so every nested stack shows the path
    // down to the widget.
    for (QWidget* child = &widget; child->parentWidget() != nullptr; child = child->parentWidget())
        if (auto* pages = qobject_cast<QStackedWidget*>(child->parentWidget()))
            pages->setCurrentWidget(child);
    // Runs the pending show and resize events so the viewport has its laid-out width before Room
    // reads it.
    QApplication::processEvents();
}

// One text box of a window: its real font and room, and the widest data line and the
// widest word of a sentence met so far.
class BoxCheck {
public:
    // widths_ takes the font of the box's view, so lines are measured in the font the box really
    // shows.
    BoxCheck(std::string name, ui::RichEdit& box) : name_(std::move(name)), box_(box), widths_(box.View()->font()) {}

    void Add(const ui::TextLines& lines, const Student& student)
    {
        for (const ui::TextLine& line : lines) {
            // Empty lines and texts this box has already seen are skipped. seen_ spans all
            // students, so each distinct text is classed and measured once per box.
            if (line.text.empty() || !seen_.insert(line.text).second)
                continue;
            // A sentence may wrap between words, so only each of its words must fit. A data line
            // must fit whole, less its trailing blanks, which hang past the edge.
            if (tasksweep::IsSentence(line.text)) {
                for (const std::string& word : Words(line.text))
                    Keep(word_, word, student);
            } else {
                Keep(data_, WithoutTrailingBlanks(line.text), student);
            }
        }
    }

    // Lays the widest data line out in the box itself, so the measure is the layout's.
    void ExpectFits()
    {
        QTextEdit& view = *box_.View();
        // Revealing comes first because a page hidden in a stack has no laid-out viewport, and
        // Room would read a wrong width.
        Reveal(view);
        const qreal room = Room();
        // Prints the numbers even when the check passes, so the test log shows the room each box
        // has left.
        std::cout << "[ fit      ] " << name_ << ": widest data line " << data_.width << " of " << room << " px, "
                  << tasksweep::Describe(data_.student) << ": \"" << data_.line << "\"\n";
        EXPECT_LE(data_.width, room) << name_ << " breaks or cuts the data line \"" << data_.line << "\" of "
                                     << tasksweep::Describe(data_.student);
        EXPECT_LE(word_.width, room) << name_ << " cuts the word \"" << word_.line << "\" of "
                                     << tasksweep::Describe(word_.student);
        // With no data line there is nothing to lay out; the word check above has already run.
        if (data_.line.empty())
            return;
        // Only the widest line goes into the box, so the document's first block is that line.
        box_.Lines.Clear();
        box_.Lines.Add(data_.line);
        const QTextBlock block = view.document()->firstBlock();
        // Asking for the block's bounding rect makes the document layout lay out the block, so
        // block.layout() has its lines.
        view.document()->documentLayout()->blockBoundingRect(block);
        ASSERT_NE(block.layout(), nullptr);
        // One line means the box did not wrap the data line. The natural-width check then compares
        // the layout's own measure with the room, which need not equal the QFontMetricsF width.
        EXPECT_EQ(block.layout()->lineCount(), 1) << name_ << " wraps \"" << data_.line << "\"";
        EXPECT_LE(block.layout()->lineAt(0).naturalTextWidth(), room) << name_ << " cuts \"" << data_.line << "\"";
        // Cleared again so the test line does not remain in the box for later checks of the same
        // window.
        box_.Lines.Clear();
    }

    // The room for a line: the viewport less the document's margins on both sides.
    qreal Room() const
    {
        const QTextEdit& view = *box_.View();
        // documentMargin applies on the left and the right. For example, a viewport 400 px wide
        // with a margin of 4 leaves 392 px.
        return view.viewport()->width() - 2 * view.document()->documentMargin();
    }

    const Widest& WidestData() const { return data_; }

private:
    // Compares cached widths. The text kept is what Add passed, so a data line is kept with its
    // trailing blanks already removed.
    void Keep(Widest& widest, const std::string& text, const Student& student)
    {
        const qreal width = widths_.Of(text);
        if (width > widest.width)
            widest = {width, text, student};
    }

    std::string name_;
    ui::RichEdit& box_;
    LineWidths widths_;
    // Every text this box has been given, sentences and data lines alike, across all students.
    std::unordered_set<std::string> seen_;
    // data_ is the widest data line and word_ the widest single word of any sentence.
    Widest data_;
    Widest word_;
};

class TaskTextFitTest : public ProgramTest {
protected:
    // A hidden window has no laid-out viewport; shown, every box gets its real size.
    static void Lay(ui::Form& form)
    {
        // Showing the window triggers layout, and processEvents delivers the show and resize
        // events before any box is measured.
        form.Window()->show();
        QApplication::processEvents();
    }

    // Used by the designation test to put each window away after its field has been measured.
    static void Hide(ui::Form& form) { form.Window()->hide(); }
};

template <class Window>
std::vector<ui::RichEdit*> NineBoxes(Window& w)
{
    // Index k holds RichEdit k+1, which the tests treat as the box of task k+1.
    return {&w.RichEdit1, &w.RichEdit2, &w.RichEdit3, &w.RichEdit4, &w.RichEdit5,
            &w.RichEdit6, &w.RichEdit7, &w.RichEdit8, &w.RichEdit9};
}

// Both linear algebra windows, every tab, the three producers and the faculty variants.
TEST_F(TaskTextFitTest, LinearAlgebraPracticeStatementsKeepEveryRowWhole)
{
    // Both windows are shown before any BoxCheck is built. BoxCheck reads the font at construction
    // and the room only in ExpectFits.
    for (ui::Form* form : std::initializer_list<ui::Form*>{Form_ob_la, Form_test_la})
        Lay(*form);
    std::vector<BoxCheck> checks;
    const auto training = NineBoxes(*Form_ob_la);
    const auto test = NineBoxes(*Form_test_la);
    for (std::size_t k = 0; k < 9; ++k) {
        // Training and test boxes interleave: even indexes are training tabs and odd indexes are
        // test tabs.
        checks.emplace_back("training tab " + std::to_string(k + 1), *training[k]);
        checks.emplace_back("test tab " + std::to_string(k + 1), *test[k]);
    }
    for (const std::int32_t faculty : tasksweep::kLinFaculties)
        for (const Student& student : tasksweep::Students(faculty)) {
            LinTaskData data{};
            tasksweep::ReplayLin(student, data);
            for (int task = 1; task <= 9; ++task) {
                // The interleaving gives the indexes. For example, task 3 uses index 4 for
                // training and index 5 for test.
                BoxCheck& trainingBox = checks[static_cast<std::size_t>(2 * (task - 1))];
                BoxCheck& testBox = checks[static_cast<std::size_t>(2 * (task - 1) + 1)];
                // Texts built on activation and on tab change are both measured in the same box,
                // so the widest of either counts.
                for (const auto* producer : {&practice::kTrainingActivation, &practice::kTrainingTabChange})
                    trainingBox.Add(practice::LinPracticeBlock(task, faculty, *producer, data), student);
                for (const auto* producer : {&practice::kTestActivation, &practice::kTestTabChange})
                    testBox.Add(practice::LinPracticeBlock(task, faculty, *producer, data), student);
            }
        }
    // Checks run after the whole sweep, each once, with the widest line found across every faculty
    // and student.
    for (BoxCheck& check : checks)
        check.ExpectFits();
}

// The boxes have no scroll bar: every statement is whole in them from top to bottom.
TEST_F(TaskTextFitTest, LinearAlgebraPracticeStatementsFitTheBoxTopToBottom)
{
    // Only the training window is used, with one student per faculty, the first that Students
    // yields.
    Lay(*Form_ob_la);
    const auto boxes = NineBoxes(*Form_ob_la);
    for (const std::int32_t faculty : tasksweep::kLinFaculties) {
        const Student student = tasksweep::Students(faculty).front();
        LinTaskData data{};
        tasksweep::ReplayLin(student, data);
        for (int task = 1; task <= 9; ++task) {
            ui::RichEdit& box = *boxes[static_cast<std::size_t>(task - 1)];
            Reveal(*box.View());
            // Clearing first keeps the previous faculty's text in the same box out of the height.
            box.Lines.Clear();
            box.Lines.AddLines(practice::LinPracticeBlock(task, faculty, practice::kTrainingActivation, data));
            QTextEdit& view = *box.View();
            // The document's laid-out height must not exceed the viewport's. A scroll-bar maximum
            // of zero confirms that nothing is left to scroll.
            EXPECT_LE(view.document()->size().height(), view.viewport()->height())
                << "tab " << task << ", faculty " << faculty;
            EXPECT_EQ(view.verticalScrollBar()->maximum(), 0) << "tab " << task << ", faculty " << faculty;
        }
    }
}

TEST_F(TaskTextFitTest, VectorAndAnalyticPracticeStatementsKeepEveryLineWhole)
{
    // All four windows are shown before their boxes are read.
    for (ui::Form* form : std::initializer_list<ui::Form*>{Form_ob_vekt, Form_test_vekt, Form_ob_an, Form_test_an})
        Lay(*form);
    std::vector<BoxCheck> vekt;
    const std::vector<ui::RichEdit*> trainingVekt{&Form_ob_vekt->RichEdit1, &Form_ob_vekt->RichEdit2,
                                                  &Form_ob_vekt->RichEdit3, &Form_ob_vekt->RichEdit4,
                                                  &Form_ob_vekt->RichEdit5};
    const std::vector<ui::RichEdit*> testVekt{&Form_test_vekt->RichEdit1, &Form_test_vekt->RichEdit2,
                                              &Form_test_vekt->RichEdit3, &Form_test_vekt->RichEdit4,
                                              &Form_test_vekt->RichEdit5};
    // Same interleaving as the linear algebra test: even indexes training, odd indexes test.
    for (std::size_t k = 0; k < 5; ++k) {
        vekt.emplace_back("vector training tab " + std::to_string(k + 1), *trainingVekt[k]);
        vekt.emplace_back("vector test tab " + std::to_string(k + 1), *testVekt[k]);
    }
    std::vector<BoxCheck> analit;
    const std::vector<ui::RichEdit*> trainingAnalit{&Form_ob_an->RichEdit1, &Form_ob_an->RichEdit2,
                                                    &Form_ob_an->RichEdit3, &Form_ob_an->RichEdit4,
                                                    &Form_ob_an->RichEdit5, &Form_ob_an->RichEdit6,
                                                    &Form_ob_an->RichEdit7};
    const std::vector<ui::RichEdit*> testAnalit{&Form_test_an->RichEdit1, &Form_test_an->RichEdit2,
                                                &Form_test_an->RichEdit3, &Form_test_an->RichEdit4,
                                                &Form_test_an->RichEdit5, &Form_test_an->RichEdit6,
                                                &Form_test_an->RichEdit7};
    for (std::size_t k = 0; k < 7; ++k) {
        analit.emplace_back("analytic training tab " + std::to_string(k + 1), *trainingAnalit[k]);
        analit.emplace_back("analytic test tab " + std::to_string(k + 1), *testAnalit[k]);
    }
    // Vector and analytic tasks are swept for kOtherFaculty only.
    for (const Student& student : tasksweep::Students(tasksweep::kOtherFaculty)) {
        statements::StatementData data{};
        // Both topics replay into the same StatementData, filling its vekt and analit parts.
        tasksweep::ReplayAll(student, Topic::Vector, data);
        tasksweep::ReplayAll(student, Topic::Analytic, data);
        // VektPracticeBlock takes no occasion, so the same lines go to the training box (i = 0)
        // and the test box (i = 1) of each tab. For example, task 2 feeds indexes 2 and 3.
        for (int task = 1; task <= 5; ++task)
            for (std::size_t i : {0, 1})
                vekt[static_cast<std::size_t>(2 * (task - 1)) + i].Add(practice::VektPracticeBlock(task, data.vekt),
                                                                         student);
        // Each analytic statement is built for both occasions, and each goes to both the training
        // and the test box of its tab.
        for (int task = 1; task <= 7; ++task)
            for (const Occasion occasion : {Occasion::Activation, Occasion::TabChange})
                for (std::size_t i : {0, 1})
                    analit[static_cast<std::size_t>(2 * (task - 1)) + i].Add(
                        practice::AnalitPracticeBlock(task, occasion, data.analit), student);
    }
    for (BoxCheck& check : vekt)
        check.ExpectFits();
    for (BoxCheck& check : analit)
        check.ExpectFits();
}

// The individual assignment's task tabs and its all-tasks list, every Topic.
TEST_F(TaskTextFitTest, IndividualAssignmentKeepsEveryDataLineWhole)
{
    // The Tab layout of every task is measured against RichEdit1's room, and the List layout
    // against RichEdit10's.
    Lay(*Form_ind_zad);
    TForm_ind_zad& w = *Form_ind_zad;
    BoxCheck tabs("individual assignment, a task's tab", w.RichEdit1);
    BoxCheck list("individual assignment, all tasks", w.RichEdit10);
    const auto add = [&](Topic topic, std::int32_t faculty, const Student& student,
                         const statements::StatementData& data) {
        // TaskCount gives the number of tasks for the topic. Each task's text is built as it reads
        // after a tab change.
        for (int task = 1; task <= statements::TaskCount(topic); ++task) {
            tabs.Add(statements::TaskBlockLines(topic, task, Layout::Tab, Occasion::TabChange, faculty, data), student);
            list.Add(statements::TaskBlockLines(topic, task, Layout::List, Occasion::TabChange, faculty, data),
                     student);
        }
    };
    // Visits every swept student of each faculty and topic with statement data replayed afresh for
    // that student.
    tasksweep::ForEveryStudentsStatements(add);
    tabs.ExpectFits();
    list.ExpectFits();
}

// The group assignment window: every ticked task of one student in its list form.
TEST_F(TaskTextFitTest, GroupAssignmentKeepsEveryDataLineWhole)
{
    Lay(*Form_group_zad);
    BoxCheck box("group assignment", Form_group_zad->RichEdit1);
    const auto add = [&](Topic topic, std::int32_t faculty, const Student& student,
                         const statements::StatementData& data) {
        // The run has the student's seed and every task ticked. One alignment variable, starting
        // from the topic's opening alignment, is passed through all the tasks in order.
        const group::GroupRun run{tasksweep::Seed(student), faculty, topic, tasksweep::kAllTasks};
        ui::TextLines lines;
        ui::Alignment alignment = group::DisplayOpeningAlignment(topic);
        for (int task = 1; task <= statements::TaskCount(topic); ++task)
            group::AppendGroupTaskLines(lines, alignment, run, task, group::GroupTextForm::Display, data);
        // All the tasks' lines are added together, as one list for the single box.
        box.Add(lines, student);
    };
    tasksweep::ForEveryStudentsStatements(add);
    box.ExpectFits();
}

// The window's text comes from one replay of the student's stream; it must be the text
// that replaying afresh for every ticked task gives, since that is what the measured
// blocks and the saved texts rely on.
TEST_F(TaskTextFitTest, GroupTextFromOneReplayIsTheTextOfAFreshReplayPerTask)
{
    // Ticks tasks 2, 3, 5 and 9 (indexes 1, 2, 4 and 8), so gaps in the selection are compared as
    // well as the full set.
    statements::TaskSelection gaps{};
    gaps[1] = gaps[2] = gaps[4] = gaps[8] = true;
    for (const std::int32_t faculty : {1, 3, 4, 10})
        for (const Topic topic : {Topic::Linear, Topic::Vector, Topic::Analytic})
            for (const statements::TaskSelection& selection : {tasksweep::kAllTasks, gaps})
                for (const Student& student : {tasksweep::Students(faculty).front(), tasksweep::Students(faculty).back()}) {
                    const group::GroupRun run{tasksweep::Seed(student), faculty, topic, selection};
                    statements::StatementData replayed{};
                    // GroupDisplayText builds the window's text from a single replay into
                    // replayed.
                    const ui::TextLines window = group::GroupDisplayText(run, replayed);
                    ui::TextLines lines;
                    ui::Alignment alignment = group::DisplayOpeningAlignment(topic);
                    for (int task = 1; task <= statements::TaskCount(topic); ++task) {
                        // Unticked tasks are skipped. Each ticked task gets its own fresh
                        // StatementData, replayed from the run's variant number for that task
                        // alone.
                        if (!selection[static_cast<std::size_t>(task - 1)])
                            continue;
                        statements::StatementData fresh{};
                        statements::ReplayGenerators(run.variantNumber, faculty, topic, task, fresh);
                        group::AppendGroupTaskLines(lines, alignment, run, task, group::GroupTextForm::Display, fresh);
                    }
                    // Whole line lists are compared, so any difference in text or alignment in any
                    // task fails.
                    EXPECT_EQ(lines, window) << tasksweep::Describe(student) << ", topic " << static_cast<int>(topic);
                }
}

// The answers windows: the individual one in decimals, the group one in fractions.
TEST_F(TaskTextFitTest, AnswersKeepEveryDataLineWhole)
{
    Lay(*Form_otv_ind);
    Lay(*Form_otv_group);
    BoxCheck individual("individual answers", Form_otv_ind->RichEdit1);
    BoxCheck groupAnswers("group answers", Form_otv_group->RichEdit1);
    // Every task is ticked, so each answer block holds all the answers of its topic.
    answers::TaskSelection all;
    all.fill(true);
    const auto add = [&](int topic, std::int32_t faculty, const Student& student) {
        // Each student's answers go to both boxes: in decimals for the individual window and in
        // fractions for the group one.
        for (const auto& [check, form] : {std::pair{&individual, answers::QuotientForm::Decimal},
                                          std::pair{&groupAnswers, answers::QuotientForm::Fraction}}) {
            ui::TextLines lines;
            answers::AnswerData data{};
            answers::WriteAnswerBlock(topic, tasksweep::Seed(student), faculty, all, form, data, lines);
            check->Add(lines, student);
        }
    };
    for (const std::int32_t faculty : tasksweep::kLinFaculties)
        for (const Student& student : tasksweep::Students(faculty))
            add(answers::kLinearAlgebra, faculty, student);
    for (const Student& student : tasksweep::Students(tasksweep::kOtherFaculty)) {
        // The faculty comes from the student, which Students set to kOtherFaculty.
        add(answers::kVectorAlgebra, student.data.faculty, student);
        add(answers::kAnalyticGeometry, student.data.faculty, student);
    }
    individual.ExpectFits();
    groupAnswers.ExpectFits();
}

// The settings window's examples: one per task and Topic, the seed always 0.
TEST_F(TaskTextFitTest, ExamplesKeepEveryDataLineWholeAndSentencesReadable)
{
    Lay(*Form_nastroika);
    BoxCheck box("example box", Form_nastroika->RichEdit1);
    // Each task of each Topic is added once. Student{} is the default student, used only in
    // messages.
    for (const Topic topic : {Topic::Linear, Topic::Vector, Topic::Analytic})
        for (int task = 1; task <= statements::TaskCount(topic); ++task)
            box.Add(statements::ExampleBlock(topic, task), Student{});
    box.ExpectFits();
    // Sentences wrap inside the box rather than running out of it.
    EXPECT_TRUE(Form_nastroika->RichEdit1.WordWrap());
}

// The room a single-line field gives its text, as QLineEdit lays it out.
qreal FieldRoom(const ui::Edit& edit)
{
    // The field's widget is cast to QLineEdit, and the style is asked for the contents rectangle
    // in the same way the line edit computes it.
    const auto& field = static_cast<const QLineEdit&>(*edit.Widget());
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.rect();
    // Without a frame the line width is zero, so only the style's contents rectangle and the text
    // margins bound the text.
    option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
    // Text margins set on the field narrow the contents further.
    const QRect contents = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field)
                               .marginsRemoved(field.textMargins());
    // QLineEdit keeps two pixels clear on either side, and one for the cursor.
    return contents.width() - 2 * 2 - 1;
}

TEST_F(TaskTextFitTest, EveryDesignationFieldShowsTheWidestDesignationWhole)
{
    // groupRange marks the two group windows, for which WidestDesignation lets the list number run
    // past 99.
    struct Field {
        const char* name;
        ui::Form* form;
        ui::Edit* edit;
        bool groupRange;
    };
    const std::vector<Field> fields{
        {"linear algebra training", Form_ob_la, &Form_ob_la->Edit177, false},
        {"linear algebra test", Form_test_la, &Form_test_la->Edit177, false},
        {"vector algebra training", Form_ob_vekt, &Form_ob_vekt->Edit38, false},
        {"vector algebra test", Form_test_vekt, &Form_test_vekt->Edit38, false},
        {"analytic geometry training", Form_ob_an, &Form_ob_an->Edit68, false},
        {"analytic geometry test", Form_test_an, &Form_test_an->Edit68, false},
        {"individual assignment", Form_ind_zad, &Form_ind_zad->Edit1, false},
        {"individual answers", Form_otv_ind, &Form_otv_ind->Edit1, false},
        {"group answers", Form_otv_group, &Form_otv_group->Edit1, true},
        {"group assignment", Form_group_zad, &Form_group_zad->Edit1, true},
    };
    for (const Field& field : fields) {
        Lay(*field.form);
        const QFontMetricsF metrics(field.edit->Widget()->font());
        // The widest designation is found under this field's own font, since the value that takes
        // most room depends on the font.
        const std::string widest = tasksweep::WidestDesignation(metrics, field.groupRange);
        // The fixed sample designation is checked alongside the widest one.
        for (const std::string& text : {std::string("12-114 №23  2003г."), widest})
            EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(text)), FieldRoom(*field.edit))
                << field.name << " cuts \"" << text << "\"";
        // Hidden again before the next window is shown and measured.
        Hide(*field.form);
    }
}

} // namespace

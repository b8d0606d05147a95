// Every right answer fits its field: over many variants of each topic, every text a
// student who solved a task right may type goes into the field whole (no more
// characters than its maximum length) and shows whole (no wider than its text room).
#include "practice/Obuch_analit.h"
#include "practice/Obuch_linal.h"
#include "practice/Obuch_vect.h"
#include "practice/Test_analit.h"
#include "practice/Test_linal.h"
#include "practice/Test_vect.h"
#include "tests/practice/FieldNumbers.h"
#include "tests/practice/RightValues.h"
#include "tests/practice/VektAnalitWindowFixture.h"
#include "ui/Convert.h"
#include "ui/UserInput.h"
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>
#include <gtest/gtest.h>

namespace {

using practice::EntryKind;

constexpr std::int32_t kSweptVariants = 100000;
// What every right answer leaves of its field's text room, so that a desktop whose font
// hinting or glyphs run a pixel or two wider still shows its first character.
constexpr int kSparePixels = 3;

// The variants that reports of unfit fields and wrong verdicts name, and those where a
// search of every seed found vector task 3's widest rows and cross product, then an even
// spread over the whole 32-bit seed space (every int32 is a possible VariantNumber): the
// golden-ratio step visits it without clusters. FIELD_FIT_SEEDS sets how many, for a
// longer sweep by hand.
std::vector<std::int32_t> SweptVariants()
{
    std::vector<std::int32_t> variants{3,     33,    75,     87,     441,         18357,       27430,       9698,
                                       36153, 46640, 103151, 230533, -1454515973, -1484273076, -1414519807, -494730437};
    const char* seeds = std::getenv("FIELD_FIT_SEEDS");
    const std::int32_t count = seeds != nullptr ? std::atoi(seeds) : kSweptVariants;
    for (std::int32_t i = 0; i < count; ++i)
        variants.push_back(std::bit_cast<std::int32_t>(static_cast<std::uint32_t>(i) * 0x9E3779B9u));
    return variants;
}

// How a student types a value into a field of the kind: integers exactly, a decimal
// rounded to two places in the locale's form, as short as it goes and with both places
// written out ("-132,5" and "-132,50", "-1009" and "-1009,00").
std::vector<std::string> TypedAs(EntryKind kind, double value)
{
    if (kind == EntryKind::Float)
        return {practice_window::Typed(value), ui::FloatToStrFixed(std::round(value * 100) / 100, 2)};
    const double whole = kind == EntryKind::TruncatedFloat ? std::trunc(value) : value;
    if (whole != std::trunc(whole) || std::abs(whole) > 2147483647.0)
        return {};
    return {ui::IntToStr(static_cast<std::int32_t>(whole))};
}

// Digits stand for one another in the look of a text.
std::string Look(std::string text)
{
    for (char& c : text)
        if (c >= '0' && c <= '9')
            c = '0';
    return text;
}

struct Example {
    std::string text;
    std::int32_t variant = 0;
};

// The right texts of every field over the sweep, one example of each look.
class Sweep {
public:
    void Add(int field, const std::string& text, std::int32_t variant)
    {
        looks_[field].try_emplace(Look(text), Example{text, variant});
    }
    const std::unordered_map<std::string, Example>* Looks(int field) const
    {
        const auto it = looks_.find(field);
        return it == looks_.end() ? nullptr : &it->second;
    }

private:
    std::map<int, std::unordered_map<std::string, Example>> looks_;
};

// The fields whose right answers a window's check reads, by number, with their kind.
template <class Window>
std::map<int, EntryKind> ReadFields(Window& w)
{
    std::map<int, EntryKind> kinds;
    typename Window::Practice::Answers answers{};
    for (int task = 1; task <= Window::Practice::kTasks; ++task)
        for (const practice::AnswerField& field : w.Fields(task, answers))
            kinds[field_numbers::EditNumber(*field.edit)] = field.kind;
    return kinds;
}

// The widest run of a look in the edit's font: its digits as the widest digit, its
// decimal separator either way.
int WidestRun(const ui::Edit& edit, const std::string& look)
{
    char widestDigit = '0';
    for (char digit = '1'; digit <= '9'; ++digit)
        if (edit.TextWidth(std::string(1, digit)) > edit.TextWidth(std::string(1, widestDigit)))
            widestDigit = digit;
    int widest = 0;
    for (const char separator : {'.', ','}) {
        std::string text = look;
        for (char& c : text)
            if (c == '0')
                c = widestDigit;
            else if (c == '.' || c == ',')
                c = separator;
        widest = std::max(widest, edit.TextWidth(text));
    }
    return widest;
}

std::size_t CodePoints(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Each field of the window against the widest right answers of the sweep: every field
// the check reads has right answers, none of them longer than the maximum length or
// wider than the text room. With FIELD_FIT_REPORT set, a line per field to stdout.
template <class Window>
void ExpectFit(Window& w, const std::map<int, EntryKind>& read, const Sweep& sweep)
{
    const bool report = std::getenv("FIELD_FIT_REPORT") != nullptr;
    for (const auto& [number, kind] : read) {
        const ui::Edit& edit = field_numbers::FieldNumbered(w, number);
        const auto* looks = sweep.Looks(number);
        if (looks == nullptr) {
            ADD_FAILURE() << w.Name() << " Edit" << number << ": no right answer known";
            continue;
        }
        const Example* longest = nullptr;
        const Example* widest = nullptr;
        int widestRun = 0;
        for (const auto& [look, example] : *looks) {
            if (longest == nullptr || CodePoints(example.text) > CodePoints(longest->text))
                longest = &example;
            const int run = WidestRun(edit, look);
            if (widest == nullptr || run > widestRun) {
                widest = &example;
                widestRun = run;
            }
        }
        const int maxLength = edit.MaxLength();
        const std::size_t length = CodePoints(longest->text);
        if (maxLength > 0) {
            EXPECT_LE(length, static_cast<std::size_t>(maxLength))
                << w.Name() << " Edit" << number << ": the right answer " << longest->text << " (VariantNumber "
                << longest->variant << ") has " << length << " characters, the field takes " << maxLength;
        }
        EXPECT_LE(widestRun + kSparePixels, edit.TextRoom())
            << w.Name() << " Edit" << number << ": the right answer " << widest->text << " (VariantNumber "
            << widest->variant << ") runs " << widestRun << " px, the field shows " << edit.TextRoom()
            << " and should keep " << kSparePixels << " to spare";
        if (report)
            std::cout << w.Name() << "\tEdit" << number << '\t' << longest->text << '\t' << longest->variant << '\t'
                      << length << '\t' << maxLength << '\t' << widest->text << '\t' << widest->variant << '\t'
                      << widestRun << '\t' << edit.TextRoom() << '\n';
    }
}

// Both windows of a topic against the right answers of every swept variant.
template <class Training, class Test, class RightValues>
void SweepTopic(Training& training, Test& test, RightValues rightValues)
{
    ui::SetDecimalSeparator(','); // the course's locale
    const std::map<int, EntryKind> trainingFields = ReadFields(training);
    const std::map<int, EntryKind> testFields = ReadFields(test);
    std::map<int, EntryKind> kinds = trainingFields;
    for (const auto& [number, kind] : testFields) {
        const auto [it, added] = kinds.emplace(number, kind);
        EXPECT_EQ(it->second, kind) << "Edit" << number << " converts alike in both windows";
    }

    Sweep sweep;
    std::map<int, int> untypeable; // field -> a variant whose right value its kind cannot hold
    for (const std::int32_t variant : SweptVariants())
        for (const right_values::Value& value : rightValues(variant)) {
            const auto kind = kinds.find(value.field);
            if (kind == kinds.end() || !std::isfinite(value.value)) // no height of a flat pyramid
                continue;
            const std::vector<std::string> texts = TypedAs(kind->second, value.value);
            for (const std::string& text : texts)
                sweep.Add(value.field, text, variant);
            if (texts.empty())
                untypeable.try_emplace(value.field, variant);
        }
    for (const auto& [field, variant] : untypeable)
        ADD_FAILURE() << "Edit" << field << " takes integers, but its right value in VariantNumber " << variant
                      << " is no int32";
    ExpectFit(training, trainingFields, sweep);
    ExpectFit(test, testFields, sweep);
}

TEST(FieldFit, VectorAlgebra)
{
    TForm_ob_vekt training;
    TForm_test_vekt test;
    SweepTopic(training, test, right_values::Vekt);
}

TEST(FieldFit, AnalyticGeometry)
{
    TForm_ob_an training;
    TForm_test_an test;
    SweepTopic(training, test, right_values::Analit);
}

// The widest right answers found by a sweep of their own are among the values this
// sweep types: the other sign of a plane, a constant or coefficient of the general
// solution for another free variable, the widest rows and cross product of vector task 3.
TEST(FieldFit, TheWidestRightAnswersFoundElsewhereAreSwept)
{
    struct Case {
        const char* what;
        std::function<right_values::Values()> values;
        std::vector<int> fields;
        double value;
    };
    const Case cases[] = {
        {"analytic D", [] { return right_values::Analit(-1484273076); }, {35}, -1043},
        {"general solution's constant, Faculty 4, U free", [] { return right_values::Lin(-1414519807, 4); },
         {108, 181, 182}, -361},
        {"general solution's constant, Faculty 10, X free", [] { return right_values::Lin(230533, 10); }, {183}, -1000},
        {"general solution's coefficient, Faculty 10, Y free", [] { return right_values::Lin(-494730437, 10); },
         {166, 175, 179}, -132.5},
        {"vector a or b", [] { return right_values::Vekt(9698); }, {11, 12, 13, 14, 15, 16}, -3008},
        {"vector C", [] { return right_values::Vekt(36153); }, {17, 18, 19}, -1513728},
    };
    for (const Case& c : cases) {
        const right_values::Values values = c.values();
        EXPECT_TRUE(std::any_of(values.begin(), values.end(), [&](const right_values::Value& v) {
            return std::find(c.fields.begin(), c.fields.end(), v.field) != c.fields.end() &&
                   std::abs(v.value - c.value) < 1e-9;
        })) << c.what << " " << c.value;
    }
}

vekt_right::Entries TaskThreeOfVariantThree()
{
    VektTaskData data{};
    rnd::srand(3u);
    statements::ReplayVektGenerators(3, data);
    return vekt_right::RightEntries(3, data);
}

// Typed key by key, every right entry of vector task 3 goes in whole and the tab is right.
template <class Window>
void ExpectTaskThreeOfVariantThreeRight(const std::vector<int>& fields)
{
    ui::SetDecimalSeparator(',');
    const vekt_right::Entries right = TaskThreeOfVariantThree();
    Window w;
    w.Request.variantNumber = 3;
    w.Request.tasks[2] = true;
    w.Show();
    ASSERT_EQ(w.PageControl1.ActivePage(), &w.TabSheet3);
    for (const int number : fields) {
        ui::Edit& field = field_numbers::FieldNumbered(w, number);
        const std::string text = practice_window::Typed(right.at(number));
        EXPECT_TRUE(ui::UserType(field, text));
        EXPECT_EQ(field.Text(), text) << w.Name() << " Edit" << number;
    }
    EXPECT_TRUE(ui::UserClick(w.Button2));
    EXPECT_EQ(w.Label34.Caption(), "Правильно") << w.Name();
    w.Close();
}

TEST(FieldFit, VectorTaskThreeOfVariantThreeIsTypedWholeAndRight)
{
    const vekt_right::Entries right = TaskThreeOfVariantThree();
    EXPECT_EQ((std::vector<double>{right.at(17), right.at(18), right.at(19), right.at(39)}),
              (std::vector<double>{101152, 0, -189660, 214948}));
    ExpectTaskThreeOfVariantThreeRight<TForm_ob_vekt>({11, 12, 13, 14, 15, 16, 17, 18, 19, 39, 20, 21, 22});
    ExpectTaskThreeOfVariantThreeRight<TForm_test_vekt>({20, 21, 22});
}

// Faculty 4 and 10 draw other tasks 3 and 6 than every other faculty.
class LinearAlgebraFieldFit : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(LinearAlgebraFieldFit, OfFaculty)
{
    const std::int32_t faculty = GetParam();
    TForm_ob_la training;
    TForm_test_la test;
    training.Request.student.faculty = faculty;
    test.Request.student.faculty = faculty;
    SweepTopic(training, test, [faculty](std::int32_t variant) { return right_values::Lin(variant, faculty); });
}

INSTANTIATE_TEST_SUITE_P(FieldFit, LinearAlgebraFieldFit, ::testing::Values(1, 3, 4, 10));

// Where a control shows: a caption by the ink of its text (its box may reach past
// the ink, and a brace's box into the field beside it), anything else by its box.
QRect Footprint(const QWidget& widget)
{
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (label == nullptr)
        return widget.geometry();
    if (label->text().trimmed().isEmpty())
        return {};
    const QFontMetrics metrics(label->font());
    const QPoint baseline = widget.geometry().topLeft() + QPoint(0, metrics.ascent());
    return metrics.tightBoundingRect(label->text()).translated(baseline);
}

std::string Describe(const QWidget& widget)
{
    std::string name = widget.objectName().toStdString();
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        name += " '" + label->text().toStdString() + "'";
    const QRect r = Footprint(widget);
    return name + " at " + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// Each answer field on its tab: it and every box around it up to the tab lie inside
// what holds them, everything beside it in its box shows inside the box, no other edit
// touches it and no caption from its left edge rightwards covers it. (A caption that
// begins left of a field, its name or a brace, is placed by the caption layout, not by
// the field's width.)
template <class Window>
void ExpectFieldsInPlace(Window& w)
{
    w.Show();
    for (ui::TabSheet* sheet : w.PageControl1.Pages()) {
        w.PageControl1.SetActivePage(sheet);
        QApplication::processEvents();
        for (ui::Edit* edit : w.AnswerEdits()) {
            QWidget* field = edit->Widget();
            if (!sheet->Widget()->isAncestorOf(field) || field->isHidden())
                continue;
            for (QWidget* inner = field; inner != sheet->Widget(); inner = inner->parentWidget()) {
                const QWidget& outer = *inner->parentWidget();
                EXPECT_TRUE(outer.rect().contains(inner->geometry()))
                    << w.Name() << ": " << Describe(*inner) << " runs out of " << Describe(outer);
            }
            const QWidget& box = *field->parentWidget();
            for (const QObject* child : box.children()) {
                const auto* beside = qobject_cast<const QWidget*>(child);
                if (beside == nullptr || beside == field || beside->isHidden() || Footprint(*beside).isNull())
                    continue;
                EXPECT_TRUE(box.rect().contains(Footprint(*beside)))
                    << w.Name() << ": " << Describe(*beside) << " runs out of " << Describe(box);
                if (qobject_cast<const QLineEdit*>(beside) != nullptr ||
                    Footprint(*beside).left() >= field->geometry().left()) {
                    EXPECT_FALSE(Footprint(*beside).intersects(field->geometry()))
                        << w.Name() << ": " << Describe(*beside) << " covers " << Describe(*field);
                }
            }
        }
    }
    w.Close();
}

TEST(FieldFit, FieldsKeepInsideTheirBoxesClearOfTheirNeighbours)
{
    {
        TForm_ob_vekt training;
        TForm_test_vekt test;
        ExpectFieldsInPlace(training);
        ExpectFieldsInPlace(test);
    }
    {
        TForm_ob_an training;
        TForm_test_an test;
        ExpectFieldsInPlace(training);
        ExpectFieldsInPlace(test);
    }
    TForm_ob_la training;
    TForm_test_la test;
    ExpectFieldsInPlace(training);
    ExpectFieldsInPlace(test);
}

} // namespace

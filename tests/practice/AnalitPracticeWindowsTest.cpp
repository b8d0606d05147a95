#include "practice/AnalitAnswers.h"
#include "practice/AnalitPracticeStatement.h"
#include "tests/practice/AnalitRightEntries.h"
#include "practice/Obuch_analit.h"
#include "statements/ReplayGenerators.h"
#include "engine/Rng.h"
#include "practice/Test_analit.h"
#include "tests/practice/FieldNumbers.h"
#include "tests/practice/VektAnalitWindowFixture.h"
#include <algorithm>
#include <set>

using namespace practice_window;

namespace {

// The training and the test window differ in the fields the check reads and in the
// name of the verdict label.
struct Training {
    using Window = TForm_ob_an;
    static Window& Form() { return *Form_ob_an; }
    static ui::Label& Verdict() { return Form_ob_an->Label156; }
    static constexpr int Mode = 5;
};
struct Test {
    using Window = TForm_test_an;
    static Window& Form() { return *Form_test_an; }
    static ui::Label& Verdict() { return Form_test_an->Label68; }
    static constexpr int Mode = 2;
};

constexpr int kTasks = 7;

template <class Kind>
class AnalitPracticeWindow : public PracticeWindowTest {
protected:
    using Window = typename Kind::Window;
    Window& W() { return Kind::Form(); }
    // The answer field EditN.
    ui::Edit& Field(int edit) { return field_numbers::FieldNumbered(W(), edit); }

    std::vector<ui::TabSheet*> Sheets()
    {
        return {&W().TabSheet1, &W().TabSheet2, &W().TabSheet3, &W().TabSheet4,
                &W().TabSheet5, &W().TabSheet6, &W().TabSheet7};
    }
    std::vector<ui::RichEdit*> Statements()
    {
        return {&W().RichEdit1, &W().RichEdit2, &W().RichEdit3, &W().RichEdit4,
                &W().RichEdit5, &W().RichEdit6, &W().RichEdit7};
    }

    // Analytic geometry in the window's Mode and the variant made by the settings window, then
    // the window shown again with `act` while it is up. Shown modelessly: in a scripted
    // modal show the user's clicks would run nested in the script's handler, where a
    // raised error ends the script instead of reaching its message box as in the program.
    void Open(std::initializer_list<int> unticked, const std::function<void()>& act)
    {
        ChooseInSettings(2, Kind::Mode, unticked);
        MakeVariant(W());
        W().Show();
        act();
        W().Close();
    }

    std::vector<int> Fields(int task)
    {
        practice::AnalitAnswers answers;
        std::vector<int> edits;
        for (const practice::AnswerField& slot : W().Fields(task, answers))
            edits.push_back(field_numbers::EditNumber(*slot.edit));
        return edits;
    }
    // The last field of the tab that is judged alone, not as part of a group.
    int LoneField(int task)
    {
        static const std::set<int> grouped{69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 1,  2,  3,  4,  5,  6,  7,  8, 9,
                                           10, 11, 12, 32, 33, 34, 35, 46, 47, 48, 58, 59, 60};
        const std::vector<int> fields = Fields(task);
        for (auto it = fields.rbegin(); it != fields.rend(); ++it)
            if (!grouped.count(*it))
                return *it;
        return 0;
    }
    practice::EntryKind KindOf(int task, int edit)
    {
        practice::AnalitAnswers answers;
        for (const practice::AnswerField& slot : W().Fields(task, answers))
            if (field_numbers::EditNumber(*slot.edit) == edit)
                return slot.kind;
        return practice::EntryKind::Integer;
    }

    analit_right::Entries Right(int task, std::int32_t variant = kVariant)
    {
        AnalitTaskData data;
        rnd::srand(static_cast<std::uint32_t>(variant));
        statements::ReplayAnalitGenerators(kTasks, data);
        return analit_right::RightEntries(task, data, analit_right::Solve(variant));
    }
    // Types the entries into the fields of the task that the window reads.
    void EnterAll(int task, const analit_right::Entries& entries)
    {
        for (int edit : Fields(task))
            Enter(edit, Typed(entries.at(edit)));
    }
    std::vector<std::string> Statement(int task, statements::Occasion occasion)
    {
        AnalitTaskData data;
        return Texts(practice::AnalitPracticeStatement(kVariant, task, occasion, data));
    }

    void Enter(int edit, const std::string& text)
    {
        Field(edit).SetText("");
        EXPECT_TRUE(ui::UserType(Field(edit), text)) << "Edit" << edit;
        EXPECT_EQ(Field(edit).Text(), text) << "Edit" << edit;
    }
    // Types the right entry into every field of the task, `wrong` off by 7.
    void EnterRight(int task, int wrong = 0)
    {
        const analit_right::Entries right = Right(task);
        for (int edit : Fields(task))
            Enter(edit, Typed(right.at(edit) + (edit == wrong ? 7 : 0)));
    }

    void ExpectColours(int task, int maroon = 0)
    {
        for (int edit : Fields(task))
            EXPECT_EQ(Field(edit).BackgroundColor(), edit == maroon ? ui::clMaroon : ui::clWindow)
                << "task " << task << " Edit" << edit;
    }
    void ExpectCleared()
    {
        for (int task = 1; task <= kTasks; ++task)
            for (int edit : Fields(task)) {
                EXPECT_EQ(Field(edit).Text(), "") << "Edit" << edit;
                EXPECT_EQ(Field(edit).BackgroundColor(), ui::clWindow) << "Edit" << edit;
            }
        EXPECT_EQ(Kind::Verdict().Caption(), "");
    }
    void ExpectVerdict(bool right)
    {
        EXPECT_EQ(Kind::Verdict().Caption(), right ? "Правильно" : "Неправильно");
        EXPECT_EQ(Kind::Verdict().Font().color, right ? ui::clGreen : ui::clMaroon);
    }
    void SwitchTo(int task) { EXPECT_TRUE(ui::UserClickTab(W().PageControl1, *Sheets()[task - 1])); }

    PracticeState State()
    {
        std::vector<ui::Edit*> fields;
        for (int task = 1; task <= kTasks; ++task)
            for (int edit : Fields(task))
                fields.push_back(&Field(edit));
        return {W().PageControl1, fields, Statements(), Kind::Verdict()};
    }
};

using Windows = ::testing::Types<Training, Test>;
TYPED_TEST_SUITE(AnalitPracticeWindow, Windows);

TYPED_TEST(AnalitPracticeWindow, MakingTheVariantOpensTheLowestTickedTaskWithItsStatementOnly)
{
    this->ChooseInSettings(2, TypeParam::Mode, {1, 2, 3, 6});
    this->MakeVariant(this->W(), [this] {
        EXPECT_EQ(this->W().Edit68.Text(), "03-205 №7  2002г.");
        const std::vector<bool> shown{false, false, false, true, true, false, true};
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(this->Sheets()[i]->TabVisible(), shown[i]) << "tab " << i + 1;
        EXPECT_EQ(this->W().PageControl1.ActivePage(), &this->W().TabSheet4);
        EXPECT_EQ(Texts(this->W().RichEdit4), this->Statement(4, statements::Occasion::Activation));
        for (int task : {1, 2, 3, 5, 6, 7})
            EXPECT_EQ(this->Statements()[static_cast<std::size_t>(task - 1)]->Lines.Count(), 0) << "task " << task;
        this->ExpectCleared();
        EXPECT_TRUE(this->script.MessageBoxes().empty());
    });
}

// Looking at another task keeps what was typed and judged; task 4 reads a little
// differently when its tab is clicked.
TYPED_TEST(AnalitPracticeWindow, TabChangeWritesTheStatementAndKeepsTheEntries)
{
    this->Open({}, [this] {
        const int wrong = this->LoneField(1);
        this->EnterRight(1, wrong);
        EXPECT_TRUE(ui::UserClick(this->W().Button2));
        this->SwitchTo(4);
        EXPECT_EQ(Texts(this->W().RichEdit4), this->Statement(4, statements::Occasion::TabChange));
        EXPECT_NE(this->Statement(4, statements::Occasion::TabChange),
                  this->Statement(4, statements::Occasion::Activation));
        this->SwitchTo(1);
        this->ExpectVerdict(false);
        this->ExpectColours(1, wrong);
        EXPECT_NE(this->Field(wrong).Text(), "");
    });
}

TYPED_TEST(AnalitPracticeWindow, RightEntriesOnEveryTabAreRight)
{
    this->Open({}, [this] {
        for (int task = 1; task <= kTasks; ++task) {
            this->SwitchTo(task);
            this->EnterRight(task);
            EXPECT_TRUE(ui::UserClick(this->W().Button2));
            this->ExpectVerdict(true);
            this->ExpectColours(task);
        }
        EXPECT_TRUE(this->script.MessageBoxes().empty());
    });
}

TYPED_TEST(AnalitPracticeWindow, AWrongEntryTurnsThatFieldAloneMaroon)
{
    this->Open({}, [this] {
        for (int task = 1; task <= kTasks; ++task) {
            this->SwitchTo(task);
            const int wrong = this->LoneField(task);
            if (wrong == 0)
                continue; // the test window's plane of task 4 is one group
            this->EnterRight(task, wrong);
            EXPECT_TRUE(ui::UserClick(this->W().Button2));
            this->ExpectVerdict(false);
            this->ExpectColours(task, wrong);
        }
    });
}

// Every valid form of an answer passes: another equation of the plane and another point
// of it (task 1: -x + 2y - 2z + 3 = 0), other directions of the line (task 2: S = (24,
// -7, 1)), another equation of the plane (task 4: 30x + 42y - 34z + 64 = 0), and the
// vector M0M the other way round (task 7: M - M0 = (-9, 6, 12)).
TYPED_TEST(AnalitPracticeWindow, EveryValidFormOfAnAnswerIsRight)
{
    this->Open({}, [this] {
        const std::pair<int, analit_right::Entries> cases[] = {
            {1, {{69, 2}, {71, -4}, {70, 4}, {72, -6}, {73, 1}, {74, -1}, {75, 0}}},
            {2, {{2, -48}, {4, 14}, {6, -2}, {10, 12}, {11, -3.5}, {12, 0.5}}},
            {4, {{32, -15}, {33, -21}, {34, 17}, {35, -32}}},
            {7, {{58, 9}, {59, -6}, {60, -12}}},
        };
        for (const auto& [task, changes] : cases) {
            this->SwitchTo(task);
            analit_right::Entries entries = this->Right(task);
            for (const auto& [edit, value] : changes)
                entries[edit] = value;
            this->EnterAll(task, entries);
            EXPECT_TRUE(ui::UserClick(this->W().Button2));
            this->ExpectVerdict(true);
            this->ExpectColours(task);
        }
        // The point M itself does not lie on the plane of task 1.
        this->SwitchTo(1);
        analit_right::Entries atM = this->Right(1);
        atM[73] = 9;
        atM[74] = 0;
        atM[75] = 3;
        this->EnterAll(1, atM);
        EXPECT_TRUE(ui::UserClick(this->W().Button2));
        this->ExpectVerdict(this->Fields(1).size() == 1); // the test window reads d alone
    });
}

// Variant 305 draws parallel planes in task 2: there is no line, so its point and
// direction are not judged and stay in the window colour; the normals and S still are.
TYPED_TEST(AnalitPracticeWindow, ParallelPlanesPassWithTheOtherFieldsRight)
{
    this->Open({}, [this] {
        this->W().Request.variantNumber = 305;
        this->SwitchTo(2);
        analit_right::Entries entries{{79, 1}, {80, -2}, {81, -3}, {82, 1}, {83, -2}, {84, -3}, {85, 0}, {86, 0}, {87, 0}};
        for (int edit : this->Fields(2))
            entries.emplace(edit, 5.5);
        this->EnterAll(2, entries);
        EXPECT_TRUE(ui::UserClick(this->W().Button2));
        this->ExpectVerdict(true);
        this->ExpectColours(2);
        const std::vector<int> fields = this->Fields(2);
        if (std::find(fields.begin(), fields.end(), 81) != fields.end()) {
            this->Enter(81, "3");
            EXPECT_TRUE(ui::UserClick(this->W().Button2));
            this->ExpectVerdict(false);
            this->ExpectColours(2, 81);
        }
    });
}

// The distance of task 1 is whole, and its field takes a text of any length: a decimal
// longer than a float holds is judged as typed. d + 0.00999999999 lies less than 0.01
// from d, though its float is that of d + 0.01, which is wrong.
TYPED_TEST(AnalitPracticeWindow, ALongDecimalIsJudgedAsTyped)
{
    this->Open({}, [this] {
        this->SwitchTo(1);
        const double distance = this->Right(1).at(67);
        const std::int32_t d = static_cast<std::int32_t>(distance);
        ASSERT_EQ(d, distance);
        ASSERT_GT(d, 0);
        const std::string point(1, ui::DecimalSeparator());
        const struct {
            std::string text;
            bool right;
        } cases[] = {
            {ui::IntToStr(d) + point + "00999999999", true},
            {ui::IntToStr(d) + point + "01", false},
            {ui::IntToStr(d - 1) + point + "99000000001", true},
            {ui::IntToStr(d - 1) + point + "99", false},
            {ui::IntToStr(d) + point + "00" + std::string(300, '9'), true},
            {ui::IntToStr(d) + point + "01" + std::string(300, '0') + "1", false},
            {ui::IntToStr(d) + "00999999999E-11", true},
        };
        for (const auto& c : cases) {
            this->EnterRight(1);
            this->Enter(67, c.text);
            EXPECT_TRUE(ui::UserClick(this->W().Button2));
            SCOPED_TRACE(c.text.substr(0, 40));
            this->ExpectVerdict(c.right);
            this->ExpectColours(1, c.right ? 0 : 67);
        }
        // Texts as long as a field holds, and an exponent far below every float, are
        // decided as quickly.
        for (const auto& [text, right] : {std::pair{ui::IntToStr(d) + point + "00" + std::string(32700, '9'), true},
                                          {ui::IntToStr(d) + point + "01" + std::string(32700, '0') + "1", false},
                                          {ui::IntToStr(d) + "E-999999999", false}}) {
            this->Field(67).SetText(text);
            EXPECT_TRUE(ui::UserClick(this->W().Button2));
            this->ExpectVerdict(right);
        }
    });
}

// Variant 33's line (10, 6, 1) + t (1, 2, 8) lies in the plane -2x - 3y + z + 37 = 0, so
// every point of it is a point of intersection: t0 = 2 with M = (12, 10, 17) is as right
// as the generator's t0 = 4, M = (14, 14, 33). The test window reads M alone.
TYPED_TEST(AnalitPracticeWindow, WhereTheLineLiesInThePlaneAnyPointOfItIsRight)
{
    this->Open({}, [this] {
        this->W().Request.variantNumber = 33;
        this->SwitchTo(3);
        analit_right::Entries entries = this->Right(3, 33);
        ASSERT_EQ((std::vector<double>{entries.at(13), entries.at(20), entries.at(21), entries.at(22)}),
                  (std::vector<double>{4, 14, 14, 33}));
        for (const auto& [edit, value] : {std::pair{13, 2}, {20, 12}, {21, 10}, {22, 17}})
            entries[edit] = value;
        this->EnterAll(3, entries);
        EXPECT_TRUE(ui::UserClick(this->W().Button2));
        this->ExpectVerdict(true);
        this->ExpectColours(3);

        // Off the line: M is wrong as one group, and so no t0 can be its parameter.
        this->Enter(22, "18");
        EXPECT_TRUE(ui::UserClick(this->W().Button2));
        this->ExpectVerdict(false);
        for (int edit : this->Fields(3))
            EXPECT_EQ(this->Field(edit).BackgroundColor(), edit >= 20 ? ui::clMaroon : ui::clWindow) << "Edit" << edit;
    });
}

// Right forms other than the generator's show whole with 3 pixels to spare and are
// right: VariantNumber -1484273076's plane -42x + 156y - 29z + 1043 = 0 with the other
// sign, D = -1043; VariantNumber 1662113688's direction of task 2 over one of its
// components, typed with both places (-11.50).
TYPED_TEST(AnalitPracticeWindow, OtherRightFormsShowWholeAndAreRight)
{
    const auto expectWhole = [this](int edit) {
        const ui::Edit& field = this->Field(edit);
        EXPECT_LE(field.TextWidth(field.Text()) + 3, field.TextRoom()) << "Edit" << edit << " " << field.Text();
    };
    this->Open({}, [&] {
        constexpr std::int32_t variant = -1484273076;
        this->W().Request.variantNumber = variant;
        this->SwitchTo(4);
        analit_right::Entries plane = this->Right(4, variant);
        ASSERT_EQ((std::vector<double>{plane.at(32), plane.at(33), plane.at(34), plane.at(35)}),
                  (std::vector<double>{-42, 156, -29, 1043}));
        for (int edit : {32, 33, 34, 35})
            plane[edit] = -plane[edit];
        this->EnterAll(4, plane);
        for (int edit : {32, 33, 34, 35})
            expectWhole(edit);
        EXPECT_TRUE(ui::UserClick(this->W().Button2));
        this->ExpectVerdict(true);

        constexpr std::int32_t lineVariant = 1662113688;
        this->W().Request.variantNumber = lineVariant;
        this->SwitchTo(2);
        analit_right::Entries line = this->Right(2, lineVariant);
        // Over its smallest component but +-1, so that the others take decimals.
        std::vector<double> dir{line.at(10), line.at(11), line.at(12)};
        std::vector<double> sizes;
        for (double c : dir)
            if (std::abs(c) > 1)
                sizes.push_back(std::abs(c));
        ASSERT_FALSE(sizes.empty());
        const double over = *std::min_element(sizes.begin(), sizes.end());
        for (int i = 0; i < 3; ++i) {
            line[2 + 2 * i] = -dir[static_cast<std::size_t>(i)] / over;
            line[10 + i] = -dir[static_cast<std::size_t>(i)] / over;
        }
        this->EnterAll(2, line);
        for (int edit : {2, 4, 6, 10, 11, 12})
            this->Enter(edit, ui::FloatToStrFixed(line.at(edit), 2));
        for (int edit : this->Fields(2))
            expectWhole(edit);
        EXPECT_TRUE(ui::UserClick(this->W().Button2));
        this->ExpectVerdict(true);
    });
}

// Variant 5: |[S1, S2]| = 295.3 and d = 1.96 in task 6, |[M0M, S]| = 43.86 and d = 8.77
// in task 7; the integer fields take the nearest integer as well as the integer part.
TYPED_TEST(AnalitPracticeWindow, LengthFieldsTakeTheNearestInteger)
{
    this->Open({}, [this] {
        this->W().Request.variantNumber = 5;
        for (const auto& [task, changes] :
             {std::pair{6, analit_right::Entries{{57, 2}}}, {7, analit_right::Entries{{64, 44}, {66, 9}}}}) {
            this->SwitchTo(task);
            analit_right::Entries entries = this->Right(task, 5);
            for (const auto& [edit, value] : changes)
                entries[edit] = value;
            this->EnterAll(task, entries);
            EXPECT_TRUE(ui::UserClick(this->W().Button2));
            this->ExpectVerdict(true);
            this->ExpectColours(task);
        }
    });
}

// The distance of task 6 is the modulus of the mixed product over |[S1, S2]|, and is right
// worked from either form that length's field takes. Variant 9395: 11 over sqrt 6 = 2.45,
// typed 2, gives 5.5, so 5 and 6 are right beside the exact 4.49's 4. Variants 1328
// (266 / 177 = 1.503, exactly 1.4996) and 507 (18 / 5 = 3.6 with sqrt 34 = 5.83, exactly 3.09).
TYPED_TEST(AnalitPracticeWindow, TheDistanceWorkedFromAnAcceptedLengthIsRight)
{
    this->Open({}, [this] {
        this->SwitchTo(6);
        const struct {
            std::int32_t variant;
            double mixed, crossLen, d;
            bool right;
        } cases[] = {
            {9395, 11, 2, 4, true},   {9395, 11, 2, 5, true},  {9395, 11, 2, 6, true}, {9395, 11, 2, 3, false},
            {9395, 11, 2, 7, false},  {1328, 266, 177, 2, true}, {1328, 266, 177, 3, false},
            {507, 18, 5, 4, true},    {507, 18, 5, 5, false},
        };
        for (const auto& c : cases) {
            this->W().Request.variantNumber = c.variant;
            analit_right::Entries entries = this->Right(6, c.variant);
            ASSERT_EQ(entries.at(55), c.mixed) << c.variant;
            ASSERT_EQ(entries.at(56), c.crossLen) << c.variant;
            entries[57] = c.d;
            this->EnterAll(6, entries);
            EXPECT_TRUE(ui::UserClick(this->W().Button2));
            this->ExpectVerdict(c.right);
            this->ExpectColours(6, c.right ? 0 : 57);
        }
    });
}

// The conversion stops the check before the checker: a wrong number typed in the same
// go is not coloured and the last verdict stays.
TYPED_TEST(AnalitPracticeWindow, ANonNumericEntryShowsTheConversionErrorAndChecksNothing)
{
    this->Open({}, [this] {
        for (int task : {1, 3}) { // a float field, an integer field
            this->SwitchTo(task);
            this->EnterRight(task);
            EXPECT_TRUE(ui::UserClick(this->W().Button2));
            this->ExpectVerdict(true);
            const std::vector<int> fields = this->Fields(task);
            const int typo = task == 1 ? 67 : fields.back();
            if (fields.size() > 1) {
                const int wrongNumber = typo == fields.front() ? fields.back() : fields.front();
                this->Enter(wrongNumber, Typed(this->Right(task).at(wrongNumber) + 7));
            }
            const std::size_t shownBefore = this->script.MessageBoxes().size();
            this->Enter(typo, "1x");
            EXPECT_TRUE(ui::UserClick(this->W().Button2));
            const auto boxes = this->script.MessageBoxes();
            ASSERT_EQ(boxes.size(), shownBefore + 1);
            EXPECT_EQ(boxes.back().text, ConversionError(this->KindOf(task, typo), "1x"));
            this->ExpectVerdict(true);
            this->ExpectColours(task);
        }
    });
}

TYPED_TEST(AnalitPracticeWindow, PictureButtonsShowTheirPictureModally)
{
    PictureDirectory pictures(true);
    this->Open({}, [this] {
        for (auto [task, button, picture] : {std::tuple{4, &this->W().Button3, 3}, std::tuple{6, &this->W().Button4, 4},
                                             std::tuple{7, &this->W().Button5, 5}}) {
            this->SwitchTo(task);
            this->script.AnswerModal(*Form_kart, [picture] { EXPECT_TRUE(ShowsPicture(picture)); });
            EXPECT_TRUE(ui::UserClick(*button));
            EXPECT_FALSE(Form_kart->Visible());
        }
        EXPECT_TRUE(this->script.MessageBoxes().empty());
    });
}

TYPED_TEST(AnalitPracticeWindow, AMissingPictureShowsTheErrorWithoutThePictureWindow)
{
    PictureDirectory none(false);
    this->Open({}, [this] {
        this->SwitchTo(6);
        EXPECT_TRUE(ui::UserClick(this->W().Button4));
        const auto boxes = this->script.MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Cannot open file v_4.bmp");
        EXPECT_FALSE(Form_kart->Visible());
    });
    for (const ui::Shown& shown : this->script.Log())
        EXPECT_NE(shown.form, Form_kart);
}

// Looking at the picture halfway through loses nothing: the return from the picture
// window finds the tab, the entries and colours of every tab, the statements and the
// verdict as they were. A new show from the settings window still starts afresh.
TYPED_TEST(AnalitPracticeWindow, TheReturnFromThePictureKeepsTheWindowAsItWas)
{
    PictureDirectory pictures(true);
    this->Open({1}, [this] {
        this->SwitchTo(3);
        this->EnterRight(3, this->Fields(3).back());
        EXPECT_TRUE(ui::UserClick(this->W().Button2));
        this->ExpectVerdict(false);
        for (auto [task, button] : {std::pair{4, &this->W().Button3}, std::pair{6, &this->W().Button4},
                                    std::pair{7, &this->W().Button5}}) {
            SCOPED_TRACE("task " + std::to_string(task));
            this->SwitchTo(task);
            this->EnterRight(task);
            const PracticeState before = this->State();

            this->script.AnswerModal(*Form_kart);
            EXPECT_TRUE(ui::UserClick(*button));
            EXPECT_FALSE(Form_kart->Visible());
            ExpectSameState(this->State(), before);
            EXPECT_EQ(this->W().PageControl1.ActivePage(), this->Sheets()[task - 1]);
            EXPECT_EQ(this->Field(this->Fields(3).back()).BackgroundColor(), ui::clMaroon);
            this->ExpectVerdict(false);
        }
        // The entries kept are the ones judged next.
        EXPECT_TRUE(ui::UserClick(this->W().Button2));
        this->ExpectVerdict(true);

        this->W().Close();
        this->MakeVariant(this->W(), [this] {
            this->ExpectCleared();
            EXPECT_EQ(this->W().PageControl1.ActivePage(), &this->W().TabSheet2);
            EXPECT_EQ(Texts(this->W().RichEdit2), this->Statement(2, statements::Occasion::Activation));
            EXPECT_EQ(this->W().RichEdit7.Lines.Count(), 0);
        });
        EXPECT_TRUE(this->script.MessageBoxes().empty());
    });
}

TYPED_TEST(AnalitPracticeWindow, NoTickedTaskShowsNoTabAndChecksNothing)
{
    this->Open({1, 2, 3, 4, 5, 6, 7}, [this] {
        for (ui::TabSheet* sheet : this->Sheets())
            EXPECT_FALSE(sheet->TabVisible());
        for (ui::RichEdit* statement : this->Statements())
            EXPECT_EQ(statement->Lines.Count(), 0);
        EXPECT_TRUE(ui::UserClick(this->W().Button2));
        EXPECT_EQ(TypeParam::Verdict().Caption(), "");
        EXPECT_TRUE(this->script.MessageBoxes().empty());
    });
}

} // namespace

#include "practice/Obuch_vect.h"
#include "statements/ReplayGenerators.h"
#include "engine/Rng.h"
#include "practice/Test_vect.h"
#include "tests/practice/FieldNumbers.h"
#include "tests/practice/VektAnalitWindowFixture.h"
#include <algorithm>
#include "practice/VektAnswers.h"
#include "practice/VektPracticeStatement.h"
#include "tests/practice/VektRightEntries.h"

using namespace practice_window;

namespace {

// The training and the test window differ in the fields the check reads.
struct Training {
    using Window = TForm_ob_vekt;
    static Window& Form() { return *Form_ob_vekt; }
    static constexpr int Mode = 5;
};
struct Test {
    using Window = TForm_test_vekt;
    static Window& Form() { return *Form_test_vekt; }
    static constexpr int Mode = 2;
};

template <class Kind>
class VektPracticeWindow : public PracticeWindowTest {
protected:
    using Window = typename Kind::Window;
    Window& W() { return Kind::Form(); }
    // The answer field EditN.
    ui::Edit& Field(int edit) { return field_numbers::FieldNumbered(W(), edit); }

    std::vector<ui::TabSheet*> Sheets()
    {
        return {&W().TabSheet1, &W().TabSheet2, &W().TabSheet3, &W().TabSheet4, &W().TabSheet5};
    }
    std::vector<ui::RichEdit*> Statements()
    {
        return {&W().RichEdit1, &W().RichEdit2, &W().RichEdit3, &W().RichEdit4, &W().RichEdit5};
    }

    // Vector algebra in the window's Mode and the variant made by the settings window, then
    // the window shown again with `act` while it is up. Shown modelessly: in a scripted
    // modal show the user's clicks would run nested in the script's handler, where a
    // raised error ends the script instead of reaching its message box as in the program.
    void Open(std::initializer_list<int> unticked, const std::function<void()>& act)
    {
        ChooseInSettings(1, Kind::Mode, unticked);
        MakeVariant(W());
        W().Show();
        act();
        W().Close();
    }

    std::vector<int> Fields(int task)
    {
        practice::VektAnswers answers;
        std::vector<int> edits;
        for (const practice::AnswerField& slot : W().Fields(task, answers))
            edits.push_back(field_numbers::EditNumber(*slot.edit));
        return edits;
    }
    practice::EntryKind KindOf(int task, int edit)
    {
        practice::VektAnswers answers;
        for (const practice::AnswerField& slot : W().Fields(task, answers))
            if (field_numbers::EditNumber(*slot.edit) == edit)
                return slot.kind;
        return practice::EntryKind::Integer;
    }

    vekt_right::Entries Right(int task, std::int32_t variant = kVariant)
    {
        VektTaskData data;
        rnd::srand(static_cast<std::uint32_t>(variant));
        statements::ReplayVektGenerators(task, data);
        return vekt_right::RightEntries(task, data);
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
        const vekt_right::Entries right = Right(task);
        for (int edit : Fields(task))
            Enter(edit, Typed(right.at(edit) + (edit == wrong ? 7 : 0)));
    }

    // Types the entries into the fields of the task that the window reads.
    void EnterAll(int task, const vekt_right::Entries& entries)
    {
        for (int edit : Fields(task))
            Enter(edit, Typed(entries.at(edit)));
    }
    void CheckRight(int task, const vekt_right::Entries& entries)
    {
        EnterAll(task, entries);
        EXPECT_TRUE(ui::UserClick(W().Button2));
        ExpectVerdict(true);
        ExpectColours(task);
    }

    void ExpectColours(int task, int maroon = 0)
    {
        for (int edit : Fields(task))
            EXPECT_EQ(Field(edit).BackgroundColor(), edit == maroon ? ui::clMaroon : ui::clWindow)
                << "task " << task << " Edit" << edit;
    }
    void ExpectCleared()
    {
        for (int task = 1; task <= 5; ++task)
            for (int edit : Fields(task)) {
                EXPECT_EQ(Field(edit).Text(), "") << "Edit" << edit;
                EXPECT_EQ(Field(edit).BackgroundColor(), ui::clWindow) << "Edit" << edit;
            }
        EXPECT_EQ(W().Label34.Caption(), "");
    }
    void ExpectVerdict(bool right)
    {
        EXPECT_EQ(W().Label34.Caption(), right ? "Правильно" : "Неправильно");
        EXPECT_EQ(W().Label34.Font().color, right ? ui::clGreen : ui::clMaroon);
    }
    void SwitchTo(int task) { EXPECT_TRUE(ui::UserClickTab(W().PageControl1, *Sheets()[task - 1])); }

    PracticeState State()
    {
        std::vector<ui::Edit*> fields;
        for (int task = 1; task <= 5; ++task)
            for (int edit : Fields(task))
                fields.push_back(&Field(edit));
        return {W().PageControl1, fields, Statements(), W().Label34};
    }
};

using Windows = ::testing::Types<Training, Test>;
TYPED_TEST_SUITE(VektPracticeWindow, Windows);

TYPED_TEST(VektPracticeWindow, MakingTheVariantOpensTheLowestTickedTaskWithItsStatementOnly)
{
    this->ChooseInSettings(1, TypeParam::Mode, {1, 3});
    this->MakeVariant(this->W(), [this] {
        EXPECT_EQ(this->W().Edit38.Text(), "03-205 №7  2002г.");
        EXPECT_EQ(this->W().Label37.Caption(), "алгебра.");
        const std::vector<bool> shown{false, true, false, true, true};
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(this->Sheets()[i]->TabVisible(), shown[i]) << "tab " << i + 1;
        EXPECT_EQ(this->W().PageControl1.ActivePage(), &this->W().TabSheet2);
        VektTaskData data;
        EXPECT_EQ(Texts(this->W().RichEdit2), Texts(practice::VektPracticeStatement(kVariant, 2, data)));
        for (ui::RichEdit* other : {&this->W().RichEdit1, &this->W().RichEdit3, &this->W().RichEdit4,
                                    &this->W().RichEdit5})
            EXPECT_EQ(other->Lines.Count(), 0) << other->Name();
        this->ExpectCleared();
        EXPECT_TRUE(this->script.MessageBoxes().empty());
    });
}

TYPED_TEST(VektPracticeWindow, TabChangeWritesTheStatementAndClearsTheFields)
{
    this->Open({}, [this] {
        this->EnterRight(1);
        EXPECT_TRUE(ui::UserClick(this->W().Button2));
        this->SwitchTo(5);
        VektTaskData data;
        EXPECT_EQ(Texts(this->W().RichEdit5), Texts(practice::VektPracticeStatement(kVariant, 5, data)));
        this->ExpectCleared();
    });
}

TYPED_TEST(VektPracticeWindow, RightEntriesOnEveryTabAreRight)
{
    this->Open({}, [this] {
        for (int task = 1; task <= 5; ++task) {
            this->SwitchTo(task);
            this->EnterRight(task);
            EXPECT_TRUE(ui::UserClick(this->W().Button2));
            this->ExpectVerdict(true);
            this->ExpectColours(task);
        }
        EXPECT_TRUE(this->script.MessageBoxes().empty());
    });
}

// Task 3 asks for a vector orthogonal to a and b: the rows b, a with C = [b, a] and the
// opposite unit vector are as right as a, b with [a, b].
TYPED_TEST(VektPracticeWindow, BothOrientationsOfTheOrthogonalVectorAreRight)
{
    this->Open({}, [this] {
        this->SwitchTo(3);
        vekt_right::Entries entries = this->Right(3);
        for (int i = 0; i < 3; ++i) {
            std::swap(entries[11 + i], entries[14 + i]);
            entries[17 + i] = -entries[17 + i];
            entries[20 + i] = -entries[20 + i];
        }
        this->CheckRight(3, entries);
    });
}

// Seed 27 puts B, C and D of task 5 on one line: there is no height, so its field is not
// judged and the tab passes with the other fields right.
TYPED_TEST(VektPracticeWindow, AFlatPyramidPassesWithoutAHeight)
{
    this->Open({}, [this] {
        this->W().Request.variantNumber = 27;
        this->SwitchTo(5);
        vekt_right::Entries entries = this->Right(5, 27);
        entries[37] = 1.5; // any height; there is none
        this->CheckRight(5, entries);
    });
}

// Integer fields of lengths that are no whole numbers take the nearest integer as well:
// seed 1561, |C| = 8368.63; seed 3, |[BA, BC]| = 43.86.
TYPED_TEST(VektPracticeWindow, LengthFieldsTakeTheNearestInteger)
{
    this->Open({}, [this] {
        for (const auto& [seed, task, edit, nearest] : {std::tuple{1561, 3, 39, 8369.0}, {3, 4, 23, 44.0}}) {
            this->W().Request.variantNumber = seed;
            this->SwitchTo(task);
            vekt_right::Entries entries = this->Right(task, seed);
            ASSERT_EQ(entries.at(edit) + 1, nearest);
            entries[edit] = nearest;
            this->CheckRight(task, entries);
        }
    });
}

// Variant 87's triangle: |[BA, BC]| = 21.93 and |BC| = 5. The length field takes 22, the
// nearest integer, and so the height worked from it, 22 / 5 = 4.40, is right beside the
// exact 4.386; 4.41 lies 0.01 from 4.40 and is wrong.
TYPED_TEST(VektPracticeWindow, TheHeightFromTheNearestIntegerLengthIsRight)
{
    this->Open({}, [this] {
        this->W().Request.variantNumber = 87;
        this->SwitchTo(4);
        vekt_right::Entries entries = this->Right(4, 87);
        ASSERT_EQ(entries.at(23), 21);
        ASSERT_EQ(entries.at(24), 5);
        entries[23] = 22;
        entries[25] = 4.40;
        this->CheckRight(4, entries);
        entries[25] = 4.41;
        this->EnterAll(4, entries);
        EXPECT_TRUE(ui::UserClick(this->W().Button2));
        this->ExpectVerdict(false);
        this->ExpectColours(4, 25);
    });
}

TYPED_TEST(VektPracticeWindow, AWrongEntryTurnsThatFieldAloneMaroon)
{
    this->Open({}, [this] {
        for (int task = 1; task <= 5; ++task) {
            this->SwitchTo(task);
            // Task 3's rows, C and unit vector are groups; its length stands alone.
            const std::vector<int> fields = this->Fields(task);
            const auto lone = std::find_if(fields.begin(), fields.end(), [](int edit) { return edit < 11 || edit > 22; });
            if (lone == fields.end())
                continue; // the test window's unit vector is one group
            const int wrong = *lone;
            this->EnterRight(task, wrong);
            EXPECT_TRUE(ui::UserClick(this->W().Button2));
            this->ExpectVerdict(false);
            this->ExpectColours(task, wrong);
        }
    });
}

// The conversion stops the check before the checker: a wrong number typed in the same
// go is not coloured and the last verdict stays.
TYPED_TEST(VektPracticeWindow, ANonNumericEntryShowsTheConversionErrorAndChecksNothing)
{
    this->Open({}, [this] {
        this->SwitchTo(3);
        this->EnterRight(3);
        EXPECT_TRUE(ui::UserClick(this->W().Button2));
        this->ExpectVerdict(true);
        const int first = this->Fields(3).front(), last = this->Fields(3).back();
        this->Enter(first, Typed(this->Right(3).at(first) + 7));
        this->Enter(last, "1x");
        EXPECT_TRUE(ui::UserClick(this->W().Button2));
        const auto boxes = this->script.MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, ConversionError(this->KindOf(3, last), "1x"));
        this->ExpectVerdict(true);
        this->ExpectColours(3);
    });
}

TYPED_TEST(VektPracticeWindow, PictureButtonsShowTheirPictureModally)
{
    PictureDirectory pictures(true);
    this->Open({}, [this] {
        for (auto [task, button, picture] : {std::tuple{4, &this->W().Button5, 1}, std::tuple{5, &this->W().Button3, 2}}) {
            this->SwitchTo(task);
            this->script.AnswerModal(*Form_kart, [picture] { EXPECT_TRUE(ShowsPicture(picture)); });
            EXPECT_TRUE(ui::UserClick(*button));
            EXPECT_FALSE(Form_kart->Visible());
        }
        EXPECT_TRUE(this->script.MessageBoxes().empty());
    });
}

TYPED_TEST(VektPracticeWindow, AMissingPictureShowsTheErrorWithoutThePictureWindow)
{
    PictureDirectory none(false);
    this->Open({}, [this] {
        this->SwitchTo(4);
        EXPECT_TRUE(ui::UserClick(this->W().Button5));
        const auto boxes = this->script.MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Cannot open file v_1.bmp");
        EXPECT_FALSE(Form_kart->Visible());
    });
    for (const ui::Shown& shown : this->script.Log())
        EXPECT_NE(shown.form, Form_kart);
}

// Looking at the picture halfway through loses nothing: the return from the picture
// window finds the tab, every entry and colour, the statements and the verdict as they
// were. A new show from the settings window still starts afresh.
TYPED_TEST(VektPracticeWindow, TheReturnFromThePictureKeepsTheWindowAsItWas)
{
    PictureDirectory pictures(true);
    this->Open({1}, [this] {
        for (auto [task, button] : {std::pair{4, &this->W().Button5}, std::pair{5, &this->W().Button3}}) {
            SCOPED_TRACE("task " + std::to_string(task));
            this->SwitchTo(task);
            const std::vector<int> fields = this->Fields(task);
            this->EnterRight(task, fields.front());
            EXPECT_TRUE(ui::UserClick(this->W().Button2));
            this->ExpectVerdict(false);
            // An entry changed after the check keeps its text and its colour.
            this->Enter(fields.back(), "12");
            const PracticeState before = this->State();

            this->script.AnswerModal(*Form_kart);
            EXPECT_TRUE(ui::UserClick(*button));
            EXPECT_FALSE(Form_kart->Visible());
            ExpectSameState(this->State(), before);
            EXPECT_EQ(this->W().PageControl1.ActivePage(), this->Sheets()[task - 1]);
            EXPECT_EQ(this->Field(fields.front()).BackgroundColor(), ui::clMaroon);
            this->ExpectVerdict(false);
        }
        this->W().Close();
        this->MakeVariant(this->W(), [this] {
            this->ExpectCleared();
            EXPECT_EQ(this->W().PageControl1.ActivePage(), &this->W().TabSheet2);
        });
        EXPECT_TRUE(this->script.MessageBoxes().empty());
    });
}

TYPED_TEST(VektPracticeWindow, NoTickedTaskShowsNoTabAndChecksNothing)
{
    this->Open({1, 2, 3, 4, 5}, [this] {
        for (ui::TabSheet* sheet : this->Sheets())
            EXPECT_FALSE(sheet->TabVisible());
        for (ui::RichEdit* statement : this->Statements())
            EXPECT_EQ(statement->Lines.Count(), 0);
        EXPECT_TRUE(ui::UserClick(this->W().Button2));
        EXPECT_EQ(this->W().Label34.Caption(), "");
        EXPECT_TRUE(this->script.MessageBoxes().empty());
    });
}

} // namespace

/*
 * Checks that the labels carrying given captions inside the answer boxes of the vector algebra and
 * analytic geometry practice windows have the expected pixel font sizes. Each case names a window,
 * a box, a caption and the sorted sizes of every label with exactly that text in the box. An empty
 * list of sizes means no such label may exist. Each box is reached through a lambda that runs only
 * in the final loop, after the fixture's SetUp has created the forms.
 */
#include "practice/Obuch_analit.h"
#include "practice/Obuch_vect.h"
#include "practice/Test_analit.h"
#include "practice/Test_vect.h"
#include "tests/practice/VektAnalitWindowFixture.h"
#include <QLabel>
#include <algorithm>
#include <map>

using namespace practice_window;

namespace {

// The pixel sizes of the labels with this caption inside a box, smallest first.
std::vector<int> CaptionSizes(const ui::Control& box, const std::string& caption)
{
    // Qt's findChildren searches recursively by default, so labels nested at any depth inside the
    // box are counted.
    std::vector<int> sizes;
    for (const QLabel* label : box.Widget()->findChildren<QLabel*>())
        if (label->text().toStdString() == caption)
            sizes.push_back(label->font().pixelSize());
    // Sorting makes the result independent of the order the children were created in, while
    // duplicates stay. For example, four ";" labels in training tab 3 must come out as 16, 16, 24,
    // 24.
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

// One expectation: the label text looked up in one box and every size it must appear at.
struct CaptionCase {
    const char* where;
    // The lambdas return std::cref because a lambda returning the member directly would return a
    // copy, and the std::function would then hand back a reference to a temporary.
    std::function<const ui::Control&()> box;
    std::string caption;
    // Expected sizes in ascending order, one per matching label; empty asserts the caption is
    // absent from the box.
    std::vector<int> sizes;
};

} // namespace

// Vector algebra: captions 16 pixels, braces 19, semicolons 24 but for the row of C;
// analytic geometry: braces and parentheses 19 around 13-pixel captions.
TEST_F(PracticeWindowTest, CaptionsBracesAndSemicolonsHaveTheirDesignedSizes)
{
    const std::vector<CaptionCase> cases = {
        {"training tab 1", [] { return std::cref(Form_ob_vekt->AnswerBox1); }, "(a,b)=", {16}},
        {"training tab 1", [] { return std::cref(Form_ob_vekt->AnswerBox1); }, "|a|=", {16}},
        {"training tab 1", [] { return std::cref(Form_ob_vekt->AnswerBox1); }, "cos φ =", {16}},
        {"training tab 2", [] { return std::cref(Form_ob_vekt->AnswerBox2); }, "(a,b)=", {16}},
        {"training tab 2", [] { return std::cref(Form_ob_vekt->AnswerBox2); }, "a=", {16}},
        {"training tab 3", [] { return std::cref(Form_ob_vekt->AnswerBox3); }, "Вычислите вектор С, ", {13}},
        {"training tab 3", [] { return std::cref(Form_ob_vekt->AnswerBox3); }, "C=", {16}},
        {"training tab 3", [] { return std::cref(Form_ob_vekt->AnswerBox3); }, "C  =", {16}},
        {"training tab 3", [] { return std::cref(Form_ob_vekt->AnswerBox3); }, "|C| =", {16}},
        {"training tab 3", [] { return std::cref(Form_ob_vekt->AnswerBox3); }, "{", {19, 19}},
        {"training tab 3", [] { return std::cref(Form_ob_vekt->AnswerBox3); }, ";", {16, 16, 24, 24}},
        {"training tab 4", [] { return std::cref(Form_ob_vekt->AnswerBox4); }, "|[BA,BC]|=", {16}},
        {"training tab 4", [] { return std::cref(Form_ob_vekt->AnswerBox4); }, "}", {19, 19}},
        {"training tab 4", [] { return std::cref(Form_ob_vekt->AnswerBox4); }, ";", {24, 24, 24, 24}},
        {"training tab 5", [] { return std::cref(Form_ob_vekt->AnswerBox5); }, "|[BA,BC,BD]|=", {16}},
        {"training tab 5", [] { return std::cref(Form_ob_vekt->AnswerBox5); }, "h=", {16}},
        {"test tab 1", [] { return std::cref(Form_test_vekt->Panel13); }, "cos φ =", {16}},
        {"test tab 3", [] { return std::cref(Form_test_vekt->Panel18); }, "орт C=", {16}},
        {"test tab 3", [] { return std::cref(Form_test_vekt->Panel18); }, "{", {19}},
        {"test tab 3", [] { return std::cref(Form_test_vekt->Panel18); }, ";", {24, 24}},
        {"test tab 5", [] { return std::cref(Form_test_vekt->Panel24); }, "h=", {16}},
        {"analytic training tab 2", [] { return std::cref(Form_ob_an->AnswerBox2); }, "(", {19}},
        {"analytic training tab 2", [] { return std::cref(Form_ob_an->AnswerBox2); }, "}", {19, 19, 19}},
        {"analytic training tab 4", [] { return std::cref(Form_ob_an->AnswerBox4); }, "x +", {13}},
        {"analytic training tab 6", [] { return std::cref(Form_ob_an->AnswerBox6); }, ")", {19, 19}},
        // The heading names the vector its field "M₀M=" is judged against.
        {"analytic training tab 7", [] { return std::cref(Form_ob_an->AnswerBox7); }, "Найдите вектор M₀M:", {11}},
        {"analytic training tab 7", [] { return std::cref(Form_ob_an->AnswerBox7); }, "Найдите вектор MM₀:", {}},
        {"analytic test tab 3", [] { return std::cref(Form_test_an->AnswerBox3); }, "(", {19}},
        {"analytic test tab 5", [] { return std::cref(Form_test_an->AnswerBox5); }, ")", {19}},
    };
    // EXPECT_EQ keeps going after a mismatch, so one run reports every wrong case, tagged with its
    // window and caption.
    for (const CaptionCase& c : cases)
        EXPECT_EQ(CaptionSizes(c.box(), c.caption), c.sizes) << c.where << " \"" << c.caption << '"';
}

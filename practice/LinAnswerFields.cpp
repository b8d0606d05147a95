/*
 * Maps each tab of the linear algebra windows to an ordered list of answer fields, converts their
 * texts and reads the checkers' verdicts back as colour marks. FieldList gathers fields in the
 * order they are added, and Take hands that list over. That order is the order in which texts are
 * converted and fields coloured. For training tab 7, LinTrainingMarks folds every general-solution
 * verdict into one shared mark.
 */
#include "practice/LinAnswerFields.h"
#include "ui/Convert.h"
#include "ui/Error.h"
#include "statements/StatementKinds.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace practice {

namespace {

// The constant edits of rows X, Y, Z, U, in that order.
constexpr std::array<int, 4> kConstantEdits{108, 181, 182, 183};
// The coefficient edits of rows X, Y, Z, U, each over the other variables in order.
constexpr std::array<std::array<int, 3>, 4> kGeneralRowEdits{
    {{166, 167, 168}, {170, 171, 172}, {174, 175, 176}, {178, 179, 180}}};

// Each adder sets exactly one of intSlot and floatSlot and leaves the other null. LinMarks relies
// on this to choose how to read the verdict.
class FieldList {
public:
    void Int(int edit, std::int32_t& slot) { fields_.push_back({edit, LinEntry::Int, &slot, nullptr}); }
    void Truncated(int edit, std::int32_t& slot) { fields_.push_back({edit, LinEntry::TruncatedInt, &slot, nullptr}); }
    void Float(int edit, float& slot) { fields_.push_back({edit, LinEntry::Float, nullptr, &slot}); }

    // A 3x3 grid whose edits run on by one along each row.
    void Grid(int firstEdit, Mat3& M)
    {
        // With firstEdit 3, row 0 takes edits 3, 4, 5, row 1 takes 6, 7, 8 and row 2 takes 9, 10,
        // 11.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                Int(firstEdit + 3 * r + c, M[r][c]);
    }
    // A 3x3 grid whose edits run on by one down each column.
    void ColumnGrid(int firstEdit, Mat3& M)
    {
        // Fields are listed row by row but numbered column-wise. With firstEdit 56, M[0][0] is 56,
        // M[0][1] is 59 and M[1][0] is 57.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                Int(firstEdit + 3 * c + r, M[r][c]);
    }
    // The three solutions L1, L2, L3, each from X to V.
    void FundamentalSystem(Mat5x3& F)
    {
        // Column c takes five consecutive edits from 187 + 5c, so L2 is 192 to 196 and L3 ends at
        // 201.
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 5; ++r)
                Int(187 + 5 * c + r, F[r][c]);
    }
    void Eigenpairs(LinAnswers& a)
    {
        // Each pair uses four edits: the value at 109 + 4k and its vector right after it. For k =
        // 2 the value is at 117 and the vector at 118 to 120.
        for (int k = 0; k < 3; ++k)
            Int(109 + 4 * k, a.Eigenvalues[k]);
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 3; ++i)
                Float(110 + 4 * k + i, a.Eigenvectors[k][i]);
    }
    void Floats(std::initializer_list<int> edits, LinChecker::Float4& slots)
    {
        // The i-th edit listed fills slots[i].
        std::size_t i = 0;
        for (int edit : edits)
            Float(edit, slots[i++]);
    }

    // A row of the general solution: its coefficients of the other three variables in
    // their order, then its constant.
    void GeneralRow(std::size_t row, LinAnswers& a)
    {
        // For row 1 (Y), variables 0, 2 and 3 take edits 170, 171 and 172, and the constant takes
        // 181. The diagonal element [row][row] never gets a field.
        std::size_t k = 0;
        for (std::size_t variable = 0; variable < 4; ++variable)
            if (variable != row)
                Float(kGeneralRowEdits[row][k++], a.GeneralCoefficients[row][variable]);
        Float(kConstantEdits[row], a.GeneralConstants[row]);
    }

    std::vector<LinField> Take() { return std::move(fields_); }

private:
    std::vector<LinField> fields_;
};

} // namespace

std::vector<LinField> LinTrainingFields(int tab, std::int32_t faculty, const LinRowsShown& rowsShown, LinAnswers& a)
{
    FieldList f;
    switch (tab) {
    case 1:
        f.Int(1, a.DetA);
        f.Int(2, a.DetB);
        f.Grid(3, a.ProductAB);
        f.ColumnGrid(56, a.ProductBA);
        f.Int(12, a.DetAB);
        f.Int(55, a.DetBA);
        break;
    case 2:
        f.Int(13, a.ExpansionNumber);
        for (int i = 0; i < 4; ++i)
            f.Int(15 + 10 * i, a.Multipliers[i]);
        f.Grid(16, a.Minor1);
        f.ColumnGrid(26, a.Minor2);
        f.ColumnGrid(36, a.Minor3);
        f.ColumnGrid(46, a.Minor4);
        for (int i = 0; i < 4; ++i)
            f.Int(65 + i, a.MinorDets[i]);
        f.Int(14, a.Determinant);
        break;
    case 3:
        f.Grid(69, a.AdjA);
        // Only det A is read here; Dets[1] keeps whatever it held.
        if (faculty == statements::kFacultyAX) {
            f.Grid(89, a.AdjAC); // X itself, without a fraction in front
            f.Int(78, a.Dets[0]);
        } else {
            f.Grid(79, a.AdjB);
            f.Grid(89, a.AdjAC);
            f.Grid(99, a.MatrixX);
            f.Int(78, a.Dets[0]);
            f.Int(88, a.Dets[1]);
        }
        break;
    case 4: f.Int(160, a.MatrixRank); break;
    case 5:
        for (int i = 0; i < 3; ++i)
            f.Int(157 + i, a.SolutionXYZ[i]);
        break;
    case 6:
        f.Int(173, a.RankR);
        f.Int(202, a.UnknownsN);
        f.Int(203, a.FundamentalCount);
        f.FundamentalSystem(a.FundamentalSystem);
        break;
    case 7:
        f.Int(165, a.RankA);
        f.Int(169, a.RankAb);
        f.Floats({161, 162, 163, 164}, a.ParticularSolution);
        // A free variable's row is hidden and not read.
        for (std::size_t row = 0; row < 4; ++row) {
            // Every row's flag is rewritten on each call, so a row shown again after being hidden
            // loses its free mark.
            a.GeneralFree[row] = !rowsShown[row];
            if (rowsShown[row])
                f.GeneralRow(row, a);
        }
        break;
    case 8:
        f.Eigenpairs(a);
        for (int i = 0; i < 3; ++i)
            f.Truncated(184 + i, a.CharCoefs[i]);
        break;
    case 9:
        f.Grid(121, a.MatrixA2);
        f.Grid(130, a.MatrixAA2);
        f.Grid(139, a.MatrixBA);
        f.Grid(148, a.MatrixFA);
        break;
    default: break;
    }
    return f.Take();
}

// Tab 3 reads X from edit 99 for every faculty.
std::vector<LinField> LinTestFields(int tab, LinAnswers& a)
{
    FieldList f;
    switch (tab) {
    case 1:
        f.Int(1, a.DetA);
        f.Int(2, a.DetB);
        f.Int(12, a.DetAB);
        f.Int(55, a.DetBA);
        break;
    case 2: f.Int(14, a.Determinant); break;
    case 3: f.Grid(99, a.MatrixX); break;
    case 4: f.Int(160, a.MatrixRank); break;
    case 5:
        for (int i = 0; i < 3; ++i)
            f.Int(157 + i, a.SolutionXYZ[i]);
        break;
    case 6: f.FundamentalSystem(a.FundamentalSystem); break;
    case 7: f.Floats({161, 162, 163, 164}, a.ParticularSolution); break;
    case 8: f.Eigenpairs(a); break;
    case 9: f.Grid(148, a.MatrixFA); break;
    default: break;
    }
    return f.Take();
}

void StoreLinEntry(const LinField& field, const std::string& text)
{
    switch (field.entry) {
    case LinEntry::Int: *field.intSlot = ui::StrToInt(text); break;
    case LinEntry::Float: *field.floatSlot = ui::ToSingle(ui::StrToFloat(text)); break;
    case LinEntry::TruncatedInt: {
        // Truncation is toward zero: a text read as -2.7 gives -2, and 3.9 gives 3. The range
        // check comes before the cast because converting an out-of-range double to int32 is
        // undefined behaviour.
        const double value = std::trunc(ui::StrToFloat(text));
        // Beyond int32 the truncation has no integer to give.
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
            throw ui::Error("'" + text + "' is not a valid integer value");
        *field.intSlot = static_cast<std::int32_t>(value);
        break;
    }
    }
}

std::vector<LinMark> LinMarks(const std::vector<LinField>& fields)
{
    std::vector<LinMark> marks;
    for (const LinField& field : fields) {
        // A field with a float slot is wrong at any value other than 0.0; an integer field is
        // wrong at any value other than 0.
        const bool wrong = field.floatSlot ? *field.floatSlot != 0.0f : *field.intSlot != 0;
        marks.push_back({field.edit, wrong});
    }
    return marks;
}

std::vector<LinMark> LinTrainingMarks(int tab, const std::vector<LinField>& fields, const LinAnswers& answers)
{
    if (tab != 7)
        return LinMarks(fields);
    // The fold covers all four constants and every coefficient cell, including the diagonal and
    // cells of hidden rows. A single wrong coefficient in row Z turns all sixteen fields maroon.
    bool generalWrong = false;
    for (float verdict : answers.GeneralConstants)
        generalWrong = generalWrong || verdict != 0.0f;
    for (const auto& row : answers.GeneralCoefficients)
        for (float verdict : row)
            generalWrong = generalWrong || verdict != 0.0f;
    std::vector<LinMark> marks;
    // The sixteen general-solution marks come first, even for edits of hidden rows.
    for (int edit : kLinGeneralSolutionEdits)
        marks.push_back({edit, generalWrong});
    // The remaining fields keep their own verdicts; the general-solution edits are skipped because
    // they are already marked.
    for (const LinMark& mark : LinMarks(fields)) {
        const bool general =
            std::find(kLinGeneralSolutionEdits.begin(), kLinGeneralSolutionEdits.end(), mark.edit) !=
            kLinGeneralSolutionEdits.end();
        if (!general)
            marks.push_back(mark);
    }
    return marks;
}

} // namespace practice

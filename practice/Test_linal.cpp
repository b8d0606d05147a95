/*
 * Builds the linear algebra test window: the shared frame and title, the handlers, and then the
 * font, length limit and position of each tab's answer fields together with their captions. Each
 * caption's Add returns an x that, plus a small gap, becomes the left edge of the field beside it,
 * so every field follows its caption's width. Fields lists the same edits per task, each tied to a
 * slot of the LinAnswers block and to the kind of number it is read as.
 */
#include "practice/Test_linal.h"
#include "practice/LinFields.h"
#include <string>

TForm_test_la* Form_test_la = nullptr;

TForm_test_la::TForm_test_la() : PracticeForm("Form_test_la")
{
    practice::LayOutLinFrame(*this, "Тестирование. Линейная алгебра.");
    // BindHandlers has to run before LayOutAnswers, because the layout styles every field through
    // AnswerEdits(), which stays empty until BindHandlers has collected the edits from Fields.
    BindHandlers(Label86);
    LayOutAnswers();
}

void TForm_test_la::LayOutAnswers()
{
    // Every answer field of all nine tabs gets the same font.
    for (ui::Edit* edit : AnswerEdits())
        edit->SetFont({"MS Sans Serif", 13, true, false, ui::clWindowText});
    // Two characters for detA and detB, four for detAB and detBA, and five for tab 2's
    // determinant; other fields keep their default.
    Edit1.SetMaxLength(2);
    Edit2.SetMaxLength(2);
    Edit12.SetMaxLength(4);
    Edit55.SetMaxLength(4);
    Edit14.SetMaxLength(5);

    // Tab 1: the four determinants.
    Edit1.SetBounds(captions_.Add(AnswerPanel1, 20, 40, "detA=") + 4, 38, 40, 21);
    Edit2.SetBounds(captions_.Add(AnswerPanel1, 170, 40, "detB=") + 4, 38, 40, 21);
    Edit12.SetBounds(captions_.Add(AnswerPanel1, 20, 110, "detAB=") + 4, 108, 56, 21);
    Edit55.SetBounds(captions_.Add(AnswerPanel1, 170, 110, "detBA=") + 4, 108, 56, 21);

    // Tab 2: the determinant.
    Edit14.SetBounds(captions_.Add(AnswerPanel2, 40, 60, "detA=") + 6, 58, 70, 21);

    // Tab 3: X.
    Panel27.SetBounds(10, 40, 300, 110);
    // The caption goes onto Panel27 itself, so gridX is measured inside that panel.
    const int gridX = captions_.Add(Panel27, 10, 40, "X=") + 8;
    practice::PlaceLinGrid(practice::MatrixXEdits(*this), gridX, 18, 50, 56, 26);

    // Tab 4: the rank.
    Edit160.SetBounds(captions_.Add(AnswerPanel4, 40, 60, "rgA=") + 6, 58, 50, 21);

    // Tab 5: the solution.
    const auto xyz = practice::SolutionEdits(*this);
    const char* names[] = {"X=", "Y=", "Z="};
    // The rows are 40 apart, X at y 40, Y at 80 and Z at 120, with each field 2 above its caption.
    for (int i = 0; i < 3; ++i)
        xyz[static_cast<std::size_t>(i)]->SetBounds(captions_.Add(AnswerPanel5, 40, 40 + 40 * i, names[i]) + 6,
                                                    38 + 40 * i, 60, 21);

    // Tab 6: L1, L2, L3 side by side, components X to V down each.
    const char* variables[] = {"X=", "Y=", "Z=", "U=", "V="};
    const auto solutions = practice::FundamentalSystemEdits(*this);
    for (int j = 0; j < 3; ++j) {
        const int left = 12 + 100 * j;
        // Column j's caption shows L with index j + 1; the columns start 100 apart, at 12, 112 and
        // 212, and each caption sits 20 further right.
        captions_.AddIndexed(AnswerPanel6, left + 20, 14, "L   :", "L", std::to_string(j + 1), false);
        for (int r = 0; r < 5; ++r) {
            // Component r moves 36 lower per row, from X at 50 down to V at 194 (50 + 36 × 4).
            const int x = captions_.Add(AnswerPanel6, left, 50 + 36 * r, variables[r]) + 4;
            solutions[static_cast<std::size_t>(j)][static_cast<std::size_t>(r)]->SetBounds(x, 48 + 36 * r, 50, 21);
        }
    }

    // Tab 7: the particular solution.
    captions_.Add(AnswerPanel7, 20, 14, "Частное");
    captions_.Add(AnswerPanel7, 20, 34, "решение:");
    const auto particular = practice::ParticularSolutionEdits(*this);
    // The rows are 40 apart from y 70, and kParticularSolutionWidth sets every field's width.
    for (int i = 0; i < 4; ++i) {
        const char* letters[] = {"X=", "Y=", "Z=", "U="};
        const int x = captions_.Add(AnswerPanel7, 40, 70 + 40 * i, letters[i]) + 6;
        particular[static_cast<std::size_t>(i)]->SetBounds(x, 68 + 40 * i, practice::kParticularSolutionWidth, 21);
    }

    // Tab 8: each eigenvalue with its eigenvector below it.
    const auto pairs = practice::EigenpairEdits(*this);
    // Three columns 102 apart from x 10. pair[0], the eigenvalue, sits at y 18, and pair[1] to
    // pair[3] stack at 70, 100 and 130 beside the h caption at 100.
    for (int k = 0; k < 3; ++k) {
        const auto& pair = pairs[static_cast<std::size_t>(k)];
        const int left = 10 + 102 * k;
        const std::string index = std::to_string(k + 1);
        int x = captions_.AddIndexed(AnswerPanel8, left, 20, "λ =", "λ", index, false) + 2;
        pair[0]->SetBounds(x, 18, 40, 21);
        x = captions_.AddIndexed(AnswerPanel8, left, 100, "h =", "h", index, false) + 2;
        for (std::size_t i = 0; i < 3; ++i)
            pair[i + 1]->SetBounds(x, 70 + 30 * static_cast<int>(i), practice::kEigenvectorWidth, 21);
    }

    // Tab 9: f(A).
    const int fx = captions_.Add(AnswerPanel9, 10, 100, "f(A) =") + 8;
    practice::PlaceLinGrid(practice::MatrixFAEdits(*this), fx, 76, 56, 62, 26);
}

practice::AnswerFields TForm_test_la::Fields(int task, practice::LinAnswers& a)
{
    using practice::EntryKind;
    practice::AnswerFields fields;
    switch (task) {
    case 1:
        // Every determinant is read as an integer.
        fields = {{&Edit1, EntryKind::Integer, &a.DetA},
                  {&Edit2, EntryKind::Integer, &a.DetB},
                  {&Edit12, EntryKind::Integer, &a.DetAB},
                  {&Edit55, EntryKind::Integer, &a.DetBA}};
        break;
    case 2: fields = {{&Edit14, EntryKind::Integer, &a.Determinant}}; break;
    case 3: practice::AddGrid(fields, practice::MatrixXEdits(*this), a.MatrixX); break;
    case 4: fields = {{&Edit160, EntryKind::Integer, &a.MatrixRank}}; break;
    case 5: practice::AddFields(fields, practice::SolutionEdits(*this), a.SolutionXYZ); break;
    // Tabs 6 and 8, like their layout, reach their edits through helpers that take the whole
    // window.
    case 6: practice::AddFundamentalSystem(fields, *this, a.FundamentalSystem); break;
    case 7: practice::AddFields(fields, practice::ParticularSolutionEdits(*this), a.ParticularSolution); break;
    case 8: practice::AddEigenpairs(fields, *this, a); break;
    case 9: practice::AddGrid(fields, practice::MatrixFAEdits(*this), a.MatrixFA); break;
    default: break;
    }
    return fields;
}

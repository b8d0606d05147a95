#include "practice/Test_linal.h"
#include "practice/LinFormFrame.h"
#include "practice/LinTabCheck.h"
#include "engine/Lin_al.h"
#include "engine/Lin_al_test.h"
#include <string>

TForm_test_la* Form_test_la = nullptr;

namespace {
// The unit's engine objects, made before any form.
const LinGenerator generator{};
const LinChecker checker{};
} // namespace

TForm_test_la::TForm_test_la() : LinPracticeForm("Form_test_la", practice::kTestTabChange)
{
    LayOutFrame("Тестирование. Линейная алгебра.");
    SetAnswerFields({
         &Edit1, &Edit2, &Edit12, &Edit55, &Edit14, &Edit99, &Edit100, &Edit101, &Edit102, &Edit103,
         &Edit104, &Edit105, &Edit106, &Edit107, &Edit160, &Edit157, &Edit158, &Edit159, &Edit187, &Edit188,
         &Edit189, &Edit190, &Edit191, &Edit192, &Edit193, &Edit194, &Edit195, &Edit196, &Edit197, &Edit198,
         &Edit199, &Edit200, &Edit201, &Edit161, &Edit162, &Edit163, &Edit164, &Edit109, &Edit110, &Edit111,
         &Edit112, &Edit113, &Edit114, &Edit115, &Edit116, &Edit117, &Edit118, &Edit119, &Edit120, &Edit148,
         &Edit149, &Edit150, &Edit151, &Edit152, &Edit153, &Edit154, &Edit155, &Edit156});
    LayOutAnswers();

    BindHandlers();
}

void TForm_test_la::LayOutAnswers()
{
    for (auto& [number, edit] : edits_)
        edit->SetFont({"MS Sans Serif", 13, true, false, ui::clWindowText});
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
    const int gridX = captions_.Add(Panel27, 10, 40, "X=") + 8;
    practice::PlaceLinGrid({&Edit99, &Edit100, &Edit101, &Edit102, &Edit103, &Edit104, &Edit105, &Edit106, &Edit107},
                           gridX, 18, 50, 56, 26);

    // Tab 4: the rank.
    Edit160.SetBounds(captions_.Add(AnswerPanel4, 40, 60, "rgA=") + 6, 58, 50, 21);

    // Tab 5: the solution.
    ui::Edit* xyz[] = {&Edit157, &Edit158, &Edit159};
    const char* names[] = {"X=", "Y=", "Z="};
    for (int i = 0; i < 3; ++i)
        xyz[i]->SetBounds(captions_.Add(AnswerPanel5, 40, 40 + 40 * i, names[i]) + 6, 38 + 40 * i, 60, 21);

    // Tab 6: L1, L2, L3 side by side, components X to V down each.
    const char* variables[] = {"X=", "Y=", "Z=", "U=", "V="};
    for (int j = 0; j < 3; ++j) {
        const int left = 12 + 100 * j;
        captions_.AddIndexed(AnswerPanel6, left + 20, 14, "L   :", "L", std::to_string(j + 1), false);
        for (int r = 0; r < 5; ++r) {
            const int x = captions_.Add(AnswerPanel6, left, 50 + 36 * r, variables[r]) + 4;
            EditNo(187 + 5 * j + r).SetBounds(x, 48 + 36 * r, 50, 21);
        }
    }

    // Tab 7: the particular solution.
    captions_.Add(AnswerPanel7, 20, 14, "Частное");
    captions_.Add(AnswerPanel7, 20, 34, "решение:");
    for (int i = 0; i < 4; ++i) {
        const char* letters[] = {"X=", "Y=", "Z=", "U="};
        const int x = captions_.Add(AnswerPanel7, 40, 70 + 40 * i, letters[i]) + 6;
        EditNo(161 + i).SetBounds(x, 68 + 40 * i, 70, 21);
    }

    // Tab 8: each eigenvalue with its eigenvector below it.
    for (int k = 0; k < 3; ++k) {
        const int left = 10 + 102 * k;
        const std::string index = std::to_string(k + 1);
        int x = captions_.AddIndexed(AnswerPanel8, left, 20, "λ =", "λ", index, false) + 2;
        EditNo(109 + 4 * k).SetBounds(x, 18, 40, 21);
        x = captions_.AddIndexed(AnswerPanel8, left, 100, "h =", "h", index, false) + 2;
        for (int i = 0; i < 3; ++i)
            EditNo(110 + 4 * k + i).SetBounds(x, 70 + 30 * i, 48, 21);
    }

    // Tab 9: f(A).
    const int fx = captions_.Add(AnswerPanel9, 10, 100, "f(A) =") + 8;
    practice::PlaceLinGrid({&Edit148, &Edit149, &Edit150, &Edit151, &Edit152, &Edit153, &Edit154, &Edit155, &Edit156},
                           fx, 76, 56, 62, 26);
}

void TForm_test_la::FormActivate()
{
    ClearEntries();
    StartAtLowestTab(practice::kTestActivation);
}

void TForm_test_la::Button2Click()
{
    AllCorrect = true;
    const int task = practice::ActiveLinTask(PageControl1);
    if (task == 0)
        return;
    const auto marks = practice::CheckLinTestTab(checker, Answers, task, VariantNumber, Faculty,
                                                 [this](int edit) { return EditNo(edit).Text(); });
    ShowMarks(marks);
}

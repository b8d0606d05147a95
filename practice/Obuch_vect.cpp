#include "practice/Obuch_vect.h"
#include "practice/VektFrame.h"

TForm_ob_vekt* Form_ob_vekt = nullptr;

namespace {

// A field for four digits and a sign in the window's font, with room to spare.
constexpr int kSignedFourDigits = 42;

} // namespace

TForm_ob_vekt::TForm_ob_vekt() : PracticeForm("Form_ob_vekt")
{
    practice::LayOutVektFrame(*this, "Обучение решению задач. Векторная алгебра.");
    PageControl1.SetActivePage(&TabSheet5); // as designed
    for (ui::Panel* box : {&AnswerBox1, &AnswerBox2, &AnswerBox3, &AnswerBox4, &AnswerBox5})
        practice::SunkenBox(*box, 218, 4, 297, 258);

    // Tab 1: scalar product, lengths and the cosine.
    captions_.Single(AnswerBox1, "(a,b)=", 80, Edit1, 20, 30);
    captions_.Single(AnswerBox1, "|a|=", 80, Edit2, 20, 62);
    captions_.Single(AnswerBox1, "|b|=", 80, Edit3, 20, 94);
    captions_.Single(AnswerBox1, "cos φ =", 80, Edit4, 20, 126);
    // Tab 2: scalar product, length of b and the projection of a on b.
    captions_.Single(AnswerBox2, "(a,b)=", 80, Edit5, 20, 40);
    captions_.Single(AnswerBox2, "|b|=", 80, Edit6, 20, 72);
    captions_.Add(AnswerBox2, "Пр", 20, 106);
    captions_.Add(AnswerBox2, "b", 47, 118, 11);
    captions_.Single(AnswerBox2, "a=", 30, Edit7, 56, 104);
    // Tab 3: the cross product as a determinant, its length and the unit vector.
    captions_.Add(AnswerBox3, "Вычислите вектор С, ", 8, 4, 13);
    captions_.Add(AnswerBox3, "ортогональный a и b:", 8, 22, 13);
    captions_.Add(AnswerBox3, "C=", 8, 74);
    const char* headings[] = {"    i", "    j", "    k"};
    ui::Edit* const determinant[3][3] = {
        {&Edit8, &Edit9, &Edit10}, {&Edit11, &Edit12, &Edit13}, {&Edit14, &Edit15, &Edit16}};
    // The rows of a and b reach four digits and a sign (-3008), and the wider rows of
    // tab 5 (-1319) take the same width.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            ui::Edit& field = *determinant[row][col];
            practice::PlaceField(field, 50 + col * 46, 46 + row * 26, kSignedFourDigits);
            if (row == 0) {
                field.SetReadOnly(true);
                field.SetFont(practice::kVektStatementFont);
                field.SetText(headings[col]);
            }
        }
    // C reaches seven digits and a sign (-1675008), |C| seven digits.
    captions_.Triple(AnswerBox3, "C  =", 42, {&Edit17, &Edit18, &Edit19}, 8, 128, "{", "}", 16, 63);
    captions_.Single(AnswerBox3, "|C| =", 50, Edit39, 8, 160, 59);
    captions_.Triple(AnswerBox3, "орт C=", 70, {&Edit20, &Edit21, &Edit22}, 8, 192);
    // Tab 4: the sides from B, the cross product's length, |BC| and the height.
    captions_.Triple(AnswerBox4, "BA=", 46, {&Edit40, &Edit41, &Edit42}, 12, 24);
    captions_.Triple(AnswerBox4, "BC=", 46, {&Edit43, &Edit44, &Edit45}, 12, 56);
    captions_.Single(AnswerBox4, "|[BA,BC]|=", 100, Edit23, 12, 96);
    captions_.Single(AnswerBox4, "|BC|=", 100, Edit24, 12, 128);
    captions_.Single(AnswerBox4, "h=", 100, Edit25, 12, 160);
    // Tab 5: the edges from B, the mixed product, the base's cross product and the height.
    captions_.Triple(AnswerBox5, "BA=", 46, {&Edit26, &Edit27, &Edit28}, 12, 16, "{", "}", 0, kSignedFourDigits);
    captions_.Triple(AnswerBox5, "BC=", 46, {&Edit29, &Edit30, &Edit31}, 12, 48, "{", "}", 0, kSignedFourDigits);
    captions_.Triple(AnswerBox5, "BD=", 46, {&Edit32, &Edit33, &Edit34}, 12, 80, "{", "}", 0, kSignedFourDigits);
    captions_.Single(AnswerBox5, "|[BA,BC,BD]|=", 136, Edit35, 12, 120, 70);
    captions_.Single(AnswerBox5, "|[BC,BD]|=", 136, Edit36, 12, 152, 70);
    captions_.Single(AnswerBox5, "h=", 136, Edit37, 12, 184, 80);

    BindHandlers(Label34);
    for (ui::Edit* field : AnswerEdits())
        field->SetMaxLength(5);
    Edit7.SetMaxLength(6);
    // C = [a, b] of four-digit a and b: seven digits and a sign, |C| seven digits.
    for (ui::Edit* field : {&Edit17, &Edit18, &Edit19})
        field->SetMaxLength(8);
    Edit39.SetMaxLength(7);
    for (ui::Edit* field : {&Edit40, &Edit41, &Edit42, &Edit43, &Edit44, &Edit45})
        field->SetMaxLength(4);
    Edit35.SetMaxLength(7);
    Edit36.SetMaxLength(7);
    Edit37.SetMaxLength(8);
}

practice::AnswerFields TForm_ob_vekt::Fields(int task, practice::VektAnswers& a)
{
    using practice::EntryKind;
    practice::AnswerFields fields;
    switch (task) {
    case 1:
        fields = {{&Edit1, EntryKind::Integer, &a.task1.dotAB},
                  {&Edit2, EntryKind::Integer, &a.task1.lenA},
                  {&Edit3, EntryKind::Integer, &a.task1.lenB},
                  {&Edit4, EntryKind::Float, &a.task1.cosAB}};
        break;
    case 2:
        fields = {{&Edit5, EntryKind::Integer, &a.task2.dotAB},
                  {&Edit6, EntryKind::Integer, &a.task2.lenB},
                  {&Edit7, EntryKind::Float, &a.task2.projAB}};
        break;
    case 3:
        practice::AddFields(fields, {&Edit11, &Edit12, &Edit13}, a.task3.rows[0]);
        practice::AddFields(fields, {&Edit14, &Edit15, &Edit16}, a.task3.rows[1]);
        practice::AddFields(fields, {&Edit17, &Edit18, &Edit19}, a.task3.rows[2]);
        fields.push_back({&Edit39, EntryKind::Integer, &a.task3.lenC});
        practice::AddFields(fields, {&Edit20, &Edit21, &Edit22}, a.task3.unitC);
        break;
    case 4:
        fields = {{&Edit23, EntryKind::Integer, &a.task4.crossLen},
                  {&Edit24, EntryKind::Integer, &a.task4.lenBC},
                  {&Edit25, EntryKind::Float, &a.task4.h},
                  {&Edit40, EntryKind::Integer, &a.task4.BA[0]},
                  {&Edit41, EntryKind::Integer, &a.task4.BA[1]},
                  // The one field that also takes a fraction or an exponent, keeping its integer part.
                  {&Edit42, EntryKind::TruncatedFloat, &a.task4.BA[2]}};
        practice::AddFields(fields, {&Edit43, &Edit44, &Edit45}, a.task4.BC);
        break;
    case 5:
        practice::AddFields(fields, {&Edit26, &Edit27, &Edit28}, a.task5.edges[0]);
        practice::AddFields(fields, {&Edit29, &Edit30, &Edit31}, a.task5.edges[1]);
        practice::AddFields(fields, {&Edit32, &Edit33, &Edit34}, a.task5.edges[2]);
        fields.push_back({&Edit35, EntryKind::Integer, &a.task5.mixed});
        fields.push_back({&Edit36, EntryKind::Integer, &a.task5.crossLen});
        fields.push_back({&Edit37, EntryKind::Float, &a.task5.h});
        break;
    default: break;
    }
    return fields;
}

/*
 * Builds the analytic geometry training window and ties its answer fields to the answer record.
 * The constructor lays out the shared frame, places the seven tabs' captions and fields through
 * captions_ (which keeps the labels alive with the window), and binds the handlers last. Fields
 * maps a task's fields, in a fixed order, to the AnalitAnswers members they fill and the kind of
 * number each takes; a task outside 1 to 7 gives no fields.
 */
#include "practice/Obuch_analit.h"
#include "practice/AnalitFrame.h"

// Starts null; the constructor does not set it.
TForm_ob_an* Form_ob_an = nullptr;

namespace {

constexpr int kHeading = 11; // the group headings' size, so that the longest fits its box

} // namespace

TForm_ob_an::TForm_ob_an() : PracticeForm("Form_ob_an")
{
    practice::LayOutAnalitFrame(*this, "Обучение решению задач. Аналитическая геометрия.", Label156);
    PageControl1.SetActivePage(&TabSheet2); // as designed
    auto& c = captions_;

    // Tab 1: the plane's coefficients, the point and the distance.
    c.Add(AnswerBox1, "Запишите:", 6, 8);
    // The four coefficients form a 2 by 2 block: A and B at y 32, C and D at y 60, in columns at x
    // 12 and 150. The field numbers run A 69, B 71, C 70, D 72, and Fields follows that order.
    c.Single(AnswerBox1, "A = ", 40, Edit69, 12, 32);
    c.Single(AnswerBox1, "B = ", 40, Edit71, 150, 32);
    c.Single(AnswerBox1, "C = ", 40, Edit70, 12, 60);
    c.Single(AnswerBox1, "D = ", 40, Edit72, 150, 60);
    c.Single(AnswerBox1, "x₀ = ", 40, Edit73, 12, 96);
    c.Single(AnswerBox1, "y₀ = ", 40, Edit74, 12, 124);
    c.Single(AnswerBox1, "z₀ = ", 40, Edit75, 12, 152);
    practice::DistanceRow(c, AnswerBox1, Edit67, 196);

    // Tab 2: a point of the line, the normals and their cross product, the two equations.
    c.Add(AnswerBox2, "Найдите точку принадлежащую прямой:", 6, 2, kHeading);
    practice::PointRow(c, AnswerBox2, "M", {&Edit76, &Edit77, &Edit78}, 18, practice::kLineDecimalWidth);
    c.Add(AnswerBox2, "Найдите направляющий вектор прямой:", 6, 44, kHeading);
    // Float fields as wide as the equations' below, for a decimal typed with its two places (-17,00).
    constexpr int width = practice::kLineDecimalWidth;
    c.Triple(AnswerBox2, "n₁ =", 90, {&Edit79, &Edit80, &Edit81}, 6, 60, "{", "}", 0, width);
    c.Triple(AnswerBox2, "n₂ =", 90, {&Edit82, &Edit83, &Edit84}, 6, 84, "{", "}", 0, width);
    c.Triple(AnswerBox2, "S =[n₁, n₂]=", 90, {&Edit85, &Edit86, &Edit87}, 6, 108, "{", "}", 0, width);
    // The two equation groups start at y 136 and 212; they take the window as well as the
    // captions.
    practice::LineEquationGroups(*this, c, AnswerBox2, 136, 212);

    // Tab 3: the line's parametric equations, the parameter of the intersection, the point.
    c.Add(AnswerBox3, "Запишите параметрические", 6, 4);
    c.Add(AnswerBox3, "уравнения прямой:", 6, 20);
    const char* rows[] = {"x", "y", "z"};
    ui::Edit* const points3[] = {&Edit14, &Edit15, &Edit16};
    ui::Edit* const directions3[] = {&Edit17, &Edit18, &Edit19};
    ui::Edit* const points5[] = {&Edit36, &Edit37, &Edit38};
    ui::Edit* const directions5[] = {&Edit39, &Edit40, &Edit41};
    // Tabs 3 and 5 share the parametric rows. Row i sits at top + 24·i, so tab 3's x, y, z rows
    // fall at 40, 64 and 88, and tab 5's at 56, 80 and 104. Each row has its caption at 20, the
    // point field at 50, "+" at 94, the direction field at 108 and "t" at 152; captions sit 2
    // lower than their fields.
    for (int i = 0; i < 3; ++i) {
        for (auto [box, point, direction, top] : {std::tuple{&AnswerBox3, points3[i], directions3[i], 40},
                                                  std::tuple{&AnswerBox5, points5[i], directions5[i], 56}}) {
            const int y = top + i * 24;
            c.Add(*box, std::string(rows[i]) + " =", 20, y + 2);
            practice::PlaceField(*point, 50, y);
            c.Add(*box, "+", 94, y, 16);
            practice::PlaceField(*direction, 108, y);
            c.Add(*box, "t", 152, y + 2);
        }
    }
    // The same two-line prompt goes on both tabs below their third row: at 120 and 136 on tab 3
    // and at 134 and 150 on tab 5, ahead of t₀ at 156 and 170.
    for (auto [box, top] : {std::pair{&AnswerBox3, 120}, std::pair{&AnswerBox5, 134}}) {
        c.Add(*box, "Подставьте x,y,z в уравнения плоскости", 6, top, kHeading);
        c.Add(*box, "и найдите соответствующее t₀:", 6, top + 16, kHeading);
    }
    c.Single(AnswerBox3, "t₀ =", 40, Edit13, 20, 156);
    c.Add(AnswerBox3, "Вычислите координаты точки", 6, 190);
    c.Add(AnswerBox3, "пересечения:", 6, 206);
    practice::PointRow(c, AnswerBox3, "M", {&Edit20, &Edit21, &Edit22}, 226);

    // Tab 4: a point and the direction of the line, the normal, the plane, and K.
    c.Add(AnswerBox4, "Найдите точку M₀, принадлежащую l:", 6, 4, kHeading);
    // M₀ uses Edit97 to Edit99, outside the tab's numbering; Fields adds them last for task 4.
    practice::PointRow(c, AnswerBox4, "M₀", {&Edit97, &Edit98, &Edit99}, 20);
    c.Triple(AnswerBox4, "M₀M=", 56, {&Edit23, &Edit24, &Edit25}, 12, 50);
    c.Add(AnswerBox4, "Найдите направляющий вектор прямой:", 6, 80, kHeading);
    c.Triple(AnswerBox4, "S=", 56, {&Edit26, &Edit27, &Edit28}, 12, 96);
    c.Add(AnswerBox4, "Найдите нормальный вектор плоскости:", 6, 126, kHeading);
    c.Add(AnswerBox4, "n =[M₀M ,S ]", 6, 142, kHeading);
    c.Triple(AnswerBox4, "n=", 56, {&Edit29, &Edit30, &Edit31}, 12, 160);
    practice::PlaneGroups(*this, c, AnswerBox4, 200, 236);

    // Tab 5: the line through M orthogonal to P, its parameter at P, the projection.
    c.Add(AnswerBox5, "Запишите уравнения прямой l, ", 6, 2, kHeading);
    c.Add(AnswerBox5, "проходящей через т.M и ортогональной", 6, 18, kHeading);
    c.Add(AnswerBox5, "проскости P:", 6, 34, kHeading);
    c.Single(AnswerBox5, "t₀ =", 40, Edit42, 20, 170);
    c.Add(AnswerBox5, "Вычислите координаты точки", 6, 202);
    c.Add(AnswerBox5, "пересечения:", 6, 218);
    practice::PointRow(c, AnswerBox5, "Mпр", {&Edit43, &Edit44, &Edit45}, 238);

    // Tab 6: directions and points of both lines, M1M2, the mixed and cross products, d.
    c.Add(AnswerBox6, "Найдите направляющие вектора ", 6, 2, kHeading);
    c.Add(AnswerBox6, "прямых l₁ и l₂:", 6, 18, kHeading);
    // The directions reach four digits and a sign (-1184).
    c.Triple(AnswerBox6, "S₁=", 56, {&Edit91, &Edit92, &Edit93}, 12, 36, "{", "}", 0, 42);
    c.Triple(AnswerBox6, "S₂=", 56, {&Edit94, &Edit95, &Edit96}, 12, 60, "{", "}", 0, 42);
    c.Add(AnswerBox6, "Найдите точки на прямых", 6, 88, kHeading);
    c.Add(AnswerBox6, "M₁ на l₁ и M₂ на l₂:", 6, 104, kHeading);
    practice::PointRow(c, AnswerBox6, "M₁", {&Edit49, &Edit50, &Edit51}, 122);
    practice::PointRow(c, AnswerBox6, "M₂", {&Edit52, &Edit53, &Edit54}, 146);
    c.Triple(AnswerBox6, "M₁M₂=", 56, {&Edit46, &Edit47, &Edit48}, 12, 176);
    // The long product captions take 130 where the short ones take 40, plus a trailing 70 that the
    // short rows leave at its default.
    c.Single(AnswerBox6, "|M₁M₂,S₁,S₂| = ", 130, Edit55, 12, 208, 70);
    c.Single(AnswerBox6, "| [S₁,S₂] | = ", 130, Edit56, 12, 236, 70);
    practice::DistanceRow(c, AnswerBox6, Edit57, 268);

    // Tab 7: a point and the direction of the line, the cross product, |S| and d.
    c.Add(AnswerBox7, "Найдите точку M₀, принадлежащую l:", 6, 4, kHeading);
    practice::PointRow(c, AnswerBox7, "M₀", {&Edit88, &Edit89, &Edit90}, 20);
    c.Add(AnswerBox7, "Найдите вектор M₀M:", 6, 50, kHeading);
    c.Triple(AnswerBox7, "M₀M=", 56, {&Edit58, &Edit59, &Edit60}, 12, 66);
    c.Add(AnswerBox7, "Найдите направляющий вектор прямой:", 6, 96, kHeading);
    c.Triple(AnswerBox7, "S=", 56, {&Edit61, &Edit62, &Edit63}, 12, 112);
    c.Single(AnswerBox7, "| [ M₀M ,S ] | = ", 130, Edit64, 12, 148, 70);
    c.Single(AnswerBox7, "| S | = ", 130, Edit65, 12, 176, 70);
    practice::DistanceRow(c, AnswerBox7, Edit66, 208);

    // Binding comes after every field and caption exists; the same Label156 given to the frame
    // goes to the handlers.
    BindHandlers(Label156);
}

practice::AnswerFields TForm_ob_an::Fields(int task, practice::AnalitAnswers& a)
{
    using practice::AddFields;
    using practice::EntryKind;
    practice::AnswerFields fields;
    // A task outside 1 to 7 falls to default and returns the empty list.
    switch (task) {
    case 1: {
        auto& t = a.task1;
        // d is the only float here. The coefficient fields are listed A, B, C, D into P[0] to
        // P[3], so Edit71 fills P[1] and Edit70 fills P[2].
        fields = {{&Edit67, EntryKind::Float, &t.d},      {&Edit69, EntryKind::Integer, &t.P[0]},
                  {&Edit71, EntryKind::Integer, &t.P[1]}, {&Edit70, EntryKind::Integer, &t.P[2]},
                  {&Edit72, EntryKind::Integer, &t.P[3]}};
        AddFields(fields, {&Edit73, &Edit74, &Edit75}, t.point0);
        break;
    }
    case 2: {
        auto& t = a.task2;
        AddFields(fields, {&Edit76, &Edit77, &Edit78}, t.M);
        AddFields(fields, {&Edit79, &Edit80, &Edit81}, t.n1n2S[0]);
        AddFields(fields, {&Edit82, &Edit83, &Edit84}, t.n1n2S[1]);
        AddFields(fields, {&Edit85, &Edit86, &Edit87}, t.n1n2S[2]);
        // The line equations' fields come from a shared helper and are appended after the point
        // and the three vectors.
        const practice::AnswerFields line = practice::LineEquationFields(*this, a);
        fields.insert(fields.end(), line.begin(), line.end());
        break;
    }
    case 3: {
        auto& t = a.task3;
        // t₀ comes first in the list, although the tab shows it below the parametric rows.
        fields = {{&Edit13, EntryKind::Integer, &t.t0}, {&Edit14, EntryKind::Integer, &t.x0},
                  {&Edit15, EntryKind::Integer, &t.y0}, {&Edit16, EntryKind::Integer, &t.z0},
                  {&Edit17, EntryKind::Integer, &t.m},  {&Edit18, EntryKind::Integer, &t.n},
                  {&Edit19, EntryKind::Integer, &t.p}};
        AddFields(fields, {&Edit20, &Edit21, &Edit22}, t.M);
        break;
    }
    case 4: {
        auto& t = a.task4;
        AddFields(fields, {&Edit23, &Edit24, &Edit25}, t.M0M);
        AddFields(fields, {&Edit26, &Edit27, &Edit28}, t.S);
        AddFields(fields, {&Edit29, &Edit30, &Edit31}, t.n);
        // The plane's four coefficients go into P from Edit32 to Edit35; M₀, shown first on the
        // tab, comes last.
        AddFields(fields, {&Edit32, &Edit33, &Edit34, &Edit35}, t.P);
        AddFields(fields, {&Edit97, &Edit98, &Edit99}, t.M0);
        break;
    }
    case 5: {
        auto& t = a.task5;
        // Task 5 mirrors task 3 with Edit36 to Edit42, here with t₀ last, followed by the
        // projection Mpr.
        fields = {{&Edit36, EntryKind::Integer, &t.x0}, {&Edit37, EntryKind::Integer, &t.y0},
                  {&Edit38, EntryKind::Integer, &t.z0}, {&Edit39, EntryKind::Integer, &t.m},
                  {&Edit40, EntryKind::Integer, &t.n},  {&Edit41, EntryKind::Integer, &t.p},
                  {&Edit42, EntryKind::Integer, &t.t0}};
        AddFields(fields, {&Edit43, &Edit44, &Edit45}, t.Mpr);
        break;
    }
    case 6: {
        auto& t = a.task6;
        AddFields(fields, {&Edit91, &Edit92, &Edit93}, t.S1S2[0]);
        AddFields(fields, {&Edit94, &Edit95, &Edit96}, t.S1S2[1]);
        AddFields(fields, {&Edit46, &Edit47, &Edit48}, t.M1M2);
        AddFields(fields, {&Edit49, &Edit50, &Edit51}, t.M1);
        AddFields(fields, {&Edit52, &Edit53, &Edit54}, t.M2);
        // The mixed product, the cross product's length and d are taken as integers.
        fields.push_back({&Edit55, EntryKind::Integer, &t.mixed});
        fields.push_back({&Edit56, EntryKind::Integer, &t.crossLen});
        fields.push_back({&Edit57, EntryKind::Integer, &t.d});
        break;
    }
    case 7: {
        auto& t = a.task7;
        AddFields(fields, {&Edit88, &Edit89, &Edit90}, t.M0);
        AddFields(fields, {&Edit58, &Edit59, &Edit60}, t.M0M);
        AddFields(fields, {&Edit61, &Edit62, &Edit63}, t.S);
        // |[M₀M, S]|, |S| and d are integers here too, unlike task 1's float distance.
        fields.push_back({&Edit64, EntryKind::Integer, &t.crossLen});
        fields.push_back({&Edit65, EntryKind::Integer, &t.lenS});
        fields.push_back({&Edit66, EntryKind::Integer, &t.d});
        break;
    }
    default: break;
    }
    return fields;
}

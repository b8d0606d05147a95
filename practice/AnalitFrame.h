#pragma once
#include "practice/AnalitAnswers.h"
#include "practice/AnswerFields.h"
#include "practice/VektAnalitLayout.h"
#include <string>

// What the analytic geometry training and test windows lay out alike: the header, the
// tabs with their statements and picture buttons, the verdict and the buttons, and the
// answer groups that both of them have. Templates over the window, whose controls carry
// the same names in both.
namespace practice {

const ui::Font kAnalitStatementFont{ui::kTaskTextFace, 13, true, false, ui::clWindowText};

template <class Window>
void LayOutAnalitFrame(Window& w, const std::string& caption, ui::Label& verdict)
{
    w.SetCaption(caption);
    w.SetBorderStyle(ui::BorderStyle::SingleMinimize);
    w.SetSize(549, 559);
    w.SetFont({"MS Sans Serif", 11, false, false, ui::clWindowText});

    SunkenBox(w.Panel2, 8, 4, 260, 72);
    w.Label150.SetFont({"MS Sans Serif", 16, true, true, ui::clNavy});
    w.Label150.SetCaption("вариант №");
    w.Label150.SetBounds(12, 6, 120, 20);
    w.Edit68.SetFont({"MS Sans Serif", 13, true, false, ui::clBlack});
    w.Edit68.SetBounds(12, 36, 236, 24);
    SunkenBox(w.Panel3, 276, 4, 259, 72);
    const ui::Font topic{"MS Sans Serif", 24, true, true, ui::clNavy};
    w.Label153.SetFont(topic);
    w.Label153.SetCaption("Аналитическая ");
    w.Label153.SetBounds(12, 4, 240, 30);
    w.Label155.SetFont(topic);
    w.Label155.SetCaption("геометрия");
    w.Label155.SetBounds(12, 36, 240, 30);

    w.PageControl1.SetBounds(8, 80, 527, 380);
    int task = 1;
    for (ui::TabSheet* sheet : {&w.TabSheet1, &w.TabSheet2, &w.TabSheet3, &w.TabSheet4, &w.TabSheet5, &w.TabSheet6,
                                &w.TabSheet7})
        sheet->SetCaption(std::to_string(task++));
    for (ui::RichEdit* statement : {&w.RichEdit1, &w.RichEdit2, &w.RichEdit3, &w.RichEdit4, &w.RichEdit5,
                                    &w.RichEdit6, &w.RichEdit7}) {
        statement->SetBorder(false);
        statement->SetColor(ui::clMenu);
        statement->SetFont(kAnalitStatementFont);
        statement->SetBounds(4, 4, 210, 316);
        // Every statement fits the box whole, and a scroll bar would only take its room.
        statement->SetScrollBars(ui::ScrollStyle::None);
    }
    // The two lines of task 6 carry direction numbers of up to four digits, which only
    // a smaller size of the face keeps on one line each in this box.
    w.RichEdit6.SetFont({kAnalitStatementFont.name, 10, true, false, ui::clWindowText});
    for (ui::Button* picture : {&w.Button3, &w.Button4, &w.Button5}) {
        picture->SetCaption("Посмотреть картинку");
        picture->SetBounds(4, 322, 210, 24);
        picture->SetFont({"MS Sans Serif", 13, true, false, ui::clWindowText});
    }
    for (ui::Panel* box : {&w.AnswerBox1, &w.AnswerBox2, &w.AnswerBox3, &w.AnswerBox4, &w.AnswerBox5,
                           &w.AnswerBox6, &w.AnswerBox7})
        SunkenBox(*box, 218, 4, 297, 342);

    SunkenBox(w.ResultBox, 8, 464, 527, 36);
    verdict.SetFont({"MS Sans Serif", 24, true, true, ui::clWindowText});
    verdict.SetBounds(180, 2, 0, 0);
    SunkenBox(w.ButtonBox, 8, 502, 527, 28);
    const ui::Font buttons{"MS Sans Serif", 13, true, false, ui::clWindowText};
    w.Button1.SetCaption("Выход");
    w.Button1.SetFont(buttons);
    w.Button1.SetBounds(4, 2, 120, 24);
    w.Button2.SetCaption("Проверка");
    w.Button2.SetFont(buttons);
    w.Button2.SetBounds(363, 2, 160, 24);
}

// Task 2's points and directions are decimals, any point of the line and any multiple of
// its direction: two places, two digits before them and a minus sign (-15,67).
constexpr int kLineDecimalWidth = 45;

// "d = " and the distance field.
inline void DistanceRow(FieldCaptions& c, ui::Container& box, ui::Edit& field, int y)
{
    c.Single(box, "d = ", 40, field, 20, y, 80);
}

// The canonical equation as three fractions over a bar, then the parametric equations.
template <class Window>
void LineEquationGroups(Window& w, FieldCaptions& c, ui::Container& box, int canonicalTop, int parametricTop)
{
    c.Add(box, "Каноническое уравнение прямой:", 6, canonicalTop, 11);
    ui::Edit* const tops[] = {&w.Edit1, &w.Edit3, &w.Edit5};
    ui::Edit* const bottoms[] = {&w.Edit2, &w.Edit4, &w.Edit6};
    const char* names[] = {"x -", "y -", "z -"};
    for (int i = 0; i < 3; ++i) {
        const int x = 6 + i * 96;
        c.Add(box, names[i], x, canonicalTop + 20);
        PlaceField(*tops[i], x + 24, canonicalTop + 18, kLineDecimalWidth);
        c.Add(box, "_________ ", x + 4, canonicalTop + 30, 11);
        PlaceField(*bottoms[i], x + 16, canonicalTop + 46, kLineDecimalWidth);
        if (i < 2)
            c.Add(box, "=", x + 82, canonicalTop + 34);
    }
    c.Add(box, "Параметрические уравнения прямой:", 6, parametricTop, 11);
    ui::Edit* const points[] = {&w.Edit7, &w.Edit8, &w.Edit9};
    ui::Edit* const directions[] = {&w.Edit10, &w.Edit11, &w.Edit12};
    const char* rows[] = {"x =", "y =", "z ="};
    for (int i = 0; i < 3; ++i) {
        const int y = parametricTop + 18 + i * 24;
        c.Add(box, rows[i], 20, y + 2);
        PlaceField(*points[i], 50, y, kLineDecimalWidth);
        c.Add(box, "+", 97, y, 16);
        PlaceField(*directions[i], 111, y, kLineDecimalWidth);
        c.Add(box, "t", 160, y + 2);
    }
}

// A point typed as three fields between parentheses.
inline void PointRow(FieldCaptions& c, ui::Container& box, const std::string& name,
                     const std::array<ui::Edit*, 3>& fields, int y, int fieldWidth = kFieldWidth)
{
    c.Triple(box, name, 44, fields, 12, y, "(", ")", 0, fieldWidth);
}

// The plane's coefficients "Ax + By + Cz + D = 0" and whether K lies in it.
template <class Window>
void PlaneGroups(Window& w, FieldCaptions& c, ui::Container& box, int planeTop, int pointTop)
{
    ui::Edit* const coefficients[] = {&w.Edit32, &w.Edit33, &w.Edit34, &w.Edit35};
    const char* after[] = {"x +", "y +", "z +", "= 0"};
    // D, the other sign's -n·M0 too, reaches four digits and a sign (-1043).
    int x = 6;
    for (int i = 0; i < 4; ++i) {
        const int width = i == 3 ? 42 : 36;
        PlaceField(*coefficients[i], x, planeTop, width);
        c.Add(box, after[i], x + width + 2, planeTop + 2);
        x += 70;
    }
    w.RadioButton1.SetCaption("точка принадлежит");
    w.RadioButton1.SetBounds(12, pointTop, 260, 20);
    w.RadioButton2.SetCaption("точка не принадлежит");
    w.RadioButton2.SetBounds(12, pointTop + 22, 260, 20);
}

// Task 2's canonical equation (x0, y0, z0 over m, n, p), then its parametric one, as
// both windows read them.
template <class Window>
AnswerFields LineEquationFields(Window& w, AnalitAnswers& a)
{
    auto& t = a.task2;
    return {{&w.Edit1, EntryKind::Float, &t.x0[0]}, {&w.Edit3, EntryKind::Float, &t.y0[0]},
            {&w.Edit5, EntryKind::Float, &t.z0[0]}, {&w.Edit2, EntryKind::Float, &t.m[0]},
            {&w.Edit4, EntryKind::Float, &t.n[0]},  {&w.Edit6, EntryKind::Float, &t.p[0]},
            {&w.Edit7, EntryKind::Float, &t.x0[1]}, {&w.Edit8, EntryKind::Float, &t.y0[1]},
            {&w.Edit9, EntryKind::Float, &t.z0[1]}, {&w.Edit10, EntryKind::Float, &t.m[1]},
            {&w.Edit11, EntryKind::Float, &t.n[1]}, {&w.Edit12, EntryKind::Float, &t.p[1]}};
}

} // namespace practice

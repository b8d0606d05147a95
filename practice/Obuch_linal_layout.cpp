// Where the training window's answer fields and captions stand on each tab.
#include "practice/Obuch_linal.h"
#include "practice/LinFields.h"
#include <algorithm>

namespace {

// The fraction bar of " 1 " over a determinant.
void Underline(ui::Label& label)
{
    ui::Font font = label.Font();
    font.underline = true;
    label.SetFont(font);
}

// A determinant of task 3 has up to three digits and a sign (-179).
constexpr int kDetWidth = 42;

void PlaceColumn(const std::array<ui::Edit*, 5>& edits, int x, int y, int step)
{
    for (int i = 0; i < 5; ++i)
        edits[static_cast<std::size_t>(i)]->SetBounds(x, y + i * step, 40, 21);
}

} // namespace

void TForm_ob_la::LayOutAnswers()
{
    for (ui::Edit* edit : AnswerEdits())
        edit->SetFont({"MS Sans Serif", 13, true, false, ui::clWindowText});
    Edit98.SetFont({"MS Sans Serif", 13, true, false, ui::clWindowText});
    LayOutTabs1To3();
    LayOutTabs4To9();
}

void TForm_ob_la::LayOutTabs1To3()
{
    // Tab 1: det A and det B, AB above BA, det(AB) and det(BA).
    Panel19.SetBounds(0, 0, 313, 34);
    Edit1.SetBounds(captions_.Add(Panel19, 10, 8, "detA=") + 4, 6, 36, 21);
    Edit2.SetBounds(captions_.Add(Panel19, 160, 8, "detB=") + 4, 6, 36, 21);
    Edit1.SetMaxLength(2);
    Edit2.SetMaxLength(2);
    Panel20.SetBounds(0, 34, 313, 200);
    const practice::Grid3<ui::Edit*> productAB = MatrixEdits(Matrix::ProductAB);
    const practice::Grid3<ui::Edit*> productBA = MatrixEdits(Matrix::ProductBA);
    practice::PlaceLinGrid(productAB, captions_.Add(Panel20, 10, 32, "AB=") + 10, 8, 50, 56, 26);
    practice::PlaceLinGrid(productBA, captions_.Add(Panel20, 10, 130, "BA=") + 10, 106, 50, 56, 26);
    for (const auto& product : {productAB, productBA})
        for (ui::Edit* edit : product)
            edit->SetMaxLength(4);
    Panel21.SetBounds(0, 234, 313, 39);
    Edit12.SetBounds(captions_.Add(Panel21, 10, 10, "detAB=") + 4, 8, 50, 21);
    Edit55.SetBounds(captions_.Add(Panel21, 160, 10, "detBA=") + 4, 8, 50, 21);
    Edit12.SetMaxLength(4);
    Edit55.SetMaxLength(4);

    // Tab 2: the line to expand along, then the four terms, the minors' values and det A.
    // The line of the minors' values needs the wider panel.
    AnswerPanel2.SetBounds(200, 8, practice::kWideAnswerPanelWidth, 273);
    Panel22.SetBounds(0, 0, practice::kWideAnswerPanelWidth, 46);
    captions_.Add(Panel22, 6, 2, "Разложить определитель по:", 13);
    RadioButton1.SetCaption("по строке");
    RadioButton1.SetBounds(6, 22, 96, 20);
    RadioButton2.SetCaption("по столбцу");
    RadioButton2.SetBounds(104, 22, 104, 20);
    Label5.SetFont(practice::LinCaptionFont(16));
    Label5.SetCaption("№");
    practice::PlaceLabel(Label5, 214, 22);
    Edit13.SetBounds(240, 22, 30, 21);
    Panel23.SetBounds(0, 46, practice::kWideAnswerPanelWidth, 227);
    ui::Edit* multipliers[] = {&Edit15, &Edit25, &Edit35, &Edit45};
    // Two terms on each line, each a multiplier before its minor; the line ends in "+" or "=".
    int x = 0;
    for (int j = 0; j < 4; ++j) {
        const int top = j < 2 ? 2 : 76;
        x = captions_.Add(Panel23, j % 2 == 0 ? 2 : x, top + 24, j == 0 ? "detA=" : "+");
        multipliers[j]->SetBounds(x + 1, top + 22, 26, 21);
        multipliers[j]->SetMaxLength(3);
        x += 30;
        const practice::Grid3<ui::Edit*> minor = MinorEdits(j);
        practice::PlaceLinGrid(minor, x, top, 25, 26, 23);
        for (ui::Edit* edit : minor)
            edit->SetMaxLength(3);
        x += 2 * 26 + 25 + 3;
        if (j % 2 == 1)
            captions_.Add(Panel23, x, top + 24, j == 1 ? "+" : "=");
    }
    // The third line repeats the multipliers, each as wide as a matrix entry with its
    // sign, before the minors' values of up to three digits and a sign (-215). The line
    // fills the panel, so the values keep the window's font, which leaves room to spare.
    const char* signs[] = {"-", "+", "-", "="};
    ui::Label* copies[] = {&Label16, &Label17, &Label18, &Label19};
    ui::Edit* values[] = {&Edit65, &Edit66, &Edit67, &Edit68};
    constexpr int copyWidth = 16;
    constexpr int valueWidth = 39;
    x = captions_.Add(Panel23, 2, 158, "=", 13);
    for (int j = 0; j < 4; ++j) {
        copies[j]->SetFont(practice::LinCaptionFont(13));
        copies[j]->SetAutoSize(false);
        copies[j]->SetBounds(x + 1, 158, copyWidth, 16);
        x = captions_.Add(Panel23, x + copyWidth + 2, 158, "*", 13);
        values[j]->SetBounds(x + 1, 155, valueWidth, 21);
        values[j]->SetFont(practice::kLinFormFont);
        values[j]->SetMaxLength(4);
        x = captions_.Add(Panel23, x + valueWidth + 3, 158, signs[j], 13) + 2;
    }
    Label16.SetCaption("  ");
    Edit14.SetBounds(captions_.Add(Panel23, 2, 196, "detA=") + 4, 194, 60, 21);
    Edit14.SetMaxLength(5);

    // Tab 3: A^-1 and B^-1 side by side, then D = A^-1 C, then X.
    Panel24.SetBounds(0, 0, 162, 110);
    Panel25.SetBounds(162, 0, 162, 110);
    struct Inverse {
        ui::Panel& panel;
        const char* name;
        ui::Edit& det;
        std::array<ui::Edit*, 9> adj;
    };
    const Inverse inverses[] = {
        {Panel24, "A", Edit78, MatrixEdits(Matrix::AdjA)},
        {Panel25, "B", Edit88, MatrixEdits(Matrix::AdjB)},
    };
    for (const Inverse& inverse : inverses) {
        captions_.AddIndexed(inverse.panel, 2, 4, inverse.name + std::string("  ="), inverse.name, "-1", true);
        captions_.Add(inverse.panel, 8, 40, " 1 ");
        Underline(captions_.Last());
        inverse.det.SetBounds(2, 62, kDetWidth, 21); // clear of the adjugate at 47
        practice::PlaceLinGrid(inverse.adj, 47, 10, 34, 38, 26);
    }
    Panel26.SetBounds(0, 110, 325, 84);
    Label26.SetFont(practice::LinCaptionFont(16));
    Label26.SetCaption("D=A  C=");
    // The two blanks after A hold its raised "-1": widened so that it touches neither letter.
    const int afterA = 2 + practice::CaptionWidth("D=A");
    captions_.Add(Panel26, afterA + 2, 24, "-1", 13);
    const int markEnd = practice::RightOf(captions_.Last());
    ui::Font spaced = Label26.Font();
    const double cAt = markEnd + 3 - 2; // from the caption's left edge
    for (double spacing = 0.5; ui::TextAdvance(spaced, "D=A  ") < cAt && spacing < 20; spacing += 0.5)
        spaced.wordSpacing = spacing;
    Label26.SetFont(spaced);
    practice::PlaceLabel(Label26, 2, 30);
    Label27.SetFont(practice::LinCaptionFont(16));
    Label27.SetCaption(" 1 ");
    Underline(Label27);
    const int fraction = practice::RightOf(Label26) + 2;
    practice::PlaceLabel(Label27, fraction + 4, 18);
    Edit98.SetBounds(fraction, 40, kDetWidth, 21);
    Edit98.SetReadOnly(true);
    // A^-1 C reaches four digits and a sign (-1064).
    practice::PlaceLinGrid(MatrixEdits(Matrix::AdjAC), std::max(118, fraction + kDetWidth + 4), 4, 52, 56, 26);
    Panel27.SetBounds(0, 194, 325, 79);
    // Each raised "-1" has its own room after its letter, clear of the letter that follows.
    int end = captions_.Add(Panel27, 2, 30, "X=A");
    end = captions_.Add(Panel27, end + 1, 24, "-1", 13);
    end = captions_.Add(Panel27, end + 2, 30, "CB");
    end = captions_.Add(Panel27, end + 1, 24, "-1", 13);
    captions_.Add(Panel27, end + 2, 30, "=");
    practice::PlaceLinGrid(practice::MatrixXEdits(*this), 118, 2, 50, 56, 25);
}

void TForm_ob_la::LayOutTabs4To9()
{
    // Tab 4: the rank. Tab 5: the solution.
    Edit160.SetBounds(captions_.Add(AnswerPanel4, 40, 60, "rgA=") + 6, 58, 50, 21);
    captions_.Add(AnswerPanel5, 30, 20, "Решение:");
    ui::Edit* xyz[] = {&Edit157, &Edit158, &Edit159};
    const char* names[] = {"X=", "Y=", "Z="};
    for (int i = 0; i < 3; ++i)
        xyz[i]->SetBounds(captions_.Add(AnswerPanel5, 40, 60 + 40 * i, names[i]) + 6, 58 + 40 * i, 60, 21);

    // Tab 6: n, r and n - r, then L1, L2, L3 side by side.
    Panel46.SetBounds(0, 0, 313, 80);
    Edit202.SetBounds(captions_.Add(Panel46, 6, 6, "n=") + 4, 4, 34, 21);
    Edit173.SetBounds(captions_.Add(Panel46, 120, 6, "r=rg A=") + 4, 4, 34, 21);
    captions_.Add(Panel46, 6, 34, "Число решений, входящее в ФСР:", 13);
    Edit203.SetBounds(captions_.Add(Panel46, 6, 54, "n - r =") + 4, 52, 34, 21);
    Panel47.SetBounds(0, 80, 313, 193);
    ui::Panel* solutions[] = {&Panel55, &Panel56, &Panel57};
    const auto systemEdits = practice::FundamentalSystemEdits(*this);
    const char* variables[] = {"X=", "Y=", "Z=", "U=", "V="};
    for (int j = 0; j < 3; ++j) {
        ui::Panel& panel = *solutions[j];
        panel.SetBounds(2 + 103 * j, 2, 101, 189);
        captions_.AddIndexed(panel, 30, 2, "L   :", "L", std::to_string(j + 1), false, 13);
        for (int r = 0; r < 5; ++r)
            captions_.Add(panel, 10, 36 + 31 * r, variables[r], 13);
        PlaceColumn(systemEdits[static_cast<std::size_t>(j)], 44, 32, 31);
    }

    // Tab 7: ranks, the general solution by free variables, the particular solution. The
    // general solution's coefficients reach three digits, two decimals and a sign
    // (-361,00), its constants and the particular solution four (-1030,00), whichever
    // variables are free. Four such fields in the bold face would not fit a row beside
    // their captions, so these keep the window's font, in the wider panel, and the narrow
    // text margins. The constants share one column at the rows' end, each "+" just before
    // it: one row's captions run a pixel wider than another's, and every constant needs
    // the whole room.
    // The panel takes the page's width but for its frame, so the constants keep room.
    constexpr int panelWidth = practice::kWideAnswerPanelWidth + 7;
    AnswerPanel7.SetBounds(200, 8, panelWidth, 273);
    Panel45.SetBounds(0, 0, panelWidth, 32);
    Edit165.SetBounds(captions_.Add(Panel45, 6, 6, "rg A=", 13) + 4, 4, 34, 21);
    Edit169.SetBounds(captions_.Add(Panel45, 140, 6, "rg (A|b)=", 13) + 4, 4, 34, 21);
    Panel38.SetBounds(0, 32, panelWidth, 160);
    Panel40.SetBounds(0, 0, panelWidth, 40);
    captions_.Add(Panel40, 4, 2, "Общее", 13);
    captions_.Add(Panel40, 4, 18, "решение:", 13);
    captions_.Add(Panel40, 80, 2, "Свободные переменные:", 13);
    ui::CheckBox* boxes[] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4};
    const char* letters[] = {"X", "Y", "Z", "U"};
    for (int i = 0; i < 4; ++i) {
        boxes[i]->SetCaption(letters[i]);
        boxes[i]->SetBounds(80 + 48 * i, 18, 44, 20);
    }
    struct Row {
        ui::Panel& panel;
        ui::Label& free;
        const char* captions[4]; // before each coefficient and before the closing "+"
        std::array<ui::Edit*, 4> edits; // three coefficients, the constant
    };
    const Row rows[] = {
        {Panel41, Label30, {"X=", "Y+", "Z+", "U"}, {&Edit166, &Edit167, &Edit168, &Edit108}},
        {Panel42, Label95, {"Y=", "X+", "Z+", "U"}, {&Edit170, &Edit171, &Edit172, &Edit181}},
        {Panel43, Label96, {"Z=", "X+", "Y+", "U"}, {&Edit174, &Edit175, &Edit176, &Edit182}},
        {Panel44, Label97, {"U=", "X+", "Y+", "Z"}, {&Edit178, &Edit179, &Edit180, &Edit183}},
    };
    constexpr int coefficientWidth = 50;
    constexpr int constantWidth = 57; // holds -1000,00 with 3 px to spare
    constexpr int constantLeft = panelWidth - 1 - constantWidth;
    for (int i = 0; i < 4; ++i) {
        const Row& row = rows[i];
        const int top = 42 + 29 * i;
        row.free.SetFont(practice::LinCaptionFont(16));
        row.free.SetCaption(std::string(row.captions[0]) + "R");
        practice::PlaceLabel(row.free, 8, top + 4);
        row.panel.SetBounds(0, top, panelWidth, 29);
        row.panel.SetColor(ui::clBtnFace); // covers its free-variable caption while shown
        int x = captions_.Add(row.panel, 4, 5, row.captions[0]);
        for (ui::Edit* edit : row.edits) {
            edit->SetFont(practice::kLinFormFont);
            edit->NarrowTextMargins();
        }
        for (std::size_t c = 0; c < 3; ++c) {
            row.edits[c]->SetBounds(x + 2, 3, coefficientWidth, 21);
            x = captions_.Add(row.panel, x + coefficientWidth + 4, 5, row.captions[c + 1]);
        }
        captions_.Add(row.panel, 0, 5, "+");
        ui::Label& plus = captions_.Last();
        practice::PlaceLabel(plus, constantLeft - 2 - plus.PreferredWidth(), 5);
        row.edits[3]->SetBounds(constantLeft, 3, constantWidth, 21);
    }
    Panel39.SetBounds(0, 192, panelWidth, 81);
    captions_.Add(Panel39, 4, 6, "Частное", 13);
    captions_.Add(Panel39, 4, 22, "решение:", 13);
    const auto particular = practice::ParticularSolutionEdits(*this);
    for (int i = 0; i < 4; ++i) {
        const int x = captions_.Add(Panel39, 80 + 116 * (i % 2), 6 + 36 * (i / 2), letters[i] + std::string("="));
        particular[static_cast<std::size_t>(i)]->SetBounds(x + 2, 4 + 36 * (i / 2), practice::kParticularSolutionWidth, 21);
    }

    // Tab 8: the characteristic equation, then the three eigenpairs.
    Panel37.SetBounds(0, 0, 313, 70);
    captions_.Add(Panel37, 4, 4, "Запишите характеристическое ", 13);
    captions_.Add(Panel37, 4, 20, "уравнение:", 13);
    int x = captions_.AddIndexed(Panel37, 4, 44, "λ  +", "λ", "3", true);
    Edit184.SetBounds(x + 2, 40, 34, 21);
    x = captions_.AddIndexed(Panel37, x + 40, 44, "λ  +", "λ", "2", true);
    Edit185.SetBounds(x + 2, 40, 34, 21);
    x = captions_.Add(Panel37, x + 40, 44, "λ  +");
    Edit186.SetBounds(x + 2, 40, 34, 21);
    captions_.Add(Panel37, x + 40, 44, " = 0");
    ui::Panel* pairPanels[] = {&Panel28, &Panel29, &Panel30};
    const auto pairs = practice::EigenpairEdits(*this);
    for (int k = 0; k < 3; ++k) {
        ui::Panel& panel = *pairPanels[k];
        const auto& pair = pairs[static_cast<std::size_t>(k)];
        panel.SetBounds(2 + 103 * k, 72, 101, 199);
        const std::string index = std::to_string(k + 1);
        x = captions_.AddIndexed(panel, 4, 12, "λ =", "λ", index, false);
        pair[0]->SetBounds(x + 2, 10, 40, 21);
        x = captions_.AddIndexed(panel, 4, 100, "h =", "h", index, false);
        for (std::size_t i = 0; i < 3; ++i)
            pair[i + 1]->SetBounds(x + 2, 64 + 34 * static_cast<int>(i), practice::kEigenvectorWidth, 21);
    }

    // Tab 9: A², then a·A² beside b·A, then f(A).
    struct Grid {
        ui::Panel& panel;
        const char* caption;
        const char* lead; // what the power follows
        const char* power;
        practice::Grid3<ui::Edit*> cells;
    };
    // a·A² reaches three digits and a sign (-144): in the bold face its grid would not fit
    // beside b·A, so the two middle grids keep the window's font, a·A² in the wider half
    // with the narrow text margins. b·A holds no more than two digits and a sign (-12).
    Panel31.SetBounds(0, 0, 313, 88);
    Panel32.SetBounds(0, 88, 164, 92);
    Panel33.SetBounds(164, 88, 149, 92);
    Panel34.SetBounds(0, 180, 313, 93);
    const Grid grids[] = {{Panel31, "A  =", "A", "2", MatrixEdits(Matrix::A2)},
                          {Panel32, "a*A  =", "a*A", "2", MatrixEdits(Matrix::AA2)},
                          {Panel33, "b*A =", "", "", MatrixEdits(Matrix::BA)},
                          {Panel34, "f(A) =", "", "", practice::MatrixFAEdits(*this)}};
    for (const Grid& grid : grids) {
        const bool narrow = &grid.panel == &Panel32 || &grid.panel == &Panel33;
        const int left = *grid.power ? captions_.AddIndexed(grid.panel, 2, 32, grid.caption, grid.lead, grid.power, true)
                               : captions_.Add(grid.panel, 2, 32, grid.caption);
        const bool aA2 = &grid.panel == &Panel32;
        practice::PlaceLinGrid(grid.cells, left + 4, 6, aA2 ? 33 : narrow ? 28 : 50, aA2 ? 34 : narrow ? 30 : 56, 27);
        for (ui::Edit* edit : grid.cells) {
            if (narrow)
                edit->SetFont(practice::kLinFormFont);
            if (aA2)
                edit->NarrowTextMargins();
        }
    }
}

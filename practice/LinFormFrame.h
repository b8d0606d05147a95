#pragma once
#include "practice/LinFormParts.h"

// The frame both linear algebra windows share: title band, page control with a statement
// and an answer panel per tab, verdict band and buttons.
namespace practice {

struct LinFrameControls {
    ui::Form& form;
    ui::Panel &Panel48, &Panel49, &Panel50;
    ui::Label &Label79, &Label84, &Label85;
    ui::Edit& Edit177;
    ui::PageControl& PageControl1;
    std::array<ui::TabSheet*, 9> tabs;
    std::array<ui::Panel*, 9> statementPanels;
    std::array<ui::RichEdit*, 9> richEdits;
    std::array<ui::Panel*, 9> answerPanels;
    ui::Panel &Panel51, &Panel52, &Panel53, &Panel54;
    ui::Label& Label86;
    ui::Button &Button1, &Button2;
};

void LayOutLinFrame(const LinFrameControls& c, const std::string& caption);

// Makes the page of the lowest task whose tab is visible the active one; the settings
// window has just made exactly the ticked tasks' tabs visible.
void PickLowestVisibleTab(ui::PageControl& pages);

} // namespace practice

/*
 * Declares the vector algebra test window as a PracticeForm that owns every control as a member.
 * Each member is built with its parent and a name. Members are constructed in declaration order,
 * so each parent must be declared above its children; moving a child above its parent would hand
 * it an unbuilt parent. Fields tells the shared code which edits a tab's check reads.
 */
#pragma once
#include "ui/Ui.h"
#include "practice/VektAnalitLayout.h"
#include "practice/PracticeForm.h"

// The vector algebra test window: the training window with the final answers only.
class TForm_test_vekt : public practice::PracticeForm<TForm_test_vekt, practice::VektPractice> {
public:
    TForm_test_vekt();

    ui::Panel Panel2{*this, "Panel2"};
    ui::Label Label35{Panel2, "Label35"};
    ui::Edit Edit38{Panel2, "Edit38"};
    ui::Panel Panel3{*this, "Panel3"};
    ui::Label Label36{Panel3, "Label36"};
    ui::Label Label37{Panel3, "Label37"};
    // TabSheet1 to TabSheet5 carry tasks 1 to 5 in that order; LayOutVektFrame captions them "1"
    // to "5".
    ui::PageControl PageControl1{*this, "PageControl1"};
    ui::TabSheet TabSheet1{PageControl1, "TabSheet1"};
    ui::TabSheet TabSheet2{PageControl1, "TabSheet2"};
    ui::TabSheet TabSheet3{PageControl1, "TabSheet3"};
    ui::TabSheet TabSheet4{PageControl1, "TabSheet4"};
    ui::TabSheet TabSheet5{PageControl1, "TabSheet5"};
    ui::RichEdit RichEdit1{TabSheet1, "RichEdit1"};
    ui::Panel Panel13{TabSheet1, "Panel13"};
    ui::Edit Edit4{Panel13, "Edit4"};
    ui::RichEdit RichEdit2{TabSheet2, "RichEdit2"};
    ui::Panel Panel16{TabSheet2, "Panel16"};
    ui::Edit Edit7{Panel16, "Edit7"};
    ui::RichEdit RichEdit3{TabSheet3, "RichEdit3"};
    ui::Panel Panel18{TabSheet3, "Panel18"};
    ui::Edit Edit20{Panel18, "Edit20"};
    ui::Edit Edit21{Panel18, "Edit21"};
    ui::Edit Edit22{Panel18, "Edit22"};
    ui::RichEdit RichEdit4{TabSheet4, "RichEdit4"};
    ui::Panel Panel21{TabSheet4, "Panel21"};
    ui::Edit Edit25{Panel21, "Edit25"};
    // Only tabs 4 and 5 have a picture button; LayOutVektFrame gives both the same bounds.
    ui::Button Button5{TabSheet4, "Button5"};
    ui::RichEdit RichEdit5{TabSheet5, "RichEdit5"};
    ui::Panel Panel24{TabSheet5, "Panel24"};
    ui::Edit Edit37{Panel24, "Edit37"};
    ui::Button Button3{TabSheet5, "Button3"};
    ui::Panel ResultBox{*this, "ResultBox"};
    // The verdict label; LayOutVektFrame gives it zero size at 180, 2.
    ui::Label Label34{ResultBox, "Label34"};
    ui::Panel ButtonBox{*this, "ButtonBox"};
    ui::Button Button1{ButtonBox, "Button1"};
    ui::Button Button2{ButtonBox, "Button2"};

    // Marks this window as the one that judges only final answers.
    static constexpr practice::WindowKind kKind = practice::WindowKind::Test;
    // The final answer of a tab; none for a task outside 1 to 5.
    practice::AnswerFields Fields(int task, practice::VektAnswers& answers);

private:
    // Labels made here are named Form_test_vektCaption1, 2 and so on, in the order they are added.
    practice::FieldCaptions captions_{"Form_test_vektCaption", practice::kVektCaptionSizes};
};

// Starts as nullptr in Test_vect.cpp.
extern TForm_test_vekt* Form_test_vekt;

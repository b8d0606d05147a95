/*
 * Two demonstration forms whose handlers, all member functions wrapped in lambdas on this, append
 * what they saw to an events list. The main form's Button1 logs "open", runs modalChild modally if
 * one is set, and logs "back" once ShowModal returns. The child form's buttons close it, open its
 * nested form modally, or run a local QDialog through ui::RunModalDialog. A test creates the forms
 * first and only then links them through modalChild and nested. A link left null makes its button
 * do nothing beyond its logging.
 */
#pragma once
// A small demonstration program written against the window layer, as the real
// windows are: controls named as designed, handlers as member functions.
#include "ui/Ui.h"
#include <QDialog>
#include <string>
#include <vector>

class TForm_child;

// The main form: a panel with a label, a check box and buttons, an edit, a radio group
// and a page control.
class TForm_demo : public ui::Form {
public:
    // SetSize gives the outer size here, while the child form sets its client area with
    // SetClientSize.
    TForm_demo() : ui::Form("Form_demo")
    {
        SetCaption("Демонстрация");
        SetSize(500, 420);
        SetBorderStyle(ui::BorderStyle::SingleMinimize);
        OnShow = [this] { FormShow(); };
        OnActivate = [this] { FormActivate(); };
        Panel1.SetBounds(8, 8, 300, 200);
        Panel1.SetBevel(ui::Bevel::Lowered);
        Panel1.OnClick = [this] { Panel1Click(); };
        Panel1.OnMouseMove = [this] { Panel1MouseMove(); };
        Label1.SetBounds(10, 10, 120, 20);
        Label1.SetCaption(" Компьютерный курс по");
        CheckBox1.SetBounds(10, 40, 80, 20);
        CheckBox1.SetCaption("1 ");
        Button1.SetBounds(10, 80, 120, 25);
        Button1.SetCaption("Открыть");
        Button1.OnClick = [this] { Button1Click(); };
        Button2.SetBounds(10, 110, 120, 25);
        Button2.SetCaption("Сообщение");
        Button2.OnClick = [this] { Button2Click(); };
        Button3.SetBounds(10, 140, 120, 25);
        Button3.SetCaption("Сохранить как");
        Button3.OnClick = [this] { Button3Click(); };
        Button4.SetBounds(140, 80, 120, 25);
        Button4.SetCaption("Число");
        Button4.OnClick = [this] { Button4Click(); };
        Edit1.SetBounds(320, 8, 100, 24);
        Edit1.SetMaxLength(4);
        RadioGroup1.SetBounds(320, 40, 170, 100);
        RadioGroup1.SetCaption("Тема");
        RadioGroup1.SetItems({"Линейная алгебра", "Векторная алгебра", "Аналитическая геометрия"});
        RadioGroup1.SetItemIndex(0);
        RadioGroup1.OnClick = [this] { RadioGroup1Click(); };
        PageControl1.SetBounds(8, 220, 480, 150);
        TabSheet1.SetCaption("1");
        TabSheet2.SetCaption("2");
        TabSheet3.SetCaption("3");
        PageControl1.OnChange = [this] { PageControl1Change(); };
    }

    // Members are built in declaration order, so Panel1 must stay above the controls that take it
    // as their parent, and PageControl1 above its tab sheets.
    ui::Panel Panel1{*this, "Panel1"};
    ui::Label Label1{Panel1, "Label1"};
    ui::CheckBox CheckBox1{Panel1, "CheckBox1"};
    ui::Button Button1{Panel1, "Button1"};
    ui::Button Button2{Panel1, "Button2"};
    ui::Button Button3{Panel1, "Button3"};
    ui::Button Button4{Panel1, "Button4"};
    ui::Edit Edit1{*this, "Edit1"};
    ui::RadioGroup RadioGroup1{*this, "RadioGroup1"};
    ui::PageControl PageControl1{*this, "PageControl1"};
    ui::TabSheet TabSheet1{PageControl1, "TabSheet1"};
    ui::TabSheet TabSheet2{PageControl1, "TabSheet2"};
    ui::TabSheet TabSheet3{PageControl1, "TabSheet3"};
    // Has no parent control and is set up afresh by Button3Click on each click.
    ui::SaveDialog SaveDialog1;

    // What the handlers saw, in order.
    std::vector<std::string> events;
    // Set only when StrToInt succeeds. On a ui::Error, Button4Click leaves before "parsed" is
    // logged, so that event marks success alone.
    int parsed = 0;
    std::string savedAs;
    ui::Form* modalChild = nullptr;

    void FormShow() { events.push_back("show"); }
    void FormActivate() { events.push_back("activate"); }
    void Panel1Click() { events.push_back("panel click"); }
    void Panel1MouseMove() { events.push_back("panel move"); }
    // Both events are logged whether or not a modal child is set. "back" comes only after the
    // child has closed and ShowModal has returned.
    void Button1Click()
    {
        events.push_back("open");
        if (modalChild)
            modalChild->ShowModal();
        events.push_back("back");
    }
    void Button2Click() { ui::MessageBox("Введены не все данные.", "Ошибка", ui::MessageIcon::Error); }
    void Button3Click()
    {
        SaveDialog1.Title = "Сохранить как";
        SaveDialog1.FileName = "03-205 №7  2002г..doc";
        SaveDialog1.Filter = "Homework files (*.doc)|*.doc|All files (*.*)|*.*";
        // savedAs changes only when Execute returns true. A cancelled dialog leaves the previous
        // name.
        if (SaveDialog1.Execute())
            savedAs = SaveDialog1.FileName;
    }
    void Button4Click()
    {
        parsed = ui::StrToInt(Edit1.Text());
        events.push_back("parsed");
    }
    // Logs the index after the click. Choosing the second topic gives "topic 1".
    void RadioGroup1Click() { events.push_back("topic " + std::to_string(RadioGroup1.ItemIndex())); }
    void PageControl1Change() { events.push_back("tab change"); }
};

// A modal window that can open a further modal window and a dialog.
class TForm_child : public ui::Form {
public:
    TForm_child() : ui::Form("Form_child")
    {
        SetCaption("Картинка");
        SetClientSize(300, 200);
        SetBorderStyle(ui::BorderStyle::Dialog);
        OnShow = [this] { events.push_back("show"); };
        OnActivate = [this] { events.push_back("activate"); };
        Button1.SetBounds(10, 10, 100, 25);
        Button1.SetCaption("Закрыть");
        Button1.OnClick = [this] { Close(); };
        Button2.SetBounds(10, 40, 100, 25);
        Button2.SetCaption("Ещё");
        // Stays inside this click until the nested form closes, so the child is still modal and
        // visible while it is open.
        Button2.OnClick = [this] {
            if (nested)
                nested->ShowModal();
        };
        Button3.SetBounds(10, 70, 100, 25);
        Button3.SetCaption("Просмотр");
        Button3.OnClick = [this] {
            // The dialog lives only while the handler runs. The child counts it as its own window
            // and is activated again when it closes.
            QDialog preview;
            preview.setWindowTitle(QStringLiteral("Предварительный просмотр"));
            ui::RunModalDialog(preview);
        };
    }

    ui::Button Button1{*this, "Button1"};
    ui::Button Button2{*this, "Button2"};
    ui::Button Button3{*this, "Button3"};
    // Linked by the test, and null leaves Button2 doing nothing.
    ui::Form* nested = nullptr;
    // Filled by OnShow and OnActivate only, and never cleared by the form itself.
    std::vector<std::string> events;
};

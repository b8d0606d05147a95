#include "sharedwindows/OutputForm.h"
#include "sharedwindows/HelpFile.h"
#include "sharedwindows/Info.h"
#include "sharedwindows/Report1.h"

OutputForm::OutputForm(std::string_view name) : ui::Form(name)
{
    N10.OnClick = [this] { N10Click(); };
    N14.OnClick = [this] { N14Click(); };
    N15.OnClick = [this] { N15Click(); };
}

void OutputForm::N10Click() { Close(); }

void OutputForm::N14Click() { help_file::open(); }

void OutputForm::N15Click() { Form_info->ShowModal(); }

bool OutputForm::DesignationIsAFileName(const std::string& designation)
{
    if (designation.find_first_of("/\\") == std::string::npos)
        return true;
    ui::MessageBox(FolderInDesignation, "Ошибка", ui::MessageIcon::Error);
    return false;
}

bool OutputForm::ChooseSaveName(const std::string& designation, const std::string& suffix)
{
    if (!DesignationIsAFileName(designation))
        return false;
    SaveFileName = designation + suffix;
    return true;
}

bool OutputForm::ChooseSaveAsName(const std::string& designation, const std::string& extension)
{
    if (!DesignationIsAFileName(designation))
        return false;
    SaveDialog1.Title = "Сохранить как";
    SaveDialog1.FileName = designation + extension;
    SaveDialog1.Filter = "Homework files (*" + extension + ")|*" + extension + "|All files (*.*)|*.*";
    if (!SaveDialog1.Execute())
        return false;
    SaveFileName = SaveDialog1.FileName;
    return true;
}

void OutputForm::ClearReport()
{
    Form_report1->QRRichText1.Lines.Clear();
    Form_report1->QRLabel1.SetCaption("");
    Form_report1->QRLabel2.SetCaption("");
}

void OutputForm::SaveReportText() const
{
    Form_report1->QRRichText1.Lines.SaveToFile(SaveFileName);
    Form_report1->QRRichText1.Lines.Clear();
}

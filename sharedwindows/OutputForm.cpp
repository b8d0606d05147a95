/*
 * Carries the save, print and help commands that the output windows share. A save passes two
 * checks before anything is written: the designation must be a bare file name, then the resulting
 * path must not be blocked by another account's link or entry. Each refusal shows its own error
 * box and returns false. SaveFileName is set only after both checks pass, and SaveReportText then
 * writes the report's rich text as an RTF document and empties it.
 */
#include "sharedwindows/OutputForm.h"
#include "sharedwindows/HelpFile.h"
#include "sharedwindows/Info.h"
#include "sharedwindows/Report1.h"
#include "ui/RtfWriter.h"
#include "ui/SavePath.h"

namespace {

// C0 controls, DEL, and the C1 controls U+0080 to U+009F, which UTF-8 writes C2 80 to C2 9F.
bool HoldsAControlCharacter(const std::string& utf8)
{
    // A byte of 0x80 or above is never a control on its own, so multibyte letters such as Cyrillic
    // pass; only the two-byte C1 form is caught.
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x20 || byte == 0x7F)
            return true;
        // The bound check keeps a trailing lone 0xC2 from reading past the end; such a byte counts
        // as no control.
        if (byte == 0xC2 && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[i + 1]);
            if (next >= 0x80 && next <= 0x9F)
                return true;
        }
    }
    return false;
}

// Another account's link on the way would take the file where that account chose; its
// entry at the name in a sticky folder would make the save fail half-way, in the
// system's words.
bool NameIsFree(const std::string& fileName)
{
    // Kind::None means nothing stands in the way; any other kind is put into words by
    // ObstacleMessage and stops the save.
    const ui::SaveObstacle obstacle = ui::ObstacleToSave(fileName);
    if (obstacle.kind == ui::SaveObstacle::Kind::None)
        return true;
    ui::MessageBox(OutputForm::ObstacleMessage(fileName, obstacle), "Ошибка", ui::MessageIcon::Error);
    return false;
}

} // namespace

OutputForm::OutputForm(std::string_view name) : ui::Form(name)
{
    N10.OnClick = [this] { N10Click(); };
    N14.OnClick = [this] { N14Click(); };
    N15.OnClick = [this] { N15Click(); };
}

void OutputForm::N10Click() { Close(); }

void OutputForm::N14Click() { help_file::open(); }

void OutputForm::N15Click() { Form_info->ShowModal(); }

// Both print rules reuse NameIsFree, so printing to a file from a preview refuses the same paths a
// save would; the two rules differ only in the file access.
const ui::PrintToFileRules OutputForm::AssignmentPrintRules{NameIsFree, ui::FileAccess::Usual, PrintCannotBeChecked};
const ui::PrintToFileRules OutputForm::AnswerPrintRules{NameIsFree, ui::FileAccess::OwnerOnly, PrintCannotBeChecked};

std::string OutputForm::ObstacleMessage(const std::string& fileName, const ui::SaveObstacle& obstacle)
{
    using Entry = ui::SaveObstacle::Entry;
    if (obstacle.kind == ui::SaveObstacle::Kind::AnothersEntry) {
        const char* what = obstacle.entry == Entry::File     ? "файл"
                           : obstacle.entry == Entry::Folder ? "папка"
                           : obstacle.entry == Entry::Fifo   ? "именованный канал"
                                                             : "элемент";
        return "Под именем \"" + fileName + "\" уже стоит " + what +
               " другого пользователя, а в этой папке заменить его может только владелец. Файл не сохранён.";
    }
    // Every kind other than AnothersEntry is reported as a link: when where equals the file name,
    // the link sits at the name itself; otherwise where names the link met earlier on the path.
    if (obstacle.where == fileName)
        return "Под именем \"" + fileName +
               "\" стоит символическая ссылка другого пользователя: файл попал бы туда, куда она указывает. "
               "Файл не сохранён.";
    return "Путь \"" + fileName + "\" проходит через символическую ссылку другого пользователя \"" + obstacle.where +
           "\": файл попал бы туда, куда она указывает. Файл не сохранён.";
}

bool OutputForm::DesignationIsAFileName(const std::string& designation)
{
    // The separator is tested first, so a designation holding both a slash and a tab gets the
    // folder message.
    const char* refusal = designation.find_first_of("/\\") != std::string::npos ? FolderInDesignation
                          : HoldsAControlCharacter(designation)                  ? ControlInDesignation
                                                                                 : nullptr;
    if (!refusal)
        return true;
    ui::MessageBox(refusal, "Ошибка", ui::MessageIcon::Error);
    return false;
}

bool OutputForm::ChooseSaveName(const std::string& designation, const std::string& suffix)
{
    // The designation is checked first, so a bad one shows only its own box and its path is never
    // probed; on either refusal SaveFileName keeps its old value.
    if (!DesignationIsAFileName(designation) || !NameIsFree(designation + suffix))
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
    // For example, the extension ".abc" gives the filter "Homework files (*.abc)|*.abc|All files
    // (*.*)|*.*".
    SaveDialog1.Filter = "Homework files (*" + extension + ")|*" + extension + "|All files (*.*)|*.*";
    // Cancelling and a blocked name both return false; the chosen name is checked only after the
    // dialog closes, because the user may have picked any folder.
    if (!SaveDialog1.Execute() || !NameIsFree(SaveDialog1.FileName))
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

void OutputForm::SaveReportText(ui::FileAccess access) const
{
    // The text is cleared only after WriteWholeFile returns; if the write raises, the next line is
    // skipped and the report keeps its text.
    ui::WriteWholeFile(SaveFileName, ui::rtf::document(Form_report1->QRRichText1.Lines.lines()), access);
    Form_report1->QRRichText1.Lines.Clear();
}

#pragma once
#include "ui/PreviewPrint.h"
#include "ui/SavePath.h"
#include "ui/Ui.h"
#include "ui/WholeFile.h"
#include <string>
#include <string_view>

// The base of the individual and group assignment and answers windows: their common main
// menu, save dialog and the commands that do the same in all four. Each window binds its
// own output commands ("Сохранить", "Сохранить как", "Предварительный просмотр",
// "Печать") to N2, N3, N5 and N7, because what it puts into the report differs.
class OutputForm : public ui::Form {
public:
    explicit OutputForm(std::string_view name);

    ui::MainMenu MainMenu1{*this, "MainMenu1"};
    ui::MenuItem N1{MainMenu1, "N1", "Файл"};
    ui::MenuItem N2{N1, "N2", "Сохранить"};
    ui::MenuItem N3{N1, "N3", "Сохранить как"};
    ui::MenuItem N4{N1, "N4", "-"};
    ui::MenuItem N5{N1, "N5", "Предварительный просмотр"};
    ui::MenuItem N7{N1, "N7", "Печать"};
    ui::MenuItem N9{N1, "N9", "-"};
    ui::MenuItem N10{N1, "N10", "Выход"};
    ui::MenuItem N13{MainMenu1, "N13", "Помощь"};
    ui::MenuItem N14{N13, "N14", "Помощь"};
    ui::MenuItem N15{N13, "N15", "Информация"};
    ui::SaveDialog SaveDialog1;

    // The file the last save wrote or tried to write.
    std::string SaveFileName;

    void N10Click();
    void N14Click();
    void N15Click();

    // The error box of a designation that would put the file into another folder.
    static constexpr const char* FolderInDesignation =
        "Обозначение варианта задаёт имя файла и не может содержать знаки \"/\" и \"\\\": "
        "файл сохраняется в текущей папке. Файл не сохранён.";
    // The error box of a designation holding a line break, a tab or another control
    // character, which would end up in the file's name.
    static constexpr const char* ControlInDesignation =
        "Обозначение варианта задаёт имя файла и не может содержать управляющие знаки (перевод строки, "
        "табуляцию и подобные). Файл не сохранён.";
    // The error box of a file name that another account's symbolic link (at the name or
    // on the way) or entry (in a sticky folder) keeps from being saved.
    static std::string ObstacleMessage(const std::string& fileName, const ui::SaveObstacle& obstacle);
    // The error box of a preview whose print command or print dialog Qt builds otherwise
    // than the program knows, so that a printed file could not be checked.
    static constexpr const char* PrintCannotBeChecked =
        "Печать из окна предварительного просмотра недоступна: библиотека Qt на этом компьютере собрана иначе, "
        "чем ожидает программа, и файл печати нельзя проверить. Напечатайте текст командой \"Печать\" или "
        "сохраните его командой \"Сохранить как\" меню \"Файл\".";
    // A file printed from a preview is written as the window's saves are: never where
    // another account's link leads; the assignments with the umask's mode, the answers
    // for their owner alone.
    static const ui::PrintToFileRules AssignmentPrintRules;
    static const ui::PrintToFileRules AnswerPrintRules;

protected:
    // The designation names the saved file, which lies in the current folder: one that
    // holds a folder separator or a control character is refused with an error box, and
    // false means nothing is to be written. A backslash counts too, as the files are read
    // on Windows as well.
    static bool DesignationIsAFileName(const std::string& designation);
    // "Сохранить": SaveFileName := the designation plus `suffix`; false, with nothing
    // changed, when the designation or the name is refused.
    bool ChooseSaveName(const std::string& designation, const std::string& suffix);
    // "Сохранить как": proposes the designation plus `extension` with the homework filter
    // of that extension; true, with SaveFileName set, once the user chose a name. The
    // chosen name may lie in any folder; a refused designation opens no dialog.
    bool ChooseSaveAsName(const std::string& designation, const std::string& extension);
    // Writes the report's text to SaveFileName and empties it. A failed write raises,
    // leaves any existing file whole and the report's text in place.
    void SaveReportText(ui::FileAccess access = ui::FileAccess::Usual) const;
    // Empties the report's text and both its labels: the group outputs have no title.
    static void ClearReport();
};

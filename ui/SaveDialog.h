#pragma once
#include <string>

namespace ui {

// The save dialog. It asks nothing before replacing a file and adds no extension:
// FileName is the name as chosen. It is no window of the program, so closing it
// activates no form. It lists folders without opening any file in them.
//   SaveDialog1.Title = "Сохранить как";
//   SaveDialog1.FileName = Edit1.Text() + ".doc";
//   SaveDialog1.Filter = "Homework files (*.doc)|*.doc|All files (*.*)|*.*";
//   if (SaveDialog1.Execute()) Save(SaveDialog1.FileName);
struct SaveDialog {
    std::string Title;
    std::string FileName;
    // Pairs of description and pattern, separated by "|".
    std::string Filter;

    // True when the user chose a name (now in FileName), false when cancelled.
    bool Execute();
};

} // namespace ui

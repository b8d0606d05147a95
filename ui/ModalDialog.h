#pragma once

class QDialog;

namespace ui {

// Runs a Qt dialog (the print preview and the like) as a modal window of the program:
// when it closes, the form under it is activated again, as after a modal form.
// A test answers it through Script::AnswerDialog. Returns the dialog's result.
int RunModalDialog(QDialog& dialog);

} // namespace ui

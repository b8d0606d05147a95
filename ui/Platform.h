#pragma once

namespace ui {

// What the platform sets up once per process: Qt's Russian translations (the save
// dialog and the print preview speak Russian), "MS Sans Serif" mapped to an installed
// font with Cyrillic letters, the user locale's decimal separator, and Qt's own dialogs
// only, never the desktop's.
void InitPlatform();

} // namespace ui

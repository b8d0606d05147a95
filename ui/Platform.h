#pragma once

namespace ui {

// What the platform sets up once per process: Qt's Russian translations (the save
// dialog and the print preview speak Russian), "MS Sans Serif" mapped to an installed
// font with Cyrillic letters, and the user locale's decimal separator.
void InitPlatform();

} // namespace ui

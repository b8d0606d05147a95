#pragma once
#include <string>

namespace ui {

// What the platform sets up once per process: Qt's Russian translations (the save
// dialog and the print preview speak Russian), "MS Sans Serif" mapped to an installed
// font with Cyrillic letters, the user locale's decimal separator, and Qt's own dialogs
// only, never the desktop's.
void InitPlatform();

// For the build's tools and the tests, before any Qt application object exists: they draw
// offscreen and load no desktop theme, whatever the session names. GTK's theme, which
// many desktops name for every program, ends the process where there is no display, and
// where there is one it changes the fonts and the style the windows are measured in.
void UseOffscreenPlatform();

// Empty when Qt has a temporary folder; else the sentence that says TMPDIR names none from
// the folder the process works in. Qt then answers an empty path, and every temporary
// file or folder made from it would lie at the root.
std::string MissingTemporaryFolder();

} // namespace ui

#pragma once
#include <QString>

class QSettings;

// The teacher password is kept only as a salted PBKDF2-HMAC-SHA256 hash in the
// program's per-user settings file; the text itself is never stored, logged or shown.
namespace teacher_password {

// The program's settings file at the standard per-user configuration location.
// Tests point it elsewhere with setSettingsPathForTests.
QString settingsPath();
void setSettingsPathForTests(const QString& path);

bool isConfigured();
void store(const QString& password);
// Exact comparison of the typed text (case, blanks and length count), in constant time.
bool matches(const QString& typed);

// How a teacher sets the password; shown when none is configured.
QString howToSetMessage();

} // namespace teacher_password

#include "TeacherPassword.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>

namespace teacher_password {
namespace {

constexpr int kIterations = 200000;
constexpr int kKeyLength = 32;
constexpr int kSaltLength = 16;

QString& overriddenPath()
{
    static QString path;
    return path;
}

QSettings openSettings() { return QSettings(settingsPath(), QSettings::IniFormat); }

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              kKeyLength);
}

bool equalInConstantTime(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

QString settingsPath()
{
    if (!overriddenPath().isEmpty())
        return overriddenPath();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/linal-course/linal.conf";
}

void setSettingsPathForTests(const QString& path) { overriddenPath() = path; }

bool isConfigured()
{
    QSettings settings = openSettings();
    return settings.contains("teacher/hash") && settings.contains("teacher/salt");
}

void store(const QString& password)
{
    QByteArray salt(kSaltLength, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), kSaltLength / 4);
    QSettings settings = openSettings();
    settings.setValue("teacher/salt", salt.toBase64());
    settings.setValue("teacher/iterations", kIterations);
    settings.setValue("teacher/hash", derive(password, salt, kIterations).toBase64());
    settings.sync();
}

bool matches(const QString& typed)
{
    QSettings settings = openSettings();
    const QByteArray salt = QByteArray::fromBase64(settings.value("teacher/salt").toByteArray());
    const QByteArray expected = QByteArray::fromBase64(settings.value("teacher/hash").toByteArray());
    const int iterations = settings.value("teacher/iterations", kIterations).toInt();
    if (salt.isEmpty() || expected.isEmpty() || iterations <= 0)
        return false;
    return equalInConstantTime(derive(typed, salt, iterations), expected);
}

QString howToSetMessage()
{
    return QStringLiteral("Пароль преподавателя не задан. Задайте его командой linal-password.");
}

} // namespace teacher_password

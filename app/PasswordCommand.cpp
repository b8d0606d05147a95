/*
 * Runs the command-line password setter: it checks the arguments and the scope, asks twice for the
 * new password, validates it and stores it through teacher_password. Messages go to out and err.
 * With no argument it sets the account's own password; with --system it sets the shared one, which
 * needs root. The exit code is 2 for wrong usage, 1 for any refusal or failure and 0 for success.
 */
#include "app/PasswordCommand.h"
#include "app/TeacherPassword.h"

#include <QByteArrayView>
#include <QString>

namespace {

// A line typed on a terminal of another system may end in a carriage return.
std::string withoutCarriageReturn(std::string line)
{
    // Only one trailing carriage return is removed; any other whitespace stays part of the
    // password.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace

int PasswordCommand::run() const
{
    using teacher_password::Scope;
    // Accepted forms are no argument or exactly --system; anything else, such as two arguments or
    // a different flag, gives exit code 2.
    if (arguments.size() > 1 || (arguments.size() == 1 && arguments[0] != "--system")) {
        err << "Использование: linal-password [--system]\n";
        return 2;
    }
    const Scope scope = arguments.empty() ? Scope::User : Scope::System;
    if (scope == Scope::System && !runAsRoot) {
        err << "Общий пароль для всех пользователей задаёт администратор: запустите linal-password --system "
               "от имени root.\n";
        return 1;
    }
    // An empty user path from files() is taken to mean HOME is not set.
    if (scope == Scope::User && teacher_password::files().user.isEmpty()) {
        err << "Не задана переменная HOME: некуда сохранить пароль; пароль не изменён.\n";
        return 1;
    }
    // Root writing under someone's HOME or XDG_CONFIG_HOME would write and change modes
    // wherever that account's links point.
    if (scope == Scope::User && runAsRoot) {
        err << "Пароль не сохранён: от имени root задаётся только общий пароль (linal-password --system); "
               "свой пароль учётная запись задаёт сама.\n";
        return 1;
    }
    // The store is checked before any prompt, so the user is never asked for a password that could
    // not be saved.
    if (const QString obstacle = teacher_password::obstacleToStore(scope); !obstacle.isEmpty()) {
        err << "Пароль не сохранён: " << obstacle.toStdString() << '\n';
        return 1;
    }

    const std::optional<std::string> first = ask("Новый пароль преподавателя: ");
    // The second prompt is skipped when the first read fails, and both entries then count as not
    // read.
    const std::optional<std::string> second = first ? ask("Повторите пароль: ") : std::nullopt;
    if (!first || !second) {
        err << "Пароль не прочитан; пароль не изменён.\n";
        return 1;
    }
    // Both entries are compared after stripping, so a first line ending in a carriage return still
    // matches a plain second one.
    const std::string password = withoutCarriageReturn(*first);
    if (password != withoutCarriageReturn(*second)) {
        err << "Пароли не совпадают; пароль не изменён.\n";
        return 1;
    }
    // This check comes after the comparison, so two empty entries are reported as empty, not as
    // mismatched.
    if (password.empty()) {
        err << "Пустой пароль не принимается; пароль не изменён.\n";
        return 1;
    }
    // Letters of another encoding would each become the same replacement character, so
    // different words would store one password.
    if (!QByteArrayView(password).isValidUtf8()) {
        err << "Пароль не сохранён: он не в кодировке UTF-8 (так бывает, когда терминал настроен на другую, "
               "например KOI8-R или CP1251); переключите терминал на UTF-8 и задайте пароль снова.\n";
        return 1;
    }
    const QString text = QString::fromStdString(password);
    if (const QString unmatchable = teacher_password::unmatchableReason(text); !unmatchable.isEmpty()) {
        err << "Пароль не сохранён: " << unmatchable.toStdString() << ".\n";
        return 1;
    }

    QString written;
    // store writes the path it used into written, and the success message prints that path.
    const QString failure = teacher_password::store(scope, text, &written);
    if (!failure.isEmpty()) {
        err << "Пароль не сохранён: " << failure.toStdString() << '\n';
        return 1;
    }
    out << "Пароль сохранён в " << written.toStdString() << '\n';
    const QString path = scope == Scope::System ? teacher_password::files().system : teacher_password::files().user;
    // For the user scope, a file in force other than the user's own means the shared file still
    // decides. In that case the message tells the user that the shared password set by the
    // administrator is the one in effect.
    if (scope == Scope::System)
        out << "Пока этот файл есть, программа принимает только этот пароль.\n";
    else if (teacher_password::fileInForce() != path)
        out << "Но действует общий пароль из " << teacher_password::fileInForce().toStdString()
            << ", заданный администратором.\n";
    return 0;
}

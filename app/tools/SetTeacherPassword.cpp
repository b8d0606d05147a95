// Sets or changes the teacher password: asks for it twice without echo and stores
// only its Argon2id hash, in this account's settings file or, with --system run as
// root, in the program's system-wide one.
#include "app/PasswordCommand.h"
#include "app/tools/PasswordInput.h"
#include "app/XdgFolders.h"

#include <QCoreApplication>
#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    IgnoreRelativeXdgFolders();
    QCoreApplication app(argc, argv);
    const PasswordCommand command{{argv + 1, argv + argc}, readPassword, geteuid() == 0, std::cout, std::cerr};
    return command.run();
}

#pragma once
// A real small file system that runs full: a tmpfs of a few pages mounted on a folder of
// its own, in a mount namespace of this test process only, so nothing is left mounted
// for the machine whatever happens to the test. Mounting needs CAP_SYS_ADMIN (root);
// without it the tmpfs is not there and WhyNot() says why.
#include "tests/support/PrivateMounts.h"
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <string>
#include <sys/mount.h>

class SmallTmpfs {
public:
    explicit SmallTmpfs(int kilobytes = 64)
    {
        if (!folder_.isValid()) {
            whyNot_ = "no temporary folder to mount on";
            return;
        }
        if (const std::string& refused = PrivateMounts(); !refused.empty()) {
            whyNot_ = "no mount namespace of its own (" + refused + "): mounting a tmpfs needs root";
            return;
        }
        const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0755";
        if (mount("tmpfs", Path().toLocal8Bit().constData(), "tmpfs", 0, options.c_str()) != 0) {
            whyNot_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~SmallTmpfs()
    {
        if (mounted_)
            umount2(Path().toLocal8Bit().constData(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& WhyNot() const { return whyNot_; }
    QString Path() const { return folder_.path(); }
    QString FilePath(const QString& name) const { return folder_.filePath(name); }

    // Takes every free block with a filler file, so the next byte written fails; then
    // gives `leaving` bytes back (whole pages), so a file bigger than that is cut short.
    void FillUp(qint64 leaving = 0) const
    {
        QFile filler(FilePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, '\0');
        while (filler.write(block) > 0) {
        }
        const QByteArray byte(1, '\0');
        while (filler.write(byte) > 0) {
        }
        if (leaving > 0)
            filler.resize(filler.size() - leaving);
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
    std::string whyNot_;
};

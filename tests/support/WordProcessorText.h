#pragma once
// What a word processor reads in a saved file: LibreOffice converts it to UTF-8 text in a
// profile of its own. soffice starts soffice.bin and waits for it, so a soffice that has to
// be stopped is stopped with everything it started. soffice.bin listens on a socket in
// /tmp, whatever TMPDIR says, and leaves it there when a signal ends it; a watcher that
// outlives the signals of a stopped test run ends soffice.bin and removes it.
#include "tests/support/ProcessTable.h"
#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <csignal>
#include <memory>
#include <optional>
#include <string>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

struct WordProcessorReading {
    std::vector<std::string> lines;
    std::string problem; // empty when the file was read
};

namespace word_processor_detail {

// The watcher (word_processor_watcher.cpp) that starts soffice and removes its socket however
// the conversion ends; the build names it.
#ifndef WORD_PROCESSOR_WATCHER
#error "The test program that converts in a word processor must name WORD_PROCESSOR_WATCHER."
#endif
inline QString Watcher()
{
    return QStringLiteral(WORD_PROCESSOR_WATCHER);
}

} // namespace word_processor_detail

// A file URL with every byte but letters, digits, "-._~" and "/" percent-encoded: LibreOffice
// reads the profile and the output folder as URLs, decodes a '%' in a plain path as if it
// were one, and expands a "$NAME" in an -env: value as its own variable (a backslash
// escapes) before it decodes the URL.
inline QString WordProcessorUrl(const QString& path)
{
    return QStringLiteral("file://") + QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath(), "/"));
}

// Where soffice.bin with the profile `profile` may listen: OSL_PIPE_<uid>_SingleOfficeIPC_<hash>
// in /tmp, or in /var/tmp where /tmp cannot be written. The hash is the MD5 of the profile's
// URL as LibreOffice spells it (what a path segment may hold kept, the rest percent-encoded
// in capitals), taken over its UTF-16 code units, each byte in hex without a leading zero;
// for the path as given and with its links resolved, as either may be the one it takes.
inline QStringList WordProcessorSockets(const QString& profile)
{
    const QFileInfo info(profile);
    const QString canonicalFolder = QFileInfo(info.absolutePath()).canonicalFilePath();
    QStringList paths{info.absoluteFilePath()};
    if (!canonicalFolder.isEmpty())
        paths << canonicalFolder + '/' + info.fileName();
    QStringList sockets;
    for (const QString& path : paths) {
        const QString url = QStringLiteral("file://") + QString::fromLatin1(QUrl::toPercentEncoding(path, "/!$&'()*+,;=:@"));
        const QByteArray units(reinterpret_cast<const char*>(url.utf16()), url.size() * 2);
        QString hash;
        for (const char byte : QCryptographicHash::hash(units, QCryptographicHash::Md5))
            hash += QString::number(static_cast<unsigned char>(byte), 16);
        for (const char* folder : {"/tmp", "/var/tmp"}) {
            const QString socket =
                QStringLiteral("%1/OSL_PIPE_%2_SingleOfficeIPC_%3").arg(QLatin1String(folder)).arg(::getuid()).arg(hash);
            if (!sockets.contains(socket))
                sockets << socket;
        }
    }
    return sockets;
}

// A conversion of `file` in `workFolder` (its profile, its output, its temporary files)
// under way: the watcher, which started soffice, and the sockets it removes.
struct WordProcessorRun {
    std::unique_ptr<QProcess> watcher;
    QStringList sockets;
    std::string problem; // empty when it started
};

// `program` is soffice, or a stand-in for it.
inline WordProcessorRun StartWordProcessor(const QString& file, const QString& workFolder,
                                           const QString& program = QStringLiteral("soffice"))
{
    WordProcessorRun run{std::make_unique<QProcess>(), WordProcessorSockets(QDir(workFolder).filePath("profile")), {}};
    const QDir work(workFolder);
    QProcess& watcher = *run.watcher;
    watcher.setWorkingDirectory(workFolder);
    // In the C locale, as a container's root or a login without a locale has it,
    // LibreOffice cannot take a path with letters outside ASCII and waits for good: what is
    // tested is the saved file, not the tester's locale.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Its temporary folder, which a soffice.bin ended by a signal leaves behind, goes with
    // the work folder.
    work.mkpath(QStringLiteral("tmp"));
    environment.insert(QStringLiteral("TMPDIR"), work.filePath(QStringLiteral("tmp")));
    watcher.setProcessEnvironment(environment);
    // The cache of the extensions shared by all accounts is the work folder's too: as root,
    // LibreOffice writes into the system's.
    const auto url = [&](const char* name) { return WordProcessorUrl(work.filePath(name)); };
    watcher.start(word_processor_detail::Watcher(),
                  run.sockets + QStringList{"--", program, "-env:UserInstallation=" + url("profile"),
                                          "-env:UNO_SHARED_PACKAGES_CACHE=" + url("shared"), "--headless",
                                          "--convert-to", "txt:Text (encoded):UTF8", "--outdir", url("out"), file});
    if (!watcher.waitForStarted())
        run.problem = "soffice did not start: " + watcher.errorString().toStdString();
    return run;
}

// Stops a conversion that does not end, with everything it started.
inline void StopWordProcessor(QProcess& watcher)
{
    // Held by pidfds (glibc 2.36 declares no C++ wrappers for them), so that a number the
    // system hands on meanwhile is never hit. What soffice started is asked first, and
    // soffice only once that has ended: soffice answers a TERM by killing soffice.bin
    // outright, which then leaves its temporary folder behind. soffice is the watcher's
    // child that leads its group; what soffice started may be the watcher's child too, as the
    // watcher adopts it once soffice has ended.
    const auto open = [](pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); };
    const auto watcherPid = static_cast<pid_t>(watcher.processId());
    int soffice = -1;
    std::vector<int> started;
    for (const pid_t pid : Descendants(watcherPid)) {
        const std::optional<ProcessEntry> entry = ReadProcessEntry(pid);
        const int handle = entry ? open(pid) : -1;
        if (handle < 0)
            continue;
        if (soffice < 0 && entry->parent == watcherPid && entry->group == pid)
            soffice = handle;
        else
            started.push_back(handle);
    }
    for (const int handle : started)
        ::syscall(SYS_pidfd_send_signal, handle, SIGTERM, nullptr, 0);
    // soffice ends by itself once soffice.bin has, and the watcher with it.
    if (!watcher.waitForFinished(10000) && soffice >= 0) {
        ::syscall(SYS_pidfd_send_signal, soffice, SIGTERM, nullptr, 0);
        watcher.waitForFinished(10000);
    }
    if (soffice >= 0)
        started.push_back(soffice);
    for (const int handle : started) {
        ::syscall(SYS_pidfd_send_signal, handle, SIGKILL, nullptr, 0);
        ::close(handle);
    }
    // Asked, the watcher ends its group and removes the sockets, which a killed soffice.bin
    // leaves; it would wait for as long as anything else held one.
    if (watcher.state() != QProcess::NotRunning) {
        watcher.terminate();
        watcher.waitForFinished(10000);
    }
    watcher.kill();
    watcher.waitForFinished();
}

// Converts `file` in `workFolder`, waiting at most `patience` milliseconds. soffice exits 0
// even when it fails, so only the output file tells.
inline WordProcessorReading ReadInWordProcessor(const QString& file, const QString& workFolder, int patience = 180000,
                                                const QString& program = QStringLiteral("soffice"))
{
    WordProcessorReading reading;
    WordProcessorRun run = StartWordProcessor(file, workFolder, program);
    if (!run.problem.empty()) {
        reading.problem = run.problem;
        return reading;
    }
    if (!run.watcher->waitForFinished(patience)) {
        StopWordProcessor(*run.watcher);
        reading.problem = "LibreOffice did not end in time";
        return reading;
    }
    // What the watcher says when it cannot start the command.
    if (run.watcher->exitCode() == 126 || run.watcher->exitCode() == 127) {
        reading.problem = "soffice did not start: " + run.watcher->readAllStandardError().trimmed().toStdString();
        return reading;
    }
    QFile out(QDir(workFolder).filePath("out/" + QFileInfo(file).completeBaseName() + ".txt"));
    if (!out.open(QIODevice::ReadOnly)) {
        reading.problem = "LibreOffice did not read the file";
        return reading;
    }
    QString text = QString::fromUtf8(out.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (text.endsWith('\n'))
        text.chop(1);
    for (const QString& line : text.split('\n'))
        reading.lines.push_back(line.toStdString());
    return reading;
}

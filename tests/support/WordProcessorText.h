#pragma once
// What a word processor reads in a saved file: LibreOffice converts it to UTF-8 text in a
// profile of its own. soffice starts soffice.bin and waits for it, so a soffice that has to
// be stopped is stopped with everything it started.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QUrl>
#include <csignal>
#include <filesystem>
#include <fstream>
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

// The processes `root` started, and what they started, as /proc shows them now.
inline std::vector<pid_t> Descendants(pid_t root)
{
    if (root <= 1)
        return {};
    std::vector<std::pair<pid_t, pid_t>> parents; // pid, parent
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // The command's name, in parentheses, may hold blanks and parentheses itself.
        const std::size_t end = line.rfind(')');
        if (end == std::string::npos || end + 4 >= line.size())
            continue;
        parents.emplace_back(std::stoi(name), std::atoi(line.c_str() + end + 4));
    }
    std::vector<pid_t> found{root};
    for (std::size_t i = 0; i < found.size(); ++i)
        for (const auto& [pid, parent] : parents)
            if (parent == found[i])
                found.push_back(pid);
    found.erase(found.begin());
    return found;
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

// Converts `file` in `workFolder` (its profile, its output), waiting at most `patience`
// milliseconds. soffice exits 0 even when it fails, so only the output file tells.
inline WordProcessorReading ReadInWordProcessor(const QString& file, const QString& workFolder, int patience = 180000)
{
    WordProcessorReading reading;
    const QDir work(workFolder);
    QProcess soffice;
    soffice.setWorkingDirectory(workFolder);
    // In the C locale, as a container's root or a login without a locale has it,
    // LibreOffice cannot take a path with letters outside ASCII and waits for good: what is
    // tested is the saved file, not the tester's locale.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    soffice.setProcessEnvironment(environment);
    // The cache of the extensions shared by all accounts is the work folder's too: as root,
    // LibreOffice writes into the system's.
    const auto url = [&](const char* name) { return WordProcessorUrl(work.filePath(name)); };
    soffice.start("soffice", {"-env:UserInstallation=" + url("profile"), "-env:UNO_SHARED_PACKAGES_CACHE=" + url("shared"),
                              "--headless", "--convert-to", "txt:Text (encoded):UTF8", "--outdir", url("out"), file});
    if (!soffice.waitForStarted()) {
        reading.problem = "soffice did not start: " + soffice.errorString().toStdString();
        return reading;
    }
    const auto root = static_cast<pid_t>(soffice.processId());
    if (!soffice.waitForFinished(patience)) {
        // Held by pidfds (glibc 2.36 declares no C++ wrappers for them), so that a number
        // the system hands on meanwhile is never hit. What soffice started is asked first,
        // and soffice only once that has ended: soffice answers a TERM by killing
        // soffice.bin outright, which then leaves its socket in /tmp and its temporary
        // folder behind.
        std::vector<int> started;
        for (const pid_t pid : word_processor_detail::Descendants(root))
            if (const int handle = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); handle >= 0)
                started.push_back(handle);
        for (const int handle : started)
            ::syscall(SYS_pidfd_send_signal, handle, SIGTERM, nullptr, 0);
        // soffice ends by itself once soffice.bin has.
        if (!soffice.waitForFinished(10000)) {
            soffice.terminate();
            soffice.waitForFinished(10000);
        }
        for (const int handle : started) {
            ::syscall(SYS_pidfd_send_signal, handle, SIGKILL, nullptr, 0);
            ::close(handle);
        }
        soffice.kill();
        soffice.waitForFinished();
        reading.problem = "LibreOffice did not end in time";
        return reading;
    }
    QFile out(work.filePath("out/" + QFileInfo(file).completeBaseName() + ".txt"));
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

#pragma once
// The built program started as a user starts it, in a folder of the test's, on the
// offscreen platform, and ended after two seconds.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <map>
#include <optional>
#include <string>

struct BriefProgramRun {
    bool ranOn = false;  // still running after two seconds: it started and stayed up
    std::string ending;  // how it ended, when it did not run on
};

// Empty when the program is not built. `variables` go on top of this environment.
inline std::optional<BriefProgramRun> RunProgramBriefly(const QString& folder, const QStringList& arguments,
                                                        const std::map<QString, QString>& variables = {})
{
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath("../app/linal");
    if (!QFileInfo::exists(program))
        return std::nullopt;
    QProcess process;
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    BriefProgramRun run;
    if (!process.waitForStarted())
        return run;
    run.ranOn = !process.waitForFinished(2000);
    if (run.ranOn) {
        process.kill();
        process.waitForFinished();
    } else {
        run.ending = "ended with " + std::to_string(process.exitCode()) + ": " +
                     process.readAllStandardError().toStdString();
    }
    return run;
}

#include "tests/support/WordProcessorText.h"
#include "ui/RichLines.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

using ui::Alignment;

TEST(RtfRoundTripTest, WordProcessorReadsEverySavedLineExactly)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("soffice").isEmpty()) << "LibreOffice is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    ui::RichLines lines;
    lines.setAlignment(Alignment::Center);
    lines.Add("");
    lines.Add(" Задание 1");
    lines.Add("");
    lines.Add(" Доказать det(AB)=det(BA)=detA*detB");
    lines.setAlignment(Alignment::Left);
    lines.Add("Вариант  03-205 №7  2002г.");
    lines.Add("ЁёЇїІіЄєЎўҐґ «кавычки» — тире… €");
    lines.Add("скобки {x} \\ обратная черта; ∑ ≤ ∞ 中 не из кодовой страницы");
    lines.Add("   (  12  -3   5 )   x=-7/3   y=+1");
    lines.Add(std::string(40, 'x') + " " + std::string(200, 'y'));
    lines.Add("");
    lines.Add("конец");

    // The program writes designation-named files: Cyrillic, blanks, two dots in a row.
    const std::string designation = dir.path().toStdString() + "/03-205 №7  2002г.";
    lines.SaveToFile(designation + ".lhw");
    lines.SaveToFile(designation + "otv.doc");
    std::vector<std::string> expected;
    for (const ui::TextLine& line : lines.lines())
        expected.push_back(line.text);

    // Hand soffice plain names: the point is the content, not its command line. Its
    // profile and output go in a folder whose path holds what a URL, a shell or
    // LibreOffice's own variables would read otherwise; the tester's session may have no
    // locale at all (a container's root) or the C one.
    const struct {
        const char* saved;
        const char* folder;
        std::vector<std::pair<const char*, const char*>> locale; // nullptr: unset
    } cases[] = {
        {"otv.doc", "x y/c++ %41 папка", {{"LANG", nullptr}, {"LC_ALL", nullptr}, {"LC_CTYPE", nullptr}}},
        {".lhw", "$HOME ${HOME} \\$LANG папка", {{"LANG", "C"}, {"LC_ALL", "POSIX"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString work = dir.filePath(c.folder);
        ASSERT_TRUE(QDir().mkpath(work));
        const QString saved = work + "/saved." + QFileInfo(QString::fromUtf8(c.saved)).suffix();
        ASSERT_TRUE(QFile::copy(QString::fromStdString(designation + c.saved), saved));
        std::vector<std::pair<QByteArray, std::optional<QByteArray>>> before;
        for (const auto& [name, value] : c.locale) {
            before.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
            value ? qputenv(name, value) : qunsetenv(name);
        }
        const auto giveLocaleBack = qScopeGuard([&] {
            for (const auto& [name, value] : before)
                value ? qputenv(name.constData(), *value) : qunsetenv(name.constData());
        });
        const WordProcessorReading reading = ReadInWordProcessor(saved, work);
        EXPECT_EQ(reading.problem, "");
        EXPECT_EQ(reading.lines, expected);
        EXPECT_TRUE(QFileInfo(work + "/profile").isDir()) << "LibreOffice's profile went elsewhere";
        EXPECT_TRUE(QFileInfo(work + "/shared").isDir()) << "LibreOffice's shared extensions went elsewhere";
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"$HOME ${HOME} \\$LANG папка", "03-205 №7  2002г..lhw", "03-205 №7  2002г.otv.doc", "x y"}))
        << "something landed beside the saved files";
}

// A LibreOffice that does not end is stopped with what it started: soffice starts
// soffice.bin, which otherwise runs on after the test program. As soffice does, the stand-in
// answers a TERM by killing what it started outright; what it started needs a moment to
// clean up, as soffice.bin removes its socket and temporary folder.
TEST(RtfRoundTripTest, AWordProcessorThatHangsGoesWithAllItStarted)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile standIn(dir.filePath("soffice"));
    ASSERT_TRUE(standIn.open(QIODevice::WriteOnly));
    standIn.write("#!/bin/sh\n"
                  "sh -c 'trap \"sleep 0.5; touch cleaned-up; exit\" TERM; while :; do sleep 0.1; done' &\n"
                  "echo $! > started\n"
                  "trap 'kill -KILL $!; exit 1' TERM\n"
                  "wait\n");
    standIn.close();
    ASSERT_TRUE(standIn.setPermissions(standIn.permissions() | QFileDevice::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    const auto givePathBack = qScopeGuard([&] { qputenv("PATH", path); });
    qputenv("PATH", QFile::encodeName(dir.path()) + ':' + path);

    EXPECT_EQ(ReadInWordProcessor(dir.filePath("saved.lhw"), dir.path(), 1000).problem, "LibreOffice did not end in time");
    QFile started(dir.filePath("started"));
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    const QByteArray pid = started.readAll().trimmed();
    bool running = true;
    for (int waited = 0; waited < 100 && running; ++waited) {
        QFile state(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
        running = state.open(QIODevice::ReadOnly) && !state.readAll().contains(") Z ");
        if (running)
            QThread::msleep(100);
    }
    EXPECT_FALSE(running) << "what soffice started, pid " << pid.toStdString() << ", runs on";
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("cleaned-up"))) << "soffice killed what it started before it cleaned up";
}

#include "ui/RichLines.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ui::Alignment;

namespace {

// Converts RTF files to UTF-8 text with LibreOffice. soffice exits 0 even when it
// fails, so only the output file tells: a missing one yields no lines.
std::vector<std::string> convertedLines(const QTemporaryDir& dir, const QString& input)
{
    QProcess soffice;
    soffice.setWorkingDirectory(dir.path());
    soffice.start("soffice", {"-env:UserInstallation=file://" + dir.path() + "/profile", "--headless",
                              "--convert-to", "txt:Text (encoded):UTF8", "--outdir", dir.path() + "/out", input});
    soffice.waitForFinished(180000);

    QFile out(dir.path() + "/out/" + QFileInfo(input).completeBaseName() + ".txt");
    if (!out.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(out.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (text.endsWith('\n'))
        text.chop(1);
    std::vector<std::string> lines;
    for (const QString& line : text.split('\n'))
        lines.push_back(line.toStdString());
    return lines;
}

} // namespace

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
    // Hand soffice plain names: the point is the content, not its command line.
    ASSERT_TRUE(QFile::copy(QString::fromStdString(designation + ".lhw"), dir.path() + "/saved.lhw"));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(designation + "otv.doc"), dir.path() + "/saved2.doc"));

    std::vector<std::string> expected;
    for (const ui::TextLine& line : lines.lines())
        expected.push_back(line.text);
    EXPECT_EQ(convertedLines(dir, dir.path() + "/saved.lhw"), expected);
    EXPECT_EQ(convertedLines(dir, dir.path() + "/saved2.doc"), expected);
}

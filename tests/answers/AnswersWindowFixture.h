#pragma once
// The answers windows are tested inside the whole program: every form created in
// start-up order, the settings window holding the student data as "Составить вариант"
// leaves it, and a Script so that nothing waits for a user.
#include "AnswerTexts.h"
#include "Convert.h"
#include "HelpFile.h"
#include "Nastroika.h"
#include "ProgramForms.h"
#include "Report1.h"
#include "Script.h"
#include "RtfWriter.h"
#include "UserInput.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

inline constexpr std::int32_t kStudent7 = -1454515973; // 2002, faculty 3, course 2, group 5, list number 7

class AnswersWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        savedDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        savedSeparator = ui::DecimalSeparator();
        ui::SetDecimalSeparator('.');
        CreateProgramForms(app);
        Form_nastroika->StudyYear = 2002;
        Form_nastroika->Faculty = 3;
        Form_nastroika->Course = 2;
        Form_nastroika->GroupNumber = 5;
    }
    void TearDown() override
    {
        ui::SetDecimalSeparator(savedSeparator);
        QDir::setCurrent(savedDir);
    }

    // The topic and exactly these tasks ticked, as the settings window shows them.
    static void Choose(int topic, std::initializer_list<int> tasks)
    {
        Form_nastroika->RadioGroup1.SetItemIndex(topic);
        ui::CheckBox* boxes[] = {&Form_nastroika->CheckBox1, &Form_nastroika->CheckBox2, &Form_nastroika->CheckBox3,
            &Form_nastroika->CheckBox4, &Form_nastroika->CheckBox5, &Form_nastroika->CheckBox6,
            &Form_nastroika->CheckBox7, &Form_nastroika->CheckBox8, &Form_nastroika->CheckBox9};
        for (ui::CheckBox* box : boxes)
            box->SetChecked(false);
        for (int task : tasks)
            boxes[task - 1]->SetChecked(true);
    }

    // What the window under test must show for one student.
    static std::vector<std::string> Expected(int topic, std::int32_t seed, std::int32_t faculty,
        answers::QuotientForm form)
    {
        answers::AnswerData data;
        ui::TextLines lines;
        answers::WriteAnswerBlock(topic, seed, faculty, Form_nastroika->TaskSelection(), form, data, lines);
        return Texts(lines);
    }

    static std::vector<std::string> Texts(const ui::TextLines& lines)
    {
        std::vector<std::string> texts;
        for (const ui::TextLine& line : lines)
            texts.push_back(line.text);
        return texts;
    }
    static std::vector<std::string> Texts(const ui::RichLines& lines) { return Texts(lines.lines()); }

    static std::vector<std::string> ReportText() { return Texts(Form_report1->QRRichText1.Lines); }

    std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
    static bool Exists(const std::string& path) { return QFile::exists(QString::fromStdString(path)); }
    static QByteArray Contents(const std::string& path)
    {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString savedDir;
    char savedSeparator = '.';
    ui::Application app{ProgramTitle};
    ui::Script script;
};

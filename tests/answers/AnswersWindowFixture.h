#pragma once
// The answers windows are tested inside the whole program: every form created in
// start-up order, both answers windows holding the request "Составить вариант" hands
// them, and a Script so that nothing waits for a user.
#include "answers/AnswerTexts.h"
#include "ui/Convert.h"
#include "sharedwindows/HelpFile.h"
#include "answers/Otv_group.h"
#include "answers/Otv_ind.h"
#include "app/ProgramForms.h"
#include "sharedwindows/Report1.h"
#include "ui/Script.h"
#include "ui/RtfWriter.h"
#include "ui/UserInput.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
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
        Form_otv_ind->Request.student = Form_otv_group->Request.student = {2002, 3, 2, 5};
    }
    void TearDown() override
    {
        ui::SetDecimalSeparator(savedSeparator);
        QDir::setCurrent(savedDir);
    }

    // The topic and exactly these tasks ticked, as the settings window hands them over.
    static void Choose(int topic, std::initializer_list<int> tasks)
    {
        std::array<bool, 9> ticked{};
        for (int task : tasks)
            ticked[static_cast<std::size_t>(task - 1)] = true;
        for (VariantRequest* request : {&Form_otv_ind->Request, &Form_otv_group->Request}) {
            request->topic = topic;
            request->tasks = ticked;
        }
    }

    // What the window under test must show for one student.
    static std::vector<std::string> Expected(int topic, std::int32_t seed, std::int32_t faculty,
        answers::QuotientForm form)
    {
        answers::AnswerData data;
        ui::TextLines lines;
        answers::WriteAnswerBlock(topic, seed, faculty, Form_otv_ind->Request.tasks, form, data, lines);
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

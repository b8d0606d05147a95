// Saves pictures of the program's windows as PNG files into the given folder, to check
// how they look on a real display or Xvfb: the start and settings windows, the settings
// window's example of every task, and for every Topic every window a variant opens, tab
// by tab, for the sample student and for the students whose tasks run widest.
#include "group/Group_zad.h"
#include "statements/Ind_zad.h"
#include "app/Nastroika.h"
#include "practice/Obuch_analit.h"
#include "practice/Obuch_linal.h"
#include "practice/Obuch_vect.h"
#include "answers/Otv_group.h"
#include "answers/Otv_ind.h"
#include "app/Parol.h"
#include "app/ProgramForms.h"
#include "ui/Script.h"
#include "practice/Test_analit.h"
#include "practice/Test_linal.h"
#include "practice/Test_vect.h"
#include "ui/UserInput.h"
#include "engine/VariantDesignation.h"
#include "app/Zastavka.h"

#include <QApplication>
#include <QDir>
#include <QMetaObject>
#include <QPainter>
#include <QPixmap>
#include <string>
#include <vector>

namespace {

struct Student {
    const char* name;
    StudentData data;
    std::int32_t listNumber;
    std::vector<int> topics;
};

// The sample student, and those whose lines the layout test found widest in a box.
const std::vector<Student> kStudents{
    {"sample", {2002, 3, 2, 5}, 7, {0, 1, 2}},
    {"faculty10", {2002, 10, 2, 5}, 7, {0}},
    {"lin-widest-equations", {2002, 1, 4, 12}, 7, {0}},
    {"lin-widest-rows", {2002, 1, 2, 5}, 10, {0}},
    {"vekt-widest", {2005, 3, 4, 2}, 8, {1}},
    {"analit-widest", {2004, 3, 2, 9}, 6, {2}},
    {"answers-widest", {2010, 3, 3, 12}, 1, {1}},
};

// Pictures side by side, two to a row, so that one sheet shows a window's every tab.
QPixmap Sheet(const std::vector<QPixmap>& pictures)
{
    int cellWidth = 0;
    int cellHeight = 0;
    for (const QPixmap& picture : pictures) {
        cellWidth = std::max(cellWidth, picture.width());
        cellHeight = std::max(cellHeight, picture.height());
    }
    const int columns = pictures.size() > 1 ? 2 : 1;
    const int rows = static_cast<int>((pictures.size() + 1) / 2);
    QPixmap sheet(columns * cellWidth, rows * cellHeight);
    sheet.fill(Qt::darkGray);
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        painter.drawPixmap(static_cast<int>(i % 2) * cellWidth, static_cast<int>(i / 2) * cellHeight, pictures[i]);
    return sheet;
}

class Photographer {
public:
    explicit Photographer(QDir folder) : folder_(std::move(folder)) {}

    bool Save(const QPixmap& picture, const std::string& name)
    {
        const bool saved = picture.save(folder_.filePath(QString::fromStdString(name + ".png")));
        ok_ = ok_ && saved;
        return saved;
    }

    // Every visible tab as the user sees it after clicking it, on sheets of four.
    void Tabs(ui::Form& form, ui::PageControl& pages, const std::string& name)
    {
        std::vector<QPixmap> pictures;
        int sheet = 0;
        for (ui::TabSheet* page : pages.Pages()) {
            if (!page->TabVisible())
                continue;
            if (pages.ActivePage() != page)
                ui::UserClickTab(pages, *page);
            QApplication::processEvents();
            pictures.push_back(form.Window()->grab());
            if (pictures.size() == 4) {
                Save(Sheet(pictures), name + "-" + std::to_string(++sheet));
                pictures.clear();
            }
        }
        if (!pictures.empty())
            Save(Sheet(pictures), name + "-" + std::to_string(++sheet));
    }

    void Window(ui::Form& form, const std::string& name)
    {
        QApplication::processEvents();
        Save(form.Window()->grab(), name);
    }

    bool Ok() const { return ok_; }

private:
    QDir folder_;
    bool ok_ = true;
};

const char* const kTopicNames[] = {"lin", "vekt", "analit"};

void FillSettings(const Student& student, int topic, int mode)
{
    TForm_nastroika& s = *Form_nastroika;
    s.RadioGroup1.SetItemIndex(topic);
    s.RadioGroup2.SetItemIndex(mode);
    s.Edit1.SetText(std::to_string(student.data.studyYear));
    s.Edit2.SetText(std::to_string(student.data.faculty));
    s.Edit3.SetText(std::to_string(student.data.course));
    s.Edit4.SetText(std::to_string(student.data.groupNumber));
    // In the group Modes the count is in the list number's field, the first number below.
    const bool group = mode == 1 || mode == 4;
    s.Edit5.SetText(group ? "3" : std::to_string(student.listNumber));
    s.Edit6.SetText(std::to_string(student.listNumber));
}

// The windows that "Составить вариант" opens straight away, Mode by Mode.
void IssuedWindows(Photographer& camera, ui::Script& script, const Student& student, int topic)
{
    const std::string stem = std::string(student.name) + "-" + kTopicNames[topic];
    struct Target {
        int mode;
        ui::Form* form;
        ui::PageControl* pages;
        const char* name;
    };
    std::vector<Target> targets{{0, Form_ind_zad, &Form_ind_zad->PageControl1, "ind_zad"},
                                {1, Form_group_zad, nullptr, "group_zad"}};
    if (topic == 0)
        targets.insert(targets.end(), {{2, Form_test_la, &Form_test_la->PageControl1, "test"},
                                       {5, Form_ob_la, &Form_ob_la->PageControl1, "training"}});
    if (topic == 1)
        targets.insert(targets.end(), {{2, Form_test_vekt, &Form_test_vekt->PageControl1, "test"},
                                       {5, Form_ob_vekt, &Form_ob_vekt->PageControl1, "training"}});
    if (topic == 2)
        targets.insert(targets.end(), {{2, Form_test_an, &Form_test_an->PageControl1, "test"},
                                       {5, Form_ob_an, &Form_ob_an->PageControl1, "training"}});
    for (const Target& target : targets) {
        FillSettings(student, topic, target.mode);
        script.AnswerModal(*target.form, [&] {
            if (target.pages != nullptr)
                camera.Tabs(*target.form, *target.pages, stem + "-" + target.name);
            else
                camera.Window(*target.form, stem + "-" + target.name);
        });
        ui::UserClick(Form_nastroika->Button4);
    }
}

// The answers windows open behind the teacher password; they are given the request
// "Составить вариант" would hand them and shown directly.
void AnswersWindows(Photographer& camera, ui::Script& script, const Student& student, int topic)
{
    const std::string stem = std::string(student.name) + "-" + kTopicNames[topic];
    VariantRequest request;
    request.topic = topic;
    request.tasks.fill(true);
    request.student = student.data;
    request.designation = VariantDesignation(student.data, student.listNumber);
    request.variantNumber = VariantNumber(student.data, student.listNumber);

    TForm_otv_ind& individual = *Form_otv_ind;
    individual.Receive(request);
    script.AnswerModal(individual, [&] { camera.Window(individual, stem + "-otv_ind"); });
    individual.ShowModal();

    TForm_otv_group& group = *Form_otv_group;
    request.range = {student.listNumber, student.listNumber + 2,
                     RangeDesignation(student.data, student.listNumber, student.listNumber + 2)};
    group.Receive(request);
    script.AnswerModal(group, [&] { camera.Window(group, stem + "-otv_group"); });
    group.ShowModal();
}

// The example of every task of the Topic, as the pointer over its panel shows it.
void Examples(Photographer& camera, int topic)
{
    TForm_nastroika& s = *Form_nastroika;
    s.RadioGroup1.SetItemIndex(topic);
    ui::Panel* panels[] = {&s.Panel5, &s.Panel6, &s.Panel7, &s.Panel8, &s.Panel9,
                           &s.Panel10, &s.Panel11, &s.Panel12, &s.Panel13};
    std::vector<QPixmap> pictures;
    for (ui::Panel* panel : panels) {
        if (!panel->Visible())
            continue;
        ui::UserMouseMove(*panel, {2, 2});
        QApplication::processEvents();
        pictures.push_back(s.GroupBox2.Widget()->grab());
    }
    camera.Save(Sheet(pictures), std::string("examples-") + kTopicNames[topic]);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    ui::Application app(ProgramTitle);
    CreateProgramForms(app);
    Photographer camera(folder);
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            ui::Script script;
            Form_zastavka->Show();
            Form_nastroika->Show();
            camera.Window(*Form_zastavka, "zastavka");
            camera.Window(*Form_nastroika, "nastroika");
            // A group Mode shows the first-number field as well.
            Form_nastroika->RadioGroup2.SetItemIndex(1);
            camera.Window(*Form_nastroika, "nastroika-group");
            camera.Window(*Form_parol, "parol");
            for (int topic = 0; topic < 3; ++topic)
                Examples(camera, topic);
            for (const Student& student : kStudents)
                for (const int topic : student.topics) {
                    IssuedWindows(camera, script, student, topic);
                    AnswersWindows(camera, script, student, topic);
                }
            app.Terminate();
        },
        Qt::QueuedConnection);
    app.Run();
    return camera.Ok() ? 0 : 1;
}

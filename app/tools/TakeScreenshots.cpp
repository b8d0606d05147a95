// Saves pictures of the start window and the settings window (first show) as PNG
// files into the given folder, to check how they look on a real display or Xvfb.
#include "Nastroika.h"
#include "Parol.h"
#include "Test_vect.h"
#include "ProgramForms.h"
#include "Zastavka.h"

#include <QApplication>
#include <QDir>
#include <QMetaObject>
#include <QPixmap>

int main(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    ui::Application app(ProgramTitle);
    CreateProgramForms(app);
    bool saved = false;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            Form_zastavka->Show();
            Form_nastroika->Show();
            QApplication::processEvents();
            saved = Form_zastavka->Window()->grab().save(folder.filePath(QStringLiteral("zastavka.png")))
                && Form_nastroika->Window()->grab().save(folder.filePath(QStringLiteral("nastroika.png")));
            // A group Mode shows the first-number field as well.
            Form_nastroika->RadioGroup2.SetItemIndex(1);
            QApplication::processEvents();
            saved = saved && Form_nastroika->Window()->grab().save(folder.filePath(QStringLiteral("nastroika-group.png")));
            // The modal windows are pictured as they stand, without being shown.
            for (ui::Form* form : {static_cast<ui::Form*>(Form_parol), static_cast<ui::Form*>(Form_test_vekt)})
                saved = saved && form->Window()->grab().save(folder.filePath(QString::fromStdString(form->Name()) + ".png"));
            app.Terminate();
        },
        Qt::QueuedConnection);
    app.Run();
    return saved ? 0 : 1;
}

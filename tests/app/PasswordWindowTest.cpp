/*
 * Tests the password window that guards the answers windows, driving it end to end through the
 * settings window. Each test first places, damages or leaves out a teacher-password record through
 * PasswordFiles. It then calls Start, and Compose presses "Составить вариант" with an action
 * queued to run inside the modal password window. Outcomes are read from the Script afterwards.
 * Opened() ends with the answers form when the password matched, and with Form_parol itself when
 * nothing opened. MessageBoxes() collects every error shown. Cases in a loop share one program
 * run, so box counts accumulate across iterations.
 */
#include "answers/Otv_group.h"
#include "answers/Otv_ind.h"
#include "app/Parol.h"
#include "tests/app/PasswordFiles.h"
#include "tests/app/SettingsFixture.h"
#include "app/TeacherPassword.h"
#include "tests/support/UnusedUid.h"
#include "tests/support/PassOver.h"
#include <QFile>
#include <QLineEdit>
#include <iostream>
#include <sys/stat.h>

namespace {

// Adds to SettingsTest a Compose step and the PasswordFiles through which each test places its
// records before Start.
class PasswordWindowTest : public SettingsTest {
protected:
    // "Составить вариант" in an answers Mode; `atPassword` runs in the password window.
    void Compose(int mode, std::function<void()> atPassword)
    {
        // Uses Topic 0 with the given Mode: across these tests, Mode 3 leads to Form_otv_ind and
        // Mode 4 to Form_otv_group.
        Choose(0, mode);
        // Fills the six fields in Fill's order: year 2002, faculty 3, course 2, group 5, list
        // number 7, first number 1.
        Fill({"2002", "3", "2", "5", "7", "1"});
        // The answer is queued before the click because the click itself shows Form_parol modally,
        // so the script must already know what to do there.
        script.AnswerModal(*Form_parol, std::move(atPassword));
        ASSERT_TRUE(ui::UserClick(S().Button4));
    }

    PasswordFiles files;
};

// Mixed case, non-ASCII and containing a space, so the cases below can change only the case or add
// only a trailing space.
constexpr const char* Password = "Учитель 7";

TEST_F(PasswordWindowTest, OnlyTheExactPasswordOpensTheAnswers)
{
    files.store(teacher_password::Scope::User, Password);
    // Modes 3 and 4 each open their own answers window on the exact text. A lower-case first
    // letter, one trailing space or an empty field open nothing, so the check neither folds case
    // nor trims.
    const struct {
        int mode;
        const char* typed;
        ui::Form* opens;
    } cases[] = {
        {3, "Учитель 7", Form_otv_ind}, {4, "Учитель 7", Form_otv_group}, {3, "учитель 7", nullptr},
        {3, "Учитель 7 ", nullptr},     {4, "", nullptr},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "', Mode " + std::to_string(c.mode));
        Compose(c.mode, [&] {
            EXPECT_TRUE(ui::UserType(Form_parol->Edit1, c.typed));
            // The answers window is queued only when it should open, so an unexpected open would
            // show up as an unanswered window.
            if (c.opens)
                script.AnswerModal(*c.opens, [] { EXPECT_TRUE(Form_parol->Visible()) << "open under the answers"; });
            ASSERT_TRUE(ui::UserClick(Form_parol->Button1));
        });
        // A refused password leaves Form_parol as the last modal form. For "учитель 7", Opened()
        // ends with the password window, not Form_otv_ind.
        EXPECT_EQ(Opened().back(), c.opens ? c.opens : static_cast<ui::Form*>(Form_parol));
        // After either outcome the password window is hidden, so a wrong password ends the visit
        // instead of allowing a retry.
        EXPECT_FALSE(Form_parol->Visible());
    }
    EXPECT_TRUE(script.MessageBoxes().empty()) << "a wrong password closes silently";
}

TEST_F(PasswordWindowTest, OkAgainWithinOneVisitReopensTheAnswers)
{
    files.store(teacher_password::Scope::User, Password);
    Start();
    int opened = 0;
    Compose(3, [&] {
        ui::UserType(Form_parol->Edit1, Password);
        // Each pass queues its own answer because each click on ok shows Form_otv_ind anew,
        // without retyping the password.
        for (int i = 0; i < 2; ++i) {
            script.AnswerModal(*Form_otv_ind, [&] { ++opened; });
            ui::UserClick(Form_parol->Button1);
        }
        EXPECT_TRUE(ui::UserClick(Form_parol->Button2)); // "Отмена"
    });
    EXPECT_EQ(opened, 2);
    // Button2 ended the visit after both opens.
    EXPECT_FALSE(Form_parol->Visible());
}

// Neither button is the window's default: Enter in the field presses nothing, while
// Enter on a focused button presses that button, as a click would.
TEST_F(PasswordWindowTest, EnterPressesOnlyTheFocusedButton)
{
    files.store(teacher_password::Scope::User, Password);
    Start();
    // Qt::Key_Return is the main Enter key and Qt::Key_Enter the keypad's, and both must behave
    // alike.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        int opened = 0;
        Compose(3, [&] {
            ui::UserType(Form_parol->Edit1, Password);
            // Nothing is queued for the answers window here: had a key pressed "ok", the
            // script would report a window without an answer.
            EXPECT_TRUE(ui::UserKey(*Form_parol, Qt::Key_Escape));
            Form_parol->Edit1.Widget()->setFocus();
            // With the field focused, Enter presses neither button, so opened stays 0 and the
            // window remains for the steps below.
            EXPECT_TRUE(ui::UserKey(*Form_parol, key));
            EXPECT_EQ(opened, 0);
            // The answer is queued only now, since Enter on the focused ok must open Form_otv_ind
            // exactly once.
            script.AnswerModal(*Form_otv_ind, [&] { ++opened; });
            Form_parol->Button1.Widget()->setFocus();
            EXPECT_TRUE(ui::UserKey(*Form_parol, key));
            EXPECT_EQ(opened, 1);
            // On the focused "Отмена", Enter presses "Отмена", not "ok".
            Form_parol->Button2.Widget()->setFocus();
            EXPECT_TRUE(ui::UserKey(*Form_parol, key));
        });
        // The Enter on "Отмена" ended the visit without a second open.
        EXPECT_EQ(opened, 1);
        EXPECT_FALSE(Form_parol->Visible());
    }
    EXPECT_TRUE(script.MessageBoxes().empty());
}

TEST_F(PasswordWindowTest, EnterOnOkWithoutAConfiguredPasswordSaysHowToSetOne)
{
    // No record is stored in either scope.
    Start();
    Compose(3, [&] {
        ui::UserType(Form_parol->Edit1, "что-то");
        Form_parol->Button1.Widget()->setFocus();
        // Enter on the focused ok reaches the same check as a click, so it shows the same message.
        EXPECT_TRUE(ui::UserKey(*Form_parol, Qt::Key_Return));
    });
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].text, teacher_password::howToSetMessage().toStdString());
}

TEST_F(PasswordWindowTest, TheFieldIsEmptyOnEveryNewShow)
{
    files.store(teacher_password::Scope::User, Password);
    Start();
    std::vector<std::string> atShow;
    for (int visit = 0; visit < 2; ++visit)
        Compose(3, [&] {
            // Reads the field before typing. A wrong password ends each visit, so the second visit
            // is a fresh show of the window.
            atShow.push_back(Form_parol->Edit1.Text());
            ui::UserType(Form_parol->Edit1, "неверно");
            ui::UserClick(Form_parol->Button1);
        });
    // The "неверно" typed in the first visit must not survive into the second.
    EXPECT_EQ(atShow, (std::vector<std::string>{"", ""}));
}

TEST_F(PasswordWindowTest, WithoutAConfiguredPasswordOkSaysHowToSetOne)
{
    Start();
    // Mode 4 with an empty field: with no record, ok reports how to set one instead of refusing
    // the text as wrong.
    Compose(4, [&] {
        ui::UserType(Form_parol->Edit1, "");
        ui::UserClick(Form_parol->Button1);
    });
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].caption, "Ошибка");
    EXPECT_EQ(script.MessageBoxes()[0].text, teacher_password::howToSetMessage().toStdString());
    EXPECT_EQ(script.MessageBoxes()[0].icon, ui::MessageIcon::Error);
    EXPECT_EQ(Opened().back(), Form_parol);
    EXPECT_FALSE(Form_parol->Visible());
    // Trying a password must create neither the user nor the system record file.
    EXPECT_FALSE(QFile::exists(files.files.user)) << "nothing is written by trying";
    EXPECT_FALSE(QFile::exists(files.files.system));
}

TEST_F(PasswordWindowTest, TheSettingsFileNeverHoldsThePasswordInTheClear)
{
    files.store(teacher_password::Scope::User, Password);
    Start();
    Compose(3, [&] {
        ui::UserType(Form_parol->Edit1, Password);
        script.AnswerModal(*Form_otv_ind);
        ui::UserClick(Form_parol->Button1);
    });
    QFile file(files.files.user);
    // The user record written by store must still exist after a successful open.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // Checks that the password appears neither as its UTF-8 bytes, nor in base64, nor
    // percent-encoded; only these three forms are checked.
    EXPECT_FALSE(content.contains(QByteArray(Password)));
    EXPECT_FALSE(content.contains(QByteArray(Password).toBase64()));
    EXPECT_FALSE(content.contains(QString::fromUtf8(Password).toUtf8().toPercentEncoding()));
}

// A record of the administrator's opens the answers; the student's own then opens nothing.
TEST_F(PasswordWindowTest, TheSystemPasswordIsTheOnlyOneWhileItExists)
{
    // Both scopes hold a record. Per the cases, only the system one is accepted while it exists.
    files.store(teacher_password::Scope::System, "Администратор");
    files.store(teacher_password::Scope::User, "Студент");
    Start();
    const struct {
        const char* typed;
        ui::Form* opens;
    } cases[] = {{"Студент", nullptr}, {"Администратор", Form_otv_ind}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Compose(3, [&] {
            ui::UserType(Form_parol->Edit1, c.typed);
            if (c.opens)
                script.AnswerModal(*c.opens);
            ui::UserClick(Form_parol->Button1);
            // After a successful open, Button2 ends the visit.
            if (c.opens)
                ui::UserClick(Form_parol->Button2);
        });
        EXPECT_EQ(Opened().back(), c.opens ? c.opens : static_cast<ui::Form*>(Form_parol));
    }
    // Refusing the user's own password shows no message, just as any other wrong password.
    EXPECT_TRUE(script.MessageBoxes().empty());
}

TEST_F(PasswordWindowTest, AMalformedRecordSaysSoAndOpensNothing)
{
    // A check at these costs would hold the window for about a minute.
    files.write(teacher_password::Scope::User,
                "[teacher]\nhash=$argon2id$v=19$m=65536,t=20000000,p=1$c2FsdHNhbHRzYWx0c2FsdA$"
                "aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g\n");
    Start();
    Compose(3, [&] {
        ui::UserType(Form_parol->Edit1, Password);
        ui::UserClick(Form_parol->Button1);
    });
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    // A record with these costs is reported once as malformed, with the error icon, and nothing
    // opens.
    EXPECT_EQ(script.MessageBoxes()[0].text, teacher_password::malformedMessage().toStdString());
    // The text must also contain this phrase, so a change to malformedMessage cannot drop it
    // unnoticed.
    EXPECT_NE(script.MessageBoxes()[0].text.find("задан неправильно"), std::string::npos);
    EXPECT_EQ(script.MessageBoxes()[0].icon, ui::MessageIcon::Error);
    EXPECT_EQ(Opened().back(), Form_parol) << "nothing opens";
    EXPECT_FALSE(Form_parol->Visible());
}

// A FIFO in place of the settings file would hold the window forever on "ok": it is no
// record, the window says so and opens nothing.
TEST_F(PasswordWindowTest, AFifoInPlaceOfTheSettingsFileSaysSoAndOpensNothing)
{
    const QString path = files.path(teacher_password::Scope::User);
    // No record was stored, so the folder for the user path has to be made before the FIFO can be
    // placed there.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    // mkfifo returns 0 on success, and mode 0600 gives the FIFO to this account alone.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    Start();
    Compose(3, [&] {
        ui::UserType(Form_parol->Edit1, Password);
        ui::UserClick(Form_parol->Button1);
    });
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].text, teacher_password::malformedMessage().toStdString());
    EXPECT_EQ(Opened().back(), Form_parol) << "nothing opens";
    // Besides the one box, the script records no problems.
    EXPECT_TRUE(script.Problems().empty());
}

// A system record someone besides root could change, or a dangling link in its place,
// opens nothing: neither the administrator's password nor the student's own, whose file
// would otherwise be in force. The window names what to mend. So does a linked ~/.config.
TEST_F(PasswordWindowTest, ARecordSomeoneElseCouldChangeOpensNothing)
{
    // This may be empty when no unused uid is found, and the case that needs it is then passed
    // over.
    const std::optional<uid_t> student = UnusedUid();
    using Path = std::function<QString(const PasswordFiles&)>;
    // Each culprit returns the path the message must name: the system file, the system folder, or
    // the parent of the user file's folder.
    const Path file = [](const PasswordFiles& f) { return f.files.system; };
    const Path folder = [](const PasswordFiles& f) { return QFileInfo(f.files.system).absolutePath(); };
    const Path config = [](const PasswordFiles& f) {
        return QFileInfo(QFileInfo(f.files.user).absolutePath()).absolutePath();
    };
    const struct {
        const char* name;
        bool needsStudent;
        std::function<void(const PasswordFiles&)> make;
        Path culprit;
        // Three of the four cases expect this opening; the linked ~/.config case overrides it.
        const char* begins = "Пароль преподавателя задан неправильно";
    } cases[] = {
        {"the system file a student's", true,
         [&](const PasswordFiles& f) { ASSERT_EQ(chown(QFile::encodeName(file(f)).constData(), *student, *student), 0); },
         file},
        {"the system folder 0777", false,
         [&](const PasswordFiles& f) { ASSERT_EQ(chmod(QFile::encodeName(folder(f)).constData(), 0777), 0); }, folder},
        {"the system folder a link that leads nowhere", false,
         [&](const PasswordFiles& f) {
             // Removes the system folder and puts in its place a link to a path that does not
             // exist.
             ASSERT_TRUE(QDir(folder(f)).removeRecursively());
             ASSERT_TRUE(QFile::link(folder(f) + ".gone", folder(f)));
         },
         folder},
        {"no system folder, ~/.config a link", false,
         [&](const PasswordFiles& f) {
             ASSERT_TRUE(QDir(folder(f)).removeRecursively());
             // Moves the parent of the user's folder aside and links it back from its old name, so
             // the user file is reachable only through a link.
             ASSERT_TRUE(QDir().rename(config(f), config(f) + ".real"));
             ASSERT_TRUE(QFile::link(config(f) + ".real", config(f)));
         },
         config, "Пароль преподавателя нельзя проверить"},
    };
    Start();
    // Counts the boxes expected so far, since each attempt in each case adds exactly one.
    std::size_t boxes = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Handing a file to another uid with chown needs root and an unused uid; without both, the
        // case is reported as passed over.
        if (c.needsStudent && (!RunningAsRoot() || !student)) {
            PassOver(c.name, "giving a file to another account needs root");
            continue;
        }
        // Gives each case fresh records in both scopes, then make damages one of them.
        const PasswordFiles scoped;
        scoped.store(teacher_password::Scope::User, "Студент");
        scoped.store(teacher_password::Scope::System, "Администратор");
        c.make(scoped);
        for (const char* typed : {"Студент", "Администратор"}) {
            SCOPED_TRACE(typed);
            Compose(3, [&] {
                ui::UserType(Form_parol->Edit1, typed);
                ui::UserClick(Form_parol->Button1);
            });
            ASSERT_EQ(script.MessageBoxes().size(), ++boxes);
            const std::string text = script.MessageBoxes().back().text;
            // rfind from position 0 can only match at the start, so this checks that the text
            // begins with c.begins.
            EXPECT_EQ(text.rfind(c.begins, 0), 0u) << text;
            // The trailing space keeps a shorter path from matching inside a longer one, for
            // example the system folder's path inside the system file's path.
            EXPECT_NE(text.find(c.culprit(scoped).toStdString() + " "), std::string::npos) << text;
            EXPECT_EQ(Opened().back(), Form_parol) << "nothing opens";
        }
    }
}

// The password tool refuses longer passwords, as this field could never hold them.
TEST_F(PasswordWindowTest, TheFieldHoldsTheLongestPasswordTheToolAccepts)
{
    Start();
    // Ten characters past kMaxLength are cut to exactly kMaxLength, so the field's limit equals
    // the tool's.
    Form_parol->Edit1.SetText(std::string(teacher_password::kMaxLength + 10, 'a'));
    EXPECT_EQ(Form_parol->Edit1.Text().size(), std::size_t{teacher_password::kMaxLength});
    Form_parol->Edit1.SetText("");
}

// A dotfile manager makes ~/.config the account's own link to a folder of its own, where
// the record may well lie. Through the link it opens nothing, and the window says where
// the link leads and what to do; with XDG_CONFIG_HOME naming that folder, the record
// there opens the answers.
TEST_F(PasswordWindowTest, ALinkedSettingsFolderSaysWhatToDo)
{
    // Builds a home directory named teacher under files.dir, which will hold dotfiles/config and a
    // .config link to it.
    const QDir home(files.dir.filePath("teacher"));
    ASSERT_TRUE(QDir().mkpath(home.filePath("dotfiles/config")));
    // canonicalFilePath is empty for a path that does not exist, hence the mkpath first.
    const QString real = QFileInfo(home.filePath("dotfiles/config")).canonicalFilePath();
    // Points the user record straight into the real folder, so store writes there without crossing
    // the link.
    teacher_password::setFilesForTests({files.files.system, real + "/linal-course/linal.conf"});
    files.store(teacher_password::Scope::User, Password);
    // The target is relative and resolved from the link's own folder, so home/.config leads to
    // home/dotfiles/config.
    ASSERT_TRUE(QFile::link("dotfiles/config", home.filePath(".config")));
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfigHome = qgetenv("XDG_CONFIG_HOME");
    const struct {
        const char* name;
        QString configHome; // XDG_CONFIG_HOME, unset when empty
        std::string message; // none when the answers open
    } cases[] = {
        {"~/.config a link", {},
         "Пароль преподавателя нельзя проверить: " + home.filePath(".config").toStdString() +
             " — символическая ссылка на папку " + real.toStdString() +
             ", а через ссылку пароль не сохраняется и не читается: её можно подменить. Укажите эту папку в "
             "переменной окружения XDG_CONFIG_HOME для всего сеанса, чтобы её видели и linal-password, и "
             "программа, или замените ссылку самой папкой. Если пароль ещё не задан, задайте его затем командой "
             "linal-password."},
        {"XDG_CONFIG_HOME naming the folder it leads to", real, ""},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // defaultFiles() is computed under this case's HOME and XDG_CONFIG_HOME, and both are
        // restored right after so the rest of the run keeps the real environment.
        qputenv("HOME", QFile::encodeName(home.path()));
        if (c.configHome.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(c.configHome));
        teacher_password::setFilesForTests({files.files.system, teacher_password::defaultFiles().user});
        qputenv("HOME", savedHome);
        // Unlike isEmpty, isNull tells a variable that was unset from one set to an empty string.
        if (savedConfigHome.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", savedConfigHome);
        // Records the boxes shown so far, so each case checks only the boxes it adds.
        const std::size_t boxes = script.MessageBoxes().size();
        Compose(3, [&] {
            ui::UserType(Form_parol->Edit1, Password);
            if (c.message.empty())
                script.AnswerModal(*Form_otv_ind);
            ui::UserClick(Form_parol->Button1);
            if (c.message.empty())
                ui::UserClick(Form_parol->Button2);
        });
        // With XDG_CONFIG_HOME naming the real folder, the record opens the answers with no box.
        // Through ~/.config, exactly one box carries the full message.
        if (c.message.empty()) {
            EXPECT_EQ(script.MessageBoxes().size(), boxes);
            EXPECT_EQ(Opened().back(), Form_otv_ind);
        } else {
            ASSERT_EQ(script.MessageBoxes().size(), boxes + 1);
            EXPECT_EQ(script.MessageBoxes().back().text, c.message);
            EXPECT_EQ(script.MessageBoxes().back().icon, ui::MessageIcon::Error);
            EXPECT_EQ(Opened().back(), Form_parol) << "nothing opens";
        }
    }
}

} // namespace

/*
 * Drives the team manager's Open button from start to end. Each case selects a row of the team
 * list, or none, clicks Open, and checks the main window, the current team, and the messages and
 * beeps that the test environment caught. init builds a file with two teams: Blue has two players
 * and two games, and Red has one player and no games. It then closes the connection and deletes
 * the main window, so every case starts from the same point.
 */
#include "app/default_picture.h"
#include "app/module1.h"
#include "app/team_mgr_window.h"
#include "data/database.h"
#include "data/paths.h"
#include "support/fixtures.h"
#include "support/test_env.h"
#include "ui/image_well.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

class OpenTeamHandlerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void nothingSelected();
    void opensTheSelectedTeam();
    void laterSelectionDoesNotChangeTheOpenedTeam();
    void unreadableFileLeavesWindowsAsTheyWere();

private:
    // Selecting and clicking go through the controls, so the button's handler reads the team from
    // the list box as it would after a user's click. A row of -1 leaves nothing selected.
    void open(int row)
    {
        app::teamMgrWindow()->teamsListBox()->setListIndex(row);
        ui::control<QPushButton>(app::teamMgrWindow(), QStringLiteral("OpenTeamPushButton"))->click();
    }
    testing::TestEnv* m_env = nullptr;
};

void OpenTeamHandlerTest::init()
{
    m_env = new testing::TestEnv;
    QVERIFY(testing::createDatabase());
    data::Database& db = Module1::db();
    QVERIFY(db.connect());
    testing::addTeam(db, QStringLiteral("Blue"), 6, {QStringLiteral("Ann"), QStringLiteral("Bob")});
    testing::addTeam(db, QStringLiteral("Red"), 6, {QStringLiteral("Rex")});
    // The games go in latest first, so the earliest-first order that opensTheSelectedTeam checks
    // cannot come from the order they were added.
    for (const char* when : {"2010-06-01 18:00:00", "2010-05-01 18:00:00"})
        QVERIFY(testing::addGame(db, QStringLiteral("Blue"), QString::fromLatin1(when)) > 0);
    db.close();
    app::teamMgrWindow()->fillTeams({QStringLiteral("Blue"), QStringLiteral("Red")});
    delete mainWindow(); // a fresh, hidden window for each case
}

void OpenTeamHandlerTest::cleanup()
{
    delete mainWindow();
    delete m_env;
}

void OpenTeamHandlerTest::nothingSelected()
{
    open(-1);
    QCOMPARE(m_env->beeps, 1);
    QCOMPARE(m_env->takeMessages(), QStringList{"Select Team to Open!"});
    QVERIFY(!mainWindow()->isVisible());
    QCOMPARE(Module1::currentTeam(), QString());
}

void OpenTeamHandlerTest::opensTheSelectedTeam()
{
    open(0);
    QVERIFY(m_env->takeMessages().isEmpty());
    MainWindow* w = mainWindow();
    QVERIFY(w->isVisible());
    QCOMPARE(w->currentPage(), 1);
    QCOMPARE(Module1::currentTeam(), QStringLiteral("Blue"));
    QCOMPARE(Module1::Checkbit, 1);
    // Open leaves the connection closed again after reading the team.
    QVERIFY(!Module1::db().isOpen());
    QCOMPARE(w->control<ui::PopupMenu>("CNTPopupMenu")->count(), 2);
    auto* games = w->control<ui::PopupMenu>("PLRGameSelectionPopupMenu");
    QCOMPARE(games->count(), 2);
    // 2010-05-01 was added second but is listed first, so the popup is ordered by date, and
    // nothing in it is chosen.
    QCOMPARE(games->list(0), QStringLiteral("2010-05-01 18:00:00"));
    QCOMPARE(games->listIndex(), -1);
    const QImage picture = w->control<ui::ImageWell>("PLRImageWell")->image();
    QVERIFY(!picture.isNull());
    // The well holds the same image that app::DRDP() returns.
    QCOMPARE(picture, app::DRDP());

    // Opening another team keeps the page the user chose.
    w->tabBar()->setCurrentIndex(2);
    open(1);
    QCOMPARE(mainWindow(), w);
    // Tab index 2 shows as page 3, so currentPage counts from one. The second Open keeps the page
    // the user chose and reuses the same window.
    QCOMPARE(w->currentPage(), 3);
    QCOMPARE(Module1::currentTeam(), QStringLiteral("Red"));
    QCOMPARE(w->control<ui::PopupMenu>("CNTPopupMenu")->count(), 1);
    QCOMPARE(games->count(), 0);
}

void OpenTeamHandlerTest::laterSelectionDoesNotChangeTheOpenedTeam()
{
    open(0);
    app::teamMgrWindow()->teamsListBox()->setListIndex(1);
    // Only the Open click sets the current team. Moving the list selection afterwards does not.
    QCOMPARE(Module1::currentTeam(), QStringLiteral("Blue"));
}

void OpenTeamHandlerTest::unreadableFileLeavesWindowsAsTheyWere()
{
    const QString file = data::Paths::databaseFile();
    // With the file moved away, the connection fails, so Open must show its message and leave the
    // window hidden with no team current.
    QVERIFY(QFile::rename(file, file + QStringLiteral(".away")));
    open(0);
    QCOMPARE(m_env->takeMessages(), QStringList{"Could not connect to Baseball file"});
    QVERIFY(!mainWindow()->isVisible());
    QCOMPARE(Module1::currentTeam(), QString());

    QVERIFY(QFile::rename(file + QStringLiteral(".away"), file));
    open(0);
    QVERIFY(mainWindow()->isVisible());
    QVERIFY(QFile::rename(file, file + QStringLiteral(".away")));
    open(1);
    QCOMPARE(m_env->takeMessages(), QStringList{"Could not connect to Baseball file"});
    // An Open that fails after a good one keeps Blue current, with Blue's two players and two
    // games still shown, instead of clearing the window for Red.
    QCOMPARE(Module1::currentTeam(), QStringLiteral("Blue"));
    QCOMPARE(mainWindow()->control<ui::PopupMenu>("CNTPopupMenu")->count(), 2);
    QCOMPARE(mainWindow()->control<ui::ListBox>("GamesListBox")->rowCount(), 2);
}

QTEST_MAIN(OpenTeamHandlerTest)
#include "open_team_handler_test.moc"

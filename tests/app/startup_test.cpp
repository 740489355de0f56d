/*
 * Starts the program against different states of the Documents folder and its database file, and
 * checks what the Team Manager lists and which messages appear. Each test gets its own TestEnv,
 * prepares any file through makeFile or the shared helpers, then runs launch and Event_Open in
 * that order through startUp. cleanup closes every top-level window after each test, so the next
 * start-up begins with none on screen.
 */
#include "app/launch.h"
#include "app/module1.h"
#include "app/team_mgr_window.h"
#include "app/team_model.h"
#include "data/database.h"
#include "data/paths.h"
#include "support/controls.h"
#include "support/file_lock.h"
#include "support/fixtures.h"
#include "support/test_env.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/menu_bar.h"

#include <QApplication>

#include <QtTest>
#include <algorithm>

namespace {

// Makes a database file with these teams, in this order, at `file`.
void makeFile(const QString& file, const QStringList& teams)
{
    // Every file is first made at the data folder's own path; the inner block ends db before the
    // file is moved to `file` when another place is asked for.
    QVERIFY(testing::createDatabase());
    {
        data::Database db;
        QVERIFY(db.connect());
        for (const QString& t : teams)
            testing::addTeam(db, t, 7, {});
    }
    if (file != data::Paths::databaseFile())
        QVERIFY(QFile::rename(data::Paths::databaseFile(), file));
}

void startUp()
{
    app::launch();
    app::Event_Open();
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing::closeTopLevelWindows(); }

    void firstRunMakesTheDataFolderAndShowsAnEmptyList()
    {
        testing::TestEnv env;
        // Even the Documents folder is missing.
        const QString documents = env.documents() + QStringLiteral("/not/yet");
        data::Paths::setDocumentsFolder(documents);
        startUp();
        QVERIFY(QFileInfo(documents + QStringLiteral("/DiamondlyData")).isDir());
        // Start-up makes the folder but no database file.
        QVERIFY(!QFileInfo::exists(data::Paths::databaseFile()));
        app::TeamMgrWindow* mgr = app::teamMgrWindow();
        QVERIFY(mgr->isVisible());
        QCOMPARE(mgr->windowTitle(), QStringLiteral("Team Manager"));
        QCOMPARE(testing::teamsListed(), QStringList());
        QVERIFY(!mainWindow()->isVisible());
        QCOMPARE(env.messages, QStringList());
        QCOMPARE(env.beeps, 0);
    }

    // The "Team Manager" window comes first; the main window is built, hidden,
    // once that window is on screen, before the coach can press "Open".
    void theMainWindowIsBuiltOnceTheTeamManagerIsShown()
    {
        testing::TestEnv env;
        // Searches all top-level widgets, shown or hidden, for one named MainWindow.
        auto built = [] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget* w) {
                return w->objectName() == QLatin1String("MainWindow");
            });
        };
        app::launch();
        app::Event_Open();
        QVERIFY(app::teamMgrWindow()->isVisible());
        // Right after Event_Open it does not exist yet; QTRY_VERIFY runs the event loop until it
        // does, and once built it must still be hidden.
        QVERIFY(!built());
        QTRY_VERIFY(built());
        QVERIFY(!mainWindow()->isVisible());
    }

    void teamsAreListedFromWhereverTheFileLies_data()
    {
        // Where the file of teams lies: the data folder, the program's folder or Documents itself.
        QTest::addColumn<QString>("where"); // data, application, documents
        QTest::newRow("data folder") << "data";
        QTest::newRow("next to the program") << "application";
        QTest::newRow("directly in Documents") << "documents";
    }
    void teamsAreListedFromWhereverTheFileLies()
    {
        QFETCH(QString, where);
        testing::TestEnv env;
        // older is the folder holding an older installation's file, or empty when the file is
        // already in the data folder.
        const QString older = where == u"application" ? env.applicationFolder()
            : where == u"documents"                   ? env.documents()
                                                      : QString();
        const QString file = older.isEmpty() ? data::Paths::databaseFile()
                                             : QDir(older).filePath(QStringLiteral("Diamondly2"));
        // Blue twice: duplicate names are listed as they stand, in file order.
        makeFile(file, {QStringLiteral("Blue"), QStringLiteral("Red"), QStringLiteral("Blue")});
        // With the file placed elsewhere, the data folder is removed, so start-up has only the
        // older file to find.
        if (!older.isEmpty())
            QDir(data::Paths::dataFolder()).removeRecursively();

        startUp();
        QCOMPARE(testing::teamsListed(), (QStringList{"Blue", "Red", "Blue"}));
        QCOMPARE(app::teamMgrWindow()->teamsListBox()->listIndex(), -1);
        QVERIFY(QFileInfo::exists(data::Paths::databaseFile()));
        // When the file lay elsewhere it no longer exists there: start-up moved it into the data
        // folder rather than copying it.
        QCOMPARE(QFileInfo::exists(file), older.isEmpty());
        QCOMPARE(env.messages, QStringList());
        // Start-up chooses no team, though teams are listed.
        QCOMPARE(Module1::currentTeam(), QString());
    }

    void anOlderFileNeverReplacesTheDataFolders()
    {
        testing::TestEnv env;
        const QString older = QDir(env.documents()).filePath(QStringLiteral("Diamondly2"));
        // The older file is made first, since makeFile builds each file at the data folder's path
        // before moving it away.
        makeFile(older, {QStringLiteral("Old")});
        makeFile(data::Paths::databaseFile(), {QStringLiteral("New")});
        startUp();
        QCOMPARE(testing::teamsListed(), QStringList{"New"});
        // The older file is left where it lies, unread.
        QVERIFY(QFileInfo::exists(older));
    }

    void closingTheTeamManagerEndsTheProgram_data()
    {
        QTest::addColumn<bool>("quitItem");
        QTest::newRow("close box") << false;
        QTest::newRow("Quit of the main window's menu") << true;
    }
    void closingTheTeamManagerEndsTheProgram()
    {
        QFETCH(bool, quitItem);
        testing::TestEnv env;
        startUp();
        // The main window is shown too, so ending the program is checked with both windows on
        // screen.
        mainWindow()->show();
        // The close or Quit runs from the event loop once exec below has started, so the quit it
        // causes ends that exec.
        QTimer::singleShot(0, app::teamMgrWindow(), [quitItem] {
            if (quitItem)
                ui::menuItem(mainWindow(), QStringLiteral("FileQuit"))->trigger();
            else
                app::teamMgrWindow()->close();
        });
        // After five seconds giveUp ends exec with 1, so a program that never quits fails the
        // comparison with 0 instead of hanging.
        QTimer giveUp;
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        giveUp.start(5000);
        QCOMPARE(QApplication::exec(), 0);
    }

    // A file of an older installation that lacks tables: they are made as the
    // program starts, so every page finds them.
    void startUpAddsTheTablesAnOlderFileLacks()
    {
        testing::TestEnv env;
        // An older file: only MainSetup, with three columns and one team, made directly through
        // the database class.
        QDir().mkpath(data::Paths::dataFolder());
        {
            data::Database db;
            QVERIFY(db.create());
            QVERIFY(db.exec(QStringLiteral(
                "create table MainSetup(NumInnings integer, TeamName varChar, BBVersion Integer)")));
            QVERIFY(db.exec(QStringLiteral(
                "insert into MainSetup(NumInnings, TeamName, BBVersion) values(7, 'Hawks', 132)")));
        }
        startUp();
        QCOMPARE(testing::teamsListed(), QStringList{"Hawks"});
        QCOMPARE(env.messages, QStringList());
        data::Database db;
        QVERIFY(db.connect());
        // After start-up every table the pages use exists in that file.
        for (const char* table : {"MainSetup", "Games", "Attendance", "Results", "Player", "BattingOrder",
                                  "Position", "PositionSelected", "BattingStats"})
            QVERIFY2(testing::hasTable(db, QString::fromLatin1(table)), table);
    }

    // A damaged file, or one another program holds locked, is said to be
    // unreadable rather than shown as a file without teams; nothing is written.
    void anUnreadableFileIsReportedAndLeftAlone_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("damaged") << false;
        QTest::newRow("locked by another program") << true;
    }
    void anUnreadableFileIsReportedAndLeftAlone()
    {
        QFETCH(bool, locked);
        testing::TestEnv env;
        const QString file = data::Paths::databaseFile();
        // A locked file is a good file with one team; a damaged one comes from
        // writeDamagedDatabase.
        if (locked)
            makeFile(file, {QStringLiteral("Hawks")});
        else
            QVERIFY(testing::writeDamagedDatabase());
        // The bytes read before start-up, compared after it, show that start-up wrote nothing to
        // the file.
        const QByteArray before = testing::fileBytes(file);
        QVERIFY(!before.isEmpty());
        {
            // The lock lasts only through start-up; the block releases it before the checks.
            std::unique_ptr<testing::FileLock> lock;
            if (locked) {
                lock = std::make_unique<testing::FileLock>(file);
                QVERIFY(lock->locked());
            }
            startUp();
        }
        QCOMPARE(testing::teamsListed(), QStringList());
        // Exactly one message, FileUnreadable, and no teams listed, in both cases.
        QCOMPARE(env.messages, QStringList{app::msg::FileUnreadable});
        QCOMPARE(testing::fileBytes(file), before);
    }

    void aFileWithoutTeamsListsNothing()
    {
        testing::TestEnv env;
        // A zero-byte database file counts as a file without teams: nothing is listed and no
        // message is shown.
        QDir().mkpath(data::Paths::dataFolder());
        QFile empty(data::Paths::databaseFile());
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        startUp();
        QCOMPARE(testing::teamsListed(), QStringList());
        QCOMPARE(env.messages, QStringList());
    }
};

// QTEST_MAIN builds the test program's main around StartupTest, running cleanup after each test
// function.
QTEST_MAIN(StartupTest)
#include "startup_test.moc"

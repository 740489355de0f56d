/*
 * Drives the team manager, team setup, delete confirmation and about windows the way a user would,
 * and checks the results. Tests look up controls by name, set field text, click buttons, press
 * keys and trigger menu items. They then check window state, the messages and beeps collected by
 * testing::TestEnv, and the rows left in the SQLite file. init gives every test a fresh TestEnv,
 * and cleanup closes all top-level windows before dropping it. makeTeams writes a database with
 * the given teams and loads them into the manager's list. The setup window is walked through three
 * steps in order: team name and counts, then player names, then positions. verifyStep checks which
 * controls each step leaves enabled.
 */
#include "app/about_window.h"
#include "app/delete_team_window.h"
#include "app/module1.h"
#include "app/team_mgr_window.h"
#include "app/team_model.h"
#include "app/team_setup_window.h"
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
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Finds a control of type T by object name on a window. index selects one member of a control
// array such as PlayerName or PositionCheckBox, and -1 means a single named control. With the
// default T of QWidget, callers can check generic state such as isEnabled without a cast.
template <class T = QWidget> T* child(const QWidget* window, const char* name, int index = -1)
{
    return ui::control<T>(window, QString::fromLatin1(name), index);
}

using testing::click;

// Fills in and submits step 1 (and step 2 with these names, when given).
void runSteps(app::TeamSetupWindow* setup, const QString& name, const QString& players,
              const QString& innings, const QStringList& names = {}, bool submitNames = false)
{
    // Step 1 is submitted before any name is set, the order a user follows. playerName is 1-based,
    // so list entry 0 goes into field 1.
    child<QLineEdit>(setup, "TeamNameEditField")->setText(name);
    child<QLineEdit>(setup, "NumPlayersEditField")->setText(players);
    child<QLineEdit>(setup, "NumInningsEditField")->setText(innings);
    child<QPushButton>(setup, "TeamNamePushButton")->click();
    for (int i = 0; i < names.size(); ++i)
        setup->playerName(i + 1)->setText(names.at(i));
    // With submitNames false the window is left in step 2, so the caller can change fields or
    // check a refusal before submitting.
    if (submitNames)
        child<QPushButton>(setup, "SubmitNamesPushButton")->click();
}

enum class Step { One, Two, Three };

// Asserts that only the current step's controls are enabled. In One that is the four step-1
// controls; in Two, name fields 1 to players plus the names button; in Three, all 19 position
// boxes (0 to 18) and their button. players matters only in Two: with 12, fields 1 to 12 must be
// enabled and 13 to 20 disabled. A failed check returns from this helper only, and QtTest still
// marks the running test as failed.
void verifyStep(app::TeamSetupWindow* setup, Step step, int players = 0)
{
    QVERIFY(setup->isVisible());
    for (const char* c :
         {"TeamNameEditField", "NumPlayersEditField", "NumInningsEditField", "TeamNamePushButton"})
        QVERIFY2(child(setup, c)->isEnabled() == (step == Step::One), c);
    for (int i = 1; i <= 20; ++i)
        QCOMPARE(setup->playerName(i)->isEnabled(), step == Step::Two && i <= players);
    QCOMPARE(child(setup, "SubmitNamesPushButton")->isEnabled(), step == Step::Two);
    for (int i = 0; i <= 18; ++i)
        QCOMPARE(setup->positionCheckBox(i)->isEnabled(), step == Step::Three);
    QCOMPARE(child(setup, "PositionPushButton")->isEnabled(), step == Step::Three);
}

// Returns "Kid 1" to "Kid 12", a roster filled into fields 1 to 12 in list order and later
// compared with the stored players in the same order.
QStringList twelvePlayers()
{
    QStringList names;
    for (int i = 1; i <= 12; ++i)
        names.append(QStringLiteral("Kid %1").arg(i));
    return names;
}

} // namespace

// Each private slot is one QtTest case. A slot ending in _data supplies the rows that its
// same-named slot without the suffix reads with QFETCH.
class TeamWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TestEnv> env;

    // Creates a new database file and adds each team with one player named after it. Each team
    // also gets a game and an attendance record for that player, so it has rows in several tables
    // that a delete must clear. An empty list gives a file with no teams.
    void makeTeams(const QStringList& teams)
    {
        QVERIFY(testing::createDatabase());
        data::Database db;
        QVERIFY(db.connect());
        for (const QString& t : teams) {
            const auto players = testing::addTeam(db, t, 7, {t + QStringLiteral(" kid")});
            const qint64 game = testing::addGame(db, t, QStringLiteral("2010-05-01 18:30:00"));
            QVERIFY(game > 0);
            // Attendance marks only the team's first player, giving one Attendance row per team.
            // The delete tests count on this: three teams leave two rows after one is deleted.
            QVERIFY(testing::setAttendance(db, game, {players.first()}));
        }
        // The test's own connection is closed, so only the windows' connections remain on the file
        // while the test runs.
        db.close();
        // The manager's list receives the names in the given order, so list row i is teams[i]; the
        // delete tests select rows by that index.
        app::teamMgrWindow()->fillTeams(teams);
    }

private slots:
    void init() { env = std::make_unique<testing::TestEnv>(); }
    // Windows are closed before the environment is reset, so none outlives the TestEnv it ran
    // under.
    void cleanup()
    {
        testing::closeTopLevelWindows();
        env.reset();
    }

    // Each row gives a window's object name, a control name and an array index (-1 for a single
    // control). It also gives the expected geometry inside the window's content area and the shown
    // text, which is empty for the list and the edit fields.
    void controlsByName_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("text");
        QTest::newRow("list") << "TeamMgrWindow"
                              << "TeamsListBox" << -1 << QRect(20, 14, 260, 171) << "";
        QTest::newRow("add") << "TeamMgrWindow"
                             << "AddTeamPushButton" << -1 << QRect(90, 267, 120, 20) << "Add New Team";
        QTest::newRow("delete") << "TeamMgrWindow"
                                << "DeleteTeamPushButton" << -1 << QRect(176, 210, 80, 20) << "Delete";
        QTest::newRow("open") << "TeamMgrWindow"
                              << "OpenTeamPushButton" << -1 << QRect(44, 210, 80, 20) << "Open";
        QTest::newRow("mgr label 1") << "TeamMgrWindow"
                                     << "StaticText1" << -1 << QRect(59, 189, 212, 20)
                                     << "Select Team to Open or Delete";
        QTest::newRow("mgr label 2") << "TeamMgrWindow"
                                     << "StaticText2" << -1 << QRect(80, 243, 171, 20)
                                     << "Click to add new Team";

        QTest::newRow("team name") << "TeamSetupWindow"
                                   << "TeamNameEditField" << -1 << QRect(300, 14, 105, 22) << "";
        QTest::newRow("players") << "TeamSetupWindow"
                                 << "NumPlayersEditField" << -1 << QRect(300, 40, 42, 22) << "";
        QTest::newRow("innings") << "TeamSetupWindow"
                                 << "NumInningsEditField" << -1 << QRect(300, 79, 42, 22) << "";
        QTest::newRow("step 1") << "TeamSetupWindow"
                                << "TeamNamePushButton" << -1 << QRect(289, 122, 69, 20) << "Submit";
        // Fields 1 and 6 share a row and stand 99 apart; field 20 is three such steps right of
        // field 1 (132 + 3 × 99 = 429), so the 20 names fill four columns.
        QTest::newRow("name 1") << "TeamSetupWindow"
                                << "PlayerName" << 1 << QRect(132, 198, 95, 22) << "";
        QTest::newRow("name 4") << "TeamSetupWindow"
                                << "PlayerName" << 4 << QRect(132, 284, 95, 22) << "";
        QTest::newRow("name 6") << "TeamSetupWindow"
                                << "PlayerName" << 6 << QRect(231, 198, 95, 22) << "";
        QTest::newRow("name 20") << "TeamSetupWindow"
                                 << "PlayerName" << 20 << QRect(429, 313, 95, 22) << "";
        QTest::newRow("step 2") << "TeamSetupWindow"
                                << "SubmitNamesPushButton" << -1 << QRect(289, 339, 69, 20) << "Submit";
        QTest::newRow("step 3") << "TeamSetupWindow"
                                << "PositionPushButton" << -1 << QRect(289, 551, 69, 20) << "Submit";
        QTest::newRow("later") << "TeamSetupWindow"
                               << "StaticText1" << -1 << QRect(347, 42, 300, 20)
                               << "Additional Players can be added later.";
        QTest::newRow("how many") << "TeamSetupWindow"
                                  << "StaticText2" << -1 << QRect(20, 41, 290, 20)
                                  << "Enter the number of players on the team";
        QTest::newRow("max 20") << "TeamSetupWindow"
                                << "StaticText3" << -1 << QRect(305, 57, 100, 20) << "Max 20";
        QTest::newRow("innings label")
            << "TeamSetupWindow"
            << "StaticText4" << -1 << QRect(64, 79, 246, 20) << "Enter how many Innings per Game";
        QTest::newRow("max 9") << "TeamSetupWindow"
                               << "StaticText5" << -1 << QRect(306, 96, 100, 20) << "Max 9";
        QTest::newRow("name label") << "TeamSetupWindow"
                                    << "StaticText6" << -1 << QRect(139, 15, 172, 20)
                                    << "Enter your team name";
        QTest::newRow("names label") << "TeamSetupWindow"
                                     << "StaticText7" << -1 << QRect(220, 172, 275, 20)
                                     << "Enter the names of the players";
        QTest::newRow("positions label")
            << "TeamSetupWindow"
            << "StaticText8" << -1 << QRect(239, 381, 220, 20) << "Check the positions required";
        // Boxes 0 and 2 share the first column, 11 and 16 sit in later columns, and box 18 is the
        // wide box below the rest, sized for its long label.
        QTest::newRow("catcher") << "TeamSetupWindow"
                                 << "PositionCheckBox" << 0 << QRect(22, 400, 110, 20) << "Catcher (Cat)";
        QTest::newRow("pitcher 2") << "TeamSetupWindow"
                                   << "PositionCheckBox" << 2 << QRect(22, 446, 110, 20)
                                   << "Pitcher 2 (Pit2)";
        QTest::newRow("center") << "TeamSetupWindow"
                                << "PositionCheckBox" << 11 << QRect(293, 423, 150, 20)
                                << "Center Field (CF)";
        QTest::newRow("deep left") << "TeamSetupWindow"
                                   << "PositionCheckBox" << 16 << QRect(497, 423, 150, 20)
                                   << "Deep Left Field (DLF)";
        QTest::newRow("sitting out")
            << "TeamSetupWindow"
            << "PositionCheckBox" << 18 << QRect(208, 517, 300, 30)
            << "Sitting Out (Out)-Used when player present at game but sitting on bench for an inning";

        QTest::newRow("warning") << "DeleteTeamWindow"
                                 << "StaticText1" << -1 << QRect(20, 12, 330, 70)
                                 << "Deleting a Team will Permanently remove all Information about the Team!";
        QTest::newRow("cancel") << "DeleteTeamWindow"
                                << "PushButton1" << -1 << QRect(253, 82, 69, 20) << "Cancel";
        QTest::newRow("confirm") << "DeleteTeamWindow"
                                 << "PushButton2" << -1 << QRect(87, 82, 69, 20) << "Delete";

        QTest::newRow("title") << "AboutWindow"
                               << "StaticText1" << -1 << QRect(56, 19, 260, 60) << "Diamondly";
        QTest::newRow("version") << "AboutWindow"
                                 << "StaticText2" << -1 << QRect(146, 79, 100, 20) << "v2.7.0";
        QTest::newRow("maker") << "AboutWindow"
                               << "StaticText3" << -1 << QRect(76, 95, 200, 20)
                               << "Designed By: Quillfen Software";
        QTest::newRow("address") << "AboutWindow"
                                 << "StaticText4" << -1 << QRect(126, 111, 150, 20) << "www.example.com";
        QTest::newRow("close") << "AboutWindow"
                               << "ClosePushButton" << -1 << QRect(139, 143, 69, 20) << "Close";
    }
    // Picks the window by name, then checks that the control sits directly on that window's
    // content widget, with the expected geometry and text. The text comes from the first matching
    // type among label, button and line edit. Any other control, such as the list box, yields an
    // empty string, so its row expects empty text.
    void controlsByName()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QRect, rect);
        QFETCH(QString, text);
        const QMap<QString, ui::FormWindow*> windows = {
            {QStringLiteral("TeamMgrWindow"), app::teamMgrWindow()},
            {QStringLiteral("TeamSetupWindow"), app::teamSetupWindow()},
            {QStringLiteral("DeleteTeamWindow"), app::deleteTeamWindow()},
            {QStringLiteral("AboutWindow"), app::aboutWindow()},
        };
        // Every window name used in the data rows is a key of this map.
        ui::FormWindow* w = windows.value(window);
        QCOMPARE(w->objectName(), window);
        QWidget* c = ui::findControl(w, name, index);
        QVERIFY(c);
        // Because the parent is the content widget, geometry is in content coordinates, so the
        // expected rects leave out the menu bar and frame.
        QCOMPARE(c->parentWidget(), w->content());
        QCOMPARE(c->geometry(), rect);
        QString shown;
        if (auto* l = qobject_cast<QLabel*>(c))
            shown = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(c))
            shown = b->text();
        else if (auto* e = qobject_cast<QLineEdit*>(c))
            shown = e->text();
        QCOMPARE(shown, text);
    }

    // Checks each window's title, content size and visibility, and which windows are modal. It
    // also checks the bounds of the 1-based name array and the Tab order through the setup window.
    void windowsAndArrays()
    {
        const struct {
            ui::FormWindow* w;
            const char* title;
            QSize size;
        } windows[] = {
            {app::teamMgrWindow(), "Team Manager", {300, 307}},
            {app::teamSetupWindow(), "Team Setup", {658, 591}},
            {app::deleteTeamWindow(), "Untitled", {370, 122}},
            {app::aboutWindow(), "About", {346, 180}},
        };
        for (const auto& w : windows) {
            QCOMPARE(w.w->windowTitle(), QString::fromLatin1(w.title));
            QCOMPARE(w.w->content()->size(), w.size);
            QVERIFY(w.w->isVisible()); // shown on creation
        }
        // Both dialogs are modal; the setup window is not.
        QVERIFY(app::deleteTeamWindow()->isModal());
        QVERIFY(app::aboutWindow()->isModal());
        QVERIFY(!app::teamSetupWindow()->isModal());

        app::TeamSetupWindow* setup = app::teamSetupWindow();
        for (int i = 1; i <= 20; ++i) {
            // playerName(i) must be the same widget as member i of the PlayerName array. All 20
            // start disabled because step 1 has not been submitted.
            QCOMPARE(setup->playerName(i), child<QLineEdit>(setup, "PlayerName", i));
            QVERIFY(!setup->playerName(i)->isEnabled());
        }
        // Indexes outside the arrays give null: 0 and 21 for names, and 19 for positions, whose
        // valid range is 0 to 18.
        QVERIFY(!setup->playerName(0));
        QVERIFY(!setup->playerName(21));
        QVERIFY(!setup->positionCheckBox(19));
        // The keyboard goes through the fields, buttons and boxes in this order.
        QStringList tabOrder;
        QWidget* start = child(setup, "TeamNameEditField");
        QWidget* w = start;
        // Goes once round the focus chain from the team name field. It keeps widgets that take Tab
        // focus and sit directly on the content. Array members are recorded by their "index"
        // property, and other controls by object name.
        do {
            if ((w->focusPolicy() & Qt::TabFocus) && w->parentWidget() == setup->content()) {
                const QVariant index = w->property("index");
                tabOrder.append(index.isValid() ? QString::number(index.toInt()) : w->objectName());
            }
            w = w->nextInFocusChain();
        } while (w != start);
        QStringList expected = {"TeamNameEditField", "NumPlayersEditField", "NumInningsEditField",
                                "TeamNamePushButton"};
        for (int i = 1; i <= 20; ++i)
            expected.append(QString::number(i));
        expected += QStringList{"SubmitNamesPushButton", "PositionPushButton"};
        // The boxes follow both submit buttons, and not in index order: after 0 and 1 come 3 to 7,
        // the odd boxes 9 to 17 and 18, then the even boxes 8 to 16, with box 2 last.
        for (int i : {0, 1, 3, 4, 5, 6, 7, 9, 11, 13, 15, 17, 18, 8, 10, 12, 14, 16, 2})
            expected.append(QString::number(i));
        QCOMPARE(tabOrder, expected);
    }

    // Paints the background of rows 0 to 2 into a small image and reads its centre pixel. Even
    // rows must get the first colour and odd rows the second, so rows 0 and 2 match. The handler
    // must also return false for every row.
    void teamRowsAreColouredAlternately()
    {
        app::TeamMgrWindow* mgr = app::teamMgrWindow();
        const QColor colours[] = {QColor(158, 238, 255), QColor(172, 255, 145), QColor(158, 238, 255)};
        for (int row = 0; row < 3; ++row) {
            // The image starts black, so a handler that painted nothing would leave a pixel
            // matching neither expected colour.
            QImage img(8, 8, QImage::Format_RGB32);
            img.fill(Qt::black);
            QPainter p(&img);
            QVERIFY(!mgr->TeamsListBox_CellBackgroundPaint(*mgr->teamsListBox(), p, img.rect(), row, 0));
            // The painter is ended before the pixel is read, so every painted change is in the
            // image.
            p.end();
            QCOMPARE(QColor(img.pixel(4, 4)), colours[row]);
        }
    }

    // With the data folder present, "Add New Team" creates the file silently. Without it, the file
    // cannot be made and "Could not create File!" is the only message.
    void addNewTeamMakesTheFileAndShowsStepOne_data()
    {
        QTest::addColumn<bool>("dataFolder");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("first team") << true << QStringList();
        QTest::newRow("no data folder") << false << QStringList{"Could not create File!"};
    }
    void addNewTeamMakesTheFileAndShowsStepOne()
    {
        QFETCH(bool, dataFolder);
        QFETCH(QStringList, messages);
        // mkpath creates the data folder and any missing parent folders.
        if (dataFolder)
            QDir().mkpath(data::Paths::dataFolder());
        click(app::teamMgrWindow(), "AddTeamPushButton");
        QCOMPARE(env->takeMessages(), messages);
        QCOMPARE(QFileInfo::exists(data::Paths::databaseFile()), dataFolder);
        // A newly created file holds nine tables.
        if (dataFolder)
            QCOMPARE(testing::countRows(
                         QStringLiteral("select count(*) as n from sqlite_master where type = 'table'")),
                     9);
        // Step 1 opens in both cases, even when no file was made. The list stays empty because
        // nothing is stored until step 3.
        verifyStep(app::teamSetupWindow(), Step::One);
        QCOMPARE(testing::teamsListed(), QStringList());
    }

    // "Add New Team" makes tables only in a file it can read: a damaged or
    // locked file is reported and left as it is, and no set-up starts.
    void addNewTeamLeavesAnUnreadableFileAlone_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("damaged") << false;
        QTest::newRow("locked by another program") << true;
    }
    // For "locked", makeTeams first writes a valid file, so only the lock makes it unreadable. For
    // "damaged", a file with unreadable content is written.
    void addNewTeamLeavesAnUnreadableFileAlone()
    {
        QFETCH(bool, locked);
        const QString file = data::Paths::databaseFile();
        if (locked)
            makeTeams({QStringLiteral("Hawks")});
        else
            QVERIFY(testing::writeDamagedDatabase());
        const QByteArray before = testing::fileBytes(file);
        // A non-empty snapshot makes the final byte-for-byte comparison meaningful.
        QVERIFY(!before.isEmpty());
        {
            // The lock lives only inside this block, so it is released after the click and before
            // the file is read back.
            std::unique_ptr<testing::FileLock> lock;
            if (locked) {
                lock = std::make_unique<testing::FileLock>(file);
                QVERIFY(lock->locked());
            }
            click(app::teamMgrWindow(), "AddTeamPushButton");
        }
        QCOMPARE(env->takeMessages(), QStringList{app::msg::FileUnreadable});
        // The check scans top-level widgets by object name instead of calling
        // app::teamSetupWindow(), and fails if a visible setup window is found.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!(w->objectName() == u"TeamSetupWindow" && w->isVisible()));
        QCOMPARE(testing::fileBytes(file), before);
    }

    void teamSetupStoresTheTeamAtTheLastStep()
    {
        makeTeams({QStringLiteral("Hawks")});
        click(app::teamMgrWindow(), "AddTeamPushButton");
        app::TeamSetupWindow* setup = app::teamSetupWindow();
        // The name contains a single quote, the SQL string delimiter, and must be stored and
        // matched exactly.
        const QString team = QStringLiteral("O'Neil Tigers");
        const QString teamRows = QStringLiteral("select count(*) as n from %1 where TeamName = ?");

        // Step 1 with 12 players and 7 innings; verifyStep then expects name fields 1 to 12
        // enabled.
        runSteps(setup, team, QStringLiteral("12"), QStringLiteral("7"));
        verifyStep(setup, Step::Two, 12);
        // The window keeps what step 1 took, whatever its fields hold now.
        child<QLineEdit>(setup, "NumPlayersEditField")->setText(QStringLiteral("3"));
        // Hawks already exists, so re-reading this field at a later step would clash. The checks
        // below still expect the new name, 12 players and 7 innings.
        child<QLineEdit>(setup, "TeamNameEditField")->setText(QStringLiteral("Hawks"));
        const QStringList names = twelvePlayers();
        for (int i = 0; i < 12; ++i)
            setup->playerName(i + 1)->setText(names.at(i));
        click(setup, "SubmitNamesPushButton");
        verifyStep(setup, Step::Three);
        // After step 2 nothing is stored yet for the new team, in either MainSetup or Player.
        for (const char* table : {"MainSetup", "Player"})
            QCOMPARE(testing::countRows(teamRows.arg(QString::fromLatin1(table)), {team}), 0);

        // Boxes 0 to 6, 11 and 18 are checked, and the stored rows must show exactly these as in
        // use.
        const QList<int> used = {0, 1, 2, 3, 4, 5, 6, 11, 18};
        for (int i : used)
            setup->positionCheckBox(i)->setChecked(true);
        click(setup, "PositionPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QVERIFY(!setup->isVisible());
        // Both teams are now listed and no row is selected, shown by list index -1.
        QCOMPARE(testing::teamsListed(), (QStringList{"Hawks", team}));
        QCOMPARE(app::teamMgrWindow()->teamsListBox()->listIndex(), -1);

        data::Database db;
        QVERIFY(db.connect());
        auto setupRows = db.select(QStringLiteral("select * from MainSetup where TeamName = ?"), {team});
        QCOMPARE(setupRows->size(), 1);
        // NumInnings holds the step-1 value 7, not anything read from the fields later.
        QCOMPARE(setupRows->first().integer(QStringLiteral("NumInnings")), 7);
        QCOMPARE(setupRows->first().integer(QStringLiteral("BBVersion")), 132);
        // Ordering by rowid gives insertion order, which must match name fields 1 to 12.
        auto players = db.select(
            QStringLiteral("select PlayerName from Player where TeamName = ? order by rowid"), {team});
        QStringList stored;
        for (const data::Row& r : *players)
            stored.append(r.text(QStringLiteral("PlayerName")));
        QCOMPARE(stored, names);
        auto positions = db.select(QStringLiteral("select AllPosition, BeingUsed from PositionSelected "
                                                  "where TeamName = ? order by rowid"),
                                   {team});
        QCOMPARE(positions->size(), 19);
        // Codes in box index order; for example, index 11 is CF, matching the "Center Field (CF)"
        // box at index 11, and index 18 is Out.
        const QStringList codes = {"Cat", "Pit", "Pit2", "1st", "2nd", "3rd", "SS",  "RF",  "DRF", "RC",
                                   "DRC", "CF",  "DCF",  "LC",  "DLC", "LF",  "DLF", "FTR", "Out"};
        for (int i = 0; i < 19; ++i) {
            QCOMPARE(positions->at(i).text(QStringLiteral("AllPosition")), codes.at(i));
            // BeingUsed holds the text TRUE or FALSE, one row for each of the 19 boxes whether
            // checked or not.
            QCOMPARE(positions->at(i).text(QStringLiteral("BeingUsed")),
                     QString::fromLatin1(used.contains(i) ? "TRUE" : "FALSE"));
        }
        // Hawks keeps the one player makeTeams gave it, so storing the new team left other teams'
        // rows alone.
        QCOMPARE(testing::countRows(teamRows.arg(QStringLiteral("Player")), {QStringLiteral("Hawks")}), 1);
    }

    void namesAreStoredWithoutTheBlanksAroundThem()
    {
        makeTeams({QStringLiteral("Hawks")});
        click(app::teamMgrWindow(), "AddTeamPushButton");
        app::TeamSetupWindow* setup = app::teamSetupWindow();
        // Leading and trailing blanks are trimmed while inner spaces stay: "  Red Owls " is stored
        // as "Red Owls", and " Ann" and "Bo Lee  " as "Ann" and "Bo Lee".
        runSteps(setup, QStringLiteral("  Red Owls "), QStringLiteral("2"), QStringLiteral("5"),
                 {QStringLiteral(" Ann"), QStringLiteral("Bo Lee  ")}, true);
        // Step 3 accepts no checked box at all without a message.
        click(setup, "PositionPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(testing::teamsListed(), (QStringList{"Hawks", "Red Owls"}));
        const QString owls = QStringLiteral("Red Owls");
        QCOMPARE(testing::countRows(QStringLiteral("select count(*) as n from MainSetup where TeamName = ?"),
                                    {owls}),
                 1);
        QCOMPARE(testing::countRows(
                     QStringLiteral("select count(*) as n from PositionSelected where TeamName = ?"), {owls}),
                 19);
        QCOMPARE(testing::countRows(QStringLiteral("select count(*) as n from Player where TeamName = ? "
                                                   "and PlayerName in ('Ann', 'Bo Lee')"),
                                    {owls}),
                 2);
    }

    // A team of 0 players is accepted. No name field is enabled in step 2, its submit still moves
    // on to step 3, no Player row is written, and all 19 positions are stored as FALSE.
    void aTeamWithoutPlayers()
    {
        makeTeams({});
        click(app::teamMgrWindow(), "AddTeamPushButton");
        app::TeamSetupWindow* setup = app::teamSetupWindow();
        runSteps(setup, QStringLiteral("Owls"), QStringLiteral("0"), QStringLiteral("1"), {}, true);
        verifyStep(setup, Step::Three);
        click(setup, "PositionPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(testing::teamsListed(), QStringList{"Owls"});
        QCOMPARE(testing::countRows(QStringLiteral("select count(*) as n from Player")), 0);
        QCOMPARE(testing::countRows(
                     QStringLiteral("select count(*) as n from PositionSelected where BeingUsed = 'FALSE'")),
                 19);
    }

    // Each row has one bad step-1 input and the single message it must produce. The cases are an
    // empty box, more than 20 players, a negative count, 0 innings, a taken name with or without
    // surrounding blanks, an all-blank name and a name with a line break.
    void stepOneRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("players");
        QTest::addColumn<QString>("innings");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty box") << "Owls"
                                   << ""
                                   << "7"
                                   << "Fill in values for each box!";
        QTest::newRow("21 players") << "Owls"
                                    << "21"
                                    << "7"
                                    << "Number of Players cannot exceed 20";
        // A minus sign can arrive only through paste or setText, since typed non-digits are
        // dropped as numberFieldsTakeDigitsOnly shows.
        QTest::newRow("pasted negative") << "Owls"
                                         << "-3"
                                         << "7" << app::msg::PlayersNotANumber;
        QTest::newRow("no innings") << "Owls"
                                    << "5"
                                    << "0" << app::msg::InningsOutOfRange;
        QTest::newRow("name taken") << "Hawks"
                                    << "5"
                                    << "7" << app::msg::TeamExists;
        // The name is trimmed before it is compared with existing teams, so " Hawks " counts as
        // Hawks.
        QTest::newRow("name taken but for blanks") << " Hawks "
                                                   << "5"
                                                   << "7" << app::msg::TeamExists;
        // A name of blanks only is treated like an empty box.
        QTest::newRow("blank name") << "   "
                                    << "5"
                                    << "7"
                                    << "Fill in values for each box!";
        QTest::newRow("line break") << "Red\nHawks"
                                    << "5"
                                    << "7" << app::msg::NameHasLineBreak;
    }
    // After a refusal the window stays at step 1, and the fields keep the text exactly as entered,
    // untrimmed.
    void stepOneRefusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, players);
        QFETCH(QString, innings);
        QFETCH(QString, message);
        makeTeams({QStringLiteral("Hawks")});
        click(app::teamMgrWindow(), "AddTeamPushButton");
        app::TeamSetupWindow* setup = app::teamSetupWindow();
        runSteps(setup, name, players, innings);
        QCOMPARE(env->takeMessages(), QStringList{message});
        verifyStep(setup, Step::One);
        QCOMPARE(child<QLineEdit>(setup, "TeamNameEditField")->text(), name);
        QCOMPARE(child<QLineEdit>(setup, "NumPlayersEditField")->text(), players);
    }

    // Rows cover an empty or all-blank name, a repeated name (exact or only after trimming), and a
    // line break. A repeat is reported as DuplicatePlayer followed by the trimmed name.
    void stepTwoRefusals_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty name") << QStringList{"Ann", "", "Cy"} << "Please fill in all Players Names";
        QTest::newRow("same name") << QStringList{"Ann", "Bob", "Ann"} << app::msg::DuplicatePlayer + "Ann";
        QTest::newRow("blank name") << QStringList{"Ann", "   ", "Cy"} << "Please fill in all Players Names";
        QTest::newRow("same name but blanks")
            << QStringList{"Ann", "Bob", "Ann "} << app::msg::DuplicatePlayer + "Ann";
        QTest::newRow("line break") << QStringList{"Ann", "Bo\nb", "Cy"} << app::msg::NameHasLineBreak;
    }
    // After the refusal the window stays at step 2 with its three fields enabled and their texts
    // unchanged.
    void stepTwoRefusals()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, message);
        makeTeams({});
        click(app::teamMgrWindow(), "AddTeamPushButton");
        app::TeamSetupWindow* setup = app::teamSetupWindow();
        runSteps(setup, QStringLiteral("Owls"), QStringLiteral("3"), QStringLiteral("5"), names, true);
        QCOMPARE(env->takeMessages(), QStringList{message});
        verifyStep(setup, Step::Two, 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(setup->playerName(i + 1)->text(), names.at(i));
    }

    // Each step has its own connect-failure message, and only steps 1 and 2 add a bracketed
    // suffix.
    void eachStepReportsItsConnectFailure_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("message");
        QTest::newRow("step 1") << 1 << "Could not connect to dbFile(NumPlayers)!";
        QTest::newRow("step 2") << 2 << "Could not connect to dbFile(SubmitNames)!";
        QTest::newRow("step 3") << 3 << "Could not connect to dbFile";
    }
    void eachStepReportsItsConnectFailure()
    {
        QFETCH(int, step);
        QFETCH(QString, message);
        makeTeams({});
        click(app::teamMgrWindow(), "AddTeamPushButton");
        app::TeamSetupWindow* setup = app::teamSetupWindow();
        const QString file = data::Paths::databaseFile();
        // Moving the file away makes the next connection fail, and the ".away" copy is kept so it
        // can be restored.
        const auto failNow = [&] { QVERIFY(QFile::rename(file, file + QStringLiteral(".away"))); };
        // For step 1 the file goes before step 1 is submitted. For step 2 it goes after step 1
        // succeeds, and for step 3 after the names are accepted.
        if (step == 1)
            failNow();
        runSteps(setup, QStringLiteral("Owls"), QStringLiteral("2"), QStringLiteral("5"));
        if (step == 2)
            failNow();
        setup->playerName(1)->setText(QStringLiteral("Ann"));
        setup->playerName(2)->setText(QStringLiteral("Bob"));
        // For step 1 the names button is not clicked, so the window stays in step 1.
        if (step >= 2)
            click(setup, "SubmitNamesPushButton");
        if (step == 3) {
            failNow();
            click(setup, "PositionPushButton");
        }
        QCOMPARE(env->takeMessages(), QStringList{message});
        // The window stays in the step that failed; players = 2 only affects the check for Two.
        verifyStep(setup, step == 1 ? Step::One : step == 2 ? Step::Two : Step::Three, 2);
        // A failed step does not create a new file in place of the missing one.
        QVERIFY(!QFileInfo::exists(file));

        // Once the file is back, the same step goes on.
        QVERIFY(QFile::rename(file + QStringLiteral(".away"), file));
        // Clicking the same step's button again with the file back succeeds with no message. After
        // step 3 the team is listed.
        click(setup,
              step == 1       ? "TeamNamePushButton"
                  : step == 2 ? "SubmitNamesPushButton"
                              : "PositionPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        if (step == 3)
            QCOMPARE(testing::teamsListed(), QStringList{"Owls"});
    }

    void addNewTeamResetsTheWholeWindow()
    {
        makeTeams({});
        click(app::teamMgrWindow(), "AddTeamPushButton");
        app::TeamSetupWindow* setup = app::teamSetupWindow();
        runSteps(setup, QStringLiteral("Owls"), QStringLiteral("2"), QStringLiteral("5"),
                 {QStringLiteral("Ann"), QStringLiteral("Bob")}, true);
        setup->positionCheckBox(4)->setChecked(true);
        verifyStep(setup, Step::Three);

        // Pressing "Add New Team" during step 3 reuses the same window and puts it back at step 1.
        // The fields are emptied, the boxes unchecked, and the half-finished team is never stored.
        click(app::teamMgrWindow(), "AddTeamPushButton");
        QCOMPARE(app::teamSetupWindow(), setup);
        verifyStep(setup, Step::One);
        for (const char* f : {"TeamNameEditField", "NumPlayersEditField", "NumInningsEditField"})
            QVERIFY(child<QLineEdit>(setup, f)->text().isEmpty());
        for (int i = 1; i <= 20; ++i)
            QVERIFY(setup->playerName(i)->text().isEmpty());
        for (int i = 0; i <= 18; ++i)
            QVERIFY(!setup->positionCheckBox(i)->isChecked());
        QCOMPARE(testing::countRows(QStringLiteral("select count(*) as n from Player")), 0);

        // Closed with its close box, the window goes; the next one is new.
        QPointer<app::TeamSetupWindow> old = setup;
        setup->close();
        // The window is destroyed during event processing, so the check is retried until the
        // QPointer becomes null.
        QTRY_VERIFY(!old);
        click(app::teamMgrWindow(), "AddTeamPushButton");
        // The next "Add New Team" builds a new window that opens at step 1.
        verifyStep(app::teamSetupWindow(), Step::One);
    }

    void numberFieldsTakeDigitsOnly()
    {
        app::TeamSetupWindow* setup = app::teamSetupWindow();
        auto* players = child<QLineEdit>(setup, "NumPlayersEditField");
        auto* innings = child<QLineEdit>(setup, "NumInningsEditField");
        // Typing "1a-23" leaves "12": the letter and the minus are dropped, and the field keeps no
        // third digit.
        QTest::keyClicks(players, QStringLiteral("1a-23"));
        QCOMPARE(players->text(), QStringLiteral("12"));
        // Backspace still deletes the digit before the cursor.
        QTest::keyClick(players, Qt::Key_Backspace);
        QCOMPARE(players->text(), QStringLiteral("1"));
        // The innings field keeps just one digit, so "x78" leaves "7".
        QTest::keyClicks(innings, QStringLiteral("x78"));
        QCOMPARE(innings->text(), QStringLiteral("7"));
        // Command keys are not typed text: paste still reaches the field.
        players->clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("15"));
        // Ctrl+V pastes "15" even though typed text is filtered.
        QTest::keyClick(players, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(players->text(), QStringLiteral("15"));
    }

    // Each key would move the cursor or delete a digit if the field took it.
    void numberFieldsRefuseEditingKeys_data()
    {
        // Rows pair each number field with five keys. The start cursor is where the key would have
        // an effect: Left and Home from 1, Right and End from 0, and Delete at 0, just before the
        // digit.
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("cursor"); // where the cursor stands before the key
        for (const char* field : {"NumPlayersEditField", "NumInningsEditField"}) {
            const QString f = QString::fromLatin1(field);
            QTest::addRow("%s left", field) << f << int(Qt::Key_Left) << 1;
            QTest::addRow("%s right", field) << f << int(Qt::Key_Right) << 0;
            QTest::addRow("%s home", field) << f << int(Qt::Key_Home) << 1;
            QTest::addRow("%s end", field) << f << int(Qt::Key_End) << 0;
            QTest::addRow("%s forward delete", field) << f << int(Qt::Key_Delete) << 0;
        }
    }
    void numberFieldsRefuseEditingKeys()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(int, cursor);
        app::TeamSetupWindow* setup = app::teamSetupWindow();
        auto* edit = ui::control<QLineEdit>(setup, field);
        // The field holds the single digit "4", so cursor positions 0 and 1 are its two ends.
        edit->setText(QStringLiteral("4"));
        edit->setCursorPosition(cursor);
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(edit->text(), QStringLiteral("4"));
        // Both text and cursor must be unchanged, so a key that moved the cursor without editing
        // also fails.
        QCOMPARE(edit->cursorPosition(), cursor);
        // Backspace still passes.
        edit->setCursorPosition(1);
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Backspace from position 1 removes the only digit, leaving empty text.
        QCOMPARE(edit->text(), QString());
    }

    // With no team selected, both buttons beep once and show their message. Open leaves the
    // current team empty, and Delete opens no confirmation window.
    void openAndDeleteAskForASelection_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("open") << "OpenTeamPushButton"
                              << "Select Team to Open!";
        QTest::newRow("delete") << "DeleteTeamPushButton"
                                << "Select Team to Delete";
    }
    void openAndDeleteAskForASelection()
    {
        QFETCH(QString, button);
        QFETCH(QString, message);
        makeTeams({QStringLiteral("Hawks")});
        click(app::teamMgrWindow(), button.toLatin1().constData());
        QCOMPARE(env->beeps, 1);
        QCOMPARE(env->takeMessages(), QStringList{message});
        QCOMPARE(Module1::currentTeam(), QString());
        // A parentless window is not a child of qApp, so the top-level widgets are scanned as
        // well.
        QVERIFY(!qApp->findChild<app::DeleteTeamWindow*>());
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<app::DeleteTeamWindow*>(w));
    }

    void deleteRemovesTheSelectedTeam()
    {
        const QString tigers = QStringLiteral("O'Neil Tigers");
        // Opening row 1 makes the Tigers current and the main window shown. Cancel then changes
        // nothing, and confirming deletes the team.
        makeTeams({QStringLiteral("Blue"), tigers, QStringLiteral("Red")});
        ui::ListBox* list = app::teamMgrWindow()->teamsListBox();
        list->setListIndex(1);
        click(app::teamMgrWindow(), "OpenTeamPushButton");
        QCOMPARE(Module1::currentTeam(), tigers);
        mainWindow()->show();

        click(app::teamMgrWindow(), "DeleteTeamPushButton");
        app::DeleteTeamWindow* confirm = app::deleteTeamWindow();
        QVERIFY(confirm->isVisible());
        click(confirm, "PushButton1"); // Cancel
        QVERIFY(!confirm->isVisible());
        // Cancel keeps the selection on row 1 and all three MainSetup rows.
        QCOMPARE(list->listIndex(), 1);
        QCOMPARE(testing::countRows(QStringLiteral("select count(*) as n from MainSetup")), 3);

        click(app::teamMgrWindow(), "DeleteTeamPushButton");
        // The second Delete reuses the same confirmation window.
        QCOMPARE(app::deleteTeamWindow(), confirm);
        click(confirm, "PushButton2"); // Delete
        QCOMPARE(env->takeMessages(), QStringList());
        QVERIFY(!confirm->isVisible());
        QCOMPARE(testing::teamsListed(), (QStringList{"Blue", "Red"}));
        QCOMPARE(list->listIndex(), -1);
        // Every listed table has no row left for the deleted team, and the selection is cleared to
        // -1.
        for (const char* table : {"MainSetup", "Games", "Results", "Player", "PositionSelected"})
            QCOMPARE(testing::countRows(QStringLiteral("select count(*) as n from %1 where TeamName = ?")
                                            .arg(QString::fromLatin1(table)),
                                        {tigers}),
                     0);
        // makeTeams gave each team one Attendance and one Player row, so the two remaining teams
        // keep two of each.
        QCOMPARE(testing::countRows(QStringLiteral("select count(*) as n from Attendance")), 2);
        QCOMPARE(testing::countRows(QStringLiteral("select count(*) as n from Player")), 2);
        // The opened team is gone: nothing works on it any more.
        QCOMPARE(Module1::currentTeam(), QString());
        QVERIFY(!mainWindow()->isVisible());
    }

    // Deleting a team other than the open one leaves the current team and the main window as they
    // were.
    void deletingAnotherTeamKeepsTheOpenedOne()
    {
        makeTeams({QStringLiteral("Blue"), QStringLiteral("Red")});
        ui::ListBox* list = app::teamMgrWindow()->teamsListBox();
        list->setListIndex(0);
        click(app::teamMgrWindow(), "OpenTeamPushButton");
        mainWindow()->show();
        list->setListIndex(1);
        click(app::teamMgrWindow(), "DeleteTeamPushButton");
        click(app::deleteTeamWindow(), "PushButton2");
        QCOMPARE(testing::teamsListed(), QStringList{"Blue"});
        QCOMPARE(Module1::currentTeam(), QStringLiteral("Blue"));
        QVERIFY(mainWindow()->isVisible());
    }

    void deleteFailuresRemoveNothing()
    {
        makeTeams({QStringLiteral("Blue"), QStringLiteral("Red")});
        ui::ListBox* list = app::teamMgrWindow()->teamsListBox();
        list->setListIndex(0);
        click(app::teamMgrWindow(), "DeleteTeamPushButton");
        app::DeleteTeamWindow* confirm = app::deleteTeamWindow();

        {
            data::Database db;
            QVERIFY(db.connect());
            QVERIFY(db.exec(QStringLiteral("create trigger keep before delete on MainSetup begin "
                                           "select raise(abort, 'kept'); end")));
        }
        // The abort undoes the whole delete. The message is TeamNotDeleted, the dialog stays open,
        // and Blue's player and both Attendance rows remain.
        click(confirm, "PushButton2");
        QCOMPARE(env->takeMessages(), QStringList{app::msg::TeamNotDeleted});
        QVERIFY(confirm->isVisible());
        QCOMPARE(testing::teamsListed(), (QStringList{"Blue", "Red"}));
        QCOMPARE(
            testing::countRows(QStringLiteral("select count(*) as n from Player where TeamName = 'Blue'")),
            1);
        QCOMPARE(testing::countRows(QStringLiteral("select count(*) as n from Attendance")), 2);

        // The shared connection is closed so the next delete must reconnect, and with the file
        // moved away that connection fails.
        Module1::db().close();
        const QString file = data::Paths::databaseFile();
        QVERIFY(QFile::rename(file, file + QStringLiteral(".away")));
        click(confirm, "PushButton2");
        // On this connect failure the dialog closes, unlike the trigger case, and both teams are
        // still listed.
        QCOMPARE(env->takeMessages(), QStringList{"Could not connet to Baseball file"});
        QVERIFY(!confirm->isVisible());
        QCOMPARE(testing::teamsListed(), (QStringList{"Blue", "Red"}));
    }

    // Escape does not close the confirmation dialog, and Return with focus on Delete presses
    // Cancel. In the about window neither Return nor Escape closes it; only clicking Close does.
    void keysInTheDialogs()
    {
        makeTeams({QStringLiteral("Blue")});
        app::teamMgrWindow()->teamsListBox()->setListIndex(0);
        click(app::teamMgrWindow(), "DeleteTeamPushButton");
        app::DeleteTeamWindow* confirm = app::deleteTeamWindow();
        confirm->activateWindow();
        // Key events go to the active window, so the test waits until the dialog is active before
        // sending keys.
        QVERIFY(QTest::qWaitForWindowActive(confirm));
        auto* deleteButton = child<QPushButton>(confirm, "PushButton2");
        deleteButton->setFocus();
        QTest::keyClick(deleteButton, Qt::Key_Escape);
        QVERIFY(confirm->isVisible());
        QTest::keyClick(deleteButton, Qt::Key_Return); // presses "Cancel"
        QVERIFY(!confirm->isVisible());
        QCOMPARE(testing::teamsListed(), QStringList{"Blue"});

        app::AboutWindow* about = app::aboutWindow();
        about->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        auto* close = child<QPushButton>(about, "ClosePushButton");
        close->setFocus();
        QTest::keyClick(close, Qt::Key_Return);
        QTest::keyClick(close, Qt::Key_Escape);
        QVERIFY(about->isVisible());
        close->click();
        QVERIFY(!about->isVisible());
    }

    void menuBarOfEveryWindow()
    {
        // All four windows must carry the same menu bar and items.
        const QList<QMainWindow*> windows = {app::teamMgrWindow(), app::teamSetupWindow(),
                                             app::deleteTeamWindow(), app::aboutWindow()};
        for (QMainWindow* w : windows) {
            QMenuBar* bar = w->menuBar();
            QCOMPARE(bar->objectName(), QStringLiteral("MenuBar1"));
            const QList<QAction*> menus = bar->actions();
            QCOMPARE(menus.size(), 2);
            QCOMPARE(menus.at(0)->text(), QStringLiteral("&File"));
            QCOMPARE(menus.at(1)->text(), QStringLiteral("&Edit"));
            QStringList items;
            // The two menus' actions are joined into one list as "name|text|shortcut", with "-" as
            // the text of a separator. File holds one item and Edit holds seven, ending with the
            // about item.
            for (QAction* a : menus.at(0)->menu()->actions() + menus.at(1)->menu()->actions())
                items.append(
                    QStringLiteral("%1|%2|%3")
                        .arg(a->objectName(), a->isSeparator() ? "-" : a->text(), a->shortcut().toString()));
            QCOMPARE(items,
                     (QStringList{"FileQuit|Quit|Ctrl+Q", "EditUndo|Undo|Ctrl+Z", "UntitledMenu0|-|",
                                  "EditCut|Cut|Ctrl+X", "EditCopy|Copy|Ctrl+C", "EditPaste|Paste|Ctrl+V",
                                  "EditClear|Clear|", "AppleAboutDiamondly|About Diamondly|"}));
        }
    }

    // Triggering the about item from the manager's menu shows the about window. After Close,
    // triggering it again shows the same window instance.
    void aboutItemShowsTheOneAboutWindow()
    {
        app::TeamMgrWindow* mgr = app::teamMgrWindow();
        ui::menuItem(mgr, QStringLiteral("AppleAboutDiamondly"))->trigger();
        app::AboutWindow* about = app::aboutWindow();
        QVERIFY(about->isVisible());
        click(about, "ClosePushButton");
        QVERIFY(!about->isVisible());
        ui::menuItem(mgr, QStringLiteral("AppleAboutDiamondly"))->trigger();
        QCOMPARE(app::aboutWindow(), about);
        QVERIFY(about->isVisible());
        QCOMPARE(child<QLabel>(about, "StaticText1")->text(), QStringLiteral("Diamondly"));
    }

    // The Edit items act on the focused field of the window whose menu was used. "Hawks" is cut,
    // leaving the field empty and "Hawks" on the clipboard. Two pastes give "HawksHawks", and one
    // Undo removes only the last paste. Copying characters 0 to 2 puts "Ha" on the clipboard.
    // Clear removes that selection, leaving "wks".
    void editCommandsWorkOnTheFocusedField()
    {
        app::TeamSetupWindow* setup = app::teamSetupWindow();
        setup->activateWindow();
        // The window must be active so the field can hold focus for the Edit commands to reach it.
        QVERIFY(QTest::qWaitForWindowActive(setup));
        auto* name = child<QLineEdit>(setup, "TeamNameEditField");
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Hawks"));
        const auto run = [setup](const char* item) {
            ui::menuItem(setup, QString::fromLatin1(item))->trigger();
        };
        name->selectAll();
        run("EditCut");
        QCOMPARE(name->text(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Hawks"));
        run("EditPaste");
        run("EditPaste");
        QCOMPARE(name->text(), QStringLiteral("HawksHawks"));
        run("EditUndo");
        QCOMPARE(name->text(), QStringLiteral("Hawks"));
        name->setSelection(0, 2);
        run("EditCopy");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Ha"));
        run("EditClear");
        QCOMPARE(name->text(), QStringLiteral("wks"));
        run("EditClear"); // nothing selected: nothing goes
        QCOMPARE(name->text(), QStringLiteral("wks"));
    }
};

// QTEST_MAIN creates the QApplication and runs each private slot in turn. The .moc include below
// supplies the meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(TeamWindowsTest)
#include "team_windows_test.moc"

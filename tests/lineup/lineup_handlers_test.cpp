#include "app/module1.h"
#include "data/database.h"
#include "data/paths.h"
#include "games/games_model.h"
#include "lineup/lineup_messages.h"
#include "print/painter_canvas.h"
#include "print/recording_canvas.h"
#include "support/controls.h"
#include "support/file_lock.h"
#include "support/fixtures.h"
#include "support/pdf_tools.h"
#include "support/test_env.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"
#include "ui/print_job.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kTeam = QStringLiteral("Tigers");

// The main window, counting the inning handler's runs that act (flag at 1)
// and the second loader's runs.
class Window : public MainWindow {
public:
    int inningRuns = 0;
    int preloadRuns = 0;
    void POSInningPopupMenu_Change() override
    {
        if (Module1::Checkbit == 1)
            ++inningRuns;
        MainWindow::POSInningPopupMenu_Change();
    }
    void PositionGameLoadPopupMenu_Change() override
    {
        ++preloadRuns;
        MainWindow::PositionGameLoadPopupMenu_Change();
    }
};

} // namespace

class LineupHandlersTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT

    Window* w = nullptr;
    QList<qint64> ids; // Ann, Bob, Cy, Ann (another player of that name), Dee
    qint64 game1 = 0;  // 2010-05-01: Ann, Bob, Cy, Ann
    qint64 game2 = 0;  // 2010-05-02: Bob, Cy

    ui::PopupMenu* popup(const char* name) const { return w->findChild<ui::PopupMenu*>(QLatin1String(name)); }
    ui::ListBox* grid() const { return w->findChild<ui::ListBox*>("PositonsListBox"); }
    QCheckBox* multiInning() const { return w->findChild<QCheckBox*>("MultiInningCheckBox"); }
    void click(const char* name) { w->findChild<QAbstractButton*>(QLatin1String(name))->click(); }
    bool shown(const char* name) const
    {
        auto* c = w->findChild<QWidget*>(QLatin1String(name));
        return c && !c->isHidden();
    }

    // The Playerids a list shows, top to bottom.
    QList<qint64> listed(int list) const
    {
        QList<qint64> out;
        for (int row = 0; row < w->BOListBox(list)->rowCount(); ++row)
            out << w->BOListBox(list)->cell(row, 1).toLongLong();
        return out;
    }
    // What the position rows show: "name=code" per shown row.
    QStringList rows() const { return testing::positionRows(*w); }
    QStringList gridColumn(int column) const
    {
        QStringList out;
        for (int row = 0; row < grid()->rowCount(); ++row)
            out << grid()->cell(row, column);
        return out;
    }
    void choosePosition(int row, const QString& code)
    {
        ui::PopupMenu* p = w->PLRPopupMenu(row);
        p->setListIndex(code.isEmpty() ? -1 : p->findText(code));
    }
    // The stored INGtxt<inning> of a player in game 1; "NULL" when NULL.
    QString stored(qint64 player, int inning, qint64 game = 0)
    {
        data::Database& db = Module1::db();
        const bool opened = !db.isOpen() && db.connect();
        const auto row = db.selectOne(
            QStringLiteral("select INGtxt%1 as t from Position where Gameid = ? and Playerid = ?")
                .arg(inning),
            {game ? game : game1, player});
        if (opened)
            db.close();
        return !row ? QStringLiteral("no row") : row->isNull("t") ? QStringLiteral("NULL") : row->text("t");
    }
    // The stored ING0 and INGtxt0 of a player in game 1: "ING INGtxt", NULL as "NULL".
    QString storedPair(qint64 player)
    {
        data::Database& db = Module1::db();
        if (!db.connect())
            return QStringLiteral("no file");
        const auto row = db.selectOne(
            QStringLiteral("select ING0, INGtxt0 from Position where Gameid = ? and Playerid = ?"),
            {game1, player});
        db.close();
        if (!row)
            return QStringLiteral("no row");
        auto value = [&](const char* column) {
            const QString name = QLatin1String(column);
            return row->isNull(name) ? QStringLiteral("NULL") : row->text(name);
        };
        return value("ING0") + " " + value("INGtxt0");
    }
    bool sql(const QString& statement, const QVariantList& values = {})
    {
        data::Database& db = Module1::db();
        const bool ok = db.connect() && db.exec(statement, values);
        db.close();
        return ok;
    }
    // The database file out of reach, or back.
    void hideDatabase(bool away)
    {
        const QString file = data::Paths::databaseFile();
        QVERIFY(away ? QFile::rename(file, file + ".away") : QFile::rename(file + ".away", file));
    }

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        // Positions in use: Cat, Pit, Pit2, 1st, 2nd, 3rd and Out.
        ids = testing::addTeam(db(), kTeam, 4, {"Ann", "Bob", "Cy", "Ann", "Dee"}, 6);
        QVERIFY(db().exec("update PositionSelected set BeingUsed = 'TRUE' where AllPosition = 'Out'"));
        game1 = testing::addGame(db(), kTeam, "2010-05-01 18:30:00");
        game2 = testing::addGame(db(), kTeam, "2010-05-02 18:30:00");
        QVERIFY(testing::setAttendance(db(), game1, ids.mid(0, 4)));
        QVERIFY(testing::setAttendance(db(), game2, {ids[1], ids[2]}));
        w = new Window;
        QVERIFY(w->loadTeam(kTeam));
        db().close();
        Module1::Checkbit = 1; // as "Open" leaves it
    }
    void cleanup()
    {
        ui::setPrintDialogHook({});
        delete w;
        closeDatabase();
    }

    // ---- Batting order ----------------------------------------------------

    // An order dragged into lists 1 and 3 is saved by Playerid and shown
    // again when the game is picked again: the two players named Ann keep
    // their own places. After the attendance is saved again (Cy off, Dee
    // on) the others keep their order and Dee comes last.
    void battingOrderRoundTrip()
    {
        QVERIFY(!shown("PLRSavePushButton"));
        popup("PLRGameDatePopupMenu")->setListIndex(0);
        QCOMPARE(listed(1), ids.mid(0, 4));
        QCOMPARE(w->BOListBox(1)->cell(3, 0), QStringLiteral("Ann"));
        for (const char* name : {"PLRSavePushButton", "StaticText28", "PrintBOPushButton", "StaticText81",
                                 "MultiInningCheckBox"})
            QVERIFY2(shown(name), name);
        QVERIFY(!w->BOListBox(1)->isHidden() && w->BOListBox(1)->isEnabled());
        QVERIFY(w->BOListBox(2)->isHidden());

        w->BOListBox(1)->moveRows({3}, 0); // the second Ann bats first
        w->BOListBox(3)->moveRows({0}, 4); // the first Ann bats last in inning 3
        click("PLRSavePushButton");
        QVERIFY(env->messages.isEmpty());

        popup("PLRGameDatePopupMenu")->setListIndex(1);
        QCOMPARE(listed(1), (QList<qint64>{ids[1], ids[2]}));
        popup("PLRGameDatePopupMenu")->setListIndex(0);
        QCOMPARE(listed(1), (QList<qint64>{ids[3], ids[0], ids[1], ids[2]}));
        QCOMPARE(listed(3), (QList<qint64>{ids[1], ids[2], ids[3], ids[0]}));
        QCOMPARE(listed(9), ids.mid(0, 4)); // saved from the hidden list as loaded

        data::Database& db = Module1::db();
        QVERIFY(db.connect());
        QVERIFY(testing::setAttendance(db, game1, {ids[0], ids[1], ids[4], ids[3]}));
        db.close();
        popup("PLRGameDatePopupMenu")->setListIndex(1);
        popup("PLRGameDatePopupMenu")->setListIndex(0);
        QCOMPARE(listed(1), (QList<qint64>{ids[3], ids[0], ids[1], ids[4]}));
        QCOMPARE(listed(3), (QList<qint64>{ids[1], ids[3], ids[0], ids[4]}));
    }

    // The check box shows lists 2 up to the team's innings, never more; a
    // team opened with fewer innings hides the lists above its count.
    void inningLists()
    {
        popup("PLRGameDatePopupMenu")->setListIndex(0);
        auto shownLists = [this] {
            QList<int> out;
            for (int i = 1; i <= 9; ++i)
                if (!w->BOListBox(i)->isHidden() && w->BOListBox(i)->isEnabled())
                    out << i;
            return out;
        };
        multiInning()->click();
        QCOMPARE(shownLists(), (QList<int>{1, 2, 3, 4}));
        multiInning()->click();
        QCOMPARE(shownLists(), QList<int>{1});

        // Nine innings: all nine; then the team back to four, as when a
        // team of four innings is opened with the box checked.
        QVERIFY(sql("update MainSetup set NumInnings = 9"));
        multiInning()->click();
        QCOMPARE(shownLists(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        QVERIFY(sql("update MainSetup set NumInnings = 4"));
        QVERIFY(Module1::db().connect());
        w->fitInningListsToTeam();
        Module1::db().close();
        QCOMPARE(shownLists(), (QList<int>{1, 2, 3, 4}));
        for (int i = 5; i <= 9; ++i)
            QVERIFY(w->BOListBox(i)->isHidden());

        QVERIFY(sql("update MainSetup set NumInnings = 1"));
        multiInning()->click();
        multiInning()->click();
        QCOMPARE(shownLists(), QList<int>{1});
        QVERIFY(env->messages.isEmpty());
    }

    // No game chosen (the popups rebuilt) or a game deleted meanwhile:
    // nothing is shown or stored, and a save says so.
    void battingOrderWithoutGame()
    {
        popup("PLRGameDatePopupMenu")->setListIndex(0);
        QVERIFY(Module1::db().connect());
        w->RebuildGameList();
        Module1::db().close();
        click("PLRSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList{"Select a Game to save its Batting Order"});
        QCOMPARE(stored(ids[0], 0), QStringLiteral("NULL"));
        QVERIFY(!Module1::db().isOpen());

        // Another copy of the program deletes the game: choosing it says so
        // and lists the games anew, without it.
        const int games = popup("PLRGameDatePopupMenu")->count();
        QVERIFY(sql("delete from Games where rowid = ?", {game2}));
        popup("PLRGameDatePopupMenu")->setListIndex(1);
        for (int i = 1; i <= 9; ++i)
            QCOMPARE(w->BOListBox(i)->rowCount(), 0);
        QCOMPARE(env->takeMessages(), QStringList{games::gameChangedSinceListedMessage()});
        QCOMPARE(popup("PLRGameDatePopupMenu")->count(), games - 1);
        QCOMPARE(popup("PLRGameDatePopupMenu")->listIndex(), -1);
    }

    // ---- Positions --------------------------------------------------------

    // Picking a game shows its players in attendance order with their
    // inning 1 positions, the inning selector and the grid; the inning
    // handler stays quiet while the load selects inning 1.
    void positionsLoad()
    {
        QVERIFY(sql("update Position set ING0 = 2, INGtxt0 = 'Pit', INGtxt3 = 'Out' where Playerid = ?",
                    {ids[3]}));
        QVERIFY(sql("update Position set ING0 = 0, INGtxt0 = '' where Playerid = ?", {ids[1]}));
        popup("POSGameDatePopupMenu")->setListIndex(0);

        QCOMPARE(w->inningRuns, 0);
        QCOMPARE(Module1::Checkbit, 1);
        ui::PopupMenu* innings = popup("POSInningPopupMenu");
        QCOMPARE(innings->count(), 4);
        QCOMPARE(innings->itemText(3), QStringLiteral("4"));
        QCOMPARE(innings->listIndex(), 0);
        QCOMPARE(rows(), (QStringList{"Ann=", "Bob=", "Cy=", "Ann=Pit"}));
        QCOMPARE(w->PLRPopupMenu(19)->count(), 7); // hidden rows offer the same
        QCOMPARE(w->PLRPopupMenu(0)->itemText(6), QStringLiteral("Out"));
        QCOMPARE(grid()->columnCount(), 5);
        QCOMPARE(gridColumn(0), (QStringList{"Ann", "Bob", "Cy", "Ann"}));
        QCOMPARE(gridColumn(1), (QStringList{"", "", "", "Pit"}));
        QCOMPARE(gridColumn(4), (QStringList{"", "", "", "Out"}));
        for (const char* name : {"PositonsListBox", "StaticText6", "StaticText7", "StaticText25",
                                 "POSInningPopupMenu", "POSSavePushButton", "GroupBox11", "StaticText74",
                                 "StaticText75", "StaticText82", "PrintPositionPushButton"})
            QVERIFY2(shown(name), name);
        QVERIFY(!shown("PositionGameLoadPopupMenu") && !shown("StaticText61"));

        popup("POSGameDatePopupMenu")->setListIndex(1);
        QCOMPARE(rows(), (QStringList{"Bob=", "Cy="}));
        QVERIFY(w->PLRStaticText(2)->isHidden() && w->PLRPopupMenu(2)->isHidden());
        QVERIFY(env->messages.isEmpty());
    }

    // Each inning is chosen, saved and shown again by Playerid; the grid's
    // inning column follows the save, the others keep theirs.
    void inningChangeAndSave()
    {
        QVERIFY(sql("update Position set ING2 = 3, INGtxt2 = 'Pit2' where Playerid = ?", {ids[0]}));
        popup("POSGameDatePopupMenu")->setListIndex(0);
        ui::PopupMenu* innings = popup("POSInningPopupMenu");
        innings->setListIndex(2);
        QCOMPARE(rows(), (QStringList{"Ann=Pit2", "Bob=", "Cy=", "Ann="}));

        choosePosition(0, "Cat");
        choosePosition(1, "");
        choosePosition(2, "Out");
        choosePosition(3, "1st");
        click("POSSavePushButton");
        QVERIFY(env->messages.isEmpty());
        QCOMPARE(stored(ids[0], 2), QStringLiteral("Cat"));
        QCOMPARE(stored(ids[1], 2), QStringLiteral("NULL")); // a blank left blank
        QCOMPARE(stored(ids[3], 2), QStringLiteral("1st"));
        QCOMPARE(stored(ids[3], 1), QStringLiteral("NULL"));
        QCOMPARE(gridColumn(3), (QStringList{"Cat", "", "Out", "1st"}));
        QCOMPARE(gridColumn(2), (QStringList{"", "", "", ""}));

        // Unsaved choices go when another inning is picked; saved ones come back.
        choosePosition(0, "Pit");
        innings->setListIndex(0);
        QCOMPARE(rows(), (QStringList{"Ann=", "Bob=", "Cy=", "Ann="}));
        QCOMPARE(stored(ids[0], 0), QStringLiteral("NULL"));
        innings->setListIndex(2);
        QCOMPARE(rows(), (QStringList{"Ann=Cat", "Bob=", "Cy=Out", "Ann=1st"}));
        popup("POSGameDatePopupMenu")->setListIndex(1);
        popup("POSGameDatePopupMenu")->setListIndex(0);
        QCOMPARE(gridColumn(3), (QStringList{"Cat", "", "Out", "1st"}));
        QCOMPARE(w->inningRuns, 3);
    }

    // Two players on one position other than "Out": both stored, then one
    // message; once fixed, no message. Several on "Out" are fine.
    void duplicatePositions()
    {
        popup("POSGameDatePopupMenu")->setListIndex(0);
        for (auto [row, code] : {std::pair{0, "Pit"}, {1, "Out"}, {2, "Out"}, {3, "Pit"}})
            choosePosition(row, code);
        click("POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList{"Duplicate Position 'Pit' fix problem then Press Save!"});
        QCOMPARE(stored(ids[0], 0), QStringLiteral("Pit"));
        QCOMPARE(stored(ids[3], 0), QStringLiteral("Pit"));
        choosePosition(3, "Cat");
        click("POSSavePushButton");
        QVERIFY(env->messages.isEmpty());
        QCOMPARE(stored(ids[3], 0), QStringLiteral("Cat"));
    }

    // A save that fails leaves the grid showing what is stored and the
    // popups showing the choices, to try again.
    void failedSaveKeepsGrid()
    {
        QVERIFY(sql("update Position set ING0 = 1, INGtxt0 = 'Cat' where Playerid = ?", {ids[0]}));
        popup("POSGameDatePopupMenu")->setListIndex(0);
        // Bob's row fails after Ann's was written.
        QVERIFY(sql(QStringLiteral("create trigger refuse before update on Position when new.Playerid = %1"
                                   " begin select raise(abort, 'refused'); end")
                        .arg(ids[1])));
        choosePosition(0, "Pit");
        choosePosition(1, "2nd");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("positions: update failed"));
        click("POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList{"Could not save the Positions; nothing was changed"});
        QCOMPARE(gridColumn(1), (QStringList{"Cat", "", "", ""}));
        QCOMPARE(stored(ids[0], 0), QStringLiteral("Cat"));
        QCOMPARE(stored(ids[1], 0), QStringLiteral("NULL"));
        QCOMPARE(rows().mid(0, 2), (QStringList{"Ann=Pit", "Bob=2nd"}));

        // Bob deleted since the page was loaded (by another program), his
        // listing left: the others are saved, and his cell and popup do not
        // claim a position that has no row; his listing shows no name, as
        // the game read anew shows it.
        QVERIFY(sql("drop trigger refuse"));
        QVERIFY(sql("delete from Position where Gameid = ? and Playerid = ?", {game1, ids[1]}));
        QVERIFY(sql("delete from Player where rowid = ?", {ids[1]}));
        click("POSSavePushButton");
        QVERIFY(env->messages.isEmpty());
        QCOMPARE(rows().at(1), QStringLiteral("="));
        QCOMPARE(gridColumn(1), (QStringList{"Pit", "", "", ""}));
        QCOMPARE(stored(ids[0], 0), QStringLiteral("Pit"));
        QCOMPARE(stored(ids[1], 0), QStringLiteral("no row"));
    }

    // At most twenty rows: the page shows and saves the first twenty
    // players; no game or no inning: nothing saved, and a save says so.
    void limitsAndNothingChosen()
    {
        QList<qint64> many = ids.mid(0, 4);
        data::Database& db = Module1::db();
        QVERIFY(db.connect());
        QStringList names;
        for (int i = 5; i <= 24; ++i)
            names << QStringLiteral("Player %1").arg(i);
        const QList<qint64> more = testing::addTeam(db, "Others", 4, names);
        QVERIFY(db.exec("update Player set TeamName = ? where TeamName = 'Others'", {kTeam}));
        many << more;
        QVERIFY(testing::setAttendance(db, game1, many)); // 24 players
        db.close();

        popup("POSGameDatePopupMenu")->setListIndex(0);
        QCOMPARE(env->takeMessages().size(), 1); // the four players the page cannot show
        QCOMPARE(rows().size(), 20);
        QCOMPARE(grid()->rowCount(), 20);
        for (int i = 0; i < 20; ++i)
            choosePosition(i, "Out");
        click("POSSavePushButton");
        QCOMPARE(stored(many[19], 0), QStringLiteral("Out"));
        QCOMPARE(stored(many[20], 0), QStringLiteral("NULL"));

        QVERIFY(db.connect());
        w->RebuildGameList();
        db.close();
        choosePosition(0, "Cat");
        click("POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList{"Select a Game to save its Positions"});
        QCOMPARE(stored(many[0], 0), QStringLiteral("Out"));
        // The inning handler with no game chosen clears the rows' choices.
        popup("POSInningPopupMenu")->setListIndex(1);
        QCOMPARE(rows().mid(0, 1), QStringList{"Ann="});
        // No game at all: nothing shown.
        popup("POSGameDatePopupMenu")->refill({"2011-01-01 10:00:00"});
        popup("POSGameDatePopupMenu")->setListIndex(0);
        QVERIFY(rows().isEmpty());
        QCOMPARE(grid()->rowCount(), 0);
        QCOMPARE(popup("POSInningPopupMenu")->count(), 0);
        click("POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList{"Select a Game to save its Positions"});
    }

    // The hidden second selector loads another game into the page, leaving
    // the game selector alone; refilling it never runs it.
    void secondLoader()
    {
        popup("POSGameDatePopupMenu")->setListIndex(0);
        QVERIFY(Module1::db().connect());
        w->RebuildGameList();
        Module1::db().close();
        QCOMPARE(w->preloadRuns, 0);
        QCOMPARE(popup("PositionGameLoadPopupMenu")->count(), 2);

        popup("POSGameDatePopupMenu")->setListIndex(0);
        popup("PositionGameLoadPopupMenu")->setListIndex(1);
        QCOMPARE(w->preloadRuns, 1);
        QCOMPARE(rows(), (QStringList{"Bob=", "Cy="}));
        QCOMPARE(popup("POSGameDatePopupMenu")->listIndex(), 0);
        QVERIFY(!shown("PositionGameLoadPopupMenu"));
        QVERIFY(!popup("PositionGameLoadPopupMenu")->isEnabled());
    }

    // An inning change that could not read the file leaves the selector on
    // the inning the rows still show: Save stores them there, never in the
    // inning chosen.
    void failedInningChange_data()
    {
        QTest::addColumn<bool>("locked"); // else: the positions cannot be read
        QTest::addColumn<QString>("message");
        QTest::newRow("file locked") << true << "Could not Connect to Baseball file";
        QTest::newRow("read failed") << false << "Could not read Baseball file";
    }
    void failedInningChange()
    {
        QFETCH(bool, locked);
        QFETCH(QString, message);
        QVERIFY(sql("update Position set ING0 = 1, INGtxt0 = 'Cat' where Playerid = ?", {ids[0]}));
        popup("POSGameDatePopupMenu")->setListIndex(0);
        ui::PopupMenu* innings = popup("POSInningPopupMenu");
        if (locked) {
            testing::FileLock lock(data::Paths::databaseFile());
            QVERIFY(lock.locked());
            innings->setListIndex(2);
        } else {
            QVERIFY(sql("alter table Position rename to Away"));
            innings->setListIndex(2);
            QVERIFY(sql("alter table Away rename to Position"));
        }
        QCOMPARE(env->takeMessages(), QStringList{message});
        QCOMPARE(innings->listIndex(), 0);
        QCOMPARE(w->inningRuns, 1); // going back ran no inning change
        QCOMPARE(rows().first(), QStringLiteral("Ann=Cat"));

        choosePosition(1, "Pit");
        click("POSSavePushButton");
        QVERIFY(env->messages.isEmpty());
        QCOMPARE(stored(ids[1], 0), QStringLiteral("Pit"));
        QCOMPARE(stored(ids[0], 2), QStringLiteral("NULL"));
        QCOMPARE(stored(ids[1], 2), QStringLiteral("NULL"));
    }

    // Another copy of the program deletes the game both pages show and adds
    // one that gets its rowid: neither Save writes into the new game.
    void replacedGameIsNotWritten()
    {
        popup("PLRGameDatePopupMenu")->setListIndex(1);
        popup("POSGameDatePopupMenu")->setListIndex(1);
        w->BOListBox(1)->moveRows({1}, 0);
        choosePosition(0, "Cat");

        data::Database& db = Module1::db();
        QVERIFY(db.connect());
        QVERIFY(games::deleteGame(db, testing::gameRef(db, game2)));
        qint64 added = 0;
        QVERIFY(games::addGame(db, kTeam, {2010, 6, 1, 18, 30, "Home", "Owls", "Park"}, &added));
        QCOMPARE(added, game2);
        QVERIFY(testing::setAttendance(db, added, {ids[1], ids[2]}));
        db.close();

        click("PLRSavePushButton");
        click("POSSavePushButton");
        popup("POSInningPopupMenu")->setListIndex(1);
        QCOMPARE(env->takeMessages(),
                 (QStringList{games::gameChangedMessage(), games::gameChangedMessage(),
                              lineup::msg::inningNotShown()}));
        QCOMPARE(popup("POSInningPopupMenu")->listIndex(), 0);
        QCOMPARE(rows().first(), QStringLiteral("Bob=Cat"));
        QCOMPARE(testing::countRows("select count(*) from BattingOrder where BO0 is not null"), 0);
        QCOMPARE(testing::countRows("select count(*) from Position where INGtxt0 is not null"), 0);
        QVERIFY(!Module1::db().isOpen());
    }

    // Another copy of the program replaces the rows the pages loaded: the
    // game deleted and added again with the same fields (and rowid), or its
    // players taken out and saved again in another order. Neither Save
    // writes, and both say why.
    void replacedRowsAreNotWritten_data()
    {
        QTest::addColumn<bool>("gameAddedAgain");
        QTest::newRow("game deleted and added again") << true;
        QTest::newRow("players taken out and saved again in another order") << false;
    }
    void replacedRowsAreNotWritten()
    {
        QFETCH(bool, gameAddedAgain);
        data::Database& db = Module1::db();
        // Game 1's rows after game 2's, so game 2's new rows get new rowids.
        QVERIFY(db.connect());
        QVERIFY(testing::setAttendance(db, game1, {}));
        QVERIFY(testing::setAttendance(db, game1, {ids[3], ids[2], ids[1], ids[0]}));
        db.close();
        popup("PLRGameDatePopupMenu")->setListIndex(1);
        popup("POSGameDatePopupMenu")->setListIndex(1);
        w->BOListBox(1)->moveRows({1}, 0);
        choosePosition(0, "Cat");

        QVERIFY(db.connect());
        if (gameAddedAgain) {
            QVERIFY(games::deleteGame(db, testing::gameRef(db, game2)));
            QCOMPARE(testing::addGame(db, kTeam, "2010-05-02 18:30:00"), game2);
        } else {
            QVERIFY(testing::setAttendance(db, game2, {}));
        }
        QVERIFY(testing::setAttendance(db, game2, {ids[2], ids[1]}));
        db.close();

        click("PLRSavePushButton");
        click("POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList(2, lineup::msg::rowsChanged()));
        QCOMPARE(testing::countRows("select count(*) from BattingOrder where BO0 is not null"), 0);
        QCOMPARE(testing::countRows("select count(*) from Position where INGtxt0 is not null"), 0);
    }

    // An attendance row that names no player (older files and other tools
    // write them) is a row without a name showing its stored positions, as
    // the fielding chart prints it, and is never written. The rows after it
    // are shown, saved and follow the inning chosen like every other.
    void rowWithoutPlayer()
    {
        QVERIFY(sql("delete from Attendance where Gameid = ?", {game1}));
        for (const QVariant& player :
             {QVariant(ids[0]), QVariant(ids[1]), QVariant(), QVariant(ids[2]), QVariant(ids[3])})
            QVERIFY(sql(player.isValid() ? "insert into Attendance(Gameid, Playerid) values(?, ?)"
                                         : "insert into Attendance(Gameid) values(?)",
                        player.isValid() ? QVariantList{game1, player} : QVariantList{game1}));
        QVERIFY(sql("insert into Position(Gameid, ING0, INGtxt0) values(?, 2, 'Pit')", {game1}));
        QVERIFY(sql("update Position set ING2 = 1, INGtxt2 = 'Cat' where Playerid = ?", {ids[3]}));

        popup("POSGameDatePopupMenu")->setListIndex(0);
        QCOMPARE(rows(), (QStringList{"Ann=", "Bob=", "=Pit", "Cy=", "Ann="}));
        QCOMPARE(gridColumn(0), (QStringList{"Ann", "Bob", "", "Cy", "Ann"}));
        QVERIFY(!w->PLRPopupMenu(2)->isEnabled() && w->PLRPopupMenu(3)->isEnabled());

        choosePosition(3, "1st");
        choosePosition(4, "2nd");
        click("POSSavePushButton");
        QVERIFY(env->messages.isEmpty());
        QCOMPARE(stored(ids[2], 0), QStringLiteral("1st"));
        QCOMPARE(stored(ids[3], 0), QStringLiteral("2nd"));
        QCOMPARE(gridColumn(1), (QStringList{"", "", "Pit", "1st", "2nd"}));

        popup("POSInningPopupMenu")->setListIndex(2);
        QCOMPARE(rows(), (QStringList{"Ann=", "Bob=", "=", "Cy=", "Ann=Cat"}));
        QCOMPARE(testing::countRows("select count(*) from Position where Playerid is null and ING0 = 2"
                                    " and INGtxt0 = 'Pit' and INGtxt2 is null"),
                 1);
    }

    // A stored pair that the popup cannot show as stored stays as it is
    // while the user leaves its row alone: a code without its number (shown
    // as that position when it is in use), a number past the positions in
    // use. A row the user changes is stored as chosen.
    void unshowablePairsKept()
    {
        QVERIFY(sql("update Position set ING0 = NULL, INGtxt0 = 'Pit' where Playerid = ?", {ids[0]}));
        QVERIFY(sql("update Position set ING0 = 0, INGtxt0 = 'LF' where Playerid = ?", {ids[1]}));
        QVERIFY(sql("update Position set ING0 = 12, INGtxt0 = 'Cat' where Playerid = ?", {ids[2]}));
        QVERIFY(sql("update Position set ING0 = 0, INGtxt0 = 'Pit' where Playerid = ?", {ids[3]}));
        popup("POSGameDatePopupMenu")->setListIndex(0);
        QCOMPARE(rows(), (QStringList{"Ann=Pit", "Bob=", "Cy=Cat", "Ann=Pit"}));

        choosePosition(3, "1st");
        click("POSSavePushButton");
        QVERIFY(env->messages.isEmpty());
        QCOMPARE(storedPair(ids[0]), QStringLiteral("NULL Pit"));
        QCOMPARE(storedPair(ids[1]), QStringLiteral("0 LF"));
        QCOMPARE(storedPair(ids[2]), QStringLiteral("12 Cat"));
        QCOMPARE(storedPair(ids[3]), QStringLiteral("4 1st"));
        QCOMPARE(gridColumn(1), (QStringList{"Pit", "LF", "Cat", "1st"}));

        // Changed, then saved: stored as chosen.
        choosePosition(0, "Pit2");
        choosePosition(1, "Out");
        click("POSSavePushButton");
        QCOMPARE(storedPair(ids[0]), QStringLiteral("3 Pit2"));
        QCOMPARE(storedPair(ids[1]), QStringLiteral("7 Out"));
        QCOMPARE(storedPair(ids[2]), QStringLiteral("12 Cat"));
    }

    // A game load that failed, or a team without innings, leaves nothing a
    // Save could store: the overview is emptied, and Save says why.
    void saveAfterNothingRead()
    {
        popup("POSGameDatePopupMenu")->setListIndex(0);
        {
            testing::FileLock lock(data::Paths::databaseFile());
            QVERIFY(lock.locked());
            popup("POSGameDatePopupMenu")->setListIndex(1);
        }
        QCOMPARE(env->takeMessages(), QStringList{"Could not Connect to Baseball file"});
        QCOMPARE(grid()->rowCount(), 0);
        click("POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList{lineup::msg::positionsNotRead()});
        // What the message says: the game chosen again (the one the popup
        // shows) is read, and the Save stores.
        testing::choose(w, "POSGameDatePopupMenu", popup("POSGameDatePopupMenu")->text());
        QVERIFY(grid()->rowCount() > 0);
        choosePosition(0, "Cat");
        click("POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(testing::countRows("select count(*) from Position where INGtxt0 = 'Cat'"), 1);
        QVERIFY(sql("update Position set ING0 = NULL, INGtxt0 = NULL"));

        QVERIFY(sql("update MainSetup set NumInnings = 0"));
        popup("POSGameDatePopupMenu")->setListIndex(0);
        QCOMPARE(popup("POSInningPopupMenu")->count(), 0);
        choosePosition(0, "Cat");
        click("POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList{lineup::msg::noInningToSave()});
        QCOMPARE(testing::countRows("select count(*) from Position where ING0 is not null"), 0);
    }

    // ---- Connection failures ----------------------------------------------

    void connectionFailures_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("beeps");
        QTest::newRow("batting order load") << "load BO"
                                            << "Could not connect to dbFile!" << 1;
        QTest::newRow("batting order save") << "PLRSavePushButton"
                                            << "Could not connect to dbFile(PLRSave)" << 1;
        QTest::newRow("multi-inning") << "MultiInningCheckBox"
                                      << "Can not connect to dbFile!" << 1;
        QTest::newRow("positions load") << "load POS"
                                        << "Could not Connect to Baseball file" << 0;
        QTest::newRow("inning change") << "inning"
                                       << "Could not Connect to Baseball file" << 0;
        QTest::newRow("positions save") << "POSSavePushButton"
                                        << "Could not connect to Baseball file" << 0;
        QTest::newRow("batting order print") << "PrintBOPushButton"
                                             << "Could not connect to KorvathData file" << 0;
        QTest::newRow("fielding chart print") << "PrintPositionPushButton"
                                              << "Could not connect to KorvathData file" << 0;
    }
    void connectionFailures()
    {
        QFETCH(QString, action);
        QFETCH(QString, message);
        QFETCH(int, beeps);
        popup("PLRGameDatePopupMenu")->setListIndex(0);
        popup("POSGameDatePopupMenu")->setListIndex(0);
        choosePosition(0, "Cat");
        int dialogs = 0;
        ui::setPrintDialogHook([&](const QString&) -> std::unique_ptr<print::PageCanvas> {
            ++dialogs;
            return std::make_unique<print::RecordingCanvas>();
        });

        hideDatabase(true);
        if (action == "load BO")
            popup("PLRGameDatePopupMenu")->setListIndex(1);
        else if (action == "load POS")
            popup("POSGameDatePopupMenu")->setListIndex(1);
        else if (action == "inning")
            popup("POSInningPopupMenu")->setListIndex(1);
        else
            click(action.toLatin1().constData());
        hideDatabase(false);

        QCOMPARE(env->messages, QStringList{message});
        QCOMPARE(env->beeps, beeps);
        if (action == "load BO")
            QCOMPARE(w->BOListBox(1)->rowCount(), 0);
        if (action == "load POS")
            QVERIFY(rows().isEmpty());
        if (action == "inning")
            QCOMPARE(rows().first(), QStringLiteral("Ann=Cat"));
        if (action.startsWith("Print"))
            QCOMPARE(dialogs, 1);
        QCOMPARE(stored(ids[0], 0), QStringLiteral("NULL"));
    }

    // ---- Printouts --------------------------------------------------------

    void printouts_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("choice"); // "game", "none" or "deleted"
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("perInning");
        QTest::addColumn<QString>("expected"); // text of the sheet, "" for none
        QTest::addColumn<QStringList>("messages");

        const QStringList selectDate{"Please select a Date to Print"};
        for (const char* button : {"PrintBOPushButton", "PrintPositionPushButton"}) {
            const bool bo = QString(button) == "PrintBOPushButton";
            QTest::addRow("%s: printed", button)
                << button << "game" << true << false << (bo ? "Batting Order" : "Ing4") << QStringList();
            QTest::addRow("%s: cancelled", button)
                << button << "game" << false << false << "" << QStringList();
            QTest::addRow("%s: nothing chosen", button)
                << button << "none" << true << false << "" << selectDate;
            // Moved or deleted by another program: said as on every page.
            QTest::addRow("%s: game deleted", button)
                << button << "deleted" << true << false << ""
                << QStringList{games::gameChangedSinceListedMessage()};
        }
        QTest::addRow("per inning") << "PrintBOPushButton"
                                    << "game" << true << true << "Inning 4" << QStringList();
    }
    void printouts()
    {
        QFETCH(QString, button);
        QFETCH(QString, choice);
        QFETCH(bool, confirm);
        QFETCH(bool, perInning);
        QFETCH(QString, expected);
        QFETCH(QStringList, messages);

        // What is stored is printed, not what the page shows unsaved.
        QVERIFY(sql("update BattingOrder set BO0 = 0, BO3 = 0 where Playerid = ?", {ids[2]}));
        QVERIFY(sql("update Position set INGtxt0 = 'Pit2' where Playerid = ?", {ids[3]}));
        popup("PLRGameDatePopupMenu")->setListIndex(0);
        popup("POSGameDatePopupMenu")->setListIndex(0);
        w->BOListBox(1)->moveRows({1}, 0);
        choosePosition(0, "Cat");
        if (perInning)
            multiInning()->click();
        if (choice == "none") {
            QVERIFY(Module1::db().connect());
            w->RebuildGameList();
            Module1::db().close();
        } else if (choice == "deleted") {
            QVERIFY(sql("delete from Games where rowid = ?", {game1}));
        }

        QTemporaryDir dir;
        const QString file = dir.filePath("lineup.pdf");
        ui::setPrintDialogHook([&](const QString&) -> std::unique_ptr<print::PageCanvas> {
            if (!confirm)
                return nullptr;
            return std::make_unique<print::PainterCanvas>(testing::letterPdf(file));
        });
        click(button.toLatin1().constData());

        QCOMPARE(env->messages, messages);
        QVERIFY(!Module1::db().isOpen());
        if (expected.isEmpty()) {
            QVERIFY2(!QFile::exists(file) || QFile(file).size() == 0, "no sheet may be printed");
            return;
        }
        const QStringList pages = testing::pdfPages(file);
        QCOMPARE(pages.size(), 1);
        const QString page = pages.first();
        QVERIFY(
            page.contains(button == "PrintBOPushButton" ? "Tigers Batting Order" : "Tigers Game Positions"));
        QVERIFY(page.contains(expected));
        if (button == "PrintBOPushButton") {
            // Cy first (stored), then the others in table order.
            QVERIFY(page.indexOf("Cy") < page.indexOf("Ann"));
            QVERIFY(page.indexOf("Ann") < page.indexOf("Bob"));
        } else {
            QVERIFY(page.contains("Pit2"));
            QVERIFY(!page.contains("Cat"));
        }
    }
};

QTEST_MAIN(LineupHandlersTest)
#include "lineup_handlers_test.moc"

// A team file kept for seasons by an older program: a game still holding
// the rows of a player whose Player row is gone (the older "Delete" removed
// every player of the name, but the game rows of the first only), a player
// without a name, one with an empty name, a player listed twice, and odd
// values in the stored columns. A coach alone saves such a game's batting
// order and positions as the pages show them, again and again; a change by
// another program between the read and the save is still refused, and the
// game chosen again in its popup then reads it anew, as the message says.

#include "app/module1.h"
#include "data/connection.h"
#include "data/database.h"
#include "games/games_model.h"
#include "lineup/lineup_messages.h"
#include "players/delete_player_window.h"
#include "stats/batting/batting_stats_model.h"
#include "support/controls.h"
#include "support/fixtures.h"
#include "support/other_program.h"
#include "support/test_env.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

namespace {

const QString kTeam = QStringLiteral("Hillside Hawks");
const QString kGame1 = QStringLiteral("2019-05-04 10:00:00");
const QString kGame2 = QStringLiteral("2019-05-11 10:00:00");

using testing::choose;
using testing::click;
using testing::listNames;

} // namespace

class OlderFileTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT

    MainWindow* w = nullptr;
    // Another copy of the program, a connection of its own to the file.
    testing::OtherProgram other;
    // Ann, Max, Max, Nil, Emp, Cy (%1..%6). Game 1 lists Ann, both Max, Nil,
    // Emp, Cy and Cy again; the first Max was deleted the old way, which
    // left the second Max's rows without a Player row; Nil has no name, Emp
    // an empty one. Game 2 lists Ann and Cy.
    QList<qint64> ids;
    qint64 game1 = 0;
    qint64 game2 = 0;

    ui::PopupMenu* popup(const char* name) const { return w->control<ui::PopupMenu>(name); }

    void otherProgram(const QStringList& statements)
    {
        const QString failed = other.run(statements, ids, {{"%g1", game1}});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    QStringList everyRow() { return other.everyRow(); }
    qint64 count(const QString& sql, const QVariantList& values)
    {
        return other.read([&](data::Database& db) { return testing::countRows(db, sql, values); },
                          qint64(-1));
    }
    // A column of game 1's rows of `table`, in table order ("-" for NULL).
    QStringList column(const QString& table, const QString& name)
    {
        return other.column(
            QStringLiteral("select %1 as v from %2 where Gameid = ? order by rowid").arg(name, table),
            {game1});
    }
    // Chooses row `row` of a popup as the user does (names may be empty).
    void chooseRow(const char* name, int row)
    {
        ui::PopupMenu* p = popup(name);
        QVERIFY(row < p->count());
        p->QComboBox::setCurrentIndex(row);
        Q_EMIT p->activated(row);
    }
    ui::ListBox* list(const char* name) const { return w->control<ui::ListBox>(name); }
    // Takes row `row` of "Playing" out of the game shown on Game Setup.
    void takeOut(int row)
    {
        ui::ListBox* playing = list("PLRSelectionListBox");
        playing->clearSelection();
        playing->topLevelItem(row)->setSelected(true);
        click(w, "PLRRemovePushButton");
    }
    // The one-game (game 1) or season batting table: "name/HR" per line.
    QStringList battingTable(bool season)
    {
        auto* box = w->control<QCheckBox>(season ? "AllGamesCheckBox" : "SingleGameCheckBox");
        if (!box->isChecked())
            box->click();
        if (!season)
            choose(w, "STSGameDatePopupMenu", kGame1);
        click(w, "BTGStatsPushButton");
        const auto* table = w->control<ui::ListBox>("BTGStatsListBox");
        const int hr = int(stats::battingTableHeadings().indexOf(QStringLiteral("HR")));
        QStringList out;
        for (int r = 0; r < table->rowCount(); ++r)
            out << table->cell(r, 0) + u'/' + table->cell(r, hr);
        return out;
    }
    // The one-game Position Stats table of game 1: "name/games/#Ings" per line.
    QStringList positionStats()
    {
        if (auto* box = w->control<QCheckBox>("PositonsSingleCheckBox"); !box->isChecked())
            box->click();
        choose(w, "PositionstatDatePopupMenu", kGame1);
        click(w, "PositionStatsPushButton");
        const auto* table = w->control<ui::ListBox>("PositionStatListBox");
        QStringList out;
        for (int r = 0; r < table->rowCount(); ++r)
            out << table->cell(r, 0) + u'/' + table->cell(r, 1) + u'/' + table->cell(r, 2);
        return out;
    }
    void setPositions(const QStringList& codes)
    {
        for (int i = 0; i < codes.size(); ++i) {
            ui::PopupMenu* p = w->PLRPopupMenu(i);
            p->setListIndex(p->findText(codes.at(i)));
        }
    }

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        ids = testing::addTeam(db(), kTeam, 6, {"Ann", "Max", "Max", "Nil", "Emp", "Cy"}, 7);
        game1 = testing::addGame(db(), kTeam, kGame1);
        game2 = testing::addGame(db(), kTeam, kGame2);
        QVERIFY(testing::setAttendance(db(), game1, ids));
        QVERIFY(testing::setAttendance(db(), game2, {ids[0], ids[5]}));
        for (const char* statement : {
                 // The older "Delete" of a Max: every Max goes, the rows of the first only.
                 "delete from Player where PlayerName = 'Max'",
                 "delete from BattingOrder where Playerid = %2",
                 "delete from Position where Playerid = %2",
                 "delete from BattingStats where Playerid = %2",
                 "delete from Attendance where Playerid = %2",
                 // Cy listed a second time.
                 "insert into Attendance(Gameid, Playerid) select Gameid, Playerid from Attendance"
                 " where Playerid = %6 and Gameid = %7",
                 "insert into BattingOrder(Gameid, Playerid) select Gameid, Playerid from BattingOrder"
                 " where Playerid = %6 and Gameid = %7",
                 "insert into Position(Gameid, Playerid) select Gameid, Playerid from Position"
                 " where Playerid = %6 and Gameid = %7",
                 "insert into BattingStats(Gameid, Playerid) select Gameid, Playerid from BattingStats"
                 " where Playerid = %6 and Gameid = %7",
                 "update Player set PlayerName = NULL where rowid = %4",
                 "update Player set PlayerName = '' where rowid = %5",
                 // Values an older program stored: text and fractions in
                 // number columns, a number in a text column, NULLs elsewhere.
                 "update BattingOrder set BO4 = 2.5, BO5 = '1x' where Playerid = %1",
                 "update Position set ING4 = '3x', INGtxt4 = 5, ING5 = 2.5 where Playerid = %1",
             })
            QVERIFY(db().exec(testing::withIds(QString::fromLatin1(statement), ids + QList<qint64>{game1})));
        other.setFile(db().file());
        w = mainWindow();
        QVERIFY(w->loadTeam(kTeam));
        db().close();
        Module1::Checkbit = 1; // as "Open" leaves it
    }
    void cleanup()
    {
        delete players::deletePlayerWindow();
        delete w;
        closeDatabase();
    }

    // The coach alone drags and saves game 1's batting order again and
    // again: every save is stored as shown, none refused.
    void battingOrderIsSavedAlone()
    {
        choose(w, "PLRGameDatePopupMenu", kGame1);
        QCOMPARE(listNames(w->BOListBox(1)), (QStringList{"Ann", "", "", "", "Cy", "Cy"}));
        for (int i = 0; i < 3; ++i) {
            w->BOListBox(1)->moveRows({5}, 0); // the last row to the top
            click(w, "PLRSavePushButton");
            QCOMPARE(env->takeMessages(), QStringList());
        }
        // Table order: Ann, the second Max, Nil, Emp, Cy, Cy; moved up three
        // times from the bottom.
        QCOMPARE(column("BattingOrder", "BO0"), (QStringList{"3", "4", "5", "0", "1", "2"}));

        // Another game and back: the order as stored, saved again.
        choose(w, "PLRGameDatePopupMenu", kGame2);
        choose(w, "PLRGameDatePopupMenu", kGame1);
        QCOMPARE(listNames(w->BOListBox(1)), (QStringList{"", "Cy", "Cy", "Ann", "", ""}));
        click(w, "PLRSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
    }

    // The coach alone sets and saves game 1's positions, inning after
    // inning: each row of the player listed twice keeps its own, and no
    // save or inning chosen is refused.
    void positionsAreSavedAlone()
    {
        choose(w, "POSGameDatePopupMenu", kGame1);
        QCOMPARE(testing::positionRows(*w), (QStringList{"Ann=", "=", "=", "=", "Cy=", "Cy="}));
        const QStringList first{"Cat", "Pit", "Pit2", "1st", "2nd", "3rd"};
        setPositions(first);
        click(w, "POSSavePushButton");
        choose(w, "POSInningPopupMenu", QStringLiteral("2"));
        const QStringList second{"SS", "Cat", "Pit", "Pit2", "3rd", "2nd"};
        setPositions(second);
        click(w, "POSSavePushButton");
        click(w, "POSSavePushButton"); // pressed twice
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(column("Position", "INGtxt0"), first);
        QCOMPARE(column("Position", "INGtxt1"), second);
        QCOMPARE(column("Position", "ING4 || '/' || INGtxt4 || '/' || ING5").first(),
                 QStringLiteral("3x/5/2.5"));

        // Inning 1 again, and the game again: each row shows its own row.
        choose(w, "POSInningPopupMenu", QStringLiteral("1"));
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(testing::positionRows(*w),
                 (QStringList{"Ann=Cat", "=Pit", "=Pit2", "=1st", "Cy=2nd", "Cy=3rd"}));
        choose(w, "POSGameDatePopupMenu", kGame2);
        choose(w, "POSGameDatePopupMenu", kGame1);
        ui::ListBox* grid = w->control<ui::ListBox>("PositonsListBox");
        QCOMPARE(grid->cell(4, 2), QStringLiteral("3rd"));
        QCOMPARE(grid->cell(5, 2), QStringLiteral("2nd"));
        setPositions({"SS"});
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(column("Position", "INGtxt0").first(), QStringLiteral("SS"));
    }

    // Another program changes one of these odd rows between the read and
    // the save: both saves refuse and store nothing. The game chosen again
    // in its popup (the one it shows) reads it anew, and the saves store.
    void anotherProgramIsStillRefused_data()
    {
        QTest::addColumn<QStringList>("change");
        QTest::newRow("a name given to the player without one")
            << QStringList{"update Player set PlayerName = 'Nils' where rowid = %4"};
        QTest::newRow("an empty name made NULL")
            << QStringList{"update Player set PlayerName = NULL where rowid = %5"};
        QTest::newRow("a new player given the missing Max's rowid") << QStringList{
            "insert into Player(rowid, TeamName, PlayerName) values(%3, 'Hillside Hawks', 'Zed')"};
        QTest::newRow("the second row of the player listed twice") << QStringList{
            "update BattingOrder set BO3 = 0 where rowid = (select max(rowid) from BattingOrder"
            " where Gameid = %g1)",
            "update Position set INGtxt3 = 'SS' where rowid = (select max(rowid) from Position"
            " where Gameid = %g1)"};
        QTest::newRow("an odd value")
            << QStringList{"update BattingOrder set BO5 = '1y' where Playerid = %1",
                           "update Position set INGtxt4 = '5 ' where Playerid = %1"};
    }
    void anotherProgramIsStillRefused()
    {
        QFETCH(QStringList, change);
        choose(w, "PLRGameDatePopupMenu", kGame1);
        choose(w, "POSGameDatePopupMenu", kGame1);
        w->BOListBox(1)->moveRows({5}, 0);
        setPositions({"SS"});
        otherProgram(change);
        const QStringList before = everyRow();
        click(w, "PLRSavePushButton");
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList(2, lineup::msg::rowsChanged()));
        QCOMPARE(everyRow(), before);

        // What the message says: the game chosen again, the one each popup shows.
        choose(w, "PLRGameDatePopupMenu", kGame1);
        choose(w, "POSGameDatePopupMenu", kGame1);
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(testing::positionRows(*w).first(), QStringLiteral("Ann=")); // read anew
        w->BOListBox(1)->moveRows({5}, 0);
        const QStringList shown = listNames(w->BOListBox(1));
        setPositions({"SS"});
        click(w, "PLRSavePushButton");
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(column("Position", "INGtxt0").first(), QStringLiteral("SS"));
        choose(w, "PLRGameDatePopupMenu", kGame2);
        choose(w, "PLRGameDatePopupMenu", kGame1);
        QCOMPARE(listNames(w->BOListBox(1)), shown);
    }

    // Before any refusal, the game chosen again keeps what the coach
    // arranged and has not saved; after one, it reads the game anew, once.
    void sameGameChosenAgain()
    {
        choose(w, "PLRGameDatePopupMenu", kGame1);
        w->BOListBox(1)->moveRows({5}, 0);
        const QStringList dragged = listNames(w->BOListBox(1));
        choose(w, "PLRGameDatePopupMenu", kGame1);
        QCOMPARE(listNames(w->BOListBox(1)), dragged);

        otherProgram({"update BattingOrder set BO8 = 1 where Playerid = %1"});
        click(w, "PLRSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList{lineup::msg::rowsChanged()});
        QCOMPARE(listNames(w->BOListBox(1)), dragged); // kept to look at
        choose(w, "PLRGameDatePopupMenu", kGame1);
        QCOMPARE(listNames(w->BOListBox(1)), (QStringList{"Ann", "", "", "", "Cy", "Cy"}));
        w->BOListBox(1)->moveRows({5}, 0);
        choose(w, "PLRGameDatePopupMenu", kGame1); // no refusal since: kept
        QCOMPARE(listNames(w->BOListBox(1)), dragged);
    }

    // Another program deletes a player of the game with all his rows (as
    // this program's Delete does): another inning is shown without him, and
    // the save stores. Rows replaced instead: the inning is
    // not shown, the message says why without speaking of a save, and the
    // game chosen again (the one the popup shows) reads them anew.
    void inningChosenAfterAnotherProgram()
    {
        choose(w, "POSGameDatePopupMenu", kGame1);
        otherProgram({"delete from Player where rowid = %1", "delete from Attendance where Playerid = %1",
                      "delete from BattingOrder where Playerid = %1",
                      "delete from Position where Playerid = %1",
                      "delete from BattingStats where Playerid = %1"});
        choose(w, "POSInningPopupMenu", QStringLiteral("2"));
        QCOMPARE(env->takeMessages(), QStringList());
        // His row leaves the page, the others moving up.
        QCOMPARE(testing::positionRows(*w), (QStringList{"=", "=", "=", "Cy=", "Cy="}));
        setPositions({"Pit"});
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        // The rows whose popups were left as shown keep their NULLs.
        QCOMPARE(column("Position", "INGtxt1"), (QStringList{"Pit", "-", "-", "-", "-"}));

        otherProgram({"insert into Position select * from Position where Gameid = %g1 and Playerid = %4",
                      "delete from Position where rowid = (select min(rowid) from Position"
                      " where Gameid = %g1 and Playerid = %4)"});
        choose(w, "POSInningPopupMenu", QStringLiteral("3"));
        QCOMPARE(env->takeMessages(), QStringList{lineup::msg::inningNotShown()});
        QCOMPARE(popup("POSInningPopupMenu")->text(), QStringLiteral("2"));
        choose(w, "POSGameDatePopupMenu", kGame1);
        QCOMPARE(testing::positionRows(*w), (QStringList{"=", "=", "=", "Cy=", "Cy="}));
        choose(w, "POSInningPopupMenu", QStringLiteral("3"));
        setPositions({"1st"});
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(column("Position", "INGtxt2").first(), QStringLiteral("1st"));
    }
    // A batting line of each odd player, loaded and submitted: stored, as a
    // line typed without "Load" is; only the second listing's line when the
    // second listing of the player listed twice is chosen.
    void battingLineOfAnOddPlayer_data()
    {
        QTest::addColumn<int>("row"); // in the player popup: Ann, Max, Nil, Emp, Cy, Cy
        QTest::addColumn<int>("player");
        QTest::newRow("his Player row gone") << 1 << 2;
        QTest::newRow("no name") << 2 << 3;
        QTest::newRow("an empty name") << 3 << 4;
        QTest::newRow("listed twice") << 5 << 5;
    }
    void battingLineOfAnOddPlayer()
    {
        QFETCH(int, row);
        QFETCH(int, player);
        for (const bool load : {true, false}) {
            choose(w, "BTGGameDatePopupMenu", kGame1);
            chooseRow("BTGPlayerPopupMenu", row);
            if (load)
                click(w, "BTGLoadPushButton");
            w->control<QLineEdit>("HRstatsEditField")
                ->setText(load ? QStringLiteral("2") : QStringLiteral("3"));
            click(w, "BTGSubmitPushButton");
            QCOMPARE(env->takeMessages(), QStringList());
            QCOMPARE(
                count("select count(*) from BattingStats where Gameid = ? and Playerid = ? and HRstat is ?",
                      {game1, ids[player], load ? 2 : 3}),
                1);
        }
    }

    // The players' Save of game 1 as it is listed, pressed twice: every row
    // of the game stays as stored, where it is, whoever it names: the
    // missing Max's rows (the line just submitted for him included), the
    // line of a player deleted long ago that no list shows, and a listing
    // whose Playerid is no whole number, which shows without a name, never
    // as another player.
    void playersSaveKeepsEveryRow()
    {
        otherProgram({"insert into Attendance(Gameid, Playerid) values(%g1, %1 + 0.5)",
                      "insert into BattingStats(Gameid, Playerid, HRstat) values(%g1, 999, 7)"});
        choose(w, "BTGGameDatePopupMenu", kGame1);
        chooseRow("BTGPlayerPopupMenu", 1); // the missing Max
        w->control<QLineEdit>("HRstatsEditField")->setText(QStringLiteral("4"));
        click(w, "BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        const QStringList before = everyRow();

        choose(w, "PLRGameSelectionPopupMenu", kGame1);
        QCOMPARE(listNames(list("PLRSelectionListBox")), (QStringList{"Ann", "", "", "", "Cy", "Cy", ""}));
        QCOMPARE(listNames(list("PLRMasterListBox")), QStringList());
        click(w, "PLRSelectionPushButton");
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(everyRow(), before);
        QCOMPARE(count("select count(*) from BattingStats where Gameid = ? and Playerid = ? and HRstat = 4",
                       {game1, ids[2]}),
                 1);

        // A player taken out and another added: only their rows change.
        takeOut(0);
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(count("select count(*) from Attendance where Gameid = ? and Playerid = ?", {game1, ids[0]}),
                 0);
        QCOMPARE(count("select count(*) from Position where Gameid = ? and Playerid = ?", {game1, ids[0]}),
                 0);
        QCOMPARE(
            count("select count(*) from Attendance where Gameid = ? and Playerid = ?", {game1, ids[0] + 0.5}),
            1);
        QCOMPARE(count("select count(*) from BattingStats where Gameid = ? and Playerid in (?, 999)",
                       {game1, ids[2]}),
                 2);
    }

    // Game 1's rows stand in another order than its listings, as an older
    // program may leave them: Ann's batting-order row after Cy's, Nil's
    // position row last, Cy's first batting line after his second. A
    // players' Save that changes nothing, by this window or by another copy
    // of the program, writes nothing (every row keeps its rowid), and the
    // pages that read the game before it then save without a refusal.
    void unchangedPlayersSaveWritesNothing_data()
    {
        QTest::addColumn<bool>("here"); // this window's Save, else another copy's
        QTest::newRow("this window") << true;
        QTest::newRow("another copy") << false;
    }
    void unchangedPlayersSaveWritesNothing()
    {
        QFETCH(bool, here);
        const auto moveLast = [](const QString& table, const QString& player) {
            const QString first =
                QStringLiteral("(select min(rowid) from %1 where Gameid = %g1 and Playerid = %2)")
                    .arg(table, player);
            return QStringList{QStringLiteral("insert into %1 select * from %1 where rowid = ").arg(table)
                                   + first,
                               QStringLiteral("delete from %1 where rowid = ").arg(table) + first};
        };
        otherProgram(moveLast("BattingOrder", "%1") + moveLast("Position", "%4")
                     + moveLast("BattingStats", "%6"));
        choose(w, "PLRGameDatePopupMenu", kGame1);
        w->BOListBox(1)->moveRows({5}, 0);
        choose(w, "POSGameDatePopupMenu", kGame1);
        setPositions({"SS"});
        choose(w, "BTGGameDatePopupMenu", kGame1);
        chooseRow("BTGPlayerPopupMenu", 0); // Ann
        click(w, "BTGLoadPushButton");
        w->control<QLineEdit>("HRstatsEditField")->setText(QStringLiteral("5"));
        const QStringList before = everyRow();

        if (here) {
            choose(w, "PLRGameSelectionPopupMenu", kGame1);
            click(w, "PLRSelectionPushButton");
            click(w, "PLRSelectionPushButton");
        } else {
            QVERIFY(other.read(
                [&](data::Database& db) {
                    const auto loaded = games::loadAttendance(db, kTeam, game1);
                    return loaded
                        && games::saveAttendance(db, testing::gameRef(db, game1), loaded->playing, nullptr,
                                                 nullptr, &loaded->listings)
                               .ok();
                },
                false));
        }
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(everyRow(), before);

        click(w, "PLRSavePushButton");
        click(w, "POSSavePushButton");
        click(w, "BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(column("BattingOrder", "BO0"), (QStringList{"1", "2", "3", "4", "5", "0"}));
        QCOMPARE(column("Position", "INGtxt0").first(), QStringLiteral("SS"));
        QCOMPARE(count("select HRstat from BattingStats where Gameid = ? and Playerid = ?", {game1, ids[0]}),
                 5);
    }

    // Taking one listing of the player listed twice out of the game takes
    // that listing's rows out of every table and keeps the other's: every
    // page then lists him once, with the line, order and position left. His
    // second listing taken out takes the rows past it along.
    void listingTakenOut_data()
    {
        QTest::addColumn<int>("row");      // in "Playing": Ann, Max, Nil, Emp, Cy, Cy
        QTest::addColumn<QString>("left"); // the listing left: "1" or "2"
        QTest::addColumn<bool>("past");    // Cy has a third row in each table, past his second listing
        QTest::newRow("the first") << 4 << "2" << false;
        QTest::newRow("the second") << 5 << "1" << false;
        QTest::newRow("the second, with the rows past it") << 5 << "1" << true;
    }
    void listingTakenOut()
    {
        QFETCH(int, row);
        QFETCH(QString, left);
        QFETCH(bool, past);
        // Each of Cy's listings marked in every table: 1, Cat for the first;
        // 2, Pit for the second; 3, Pit2 for a row past the second.
        if (past)
            otherProgram({"insert into BattingOrder(Gameid, Playerid, BO0) values(%g1, %6, 3)",
                          "insert into Position(Gameid, Playerid, ING0, INGtxt0) values(%g1, %6, 3, 'Pit2')",
                          "insert into BattingStats(Gameid, Playerid, HRstat) values(%g1, %6, 3)"});
        const QString first =
            QStringLiteral(" where rowid = (select min(rowid) from %1 where Gameid = %g1 and Playerid = %6)");
        const QString second = QStringLiteral(" where rowid = (select min(rowid) from %1 where Gameid = %g1"
                                              " and Playerid = %6 and rowid > (select min(rowid) from %1"
                                              " where Gameid = %g1 and Playerid = %6))");
        otherProgram({"update BattingOrder set BO0 = 1" + first.arg("BattingOrder"),
                      "update BattingOrder set BO0 = 2" + second.arg("BattingOrder"),
                      "update Position set ING0 = 1, INGtxt0 = 'Cat'" + first.arg("Position"),
                      "update Position set ING0 = 2, INGtxt0 = 'Pit'" + second.arg("Position"),
                      "update BattingStats set HRstat = 1" + first.arg("BattingStats"),
                      "update BattingStats set HRstat = 2" + second.arg("BattingStats")});
        const QString code = left == "1" ? QStringLiteral("Cat") : QStringLiteral("Pit");

        choose(w, "PLRGameSelectionPopupMenu", kGame1);
        takeOut(row);
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        const QVariantList cy{game1, ids[5]};
        for (const char* table : {"Attendance", "BattingOrder", "Position", "BattingStats"})
            QCOMPARE(count(QStringLiteral("select count(*) from %1 where Gameid = ? and Playerid = ?")
                               .arg(QLatin1String(table)),
                           cy),
                     1);
        QCOMPARE(count("select BO0 from BattingOrder where Gameid = ? and Playerid = ?", cy),
                 left.toLongLong());
        QCOMPARE(count("select HRstat from BattingStats where Gameid = ? and Playerid = ?", cy),
                 left.toLongLong());
        QCOMPARE(count("select count(*) from Position where Gameid = ? and Playerid = ? and INGtxt0 = ?",
                       cy + QVariantList{code}),
                 1);

        choose(w, "PLRGameDatePopupMenu", kGame1);
        QCOMPARE(listNames(w->BOListBox(1)).count(QStringLiteral("Cy")), 1);
        choose(w, "POSGameDatePopupMenu", kGame1);
        QCOMPARE(testing::positionRows(*w).last(), QStringLiteral("Cy=") + code);
        QCOMPARE(testing::positionRows(*w).size(), 5);
        choose(w, "BTGGameDatePopupMenu", kGame1);
        QCOMPARE(testing::popupRows(popup("BTGPlayerPopupMenu")).count(QStringLiteral("Cy")), 1);
        QCOMPARE(battingTable(false).filter(QStringLiteral("Cy/")), QStringList{"Cy/" + left});
        QCOMPARE(battingTable(true).filter(QStringLiteral("Cy/")), QStringList{"Cy/" + left});
        QCOMPARE(positionStats().filter(QStringLiteral("Cy/")), QStringList{"Cy/1/1"});
        QCOMPARE(env->takeMessages(), QStringList());
    }

    // Another program changes the game's players between the read and the
    // players' Save: refused, nothing written; the game chosen again reads
    // them anew, and the Save stores.
    void playersSaveRefusesAnotherProgram_data()
    {
        QTest::addColumn<QStringList>("change");
        QTest::newRow("a listing added")
            << QStringList{"insert into Attendance(Gameid, Playerid) values(%g1, %1)"};
        QTest::newRow("a listing taken out") << QStringList{
            "delete from Attendance where rowid = (select max(rowid) from Attendance where Gameid = %g1)"};
        QTest::newRow("a name given to the player without one")
            << QStringList{"update Player set PlayerName = 'Nils' where rowid = %4"};
        QTest::newRow("a new player given the missing Max's rowid") << QStringList{
            "insert into Player(rowid, TeamName, PlayerName) values(%3, 'Hillside Hawks', 'Zed')"};
    }
    void playersSaveRefusesAnotherProgram()
    {
        QFETCH(QStringList, change);
        choose(w, "PLRGameSelectionPopupMenu", kGame1);
        takeOut(0);
        otherProgram(change);
        const QStringList before = everyRow();
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(), QStringList{games::playerChangedMessage()});
        QCOMPARE(everyRow(), before);

        choose(w, "PLRGameSelectionPopupMenu", kGame1);
        takeOut(0);
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QVERIFY(everyRow() != before);
    }

    // The card of a player stored without a name: chosen, saved and deleted
    // like any other.
    void playerWithoutAName()
    {
        ui::PopupMenu* players = popup("CNTPopupMenu");
        QCOMPARE(testing::popupRows(players), (QStringList{"Ann", "", "", "Cy"}));
        chooseRow("CNTPopupMenu", 1);
        w->control<QLineEdit>("CNTCityEditField")->setText(QStringLiteral("Elm"));
        click(w, "CNTSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(count("select count(*) from Player where rowid = ? and City = 'Elm'", {ids[3]}), 1);
        chooseRow("CNTPopupMenu", 1);
        click(w, "PLRDeletePushButton");
        click(players::deletePlayerWindow(), "DeletePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(count("select count(*) from Player where rowid = ?", {ids[3]}), 0);
    }
};

QTEST_MAIN(OlderFileTest)
#include "older_file_test.moc"

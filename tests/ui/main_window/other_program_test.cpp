// The file open in two copies of the program: another copy (here, another
// connection to the file) changes a game's rows between this window's read
// and its save. Every save refuses to write over what it did not read, and
// following this window's own changes never takes the other copy's on
// unseen; a coach working alone is never refused.

#include "app/default_picture.h"
#include "app/module1.h"
#include "data/connection.h"
#include "data/database.h"
#include "data/paths.h"
#include "games/games_model.h"
#include "lineup/lineup_messages.h"
#include "players/add_player_window.h"
#include "players/delete_player_window.h"
#include "players/player_card_ui.h"
#include "players/player_messages.h"
#include "players/player_model.h"
#include "stats/batting/batting_messages.h"
#include "support/controls.h"
#include "support/file_lock.h"
#include "support/fixtures.h"
#include "support/other_program.h"
#include "support/test_env.h"
#include "ui/image_well.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

namespace {

const QString kTeam = QStringLiteral("Riverside Tigers");
const QString kGame1 = QStringLiteral("2026-04-11 10:00:00");
const QString kGame2 = QStringLiteral("2026-04-18 10:00:00");
const QString kGame3 = QStringLiteral("2026-04-25 10:00:00");

using testing::choose;
using testing::click;
using testing::listNames;

} // namespace

class OtherProgramTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT

    MainWindow* w = nullptr;
    // Another copy of the program: a connection of its own to the file (one
    // for the whole test function, as one program keeps its own).
    testing::OtherProgram other;
    // Ann, Bo Li, Cy, Sam, Liam Carter (%1..%5 in another program's
    // statements). Games 1 and 3: the first four, in that order; game 2:
    // Sam, Ann, Bo Li.
    QList<qint64> ids;
    qint64 game1 = 0;
    qint64 game2 = 0;
    qint64 game3 = 0;

    ui::PopupMenu* popup(const char* name) const { return w->control<ui::PopupMenu>(name); }
    QLineEdit* field(const char* name) const { return w->control<QLineEdit>(name); }

    // Another copy of the program, or sqlite3, writing to the file: %1..%5
    // stand for the players' rowids, %g1..%g3 for the games'.
    void otherProgram(const QStringList& statements)
    {
        const QString failed = other.run(statements, ids, {{"%g1", game1}, {"%g2", game2}, {"%g3", game3}});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    QStringList everyRow() { return other.everyRow(); }
    QStringList storedOrder(const QString& column, qint64 game)
    {
        return other.read(
            [&](data::Database& db) {
                return testing::storedOrder(db, QStringLiteral("BattingOrder"), column, game);
            },
            QStringList{QStringLiteral("no file")});
    }
    QString stored(const QString& sql, const QVariantList& values = {})
    {
        return other.read(
            [&](data::Database& db) {
                const auto row = db.selectOne(sql, values);
                return row ? row->text(QStringLiteral("v")) : QStringLiteral("no row");
            },
            QStringLiteral("no file"));
    }
    QString positionOf(const QString& player, int inning, qint64 game)
    {
        return stored(QStringLiteral("select INGtxt%1 as v from Position where Gameid = ? and Playerid = ?")
                          .arg(inning),
                      {game, ids.value(players().indexOf(player))});
    }
    static QStringList players() { return {"Ann", "Bo Li", "Cy", "Sam", "Liam Carter"}; }
    void setPosition(int row, const QString& code)
    {
        ui::PopupMenu* p = w->PLRPopupMenu(row);
        p->setListIndex(p->findText(code));
    }
    QStringList countFields() const
    {
        QStringList out;
        for (const char* name :
             {"OutstatEditField", "OneBstatsEditField", "HRstatsEditField", "CSstatsEditField"})
            out << field(name)->text();
        return out;
    }
    void loadLine(const QString& game, const QString& player)
    {
        choose(w, "BTGGameDatePopupMenu", game);
        choose(w, "BTGPlayerPopupMenu", player);
        click(w, "BTGLoadPushButton");
    }
    void deletePlayer(const QString& name)
    {
        choose(w, "CNTPopupMenu", name);
        click(w, "PLRDeletePushButton");
        click(players::deletePlayerWindow(), "DeletePushButton");
    }
    void addPlayer(const QString& name)
    {
        click(w, "AddPlayerPushButton");
        players::AddPlayerWindow* add = players::addPlayerWindow();
        add->findChild<QLineEdit*>(QStringLiteral("NameEditField"))->setText(name);
        click(add, "AddPushButton");
    }
    // Moves players between the attendance lists of the game shown there and
    // saves it.
    void saveAttendance(const QString& game, const QStringList& in, const QStringList& out)
    {
        choose(w, "PLRGameSelectionPopupMenu", game);
        for (const auto& [names, listName, button] :
             {std::tuple{in, "PLRMasterListBox", "PLRAddPushButton"},
              std::tuple{out, "PLRSelectionListBox", "PLRRemovePushButton"}}) {
            ui::ListBox* l = w->control<ui::ListBox>(listName);
            l->clearSelection();
            for (int i = 0; i < l->rowCount(); ++i)
                l->topLevelItem(i)->setSelected(names.contains(l->cell(i, 0)));
            click(w, button);
        }
        click(w, "PLRSelectionPushButton");
    }

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        ids = testing::addTeam(db(), kTeam, 6, players(), 7); // Cat, Pit, Pit2, 1st, 2nd, 3rd, SS
        game1 = testing::addGame(db(), kTeam, kGame1);
        game2 = testing::addGame(db(), kTeam, kGame2);
        game3 = testing::addGame(db(), kTeam, kGame3);
        QVERIFY(testing::setAttendance(db(), game1, ids.mid(0, 4)));
        QVERIFY(testing::setAttendance(db(), game2, {ids[3], ids[0], ids[1]}));
        QVERIFY(testing::setAttendance(db(), game3, ids.mid(0, 4)));
        other.setFile(db().file());
        w = mainWindow();
        QVERIFY(w->loadTeam(kTeam));
        db().close();
        Module1::Checkbit = 1; // as "Open" leaves it
    }
    void cleanup()
    {
        delete players::addPlayerWindow();
        delete players::deletePlayerWindow();
        delete w;
        closeDatabase();
    }

    // Batting Order shows game 1, dragged or not; another program reverses
    // inning 2, or gives Bo Li's player rowid to a new player (the game's
    // rows untouched). Save writes nothing and says so; the game chosen
    // again shows what is stored, and saves.
    void battingOrderSaveChecksWhatItRead_data()
    {
        QTest::addColumn<bool>("dragged");
        QTest::addColumn<QStringList>("change");
        const QStringList reversed{"update BattingOrder set BO1 = 3 where Gameid = %g1 and Playerid = %1",
                                   "update BattingOrder set BO1 = 2 where Gameid = %g1 and Playerid = %2",
                                   "update BattingOrder set BO1 = 1 where Gameid = %g1 and Playerid = %3",
                                   "update BattingOrder set BO1 = 0 where Gameid = %g1 and Playerid = %4"};
        const QStringList newPlayer{
            "delete from Player where rowid = %2",
            "insert into Player(rowid, TeamName, PlayerName) values(%2, 'Riverside Tigers',"
            " 'Zoe')"};
        QTest::newRow("inning 2 reversed, inning 1 dragged") << true << reversed;
        QTest::newRow("inning 2 reversed, nothing dragged") << false << reversed;
        QTest::newRow("a new player given Bo Li's rowid") << true << newPlayer;
    }
    void battingOrderSaveChecksWhatItRead()
    {
        QFETCH(bool, dragged);
        QFETCH(QStringList, change);
        choose(w, "PLRGameDatePopupMenu", kGame1);
        if (dragged)
            w->BOListBox(1)->moveRows({3}, 0); // Sam to the top
        otherProgram(change);
        const QStringList before = everyRow();
        click(w, "PLRSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList{lineup::msg::rowsChanged()});
        QCOMPARE(everyRow(), before);

        choose(w, "PLRGameDatePopupMenu", kGame2);
        choose(w, "PLRGameDatePopupMenu", kGame1);
        const QStringList shown = listNames(w->BOListBox(2));
        click(w, "PLRSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(storedOrder("BO1", game1), shown);
    }

    // Positions shows game 1; the coach changes Ann's inning 1; another
    // program puts Cy (a row the coach never touched) at SS in inning 1, or
    // gives Cy's player rowid to a new player. Save writes nothing and says
    // so; the game chosen again shows what is stored.
    void positionsSaveChecksWhatItRead_data()
    {
        QTest::addColumn<QStringList>("change");
        QTest::newRow("another row's position") << QStringList{
            "update Position set ING0 = 7, INGtxt0 = 'SS' where Gameid = %g1 and Playerid = %3"};
        QTest::newRow("a new player given Cy's rowid") << QStringList{
            "delete from Player where rowid = %3",
            "insert into Player(rowid, TeamName, PlayerName) values(%3, 'Riverside Tigers', 'Zed')"};
    }
    void positionsSaveChecksWhatItRead()
    {
        QFETCH(QStringList, change);
        choose(w, "POSGameDatePopupMenu", kGame1);
        setPosition(0, QStringLiteral("Pit"));
        otherProgram(change);
        const QStringList before = everyRow();
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList{lineup::msg::rowsChanged()});
        QCOMPARE(everyRow(), before);
        QCOMPARE(w->control<ui::ListBox>("PositonsListBox")->cell(0, 1), QString()); // nothing shown as saved

        choose(w, "POSGameDatePopupMenu", kGame2);
        choose(w, "POSGameDatePopupMenu", kGame1);
        setPosition(0, QStringLiteral("Pit"));
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(positionOf("Ann", 0, game1), QStringLiteral("Pit"));
    }

    // Another program changes a row of another inning than the one shown, or
    // the game's players: choosing that inning says so rather than show it as
    // loaded.
    void inningChangeChecksTheRows()
    {
        choose(w, "POSGameDatePopupMenu", kGame1);
        otherProgram({"update Position set ING2 = 2, INGtxt2 = 'Pit' where Gameid = %g1 and Playerid = %2"});
        choose(w, "POSInningPopupMenu", QStringLiteral("3"));
        QCOMPARE(testing::positionRows(*w), (QStringList{"Ann=", "Bo Li=Pit", "Cy=", "Sam="}));
        QCOMPARE(w->control<ui::ListBox>("PositonsListBox")->cell(1, 3), QStringLiteral("Pit"));
        click(w, "POSSavePushButton"); // the new read is what the page holds
        QCOMPARE(env->takeMessages(), QStringList());

        otherProgram(
            {"insert into Position select * from Position where Gameid = %g1 and Playerid = %4",
             "delete from Position where rowid = (select min(rowid) from Position where Playerid = %4"
             " and Gameid = %g1)"});
        choose(w, "POSInningPopupMenu", QStringLiteral("2"));
        QCOMPARE(env->takeMessages(), QStringList{lineup::msg::inningNotShown()});
        QCOMPARE(popup("POSInningPopupMenu")->text(), QStringLiteral("3"));

        // A player put into the game, even without a row, as the Save would
        // refuse it.
        choose(w, "POSGameDatePopupMenu", kGame1);
        otherProgram({"insert into Attendance(Gameid, Playerid) values(%g1, %5)"});
        choose(w, "POSInningPopupMenu", QStringLiteral("4"));
        QCOMPARE(env->takeMessages(), QStringList{lineup::msg::inningNotShown()});
        QCOMPARE(popup("POSInningPopupMenu")->text(), QStringLiteral("1"));
    }

    // A coach alone: saves in a row on one page are never refused, each
    // checked against what the one before stored.
    void savesInARowAreNeverRefused()
    {
        choose(w, "POSGameDatePopupMenu", kGame1);
        for (const auto& [inning, code] :
             {std::pair{"1", "Cat"}, std::pair{"2", "Pit"}, std::pair{"1", "SS"}}) {
            choose(w, "POSInningPopupMenu", QString::fromLatin1(inning));
            setPosition(2, QString::fromLatin1(code));
            click(w, "POSSavePushButton");
        }
        setPosition(3, QStringLiteral("2nd")); // the same inning saved again
        click(w, "POSSavePushButton");
        QCOMPARE(positionOf("Sam", 0, game1), QStringLiteral("2nd"));
        QCOMPARE(positionOf("Cy", 0, game1), QStringLiteral("SS"));
        QCOMPARE(positionOf("Cy", 1, game1), QStringLiteral("Pit"));

        choose(w, "PLRGameDatePopupMenu", kGame1);
        for (int i = 0; i < 3; ++i) {
            w->BOListBox(1)->moveRows({3}, 0);
            click(w, "PLRSavePushButton");
        }
        QCOMPARE(storedOrder("BO0", game1), (QStringList{"Bo Li", "Cy", "Sam", "Ann"}));

        for (const char* count : {"1", "2"}) {
            loadLine(kGame1, QStringLiteral("Cy"));
            field("HRstatsEditField")->setText(QString::fromLatin1(count));
            click(w, "BTGSubmitPushButton");
        }
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(
            stored("select HRstat as v from BattingStats where Gameid = ? and Playerid = ?", {game1, ids[2]}),
            QStringLiteral("2"));
    }

    // Batting Stats: Cy's line of game 1 loaded; another program sets its
    // HR (or a count not shown: SO) to 2; the coach types 3 singles and
    // submits: nothing is stored, and the line is still Cy's on the page. A
    // line typed without Load is stored as typed.
    void loadedLineIsCheckedOnSubmit_data()
    {
        QTest::addColumn<QString>("column");
        QTest::newRow("HR") << "HRstat";
        QTest::newRow("SO") << "SOstat";
        QTest::newRow("no Load") << "";
    }
    void loadedLineIsCheckedOnSubmit()
    {
        QFETCH(QString, column);
        choose(w, "BTGGameDatePopupMenu", kGame1);
        choose(w, "BTGPlayerPopupMenu", QStringLiteral("Cy"));
        if (!column.isEmpty())
            click(w, "BTGLoadPushButton");
        otherProgram({QStringLiteral("update BattingStats set %1 = 2 where Playerid = %3")
                          .arg(column.isEmpty() ? QStringLiteral("HRstat") : column)});
        field("OneBstatsEditField")->setText(QStringLiteral("3"));
        const QStringList before = everyRow();
        click(w, "BTGSubmitPushButton");
        const QString line =
            QStringLiteral("select OneBstat || '/' || HRstat as v from BattingStats where Gameid = ?"
                           " and Playerid = ?");
        if (column.isEmpty()) {
            QCOMPARE(env->takeMessages(), QStringList());
            QCOMPARE(stored(line, {game1, ids[2]}), QStringLiteral("3/0"));
            return;
        }
        QCOMPARE(env->takeMessages(), QStringList{stats::msg::lineChanged()});
        QCOMPARE(everyRow(), before);
        QCOMPARE(popup("BTGPlayerPopupMenu")->text(), QStringLiteral("Cy"));
        QCOMPARE(field("OneBstatsEditField")->text(), QStringLiteral("3"));

        // Loaded again, the line is stored over what it now shows.
        click(w, "BTGLoadPushButton");
        QCOMPARE(field("HRstatsEditField")->text(),
                 column == "HRstat" ? QStringLiteral("2") : QStringLiteral(""));
        field("OneBstatsEditField")->setText(QStringLiteral("3"));
        click(w, "BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(stored(line, {game1, ids[2]}),
                 column == "HRstat" ? QStringLiteral("3/2") : QStringLiteral("3/0"));
    }

    // A page following this window's own change takes on only that change.
    // Batting Order and Positions show game 2 with the coach's unsaved
    // arrangement; another program changes the game's rows, or lists Liam in
    // it without a row; then this window adds a player, deletes one, or saves
    // the game's attendance. Both pages stay as they are, and their saves
    // refuse.
    void followingTakesOnOnlyThisWindowsChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("another");
        const QStringList rows{
            "update BattingOrder set BO0 = 2 where Gameid = %g2 and Playerid = %4",
            "update BattingOrder set BO0 = 1 where Gameid = %g2 and Playerid = %1",
            "update BattingOrder set BO0 = 0 where Gameid = %g2 and Playerid = %2",
            "update Position set ING0 = 1, INGtxt0 = 'Cat' where Gameid = %g2 and Playerid = %4"};
        const QStringList listing{"insert into Attendance(Gameid, Playerid) values(%g2, %5)"};
        QTest::newRow("rows changed, player added") << "add" << rows;
        QTest::newRow("rows changed, player deleted") << "delete" << rows;
        QTest::newRow("rows changed, attendance saved") << "attendance" << rows;
        QTest::newRow("a listing added, player added") << "add" << listing;
        QTest::newRow("a listing added, player deleted") << "delete" << listing;
        QTest::newRow("a listing added, attendance saved") << "attendance" << listing;
    }
    void followingTakesOnOnlyThisWindowsChange()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, another);
        choose(w, "PLRGameDatePopupMenu", kGame2);
        w->BOListBox(1)->moveRows({2}, 0); // Bo Li, Sam, Ann
        choose(w, "POSGameDatePopupMenu", kGame2);
        setPosition(1, QStringLiteral("Cat"));
        otherProgram(another);
        if (change == "add")
            addPlayer(QStringLiteral("Kim"));
        else if (change == "delete")
            deletePlayer(QStringLiteral("Cy")); // not in game 2
        else
            saveAttendance(kGame2, {"Cy"}, {});
        QCOMPARE(env->takeMessages(), QStringList());

        QCOMPARE(listNames(w->BOListBox(1)), (QStringList{"Bo Li", "Sam", "Ann"}));
        QCOMPARE(testing::positionRows(*w), (QStringList{"Sam=", "Ann=Cat", "Bo Li="}));
        const QStringList before = everyRow();
        click(w, "PLRSavePushButton");
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList(2, lineup::msg::rowsChanged()));
        QCOMPARE(everyRow(), before);
    }

    // Another program puts a player into game 1 (his listing, with or without
    // his rows) after a lineup page read it, perhaps after this window's own
    // change, which the page followed and saved. The page's Save refuses and
    // stores nothing; the game chosen again shows him, and the Save stores,
    // his place with it.
    void lineupSaveRefusesAListingAdded_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("own"); // this window's change first
        QTest::addColumn<bool>("withRows");
        for (const char* page : {"Batting Order", "Positions"}) {
            const QByteArray name(page);
            QTest::newRow(name + ", a player added with his rows") << page << "" << true;
            QTest::newRow(name + ", a listing alone") << page << "" << false;
            QTest::newRow(name + ", after Liam added on Game Setup") << page << "Game Setup" << true;
            QTest::newRow(name + ", after Add Player") << page << "Add Player" << true;
        }
    }
    void lineupSaveRefusesAListingAdded()
    {
        QFETCH(QString, page);
        QFETCH(QString, own);
        QFETCH(bool, withRows);
        const bool order = page == "Batting Order";
        const char* popupName = order ? "PLRGameDatePopupMenu" : "POSGameDatePopupMenu";
        const char* save = order ? "PLRSavePushButton" : "POSSavePushButton";
        const auto shown = [&] {
            if (order)
                return listNames(w->BOListBox(1));
            QStringList names;
            for (const QString& row : testing::positionRows(*w))
                names << row.section(QLatin1Char('='), 0, 0);
            return names;
        };
        QStringList players{"Ann", "Bo Li", "Cy", "Sam"};
        choose(w, popupName, kGame1);
        if (own == "Game Setup") {
            saveAttendance(kGame1, {"Liam Carter"}, {});
            players << "Liam Carter";
        } else if (own == "Add Player") {
            addPlayer(QStringLiteral("Kim"));
        }
        QCOMPARE(shown(), players);
        click(w, save);
        QCOMPARE(env->takeMessages(), QStringList());

        QStringList zoe{"insert into Player(TeamName, PlayerName) values('Riverside Tigers', 'Zoe')",
                        "insert into Attendance(Gameid, Playerid) select %g1, max(rowid) from Player"};
        if (withRows)
            for (const char* table : {"BattingOrder", "Position", "BattingStats"})
                zoe << QStringLiteral("insert into %1(Gameid, Playerid) select %g1, max(rowid) from Player")
                           .arg(QLatin1String(table));
        otherProgram(zoe);
        const QStringList before = everyRow();
        click(w, save);
        QCOMPARE(env->takeMessages(), QStringList{lineup::msg::rowsChanged()});
        QCOMPARE(everyRow(), before);

        choose(w, popupName, kGame1);
        QCOMPARE(env->takeMessages(), QStringList());
        if (withRows || !order)
            players << "Zoe";
        QCOMPARE(shown(), players);
        if (order) {
            w->BOListBox(1)->moveRows({int(players.size()) - 1}, 0);
            const QStringList arranged = listNames(w->BOListBox(1));
            click(w, save);
            QCOMPARE(env->takeMessages(), QStringList());
            QCOMPARE(storedOrder("BO0", game1), arranged);
        } else {
            setPosition(int(players.size()) - 1, QStringLiteral("SS"));
            click(w, save);
            QCOMPARE(env->takeMessages(), QStringList());
            QCOMPARE(stored("select p.PlayerName as v from Position s join Player p on p.rowid = s.Playerid"
                            " where s.Gameid = ? and s.INGtxt0 = 'SS'",
                            {game1}),
                     QStringLiteral("Zoe"));
        }
    }

    // Another program takes Cy out of game 1 with his rows: the lineup saves
    // refuse, as for a player put in. Only a player another program deleted
    // (his Player row with his listings and rows) is left out, and the rest
    // is saved.
    void lineupSaveRefusesAListingTakenOut_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("deleted");
        for (const char* page : {"Batting Order", "Positions"}) {
            const QByteArray name(page);
            QTest::newRow(name + ", Cy taken out") << page << false;
            QTest::newRow(name + ", Cy deleted") << page << true;
        }
    }
    void lineupSaveRefusesAListingTakenOut()
    {
        QFETCH(QString, page);
        QFETCH(bool, deleted);
        const bool order = page == "Batting Order";
        const char* popupName = order ? "PLRGameDatePopupMenu" : "POSGameDatePopupMenu";
        choose(w, popupName, kGame1);
        QStringList takeOut;
        for (const char* table : {"Attendance", "BattingOrder", "Position", "BattingStats"})
            takeOut << QStringLiteral("delete from %1 where Playerid = %3").arg(QLatin1String(table));
        if (deleted)
            takeOut << QStringLiteral("delete from Player where rowid = %3");
        otherProgram(takeOut);
        const QStringList before = everyRow();
        if (order)
            w->BOListBox(1)->moveRows({3}, 0);
        else
            setPosition(0, QStringLiteral("SS"));
        click(w, order ? "PLRSavePushButton" : "POSSavePushButton");
        if (!deleted) {
            QCOMPARE(env->takeMessages(), QStringList{lineup::msg::rowsChanged()});
            QCOMPARE(everyRow(), before);
            return;
        }
        QCOMPARE(env->takeMessages(), QStringList());
        if (order)
            QCOMPARE(storedOrder("BO0", game1), (QStringList{"Sam", "Ann", "Bo Li"}));
        else
            QCOMPARE(stored("select p.PlayerName as v from Position s join Player p on p.rowid = s.Playerid"
                            " where s.Gameid = ? and s.INGtxt0 = 'SS'",
                            {game1}),
                     QStringLiteral("Ann"));
    }

    // An older program's Delete takes Cy's Player row alone, his listing
    // and rows kept, after the page read game 1: his rows no longer name
    // the player the page read, so the lineup saves refuse and store
    // nothing, though the coach changed another player's. The game chosen
    // again shows Cy without a name, and the save then stores.
    void lineupSaveRefusesAPlayerRowAloneDeleted_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("Batting Order") << "Batting Order";
        QTest::newRow("Positions") << "Positions";
    }
    void lineupSaveRefusesAPlayerRowAloneDeleted()
    {
        QFETCH(QString, page);
        const bool order = page == "Batting Order";
        const char* popupName = order ? "PLRGameDatePopupMenu" : "POSGameDatePopupMenu";
        const char* save = order ? "PLRSavePushButton" : "POSSavePushButton";
        const auto arrange = [&] {
            if (order)
                w->BOListBox(1)->moveRows({3}, 0); // Sam to the top
            else
                setPosition(0, QStringLiteral("SS")); // Ann
        };
        choose(w, popupName, kGame1);
        arrange();
        otherProgram({"delete from Player where rowid = %3"});
        const QStringList before = everyRow();
        click(w, save);
        QCOMPARE(env->takeMessages(), QStringList{lineup::msg::rowsChanged()});
        QCOMPARE(everyRow(), before);

        choose(w, popupName, kGame2);
        choose(w, popupName, kGame1);
        if (order)
            QCOMPARE(listNames(w->BOListBox(1)), (QStringList{"Ann", "Bo Li", "", "Sam"}));
        else
            QCOMPARE(testing::positionRows(*w), (QStringList{"Ann=", "Bo Li=", "=", "Sam="}));
        arrange();
        click(w, save);
        QCOMPARE(env->takeMessages(), QStringList());
        if (order)
            QCOMPARE(storedOrder("BO0", game1), (QStringList{"Sam", "Ann", "Bo Li"})); // Cy names nobody now
        else
            QCOMPARE(positionOf("Ann", 0, game1), QStringLiteral("SS"));
    }

    // Another copy deletes Cy ("Delete Player": his Player row, his
    // listings and his rows) after the page read game 1. The save leaves him
    // out and stores the others; the page then shows what it stored, without
    // him and with the coach's arrangement, and so does the game chosen
    // again; it follows this window's players' Save (Liam added comes last),
    // and the next save stores.
    void playerAnotherProgramDeletedLeavesThePageOnSave_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("Batting Order") << "Batting Order";
        QTest::newRow("Positions") << "Positions";
    }
    void playerAnotherProgramDeletedLeavesThePageOnSave()
    {
        QFETCH(QString, page);
        const bool order = page == "Batting Order";
        const char* popupName = order ? "PLRGameDatePopupMenu" : "POSGameDatePopupMenu";
        const char* save = order ? "PLRSavePushButton" : "POSSavePushButton";
        // Both lists of the order, or the rows and the grid of the positions.
        const auto shown = [&] {
            if (order)
                return listNames(w->BOListBox(1)) + QStringList{"/"} + listNames(w->BOListBox(2));
            QStringList grid;
            auto* box = w->control<ui::ListBox>("PositonsListBox");
            for (int i = 0; i < box->rowCount(); ++i)
                grid << box->cell(i, 0) + '=' + box->cell(i, 1);
            return testing::positionRows(*w) + QStringList{"/"} + grid;
        };
        choose(w, popupName, kGame1);
        if (order) {
            w->BOListBox(1)->moveRows({3}, 0); // Sam to the top
        } else {
            setPosition(0, QStringLiteral("SS"));  // Ann
            setPosition(3, QStringLiteral("Cat")); // Sam, below Cy
        }
        QStringList deleteCy;
        for (const char* table : {"Attendance", "BattingOrder", "Position", "BattingStats"})
            deleteCy << QStringLiteral("delete from %1 where Playerid = %3").arg(QLatin1String(table));
        otherProgram(deleteCy << "delete from Player where rowid = %3");
        click(w, save);
        QCOMPARE(env->takeMessages(), QStringList());

        QStringList saved = order
            ? QStringList{"Sam", "Ann", "Bo Li", "/", "Ann", "Bo Li", "Sam"}
            : QStringList{"Ann=SS", "Bo Li=", "Sam=Cat", "/", "Ann=SS", "Bo Li=", "Sam=Cat"};
        QCOMPARE(shown(), saved);
        choose(w, popupName, kGame1);
        QCOMPARE(shown(), saved);

        saveAttendance(kGame1, {"Liam Carter"}, {});
        QCOMPARE(env->takeMessages(), QStringList());
        saved = order
            ? QStringList{"Sam", "Ann", "Bo Li", "Liam Carter", "/", "Ann", "Bo Li", "Sam", "Liam Carter"}
            : QStringList{"Ann=SS", "Bo Li=", "Sam=Cat", "Liam Carter=", "/",
                          "Ann=SS", "Bo Li=", "Sam=Cat", "Liam Carter="};
        QCOMPARE(shown(), saved);

        if (order)
            w->BOListBox(1)->moveRows({2}, 0); // Bo Li to the top
        else
            setPosition(2, QStringLiteral("Pit")); // Sam
        click(w, save);
        QCOMPARE(env->takeMessages(), QStringList());
        if (order)
            QCOMPARE(storedOrder("BO0", game1), (QStringList{"Bo Li", "Sam", "Ann", "Liam Carter"}));
        else
            QCOMPARE(positionOf("Sam", 0, game1), QStringLiteral("Pit"));
    }

    // Another program moves game 3 from 10:00 to 11:30: choosing its entry
    // on any page says the game changed and lists the games anew, where it
    // can be chosen as stored.
    void movedGameIsSaidToHaveChanged_data()
    {
        QTest::addColumn<QString>("popup");
        QTest::newRow("Game Setup") << "PLRGameSelectionPopupMenu";
        QTest::newRow("Batting Order") << "PLRGameDatePopupMenu";
        QTest::newRow("Positions") << "POSGameDatePopupMenu";
        QTest::newRow("Batting Stats") << "BTGGameDatePopupMenu";
        QTest::newRow("Game Results") << "ResultsGameDatePopupMenu";
    }
    void movedGameIsSaidToHaveChanged()
    {
        QFETCH(QString, popup);
        const QByteArray name = popup.toLatin1();
        otherProgram({"update Games set GameDate = '2026-04-25 11:30:00' where rowid = %g3"});
        choose(w, name.constData(), kGame3);
        QCOMPARE(env->takeMessages(), QStringList{games::gameChangedSinceListedMessage()});
        const QStringList listed = testing::popupRows(this->popup(name.constData()));
        QCOMPARE(listed.mid(2), QStringList{"2026-04-25 11:30:00"});
        QCOMPARE(this->popup(name.constData())->listIndex(), -1);

        choose(w, name.constData(), QStringLiteral("2026-04-25 11:30:00"));
        QCOMPARE(env->takeMessages(), QStringList());
        if (popup == "PLRGameSelectionPopupMenu") {
            QCOMPARE(listNames(w->control<ui::ListBox>("PLRSelectionListBox")),
                     (QStringList{"Ann", "Bo Li", "Cy", "Sam"}));
            click(w, "PLRSelectionPushButton");
            QCOMPARE(env->takeMessages(), QStringList());
        }
    }

    // Another program deletes Cy's Player row after the players were
    // listed: choosing him, or "Save Changes" or "Delete" of his card loaded
    // before, says so once and lists the players anew, without him, nothing
    // chosen; the card shows nobody and owes no read, so that "Save Changes"
    // and "Delete" answer as with no player chosen. Nothing is written, and
    // the others' cards save as ever. Or it renames Liam, the newest, or
    // deletes him and adds a player, of this team or another, who takes his
    // rowid: choosing Liam says he was changed or deleted, which is true of
    // both, and lists the players anew, never showing the newcomer's card;
    // "Save Changes" and "Delete" of his card loaded before refuse, each
    // saying what it did not do, and choosing him again, as they say to, is
    // that answer too. The row stays as the other program wrote it.
    void playerAnotherProgramDeletedIsListedAnew_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("player");
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<QString>("newcomer"); // team/name/city of the row that took his rowid
        QTest::addColumn<QStringList>("listed");
        const QStringList deleteCy{"delete from Player where rowid = %3"};
        const QStringList withoutCy{"Ann", "Bo Li", "Sam", "Liam Carter"};
        // A plain insert: the file numbers the newcomer after the highest.
        const QStringList ourNewcomer{
            "delete from Player where rowid = %5",
            "insert into Player(TeamName, PlayerName) values('Riverside Tigers', 'Zoe')"};
        const QStringList theirNewcomer{
            "delete from Player where rowid = %5",
            "insert into Player(TeamName, PlayerName) values('Hill Hawks', 'Liam Carter')"};
        const QStringList renamed{"update Player set PlayerName = 'Liam C. Carter' where rowid = %5"};
        const QStringList withZoe{"Ann", "Bo Li", "Cy", "Sam", "Zoe"};
        const QStringList withoutLiam{"Ann", "Bo Li", "Cy", "Sam"};
        const QStringList withLiamRenamed{"Ann", "Bo Li", "Cy", "Sam", "Liam C. Carter"};
        const char* const actions[][2] = {
            {"chosen again", "choose"}, {"Save Changes", "save"}, {"Delete", "delete"}};
        for (const auto& [label, action] : actions) {
            const QByteArray row(label);
            QTest::newRow("Cy deleted, " + row) << action << "Cy" << deleteCy << "" << withoutCy;
            QTest::newRow("Liam's rowid to a player of the team, " + row)
                << action << "Liam Carter" << ourNewcomer << "Riverside Tigers/Zoe/-" << withZoe;
            QTest::newRow("Liam's rowid to another team's Liam Carter, " + row)
                << action << "Liam Carter" << theirNewcomer << "Hill Hawks/Liam Carter/-" << withoutLiam;
            QTest::newRow("Liam renamed, " + row) << action << "Liam Carter" << renamed
                                                  << "Riverside Tigers/Liam C. Carter/-" << withLiamRenamed;
        }
    }
    void playerAnotherProgramDeletedIsListedAnew()
    {
        QFETCH(QString, action);
        QFETCH(QString, player);
        QFETCH(QStringList, change);
        QFETCH(QString, newcomer);
        QFETCH(QStringList, listed);
        ui::PopupMenu* cards = popup("CNTPopupMenu");
        auto* well = w->control<ui::ImageWell>("PLRImageWell");
        const QString newcomerRow = QStringLiteral("select TeamName || '/' || PlayerName || '/' || "
                                                   "ifnull(City, '-') as v from Player where rowid = ?");
        choose(w, "CNTPopupMenu", player);
        field("CNTCityEditField")->setText(QStringLiteral("Oak"));
        QPointer<players::DeletePlayerWindow> ask;
        if (action == "choose") {
            choose(w, "CNTPopupMenu", QStringLiteral("Ann"));
        } else if (action == "delete") {
            click(w, "PLRDeletePushButton");
            ask = players::deletePlayerWindow();
            QVERIFY(ask->isVisible());
        }
        QCOMPARE(env->takeMessages(), QStringList());
        otherProgram(change);
        if (!newcomer.isEmpty())
            QCOMPARE(stored(newcomerRow, {ids[4]}), newcomer);
        const QStringList before = everyRow();

        if (action == "choose")
            choose(w, "CNTPopupMenu", player);
        else if (action == "save")
            click(w, "CNTSavePushButton");
        else
            click(ask, "DeletePushButton");
        if (action != "choose" && !newcomer.isEmpty()) {
            // The row holds another player: refused, and the card stays.
            QCOMPARE(env->takeMessages(),
                     QStringList{action == "save" ? players::playerChangedMessage()
                                                  : players::playerChangedNotDeletedMessage()});
            QCOMPARE(everyRow(), before);
            QCOMPARE(w->control<QLabel>("CNTStaticText")->text(), player);
            QVERIFY(w->remedies().playerCard.owes());
            choose(w, "CNTPopupMenu", player);
        }
        QCOMPARE(env->takeMessages(),
                 QStringList{newcomer.isEmpty() ? players::msg::playerDeletedElsewhere()
                                                : players::msg::playerChangedElsewhere()});
        QCOMPARE(everyRow(), before);
        QCOMPARE(testing::popupRows(cards), listed);
        QCOMPARE(cards->listIndex(), -1);
        QCOMPARE(w->control<QLabel>("CNTStaticText")->text(), QString());
        for (const QString& name : players::cardFieldNames())
            QVERIFY2(field(qPrintable(name))->text().isEmpty(), qPrintable(name));
        QCOMPARE(well->image(), app::DRDP());
        QCOMPARE(players::loadedPlayer(w), 0);
        QVERIFY(!w->remedies().playerCard.owes());
        if (ask)
            QVERIFY(!ask->isVisible());

        click(w, "CNTSavePushButton");
        click(w, "PLRDeletePushButton");
        QCOMPARE(env->takeMessages(),
                 (QStringList{players::msg::nameBlank(), players::msg::noPlayerToDelete()}));
        QCOMPARE(everyRow(), before);
        if (!newcomer.isEmpty())
            QCOMPARE(stored(newcomerRow, {ids[4]}), newcomer);

        // The players as listed anew are chosen as stored, a newcomer too.
        choose(w, "CNTPopupMenu", listed.last());
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(w->control<QLabel>("CNTStaticText")->text(), listed.last());
        choose(w, "CNTPopupMenu", QStringLiteral("Bo Li"));
        field("CNTCityEditField")->setText(QStringLiteral("Oak"));
        click(w, "CNTSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(stored("select City as v from Player where rowid = ?", {ids[1]}), QStringLiteral("Oak"));
    }

    // The line loaded on Batting Stats is Sam's; this window deletes Sam, or
    // takes him out of game 1: the count fields go back to "0", so that no
    // next player gets his counts. A line typed for a player still listed
    // stays.
    void loadedLineOfAPlayerWhoGoes_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("player");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("Sam deleted") << "delete"
                                     << "Sam" << QStringList{"0", "0", "0", "0"};
        QTest::newRow("Sam taken out of the game") << "take out"
                                                   << "Sam" << QStringList{"0", "0", "0", "0"};
        QTest::newRow("Cy deleted, Sam's line stays") << "delete Cy"
                                                      << "Sam" << QStringList{"4", "1", "2", "1"};
        QTest::newRow("Sam taken out of another game") << "take out of 2"
                                                       << "Sam" << QStringList{"4", "1", "2", "1"};
    }
    void loadedLineOfAPlayerWhoGoes()
    {
        QFETCH(QString, change);
        QFETCH(QString, player);
        QFETCH(QStringList, fields);
        otherProgram(
            {"update BattingStats set Outstat = 4, OneBstat = 1, HRstat = 2, CSstat = 1 where Gameid = %g1"
             " and Playerid = %4"});
        loadLine(kGame1, player);
        QCOMPARE(countFields(), (QStringList{"4", "1", "2", "1"}));
        if (change == "delete")
            deletePlayer(QStringLiteral("Sam"));
        else if (change == "delete Cy")
            deletePlayer(QStringLiteral("Cy"));
        else
            saveAttendance(change == "take out" ? kGame1 : kGame2, {}, {"Sam"});
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(countFields(), fields);
        if (fields.first() == "0")
            return;
        // Still Sam's loaded line: stored as typed, without a refusal.
        field("HRstatsEditField")->setText(QStringLiteral("3"));
        click(w, "BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(
            stored("select HRstat as v from BattingStats where Gameid = ? and Playerid = ?", {game1, ids[3]}),
            QStringLiteral("3"));
    }

    // This window's attendance save of the game whose line is loaded, the
    // player still in it: the line follows to his new row and submits; had
    // another program changed it first, the submit refuses.
    void loadedLineFollowsThisWindowsAttendanceSave_data()
    {
        QTest::addColumn<bool>("changedByAnother");
        QTest::newRow("alone") << false;
        QTest::newRow("changed by another program first") << true;
    }
    void loadedLineFollowsThisWindowsAttendanceSave()
    {
        QFETCH(bool, changedByAnother);
        loadLine(kGame1, QStringLiteral("Ann"));
        if (changedByAnother)
            otherProgram({"update BattingStats set RBIstat = 5 where Gameid = %g1 and Playerid = %1"});
        saveAttendance(kGame1, {"Liam Carter"}, {"Cy"});
        QCOMPARE(popup("BTGPlayerPopupMenu")->text(), QStringLiteral("Ann"));
        field("HRstatsEditField")->setText(QStringLiteral("1"));
        click(w, "BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(),
                 changedByAnother ? QStringList{stats::msg::lineChanged()} : QStringList());
        QCOMPARE(stored("select ifnull(HRstat, '') || '/' || ifnull(RBIstat, '') as v from BattingStats"
                        " where Gameid = ? and Playerid = ?",
                        {game1, ids[0]}),
                 changedByAnother ? QStringLiteral("/5") : QStringLiteral("1/0"));
    }
    // Every other refusal that asks for the game (or player) to be chosen
    // again: choosing the one its popup already shows reads it anew, and
    // the action then stores. Before a refusal that choice changes nothing.
    void refusalThenSameChoiceReadsAnew_data()
    {
        QTest::addColumn<QString>("popupName");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("change"); // another program's statement
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("Game Setup's players") << "PLRGameSelectionPopupMenu" << kGame1
                                              << "update Player set PlayerName = 'Anne' where rowid = %1"
                                              << "PLRSelectionPushButton" << games::playerChangedMessage();
        QTest::newRow("Game Results")
            << "ResultsGameDatePopupMenu" << kGame1 << "update Games set Opponent = 'Owls' where rowid = %g1"
            << "ResultsSavePushButton" << games::gameChangedMessage();
        QTest::newRow("Batting Stats after Load")
            << "BTGGameDatePopupMenu" << kGame1 << "update BattingStats set HRstat = 2 where Playerid = %3"
            << "BTGSubmitPushButton" << stats::msg::lineChanged();
        QTest::newRow("Player Information") << "CNTPopupMenu"
                                            << "Cy"
                                            << "update Player set City = 'Elm' where rowid = %3"
                                            << "CNTSavePushButton" << players::playerChangedMessage();
    }
    void refusalThenSameChoiceReadsAnew()
    {
        QFETCH(QString, popupName);
        QFETCH(QString, choice);
        QFETCH(QString, change);
        QFETCH(QString, button);
        QFETCH(QString, refusal);
        const QByteArray name = popupName.toLatin1();
        const QByteArray action = button.toLatin1();
        // What each page needs filled in before its action.
        const auto prepare = [&] {
            if (popupName == "ResultsGameDatePopupMenu") {
                field("ResultsOurScoreEditField")->setText(QStringLiteral("4"));
                field("ResultsThemScoreEditField")->setText(QStringLiteral("2"));
            } else if (popupName == "BTGGameDatePopupMenu") {
                choose(w, "BTGPlayerPopupMenu", QStringLiteral("Cy"));
                click(w, "BTGLoadPushButton");
                field("OneBstatsEditField")->setText(QStringLiteral("3"));
            } else if (popupName == "CNTPopupMenu") {
                field("CNTZipEditField")->setText(QStringLiteral("12345"));
            } else if (popupName == "PLRGameSelectionPopupMenu") {
                // The last player shown taken out of the game.
                auto* playing = w->control<ui::ListBox>("PLRSelectionListBox");
                playing->clearSelection();
                playing->topLevelItem(playing->topLevelItemCount() - 1)->setSelected(true);
                click(w, "PLRRemovePushButton");
            }
        };
        choose(w, name.constData(), choice);
        choose(w, name.constData(), choice); // nothing to read anew yet
        prepare();
        otherProgram({change});
        const QStringList before = everyRow();
        click(w, action.constData());
        QCOMPARE(env->takeMessages(), QStringList{refusal});
        QCOMPARE(everyRow(), before);

        choose(w, name.constData(), choice);
        QCOMPARE(env->takeMessages(), QStringList());
        if (popupName == "BTGGameDatePopupMenu") { // the game read anew, with the line refused
            QCOMPARE(popup("BTGPlayerPopupMenu")->text(), QStringLiteral("Cy"));
            QCOMPARE(field("HRstatsEditField")->text(), QStringLiteral("2"));
        }
        prepare();
        click(w, action.constData());
        QCOMPARE(env->takeMessages(), QStringList());
        QVERIFY(everyRow() != before);
    }

    // A refusal that a later save (or "Load") resolved leaves nothing to
    // repair: the coach's next unsaved change stays when he chooses the game
    // the popup shows, on every page whose refusal asked for that choice.
    void resolvedRefusalKeepsLaterWork_data()
    {
        QTest::addColumn<QString>("popupName");
        QTest::addColumn<QStringList>("change"); // another program's change, then its undoing
        QTest::addColumn<QString>("refusal");
        const QString order =
            QStringLiteral("update BattingOrder set BO8 = %1 where Gameid = %g1 and Playerid = %2");
        const QString position =
            QStringLiteral("update Position set INGtxt5 = %1 where Gameid = %g1 and Playerid = %2");
        QTest::newRow("Batting Order")
            << "PLRGameDatePopupMenu" << QStringList{order.arg("1"), order.arg("NULL")}
            << lineup::msg::rowsChanged();
        QTest::newRow("Positions") << "POSGameDatePopupMenu"
                                   << QStringList{position.arg("'SS'"), position.arg("NULL")}
                                   << lineup::msg::rowsChanged();
        QTest::newRow("Positions, its game list")
            << "PositionGameLoadPopupMenu" << QStringList{position.arg("'SS'"), position.arg("NULL")}
            << lineup::msg::rowsChanged();
        QTest::newRow("Game Setup's players")
            << "PLRGameSelectionPopupMenu"
            << QStringList{"update Player set PlayerName = 'Anne' where rowid = %1",
                           "update Player set PlayerName = 'Ann' where rowid = %1"}
            << games::playerChangedMessage();
        QTest::newRow("Batting Stats, Load then Submit")
            << "BTGGameDatePopupMenu"
            << QStringList{"update BattingStats set HRstat = 2 where Gameid = %g1 and Playerid = %3",
                           "update BattingStats set HRstat = NULL where Gameid = %g1 and Playerid = %3"}
            << stats::msg::lineChanged();
    }
    void resolvedRefusalKeepsLaterWork()
    {
        QFETCH(QString, popupName);
        QFETCH(QStringList, change);
        QFETCH(QString, refusal);
        const QByteArray name = popupName.toLatin1();
        ui::ListBox* playing = w->control<ui::ListBox>("PLRSelectionListBox");
        // Each page's save, and an unsaved change of the coach's with how to
        // see that it is still there.
        const char* save = "PLRSavePushButton";
        std::function<void()> arrange = [&] { w->BOListBox(1)->moveRows({3}, 0); };
        std::function<QStringList()> shown = [&] { return listNames(w->BOListBox(1)); };
        if (popupName.startsWith("POS") || popupName.startsWith("Position")) {
            save = "POSSavePushButton";
            arrange = [&] { setPosition(0, w->PLRPopupMenu(0)->text() == "Cat" ? "SS" : "Cat"); };
            shown = [&] { return testing::positionRows(*w); };
        } else if (popupName == "PLRGameSelectionPopupMenu") {
            save = "PLRSelectionPushButton";
            arrange = [&] { // a player moved into the game, or out of it when all play
                ui::ListBox* notPlaying = w->control<ui::ListBox>("PLRMasterListBox");
                ui::ListBox* from = notPlaying->rowCount() > 0 ? notPlaying : playing;
                from->clearSelection();
                from->topLevelItem(0)->setSelected(true);
                click(w, from == notPlaying ? "PLRAddPushButton" : "PLRRemovePushButton");
            };
            shown = [&] { return listNames(playing); };
        } else if (popupName == "BTGGameDatePopupMenu") {
            save = "BTGSubmitPushButton";
            arrange = [&] {
                choose(w, "BTGPlayerPopupMenu", QStringLiteral("Cy"));
                field("HRstatsEditField")->setText(QStringLiteral("4"));
            };
            shown = [&] { return QStringList{popup("BTGPlayerPopupMenu")->text()} + countFields(); };
        }
        if (popupName == "PositionGameLoadPopupMenu") // the page saves the game both show
            choose(w, "POSGameDatePopupMenu", kGame1);
        choose(w, name.constData(), kGame1);
        if (popupName == "BTGGameDatePopupMenu") {
            choose(w, "BTGPlayerPopupMenu", QStringLiteral("Cy"));
            click(w, "BTGLoadPushButton");
        }
        arrange();
        otherProgram({change.at(0)});
        click(w, save);
        QCOMPARE(env->takeMessages(), QStringList{refusal});

        // The other program puts its change back; the save stores (after
        // "Load", as the batting line's message offers).
        otherProgram({change.at(1)});
        if (popupName == "BTGGameDatePopupMenu")
            click(w, "BTGLoadPushButton");
        click(w, save);
        QCOMPARE(env->takeMessages(), QStringList());

        arrange();
        const QStringList arranged = shown();
        choose(w, name.constData(), kGame1);
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(shown(), arranged);
    }

    // One click on a game while another program holds the file: one read,
    // one message; the same game chosen once the file is free reads it.
    void failedClickShowsOneMessage_data()
    {
        QTest::addColumn<QString>("popupName");
        QTest::addColumn<QString>("message");
        QTest::newRow("Batting Order") << "PLRGameDatePopupMenu" << lineup::msg::noConnectionBattingLoad();
        QTest::newRow("Positions") << "POSGameDatePopupMenu" << lineup::msg::noConnectionPositionsLoad();
        QTest::newRow("Positions, its game list")
            << "PositionGameLoadPopupMenu" << lineup::msg::noConnectionPositionsLoad();
    }
    void failedClickShowsOneMessage()
    {
        QFETCH(QString, popupName);
        QFETCH(QString, message);
        const QByteArray name = popupName.toLatin1();
        {
            testing::FileLock lock(data::Paths::databaseFile());
            QVERIFY(lock.locked());
            choose(w, name.constData(), kGame2);
            QCOMPARE(env->takeMessages(), QStringList{message});
        }
        choose(w, name.constData(), kGame2);
        QCOMPARE(env->takeMessages(), QStringList());
        if (popupName == "PLRGameDatePopupMenu")
            QCOMPARE(listNames(w->BOListBox(1)), (QStringList{"Sam", "Ann", "Bo Li"}));
        else
            QCOMPARE(testing::positionRows(*w), (QStringList{"Sam=", "Ann=", "Bo Li="}));
    }
};

QTEST_MAIN(OtherProgramTest)
#include "other_program_test.moc"

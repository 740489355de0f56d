// A coach running a season alone, with one copy of the program: who plays a
// game is changed on one page (the attendance saved, a player added or
// deleted), and every other page that lists the game's players shows them as
// now stored, keeps what the coach arranged there and has not saved, and
// saves without a refusal.

#include "app/module1.h"
#include "data/database.h"
#include "lineup/lineup_messages.h"
#include "players/add_player_window.h"
#include "players/delete_player_window.h"
#include "stats/batting/batting_messages.h"
#include "support/controls.h"
#include "support/fixtures.h"
#include "support/test_env.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

const QString kTeam = QStringLiteral("Riverside Tigers");
const QString kGame1 = QStringLiteral("2026-04-11 10:00:00");
const QString kGame2 = QStringLiteral("2026-04-18 10:00:00");

using testing::choose;
using testing::click;
using testing::listNames;

} // namespace

class ShownPlayersTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT

    MainWindow* w = nullptr;
    // Ann, Bo Li, Cy, Sam, Liam Carter. Game 1: the first four, in that
    // order; game 2: Sam, Ann, Bo Li.
    QList<qint64> ids;
    qint64 game1 = 0;
    qint64 game2 = 0;

    ui::ListBox* list(const char* name) const { return w->control<ui::ListBox>(name); }
    ui::PopupMenu* popup(const char* name) const { return w->control<ui::PopupMenu>(name); }
    qint64 id(const QString& name) const
    {
        static const QStringList all{"Ann", "Bo Li", "Cy", "Sam", "Liam Carter"};
        return ids.value(all.indexOf(name));
    }

    // Selects the rows of these players in an attendance list.
    void select(const char* listName, const QStringList& players)
    {
        ui::ListBox* l = list(listName);
        l->clearSelection();
        for (int i = 0; i < l->rowCount(); ++i)
            l->topLevelItem(i)->setSelected(players.contains(l->cell(i, 0)));
    }
    QStringList storedOrder(const QString& table, const QString& column, qint64 game)
    {
        data::Database& db = Module1::db();
        if (!db.connect())
            return {QStringLiteral("no file")};
        const QStringList out = testing::storedOrder(db, table, column, game);
        db.close();
        return out;
    }
    QString storedText(const QString& sql, const QVariantList& values)
    {
        data::Database& db = Module1::db();
        if (!db.connect())
            return QStringLiteral("no file");
        const auto row = db.selectOne(sql, values);
        db.close();
        return row ? row->text(QStringLiteral("v")) : QStringLiteral("no row");
    }
    void deletePlayer(const QString& name)
    {
        choose(w, "CNTPopupMenu", name);
        click(w, "PLRDeletePushButton");
        click(players::deletePlayerWindow(), "DeletePushButton");
    }

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        ids = testing::addTeam(db(), kTeam, 6, {"Ann", "Bo Li", "Cy", "Sam", "Liam Carter"}, 7);
        game1 = testing::addGame(db(), kTeam, kGame1);
        game2 = testing::addGame(db(), kTeam, kGame2);
        QVERIFY(testing::setAttendance(db(), game1, ids.mid(0, 4)));
        QVERIFY(testing::setAttendance(db(), game2, {ids[3], ids[0], ids[1]}));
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

    // Batting Order shows game 1 and Sam is dragged to the top; Liam is
    // added to the game on Game Setup and the attendance saved. The lists
    // show Liam last, Sam still first in the list he was dragged in, and the
    // list left alone in the stored order; Save stores that.
    void attendanceSavedWhileTheOrderIsArranged()
    {
        choose(w, "PLRGameDatePopupMenu", kGame1);
        QCOMPARE(listNames(w->BOListBox(1)), (QStringList{"Ann", "Bo Li", "Cy", "Sam"}));
        w->BOListBox(1)->moveRows({3}, 0);

        choose(w, "PLRGameSelectionPopupMenu", kGame1);
        select("PLRMasterListBox", {"Liam Carter"});
        click(w, "PLRAddPushButton");
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(), QStringList());

        QCOMPARE(listNames(w->BOListBox(1)), (QStringList{"Sam", "Ann", "Bo Li", "Cy", "Liam Carter"}));
        QCOMPARE(listNames(w->BOListBox(2)), (QStringList{"Ann", "Bo Li", "Cy", "Sam", "Liam Carter"}));
        QCOMPARE(popup("PLRGameDatePopupMenu")->text(), kGame1);
        click(w, "PLRSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(storedOrder("BattingOrder", "BO0", game1),
                 (QStringList{"Sam", "Ann", "Bo Li", "Cy", "Liam Carter"}));
        QCOMPARE(storedOrder("BattingOrder", "BO1", game1),
                 (QStringList{"Ann", "Bo Li", "Cy", "Sam", "Liam Carter"}));

        // Sam dragged back, not saved, and Ann taken out: the unsaved order stays.
        w->BOListBox(1)->moveRows({0}, 4);
        select("PLRSelectionListBox", {"Ann"});
        click(w, "PLRRemovePushButton");
        click(w, "PLRSelectionPushButton");
        QCOMPARE(listNames(w->BOListBox(1)), (QStringList{"Bo Li", "Cy", "Sam", "Liam Carter"}));
        click(w, "PLRSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
    }

    // Game 1 holds a batting-order row that names nobody, of no listing (an
    // older program left it); the coach drags it up and saves the game's
    // players on Game Setup, as they are or with Liam added. The row stays
    // where he dragged it, Liam comes last, and Save stores that order.
    void rowOfNobodyKeepsItsPlaceOnAPlayersSave_data()
    {
        QTest::addColumn<QVariant>("playerId"); // the row's Playerid as stored
        QTest::addColumn<bool>("addLiam");
        QTest::newRow("NULL, saved as they are") << QVariant() << false;
        QTest::newRow("NULL, Liam added") << QVariant() << true;
        QTest::newRow("5.5, Liam added") << QVariant(5.5) << true;
        QTest::newRow("'5x', saved as they are") << QVariant(QStringLiteral("5x")) << false;
    }
    void rowOfNobodyKeepsItsPlaceOnAPlayersSave()
    {
        QFETCH(QVariant, playerId);
        QFETCH(bool, addLiam);
        {
            data::Database file(db().file());
            QVERIFY(file.connect());
            QVERIFY(file.exec(QStringLiteral("insert into BattingOrder(Gameid, Playerid) values(?, ?)"),
                              {game1, playerId}));
        }
        choose(w, "PLRGameDatePopupMenu", kGame1);
        QCOMPARE(listNames(w->BOListBox(1)), (QStringList{"Ann", "Bo Li", "Cy", "Sam", ""}));
        w->BOListBox(1)->moveRows({4}, 1); // after Ann

        choose(w, "PLRGameSelectionPopupMenu", kGame1);
        if (addLiam) {
            select("PLRMasterListBox", {"Liam Carter"});
            click(w, "PLRAddPushButton");
        }
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(), QStringList());

        QStringList arranged{"Ann", "", "Bo Li", "Cy", "Sam"};
        QStringList filled{"Ann", "Bo Li", "Cy", "Sam", ""};
        if (addLiam) {
            arranged << "Liam Carter";
            filled << "Liam Carter";
        }
        QCOMPARE(listNames(w->BOListBox(1)), arranged);
        QCOMPARE(listNames(w->BOListBox(2)), filled);
        click(w, "PLRSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        choose(w, "PLRGameDatePopupMenu", kGame2);
        choose(w, "PLRGameDatePopupMenu", kGame1);
        QCOMPARE(listNames(w->BOListBox(1)), arranged);
        QCOMPARE(listNames(w->BOListBox(2)), filled);
    }

    // Game 1 holds batting-order rows of Liam, whom it does not list (an
    // older program left them); the coach drags one of them up, then puts
    // Liam into the game on Game Setup and saves. The save makes his first
    // row his listing's own and leaves every row where it stands: the
    // dragged row keeps its place, and Save stores the order shown.
    void unlistedPlayersRowKeepsItsPlaceWhenHeIsListed_data()
    {
        QTest::addColumn<int>("rows");    // his rows in the game
        QTest::addColumn<int>("dragged"); // which of them is dragged, from 0
        QTest::newRow("his row") << 1 << 0;
        QTest::newRow("two rows of his, the second dragged") << 2 << 1;
        QTest::newRow("two rows of his, the first dragged") << 2 << 0;
    }
    void unlistedPlayersRowKeepsItsPlaceWhenHeIsListed()
    {
        QFETCH(int, rows);
        QFETCH(int, dragged);
        {
            data::Database file(db().file());
            QVERIFY(file.connect());
            for (int i = 0; i < rows; ++i)
                QVERIFY(file.exec(QStringLiteral("insert into BattingOrder(Gameid, Playerid) values(?, ?)"),
                                  {game1, id("Liam Carter")}));
        }
        QStringList filled{"Ann", "Bo Li", "Cy", "Sam"};
        for (int i = 0; i < rows; ++i)
            filled << "Liam Carter";
        choose(w, "PLRGameDatePopupMenu", kGame1);
        QCOMPARE(listNames(w->BOListBox(1)), filled);
        w->BOListBox(1)->moveRows({4 + dragged}, 1); // after Ann
        QStringList arranged = filled;
        arranged.move(4 + dragged, 1);

        choose(w, "PLRGameSelectionPopupMenu", kGame1);
        select("PLRMasterListBox", {"Liam Carter"});
        click(w, "PLRAddPushButton");
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(storedOrder("Attendance", "rowid", game1),
                 (QStringList{"Ann", "Bo Li", "Cy", "Sam", "Liam Carter"}));
        QCOMPARE(storedOrder("BattingOrder", "rowid", game1), filled); // his rows, none made

        QCOMPARE(listNames(w->BOListBox(1)), arranged);
        QCOMPARE(listNames(w->BOListBox(2)), filled);
        click(w, "PLRSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(storedOrder("BattingOrder", "BO0", game1), arranged);
        QCOMPARE(storedText("select BO0 as v from BattingOrder where Gameid = ? and Playerid = ?"
                            " order by rowid limit 1 offset ?",
                            {game1, id("Liam Carter"), dragged}),
                 QStringLiteral("1")); // the very row dragged
        QCOMPARE(storedOrder("BattingOrder", "BO1", game1), filled);
        choose(w, "PLRGameDatePopupMenu", kGame2);
        choose(w, "PLRGameDatePopupMenu", kGame1);
        QCOMPARE(listNames(w->BOListBox(1)), arranged);
        QCOMPARE(listNames(w->BOListBox(2)), filled);
    }

    // Positions shows inning 2 of game 1 and Cy is set to pitch; Bo Li is
    // taken out of the game on Game Setup. The rows no longer list Bo Li, the
    // inning and Cy's unsaved choice stay, and Save stores it.
    void playerTakenOutWhilePositionsAreChosen()
    {
        choose(w, "POSGameDatePopupMenu", kGame1);
        choose(w, "POSInningPopupMenu", QStringLiteral("2"));
        QCOMPARE(testing::positionRows(*w), (QStringList{"Ann=", "Bo Li=", "Cy=", "Sam="}));
        w->PLRPopupMenu(2)->setListIndex(w->PLRPopupMenu(2)->findText(QStringLiteral("Pit")));
        w->PLRPopupMenu(3)->setListIndex(w->PLRPopupMenu(3)->findText(QStringLiteral("Cat")));

        choose(w, "PLRGameSelectionPopupMenu", kGame1);
        select("PLRSelectionListBox", {"Bo Li"});
        click(w, "PLRRemovePushButton");
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(), QStringList());

        QCOMPARE(testing::positionRows(*w), (QStringList{"Ann=", "Cy=Pit", "Sam=Cat"}));
        QCOMPARE(popup("POSInningPopupMenu")->text(), QStringLiteral("2"));
        QCOMPARE(w->control<ui::ListBox>("PositonsListBox")->rowCount(), 3);
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        const QString inning2 =
            QStringLiteral("select INGtxt1 as v from Position where Gameid = ? and Playerid = ?");
        QCOMPARE(storedText(inning2, {game1, id("Cy")}), QStringLiteral("Pit"));
        QCOMPARE(storedText(inning2, {game1, id("Sam")}), QStringLiteral("Cat"));
        QCOMPARE(w->control<ui::ListBox>("PositonsListBox")->cell(1, 2), QStringLiteral("Pit"));
    }

    // Game Setup, Batting Order and Batting Stats show game 2, with Cy moved
    // into the game and not saved, and a batting line on the entry; Sam is
    // deleted on Player Information. No page lists him; each keeps the rest;
    // every save stores without a refusal.
    void playerDeletedWhileTheGameIsShown_data()
    {
        QTest::addColumn<QString>("entry"); // the player whose line is on the entry
        QTest::newRow("Sam's line loaded") << "Sam";
        QTest::newRow("Ann's line typed") << "Ann";
    }
    void playerDeletedWhileTheGameIsShown()
    {
        QFETCH(QString, entry);
        choose(w, "PLRGameSelectionPopupMenu", kGame2);
        QCOMPARE(listNames(list("PLRSelectionListBox")), (QStringList{"Sam", "Ann", "Bo Li"}));
        select("PLRMasterListBox", {"Cy"});
        click(w, "PLRAddPushButton");
        choose(w, "PLRGameDatePopupMenu", kGame2);
        w->BOListBox(1)->moveRows({0}, 3); // Sam last
        w->BOListBox(1)->moveRows({1}, 0); // Bo Li first
        choose(w, "BTGGameDatePopupMenu", kGame2);
        choose(w, "BTGPlayerPopupMenu", entry);
        click(w, "BTGLoadPushButton");
        w->control<QLineEdit>("OutstatEditField")->setText(QStringLiteral("3"));

        deletePlayer(QStringLiteral("Sam"));
        QCOMPARE(env->takeMessages(), QStringList());

        QCOMPARE(listNames(list("PLRSelectionListBox")), (QStringList{"Ann", "Bo Li", "Cy"}));
        QCOMPARE(listNames(list("PLRMasterListBox")), (QStringList{"Liam Carter"}));
        QCOMPARE(listNames(w->BOListBox(1)), (QStringList{"Bo Li", "Ann"}));
        QCOMPARE(testing::popupRows(popup("BTGPlayerPopupMenu")), (QStringList{"Ann", "Bo Li"}));
        QCOMPARE(popup("BTGPlayerPopupMenu")->text(), entry == "Sam" ? QString() : entry);
        QCOMPARE(popup("BTGGameDatePopupMenu")->text(), kGame2);

        click(w, "PLRSelectionPushButton");
        click(w, "PLRSavePushButton");
        click(w, "BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(),
                 entry == "Sam" ? QStringList{stats::msg::selectGameAndPlayer()} : QStringList());
        QCOMPARE(storedOrder("Attendance", "rowid", game2), (QStringList{"Ann", "Bo Li", "Cy"}));
        QCOMPARE(storedOrder("BattingOrder", "BO0", game2), (QStringList{"Bo Li", "Ann", "Cy"}));
        if (entry == "Ann")
            QCOMPARE(storedText("select Outstat as v from BattingStats where Gameid = ? and Playerid = ?",
                                {game2, id("Ann")}),
                     QStringLiteral("3"));
    }

    // A player added on Player Information is listed under "Not Playing"
    // after the players moved there and not saved.
    void playerAddedWhileTheAttendanceIsArranged()
    {
        choose(w, "PLRGameSelectionPopupMenu", kGame1);
        select("PLRSelectionListBox", {"Cy"});
        click(w, "PLRRemovePushButton");
        click(w, "AddPlayerPushButton");
        players::AddPlayerWindow* add = players::addPlayerWindow();
        add->findChild<QLineEdit*>(QStringLiteral("NameEditField"))->setText(QStringLiteral("Kim"));
        click(add, "AddPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(listNames(list("PLRSelectionListBox")), (QStringList{"Ann", "Bo Li", "Sam"}));
        QCOMPARE(listNames(list("PLRMasterListBox")), (QStringList{"Liam Carter", "Cy", "Kim"}));
        select("PLRMasterListBox", {"Kim"});
        click(w, "PLRAddPushButton");
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(storedOrder("Attendance", "rowid", game1), (QStringList{"Ann", "Bo Li", "Sam", "Kim"}));
    }

    // Another copy of the program saving the game's attendance anew (its
    // players taken out, then two of them put back, so their rows are
    // replaced) is still refused on both pages, with a text that names only
    // that.
    void anotherProgramsAttendanceSaveIsRefused()
    {
        choose(w, "PLRGameDatePopupMenu", kGame1);
        choose(w, "POSGameDatePopupMenu", kGame1);
        w->BOListBox(1)->moveRows({3}, 0);
        {
            data::Database other(db().file());
            QVERIFY(other.connect());
            QVERIFY(testing::setAttendance(other, game1, {}));
            QVERIFY(testing::setAttendance(other, game1, {ids[1], ids[0]}));
        }
        click(w, "PLRSavePushButton");
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList(2, lineup::msg::rowsChanged()));
        QVERIFY(!lineup::msg::rowsChanged().contains(QStringLiteral("attendance")));
    }
};

QTEST_MAIN(ShownPlayersTest)
#include "shown_players_test.moc"

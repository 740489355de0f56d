/*
 * Drives the main window's game setup page through its widgets and checks the database afterwards:
 * games are submitted through the date popups and text fields, edited in the edit game window,
 * deleted, and players are moved between the not-playing and playing lists of a chosen game. Each
 * test slot runs between init, which opens the database, adds a team with five players, builds the
 * main window and its game list, and cleanup, which deletes both windows and closes the database.
 * shownGames checks the games list and every game date popup against a query of the Games table.
 * Several tests open a second data::Database to play another copy of the program changing rows
 * between listing and a button press, then expect one message in env and no write.
 */
#include "app/module1.h"
#include "data/database.h"
#include "data/game_date.h"
#include "data/paths.h"
#include "games/edit_game_window.h"
#include "games/games_model.h"
#include "support/controls.h"
#include "support/file_lock.h"
#include "support/fixtures.h"
#include "support/test_env.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

namespace {

const QString kTeam = QStringLiteral("Eagles");
// Computed once, when the program starts; every submitted game uses this year, so the page's year
// popup must offer it.
const int kYear = QDate::currentDate().year();

// Returns the stored GameDate text for a game in kYear; the result is dereferenced, so callers
// pass only dates that exist.
QString when(int month, int day, int hour, int minute)
{
    return *data::gameDateText(kYear, month, day, hour, minute);
}

using testing::choose;
using testing::click;

} // namespace

// Uses openDatabase, db, closeDatabase, mainWindow and env from testing::SharedConnectionFixture;
// the tested handlers read Module1::db(), which the checks connect and close around each query.
class GameSetupHandlersTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT
private:
    // Built in init and deleted in cleanup; every widget lookup goes through it.
    MainWindow* w = nullptr;
    // Player rowids returned by addTeam, in the order the names were given; the attendance tests
    // expect them in cell 1 of the player lists.
    QList<qint64> players;

    // Finds a widget by object name; findChild gives null for an unknown name, so a misspelt name
    // crashes the test instead of failing it.
    ui::ListBox* list(const char* name) const { return w->findChild<ui::ListBox*>(QLatin1String(name)); }
    ui::PopupMenu* popup(const char* name) const { return w->findChild<ui::PopupMenu*>(QLatin1String(name)); }

    // Enters a game on the page and presses "Submit".
    void submit(int month, int day, int hour, int minute, const QString& opponent)
    {
        // Popup items are two-digit text, so 5 becomes "05" and 9 becomes "09"; a number without
        // its leading zero would match no item.
        choose(w, "MonthPopupMenu", QStringLiteral("%1").arg(month, 2, 10, QChar('0')));
        choose(w, "DayPopupMenu", QStringLiteral("%1").arg(day, 2, 10, QChar('0')));
        choose(w, "YearPopupMenu", QString::number(kYear));
        choose(w, "HourPopupMenu", QStringLiteral("%1").arg(hour, 2, 10, QChar('0')));
        choose(w, "MinutePopupMenu", QStringLiteral("%1").arg(minute, 2, 10, QChar('0')));
        w->findChild<QLineEdit*>("OpponentEditField")->setText(opponent);
        w->findChild<QLineEdit*>("LocationEditField")->setText(QStringLiteral("O'Neil Park"));
        // Nothing is returned: a refused game shows up only as a message in env and an unchanged
        // list.
        click(w, "GamePushButton");
    }

    // The games as the list shows them (opponents in row order), after
    // checking that the list and all eight popups agree with the database:
    // date order, each row and item with its own game's rowid, nothing selected.
    QStringList shownGames()
    {
        // Filled only with opponents whose row has passed the checks, so a failed check leaves a
        // short list and the caller's comparison fails too.
        QStringList opponents;
        // A marker entry in place of the games makes the caller's comparison fail visibly instead
        // of checking against no data.
        if (!Module1::db().connect())
            return {QStringLiteral("no connection")};
        // Ties on GameDate fall back to rowid, so two games at one time are expected in the order
        // they were added, as "Late" before "Same time" in addEditDelete.
        const auto rows = Module1::db().select(
            QStringLiteral(
                "select rowid, GameDate, Opponent from Games where TeamName = ? order by GameDate, rowid"),
            {kTeam});
        // Closed before the checks, so a failing check cannot leave the connection open for the
        // next test.
        Module1::db().close();
        // QVERIFY and QCOMPARE return from the enclosing function on failure; wrapping them in a
        // void lambda lets them do so in a function that returns a QStringList.
        [&] {
            QVERIFY(rows);
            ui::ListBox* games = list("GamesListBox");
            QCOMPARE(games->rowCount(), int(rows->size()));
            QCOMPARE(games->listIndex(), -1);
            for (int i = 0; i < rows->size(); ++i) {
                const data::Row& r = rows->at(i);
                // Column 3 holds the game's rowid as text, column 5 its opponent.
                QCOMPARE(games->cell(i, 3), r.text("rowid"));
                QCOMPARE(games->cell(i, 5), r.text("Opponent"));
                // Column 1 must hold the number of seconds that data::sortSeconds gives for the
                // row's parsed GameDate, written as decimal text.
                QCOMPARE(games->cell(i, 1),
                         QString::number(data::sortSeconds(*data::parseGameDateText(r.text("GameDate")))));
                opponents << r.text("Opponent");
            }
            // Every popup named by gameDatePopupNames must list the same games in the same order,
            // each tagged with its rowid, and have nothing chosen.
            for (const char* name : MainWindow::gameDatePopupNames()) {
                ui::PopupMenu* p = popup(name);
                QCOMPARE(p->count(), int(rows->size()));
                QCOMPARE(p->listIndex(), -1);
                for (int i = 0; i < rows->size(); ++i) {
                    QCOMPARE(p->itemText(i), rows->at(i).text("GameDate"));
                    QCOMPARE(p->rowTag(i).toLongLong(), rows->at(i).integer("rowid"));
                }
            }
        }();
        return opponents;
    }

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        // Five players are added with the team; their rowids come back in name order.
        players = testing::addTeam(db(), kTeam, 6, {"Ann", "Bob", "Cy", "Dee", "Eve"});
        Module1::setCurrentTeam(kTeam);
        w = mainWindow();
        // Fills the games list and popups before any test acts; the shared connection is closed
        // afterwards so each handler makes its own.
        w->RebuildGameList();
        db().close();
    }
    void cleanup()
    {
        // Deleted whether or not the test opened it, before the main window goes.
        delete games::editGameWindow();
        delete w;
        closeDatabase();
    }

    void addEditDelete()
    {
        // Added out of date order, with the third at the same time as the first, to check sorting
        // by date and then by order added.
        submit(5, 10, 18, 0, "Late");
        submit(4, 2, 9, 30, "Early");
        submit(5, 10, 18, 0, "Same time");
        QCOMPARE(shownGames(), (QStringList{"Early", "Late", "Same time"}));
        QVERIFY(env->messages.isEmpty());
        QVERIFY(Module1::db().connect());
        // Each submitted game gets exactly one Results row: three games, three rows.
        QCOMPARE(testing::countRows("select count(*) as n from Results"), qint64(3));
        Module1::db().close();
        // The apostrophe in the location must be stored and read back unchanged.
        QCOMPARE(list("GamesListBox")->cell(0, 6), QStringLiteral("O'Neil Park"));
        // The edit window offers the years of the page's own year popup.
        QCOMPARE(testing::popupRows(games::editGameWindow()->findChild<ui::PopupMenu*>("YearPopupMenu")),
                 testing::popupRows(popup("YearPopupMenu")));

        // Edit "Early": the window shows it; the save goes to that game even
        // when the list's selection has moved on.
        list("GamesListBox")->setListIndex(0);
        // Row 0 is "Early" (April 2, 9:30), which the window must show, minute popup included.
        click(w, "EditPushButton");
        games::EditGameWindow* edit = games::editGameWindow();
        QVERIFY(edit->isVisible());
        QCOMPARE(edit->findChild<ui::PopupMenu*>("MonthPopupMenu")->text(), QStringLiteral("04"));
        QCOMPARE(edit->findChild<ui::PopupMenu*>("MinutePopupMenu")->text(), QStringLiteral("30"));
        QCOMPARE(edit->findChild<QLineEdit*>("OpponentEditField")->text(), QStringLiteral("Early"));
        // The selection moves to another row before the save; the window must still write the game
        // it loaded.
        list("GamesListBox")->setListIndex(2);
        choose(edit, "MonthPopupMenu", "06");
        choose(edit, "DayPopupMenu", "01");
        edit->findChild<QLineEdit*>("OpponentEditField")->setText("Moved");
        click(edit, "GamePushButton");
        QVERIFY(!edit->isVisible());
        // Moving "Early" to June 1 keeps its 9:30 time, so it now sorts last, under its new
        // opponent name.
        QCOMPARE(shownGames(), (QStringList{"Late", "Same time", "Moved"}));
        // The results popup is rebuilt too: its third item is the edited game's new date with the
        // old time.
        QCOMPARE(popup("ResultsGameDatePopupMenu")->itemText(2), when(6, 1, 9, 30));
        QVERIFY(Module1::db().connect());
        // The edit changed only its own game: the two May 10 games are still stored under their
        // names.
        QCOMPARE(
            testing::countRows("select count(*) as n from Games where Opponent in ('Late', 'Same time')"),
            qint64(2));
        Module1::db().close();

        // Delete the second of the two games at one time.
        const QString doomed = list("GamesListBox")->cell(1, 3);
        // Row 1 is "Same time", the later added of the two games at May 10, 18:00; "Late" must
        // survive, which shows the delete went by rowid and not by date.
        list("GamesListBox")->setListIndex(1);
        click(w, "DeleteGamePushButton");
        QCOMPARE(shownGames(), (QStringList{"Late", "Moved"}));
        QVERIFY(Module1::db().connect());
        // Deleting a game also removes its Results row.
        QCOMPARE(
            testing::countRows("select count(*) as n from Results where Gameid = ?", {doomed.toLongLong()}),
            qint64(0));
        Module1::db().close();
        QVERIFY(env->messages.isEmpty());

        // Nothing is selected after a change, so the buttons ask for a game.
        click(w, "DeleteGamePushButton");
        click(w, "EditPushButton");
        // Messages arrive in click order: delete first, then edit.
        QCOMPARE(env->takeMessages(), (QStringList{"Select a Game to Delete", "Select a Game to Edit"}));
        QVERIFY(!edit->isVisible());

        // Each delete clears the selection, so row 0 is chosen again before each of the two
        // presses.
        for (int i = 0; i < 2; ++i) {
            list("GamesListBox")->setListIndex(0);
            click(w, "DeleteGamePushButton");
        }
        QCOMPARE(shownGames(), QStringList());
    }

    void impossibleDateRefused_data()
    {
        QTest::addColumn<int>("month");
        // Both months have fewer than 31 days, so day 31 names no real date.
        QTest::newRow("31 February") << 2;
        QTest::newRow("31 April") << 4;
    }
    void impossibleDateRefused()
    {
        QFETCH(int, month);
        // A valid game added first lets the refused submit be seen to leave the list unchanged.
        submit(3, 1, 12, 0, "Kept");
        submit(month, 31, 12, 0, "Impossible");
        QCOMPARE(env->takeMessages(),
                 QStringList{"This date does not exist. Please select a valid Game Date."});
        QCOMPARE(shownGames(), QStringList{"Kept"});

        list("GamesListBox")->setListIndex(0);
        click(w, "EditPushButton");
        games::EditGameWindow* edit = games::editGameWindow();
        // The edit window refuses the same impossible date for an existing game.
        choose(edit, "MonthPopupMenu", QStringLiteral("%1").arg(month, 2, 10, QChar('0')));
        choose(edit, "DayPopupMenu", "31");
        click(edit, "GamePushButton");
        QCOMPARE(env->takeMessages(),
                 QStringList{"This date does not exist. Please select a valid Game Date."});
        QVERIFY(edit->isVisible()); // left open to be corrected
        QVERIFY(Module1::db().connect());
        // The stored game keeps its March 1 date after the refused edit.
        QCOMPARE(
            testing::countRows("select count(*) as n from Games where GameDate = ?", {when(3, 1, 12, 0)}),
            qint64(1));
        Module1::db().close();
        edit->hide();
    }

    void gamesListSortsDateByValue()
    {
        // The short dates "5/10" and "5/2" sort the wrong way round as text.
        submit(5, 10, 9, 0, "Tenth");
        submit(5, 2, 19, 0, "Second, evening");
        submit(5, 2, 8, 0, "Second, morning");
        ui::ListBox* games = list("GamesListBox");
        auto opponents = [games] {
            QStringList out;
            for (int i = 0; i < games->rowCount(); ++i)
                out << games->cell(i, 5);
            return out;
        };
        // Descending: May 10 first, then the May 2 evening game before the morning one, so column
        // 0 sorts by full date and time, not by day alone.
        games->sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(opponents(), (QStringList{"Tenth", "Second, evening", "Second, morning"}));
        games->sortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(opponents(), (QStringList{"Second, morning", "Second, evening", "Tenth"}));
        // Sorting by opponent text puts "Second, evening" before "Second, morning" before "Tenth",
        // unlike the date order above.
        games->sortByColumn(5, Qt::AscendingOrder); // by text
        QCOMPARE(opponents(), (QStringList{"Second, evening", "Second, morning", "Tenth"}));
    }

    void attendance()
    {
        // Two games at one time, so attendance must be kept apart by game rowid and not by date.
        submit(5, 10, 18, 0, "First");
        submit(5, 10, 18, 0, "Second");
        ui::ListBox* notPlaying = list("PLRMasterListBox");
        ui::ListBox* playing = list("PLRSelectionListBox");
        ui::PopupMenu* games = popup("PLRGameSelectionPopupMenu");
        // Each row reads as player name, '#', then the rowid in cell 1, so a row that lost its id
        // would not match.
        auto rows = [](ui::ListBox* l) {
            QStringList out;
            for (int i = 0; i < l->rowCount(); ++i)
                out << l->cell(i, 0) + "#" + l->cell(i, 1);
            return out;
        };
        // Expected row text for player i, e.g. the first name with players[0] after the '#'.
        auto player = [this](int i, const char* name) {
            return QStringLiteral("%1#%2").arg(name).arg(players[i]);
        };

        // The second of two games at one time.
        games->setListIndex(1);
        // Choosing a game with no roster lists all five players as not playing, in the order they
        // were added.
        QCOMPARE(rows(notPlaying),
                 (QStringList{player(0, "Ann"), player(1, "Bob"), player(2, "Cy"), player(3, "Dee"),
                              player(4, "Eve")}));
        QVERIFY(playing->rowCount() == 0);

        // Two rows are selected together; one press of Add moves both and the remaining players
        // keep their order.
        notPlaying->topLevelItem(0)->setSelected(true);
        notPlaying->topLevelItem(2)->setSelected(true);
        click(w, "PLRAddPushButton");
        QCOMPARE(rows(playing), (QStringList{player(0, "Ann"), player(2, "Cy")}));
        QCOMPARE(rows(notPlaying), (QStringList{player(1, "Bob"), player(3, "Dee"), player(4, "Eve")}));

        // Rows dragged out of "Not Playing" move with their ids; text from
        // elsewhere is ignored.
        QMimeData text;
        text.setText("Stranger");
        playing->drop(text, Qt::CopyAction);
        // After the Add above, row 2 of the not-playing list is the fifth player; both of its
        // columns are dragged so the drop carries his id.
        const QModelIndexList dragged = {notPlaying->model()->index(2, 0), notPlaying->model()->index(2, 1)};
        std::unique_ptr<QMimeData> drag(notPlaying->model()->mimeData(dragged));
        playing->drop(*drag, Qt::CopyAction);
        QCOMPARE(rows(playing), (QStringList{player(0, "Ann"), player(2, "Cy"), player(4, "Eve")}));
        QCOMPARE(rows(notPlaying), (QStringList{player(1, "Bob"), player(3, "Dee")}));

        playing->clearSelection();
        // The selection from the drop is cleared first so that only the first playing row is
        // removed.
        playing->topLevelItem(0)->setSelected(true);
        click(w, "PLRRemovePushButton");
        // A removed player is appended to the not-playing list, not put back in his old place.
        QCOMPARE(rows(notPlaying), (QStringList{player(1, "Bob"), player(3, "Dee"), player(0, "Ann")}));
        // Saves the second game's two playing players; no message means success.
        click(w, "PLRSelectionPushButton");
        QVERIFY(env->messages.isEmpty());

        // Back and forth between the games: the saved choice comes back.
        games->setListIndex(0);
        // The first game was never saved, so its playing list is empty.
        QCOMPARE(playing->rowCount(), 0);
        games->setListIndex(1);
        // Reloading shows the saved two, and the not-playing list comes back in added order rather
        // than the order left on screen.
        QCOMPARE(rows(playing), (QStringList{player(2, "Cy"), player(4, "Eve")}));
        QCOMPARE(rows(notPlaying), (QStringList{player(0, "Ann"), player(1, "Bob"), player(3, "Dee")}));
        QVERIFY(Module1::db().connect());
        const qint64 second = games->rowTag(1).toLongLong();
        // The save writes one row per playing player, two in all, in each of these four tables,
        // and none for the other game at the same time.
        for (const char* table : {"Attendance", "BattingOrder", "Position", "BattingStats"}) {
            QCOMPARE(
                testing::countRows(QStringLiteral("select count(*) as n from %1 where Gameid = ?").arg(table),
                                   {second}),
                qint64(2));
            QCOMPARE(
                testing::countRows(
                    QStringLiteral("select count(*) as n from %1 where Gameid <> ?").arg(table), {second}),
                qint64(0));
        }
        Module1::db().close();

        // A change of games leaves the popup without a choice: the lists are
        // not saved to any game.
        submit(6, 1, 18, 0, "Third");
        // Adding a game resets the popup to no choice, so the save below is refused instead of
        // writing to some game.
        QCOMPARE(games->listIndex(), -1);
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(), QStringList{"Select a Game to save its Players"});
    }

    // A game whose players could not be read shows empty lists; "Save" must
    // not store them over the game's stored roster.
    void attendanceSaveAfterAFailedLoadStoresNothing_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("file locked by another program") << "locked";
        QTest::newRow("file missing") << "missing";
        QTest::newRow("players cannot be read") << "unreadable";
    }
    void attendanceSaveAfterAFailedLoadStoresNothing()
    {
        QFETCH(QString, failure);
        submit(5, 10, 18, 0, "First");
        ui::PopupMenu* games = popup("PLRGameSelectionPopupMenu");
        const qint64 game = games->rowTag(0).toLongLong();
        QVERIFY(Module1::db().connect());
        // Two players are stored and each gets HRstat 2, so the sum of 4 checked later marks this
        // roster as untouched.
        QVERIFY(testing::setAttendance(Module1::db(), game, {players[0], players[2]}));
        QVERIFY(Module1::db().exec(QStringLiteral("update BattingStats set HRstat = 2 where Gameid = ?"),
                                   {game}));
        Module1::db().close();

        const QString file = data::Paths::databaseFile();
        {
            // The lock lives in this block and is released once the game has been chosen.
            std::unique_ptr<testing::FileLock> lock;
            if (failure == u"locked") {
                lock = std::make_unique<testing::FileLock>(file);
                QVERIFY(lock->locked());
            } else if (failure == u"missing") {
                // The file is moved away so opening it fails, then moved back before the save.
                QVERIFY(QFile::rename(file, file + QStringLiteral(".away")));
            } else {
                // Renaming the table makes the player query fail while the file itself opens.
                QVERIFY(Module1::db().connect());
                QVERIFY(
                    Module1::db().exec(QStringLiteral("alter table Attendance rename to AttendanceAway")));
                Module1::db().close();
            }
            games->setListIndex(0);
        }
        // Only the load's message is expected: the empty lists must not raise a second one.
        QCOMPARE(env->takeMessages().size(), 1); // the load's own failure message
        QCOMPARE(list("PLRSelectionListBox")->rowCount(), 0);
        QCOMPARE(list("PLRMasterListBox")->rowCount(), 0);
        // The file is put right before the save, so a refusal below comes from the failed load and
        // not from a file still unreadable.
        if (failure == u"missing") {
            QVERIFY(QFile::rename(file + QStringLiteral(".away"), file));
        } else if (failure == u"unreadable") {
            QVERIFY(Module1::db().connect());
            QVERIFY(Module1::db().exec(QStringLiteral("alter table AttendanceAway rename to Attendance")));
            Module1::db().close();
        }

        click(w, "PLRSelectionPushButton");
        QCOMPARE(
            env->takeMessages(),
            QStringList{QStringLiteral("The players of this game could not be read; choose the Game again, "
                                       "then Save. Nothing was saved.")});
        QVERIFY(Module1::db().connect());
        // The stored roster is intact: two rows in each table and the HRstat sum still 4.
        for (const char* table : {"Attendance", "BattingOrder", "Position", "BattingStats"})
            QCOMPARE(testing::countRows(
                         QStringLiteral("select count(*) as n from %1 where Gameid = ?").arg(table), {game}),
                     qint64(2));
        QCOMPARE(testing::countRows(
                     QStringLiteral("select sum(HRstat) as n from BattingStats where Gameid = ?"), {game}),
                 qint64(4));
        Module1::db().close();

        // Chosen again once the file reads, the game loads and saves as usual.
        games->setListIndex(-1);
        games->setListIndex(0);
        QCOMPARE(list("PLRSelectionListBox")->rowCount(), 2);
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
    }

    // Another copy of the program deleted the game whose players are shown
    // and added one that got its rowid (at another date, or at the same
    // date and time against another opponent), or deleted a player shown
    // and gave his rowid to another team's player: "Save" writes nothing.
    void attendanceSaveForAReplacedRowStoresNothing_data()
    {
        QTest::addColumn<QString>("replaced");
        QTest::newRow("game, at another date") << "game at another date";
        QTest::newRow("game, at the same time") << "game at the same time";
        QTest::newRow("player, by another team's") << "player";
    }
    void attendanceSaveForAReplacedRowStoresNothing()
    {
        QFETCH(QString, replaced);
        submit(5, 10, 18, 0, "First");
        ui::PopupMenu* gamePopup = popup("PLRGameSelectionPopupMenu");
        // Choosing the game loads its players: none play yet, all five are listed as not playing.
        gamePopup->setListIndex(0);
        const qint64 game = gamePopup->rowTag(0).toLongLong();
        QCOMPARE(list("PLRMasterListBox")->rowCount(), 5);
        // Index 4 is the fifth player, moved to the playing list before the rows change
        // underneath.
        list("PLRMasterListBox")->setListIndex(4); // Eve
        click(w, "PLRAddPushButton");
        qint64 stored = 0;
        {
            // A second connection, scoped to this block, plays the other copy of the program.
            data::Database other(data::Paths::databaseFile());
            QVERIFY(other.connect());
            if (replaced == u"player") {
                // The player is deleted and a same-named player of another team is inserted under
                // the same rowid.
                QVERIFY(other.exec(QStringLiteral("delete from Player where rowid = ?"), {players[4]}));
                QVERIFY(other.exec(QStringLiteral("insert into Player(rowid, TeamName, PlayerName) "
                                                  "values(?, 'Hawks', 'Eve')"),
                                   {players[4]}));
            } else {
                const QString date = replaced == u"game at the same time"
                    ? when(5, 10, 18, 0)
                    : QStringLiteral("2026-05-11 18:00:00");
                // The new game must get the old rowid; its one attendance row, written by the
                // other connection, is what the count below must still find.
                QCOMPARE(testing::replaceGame(other, game, date), game);
                QVERIFY(testing::setAttendance(other, game, {players[1]}));
                stored = 1;
            }
        }
        click(w, "PLRSelectionPushButton");
        QCOMPARE(
            env->takeMessages(),
            QStringList{replaced == u"player" ? games::playerChangedMessage() : games::gameChangedMessage()});
        // One row when the game was replaced, the other copy's own; none when a player was,
        // because this page never saved.
        QCOMPARE(
            testing::countRows(QStringLiteral("select count(*) from Attendance where Gameid = ?"), {game}),
            stored);
    }

    // The edit window saves only the game it loaded, as it loaded it: one
    // deleted, or replaced by a game that got its rowid, is not written over.
    void editSaveForAReplacedGameStoresNothing_data()
    {
        QTest::addColumn<QString>("date"); // of the game that takes the rowid; "" for none
        QTest::newRow("deleted") << "";
        QTest::newRow("replaced at another date") << "2026-05-11 18:00:00";
        QTest::newRow("replaced at the same time") << when(5, 10, 18, 0);
    }
    void editSaveForAReplacedGameStoresNothing()
    {
        QFETCH(QString, date);
        // The only game, so row 0 of the list and cell 3 give its rowid.
        submit(5, 10, 18, 0, "First");
        const qint64 game = list("GamesListBox")->cell(0, 3).toLongLong();
        list("GamesListBox")->setListIndex(0);
        click(w, "EditPushButton");
        games::EditGameWindow* edit = games::editGameWindow();
        QVERIFY(edit->isVisible());
        // Typed before the other connection acts; the edit must not reach whatever now holds the
        // rowid.
        edit->findChild<QLineEdit*>("OpponentEditField")->setText("Edited");
        {
            data::Database other(data::Paths::databaseFile());
            QVERIFY(other.connect());
            // An empty date means the game is only deleted; otherwise replaceGame must hand its
            // rowid to the new game.
            if (date.isEmpty())
                QVERIFY(games::deleteGame(other, testing::gameRef(other, game)));
            else
                QCOMPARE(testing::replaceGame(other, game, date), game);
        }
        click(edit, "GamePushButton");
        QCOMPARE(env->takeMessages(), QStringList{games::gameChangedMessage()});
        QVERIFY(!edit->isVisible());
        // The refused save rebuilds the list from the database: empty after a delete, or the
        // replacement game, whose opponent replaceGame sets to "Bears" when none is passed.
        QCOMPARE(shownGames(), date.isEmpty() ? QStringList() : QStringList{"Bears"});
    }

    // Another copy of the program deleted the game of the chosen row, and
    // perhaps added one that got its rowid: of this team (at another date,
    // or at the same time against another opponent) or of another team.
    // "Delete" deletes nothing and "Edit" opens no window; both say why and
    // leave the list as it is.
    void deleteAndEditActOnlyOnTheGameListed_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("team"); // of the game that takes the rowid; "" for none
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("opponent");
        // Each button meets all four cases: only deleted, replaced by this team's game at the same
        // time, at another date, or by another team's game.
        for (const char* button : {"DeleteGamePushButton", "EditPushButton"}) {
            const QString b = QString::fromLatin1(button);
            QTest::addRow("%s, deleted", button) << b << ""
                                                 << ""
                                                 << "";
            QTest::addRow("%s, another opponent at the same time", button)
                << b << kTeam << when(5, 10, 18, 0) << "Owls";
            QTest::addRow("%s, another date", button) << b << kTeam << when(5, 11, 18, 0) << "First";
            QTest::addRow("%s, another team's game", button) << b << "Hawks" << when(5, 10, 18, 0) << "First";
        }
    }
    void deleteAndEditActOnlyOnTheGameListed()
    {
        QFETCH(QString, button);
        QFETCH(QString, team);
        QFETCH(QString, date);
        QFETCH(QString, opponent);
        submit(4, 1, 18, 0, "Kept");
        submit(5, 10, 18, 0, "First"); // the highest rowid, which SQLite gives again
        ui::ListBox* games = list("GamesListBox");
        QCOMPARE(games->cell(1, 5), QStringLiteral("First"));
        // Row 1 is "First", the highest rowid, which the replacement below must take again.
        const qint64 game = games->cell(1, 3).toLongLong();
        // A copy of every row as listed, to check after the refusal that the untouched game's row
        // is unchanged.
        QList<QStringList> listed;
        for (int i = 0; i < games->rowCount(); ++i)
            listed << games->rowCells(i);
        {
            data::Database other(data::Paths::databaseFile());
            QVERIFY(other.connect());
            QCOMPARE(games::deleteGame(other, testing::gameRef(other, game)), data::Result::done());
            if (!team.isEmpty()) {
                // The replacement must receive the deleted game's rowid, and two attendance rows
                // are added so their survival can be counted.
                QCOMPARE(testing::addGame(other, team, date, opponent, QStringLiteral("O'Neil Park")), game);
                for (qint64 player : {players[1], players[2]})
                    QVERIFY(
                        other.exec(QStringLiteral("insert into Attendance(Gameid, Playerid) values(?, ?)"),
                                   {game, player}));
            }
        }
        // The list still shows the old game under this rowid when the row is chosen.
        games->setListIndex(1);
        click(w, button.toLatin1().constData());
        QCOMPARE(env->takeMessages(), QStringList{games::gameChangedMessage()});
        // Neither button may open the edit window for the replaced game.
        QVERIFY(!games::editGameWindow()->isVisible());
        // The list shows the games as they are stored now, to choose again.
        QCOMPARE(games->listIndex(), -1);
        QCOMPARE(games->rowCells(0), listed[0]);
        // Only a replacement of this team is listed again, in the second row with its own
        // opponent; another team's game is not.
        QCOMPARE(games->rowCount(), team == kTeam ? 2 : 1);
        if (team == kTeam)
            QCOMPARE(games->cell(1, 5), opponent);
        // The replacement, if any, is still stored under the rowid with its team; the team column
        // is "" for the deleted case, so none match.
        QCOMPARE(
            testing::countRows("select count(*) from Games where rowid = ? and TeamName = ?", {game, team}),
            team.isEmpty() ? 0 : 1);
        QCOMPARE(testing::countRows("select count(*) from Attendance where Gameid = ?", {game}),
                 team.isEmpty() ? 0 : 2);
        // One game left after a plain delete, two when a replacement was added.
        QCOMPARE(testing::countRows("select count(*) from Games"), team.isEmpty() ? 1 : 2);
    }

    // Another copy of the program deleted the team meanwhile: nothing is
    // added for it, and the user is told why.
    void writesForADeletedTeamAreRefused()
    {
        // Both the attendance save and the game submit must give this message.
        const QString gone = QStringLiteral("This Team no longer exists. Nothing was saved.");
        submit(5, 10, 18, 0, "First");
        popup("PLRGameSelectionPopupMenu")->setListIndex(0);
        // Adds a player to the playing list so that a save would write attendance rows if it were
        // allowed.
        list("PLRMasterListBox")->setListIndex(0);
        click(w, "PLRAddPushButton");
        {
            data::Database other;
            QVERIFY(other.connect());
            // The other connection removes the team's MainSetup row after the page has listed its
            // game and players.
            QVERIFY(other.exec(QStringLiteral("delete from MainSetup where TeamName = ?"), {kTeam}));
        }
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(), QStringList{gone});
        submit(6, 1, 18, 0, "Second");
        QCOMPARE(env->takeMessages(), QStringList{gone});
        QVERIFY(Module1::db().connect());
        // Only the first game and its Results row remain; neither the roster nor the second game
        // was written.
        QCOMPARE(testing::countRows("select count(*) as n from Games"), qint64(1));
        QCOMPARE(testing::countRows("select count(*) as n from Results"), qint64(1));
        QCOMPARE(testing::countRows("select count(*) as n from Attendance"), qint64(0));
        Module1::db().close();
    }

    void noConnection_data()
    {
        // Each handler's own wording is expected as it stands, so the messages differ slightly
        // from button to button.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("submit") << "GamePushButton"
                                << "Could not connect to Baseball file";
        QTest::newRow("delete") << "DeleteGamePushButton"
                                << "Could not connect to Baseball file";
        QTest::newRow("edit") << "EditPushButton"
                              << "Could not connect to Baseball file";
        QTest::newRow("attendance save") << "PLRSelectionPushButton"
                                         << "Could not connect Baseball";
        // An empty button name means no press: clearing the game popup starts a load instead.
        QTest::newRow("attendance load") << ""
                                         << "Could not connect to Baseball";
        QTest::newRow("edit window save") << "EditGameWindow"
                                          << "Could not connect to Baseball file";
    }
    void noConnection()
    {
        QFETCH(QString, button);
        QFETCH(QString, message);
        // One game is listed and selected, and one player added to its playing list, so every
        // handler has something to act on.
        submit(5, 10, 18, 0, "Kept");
        popup("PLRGameSelectionPopupMenu")->setListIndex(0);
        list("PLRMasterListBox")->setListIndex(0);
        click(w, "PLRAddPushButton");
        list("GamesListBox")->setListIndex(0);
        // The edit window is opened while the file still exists, so its own save can be pressed
        // once the file is gone.
        if (button == "EditGameWindow")
            click(w, "EditPushButton");
        // Removing the database file makes every handler's connect fail.
        QVERIFY(QFile::remove(data::Paths::databaseFile()));

        if (button.isEmpty())
            popup("PLRGameSelectionPopupMenu")->setListIndex(-1);
        else if (button == "EditGameWindow")
            click(games::editGameWindow(), "GamePushButton");
        else
            click(w, button.toLatin1().constData());
        QCOMPARE(env->takeMessages(), QStringList{message});
        // The screen stays as it was, except that a load always empties the lists.
        QCOMPARE(list("GamesListBox")->rowCount(), 1);
        QCOMPARE(popup("ResultsGameDatePopupMenu")->count(), 1);
        // Only the load empties the playing list; after any other failure the added player is
        // still shown.
        QCOMPARE(list("PLRSelectionListBox")->rowCount(), button.isEmpty() ? 0 : 1);
        QVERIFY(!games::editGameWindow()->isVisible());
    }
};

QTEST_MAIN(GameSetupHandlersTest)
#include "game_setup_handlers_test.moc"

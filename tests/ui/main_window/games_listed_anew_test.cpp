// Another copy of the program changes a game while the coach works on other
// games: when the games are listed anew for it, every page whose game still
// stands keeps its choice and what the coach has not saved, and saves it; a
// page whose game is gone or changed shows nothing of it. The coach's own
// change of the games leaves every popup unselected.

#include "app/module1.h"
#include "data/paths.h"
#include "games/edit_game_window.h"
#include "games/game_messages.h"
#include "games/games_model.h"
#include "lineup/lineup_messages.h"
#include "stats/batting/batting_messages.h"
#include "support/controls.h"
#include "support/file_lock.h"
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

const QString kTeam = QStringLiteral("Riverside Tigers");
const QString kGame1 = QStringLiteral("2026-04-11 10:00:00");
const QString kGame2 = QStringLiteral("2026-04-18 10:00:00");
const QString kGame3 = QStringLiteral("2026-04-25 10:00:00");
const QString kMoved = QStringLiteral("2026-04-25 11:30:00");

using testing::choose;
using testing::click;
using testing::listNames;

} // namespace

class GamesListedAnewTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT

    MainWindow* w = nullptr;
    testing::OtherProgram other;
    // Ann, Bo Li, Cy, Sam (%1..%4). Games 1 and 3: all four; game 2: Sam,
    // Ann, Bo Li.
    QList<qint64> ids;
    qint64 game1 = 0;
    qint64 game2 = 0;
    qint64 game3 = 0;

    ui::PopupMenu* popup(const char* name) const { return w->control<ui::PopupMenu>(name); }
    ui::ListBox* list(const char* name) const { return w->control<ui::ListBox>(name); }
    QLineEdit* field(const char* name) const { return w->control<QLineEdit>(name); }

    void otherProgram(const QString& statement)
    {
        const QString failed = other.run({statement}, ids, {{"%g1", game1}, {"%g2", game2}, {"%g3", game3}});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    QString stored(const QString& sql, const QVariantList& values)
    {
        const QStringList v = other.column(sql, values);
        return v.size() == 1 ? v.first() : v.join(QLatin1Char('|'));
    }
    QStringList storedOrder(qint64 game)
    {
        return other.read(
            [&](data::Database& db) {
                return testing::storedOrder(db, QStringLiteral("BattingOrder"), QStringLiteral("BO0"), game);
            },
            QStringList{QStringLiteral("no file")});
    }
    // Selects game `game`'s row in the games list.
    void selectListed(qint64 game)
    {
        ui::ListBox* games = list("GamesListBox");
        for (int i = 0; i < games->rowCount(); ++i)
            if (games->cell(i, games::gamesList::kGameId) == QString::number(game))
                games->setListIndex(i);
        QCOMPARE(games->cell(games->listIndex(), games::gamesList::kGameId), QString::number(game));
    }
    // The coach's step that finds game 3 changed by another program, which
    // lists the games anew: "Stats" of Batting Stats for game 3 alone, or
    // "Delete" or "Edit" (at its load, or at its save) of game 3's row.
    void findGame3Changed(const QString& trigger)
    {
        if (trigger == "stats") {
            auto* single = w->control<QCheckBox>("SingleGameCheckBox");
            if (!single->isChecked())
                single->click();
            choose(w, "STSGameDatePopupMenu", kGame3);
            click(w, "BTGStatsPushButton");
        } else if (trigger == "delete") {
            selectListed(game3);
            click(w, "DeleteGamePushButton");
        } else if (trigger == "edit") {
            selectListed(game3);
            click(w, "EditPushButton");
        } else if (trigger == "edit save") {
            click(games::editGameWindow(), "GamePushButton");
        }
    }

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        ids = testing::addTeam(db(), kTeam, 6, {"Ann", "Bo Li", "Cy", "Sam"}, 7);
        game1 = testing::addGame(db(), kTeam, kGame1);
        game2 = testing::addGame(db(), kTeam, kGame2);
        game3 = testing::addGame(db(), kTeam, kGame3);
        QVERIFY(testing::setAttendance(db(), game1, ids));
        QVERIFY(testing::setAttendance(db(), game2, {ids[3], ids[0], ids[1]}));
        QVERIFY(testing::setAttendance(db(), game3, ids));
        other.setFile(db().file());
        w = mainWindow();
        QVERIFY(w->loadTeam(kTeam));
        db().close();
        Module1::Checkbit = 1; // as "Open" leaves it
    }
    void cleanup()
    {
        delete games::editGameWindow();
        delete w;
        closeDatabase();
    }

    // Every page works on game 2, unsaved (a drag on Batting Order, a player
    // moved to "Playing", a line loaded and a run typed, a score typed),
    // Position Stats has game 2 chosen and Positions shows game 3. Another
    // program changes game 3 and the coach's next step finds it: one
    // message, and the games listed anew. Every page of game 2 keeps it
    // chosen with what was done there, and its save stores that; Positions
    // shows nothing of game 3.
    void pagesKeepTheGameThatStillStands_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        const QString changed = games::gameChangedMessage();
        // clang-format off
        QTest::newRow("moved, Stats of one game")
            << "stats" << "update Games set GameDate = '2026-04-25 11:30:00' where rowid = %g3"
            << games::gameChangedSinceListedMessage();
        QTest::newRow("opponent changed, Delete")
            << "delete" << "update Games set Opponent = 'Owls' where rowid = %g3" << changed;
        QTest::newRow("opponent changed, Edit")
            << "edit" << "update Games set Opponent = 'Owls' where rowid = %g3" << changed;
        QTest::newRow("location changed, Save of the edit window")
            << "edit save" << "update Games set Location = 'Field 9' where rowid = %g3" << changed;
        // clang-format on
    }
    void pagesKeepTheGameThatStillStands()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, change);
        QFETCH(QString, message);
        choose(w, "PLRGameDatePopupMenu", kGame2);
        w->BOListBox(1)->moveRows({2}, 0); // Bo Li to the top
        const QStringList dragged{"Bo Li", "Sam", "Ann"};
        QCOMPARE(listNames(w->BOListBox(1)), dragged);
        choose(w, "PLRGameSelectionPopupMenu", kGame2);
        list("PLRMasterListBox")->setListIndex(0); // Cy
        click(w, "PLRAddPushButton");
        choose(w, "BTGGameDatePopupMenu", kGame2);
        choose(w, "BTGPlayerPopupMenu", QStringLiteral("Ann"));
        click(w, "BTGLoadPushButton");
        field("RstatsEditField")->setText(QStringLiteral("4"));
        choose(w, "ResultsGameDatePopupMenu", kGame2);
        field("ResultsOurScoreEditField")->setText(QStringLiteral("5"));
        field("ResultsThemScoreEditField")->setText(QStringLiteral("3"));
        choose(w, "PositionstatDatePopupMenu", kGame2);
        choose(w, "POSGameDatePopupMenu", kGame3);
        QCOMPARE(testing::positionRows(*w).size(), 4);
        if (trigger == "edit save") {
            selectListed(game3);
            click(w, "EditPushButton");
            QVERIFY(games::editGameWindow()->isVisible());
        }
        QCOMPARE(env->takeMessages(), QStringList());

        otherProgram(change);
        findGame3Changed(trigger);
        QCOMPARE(env->takeMessages(), QStringList{message});

        // Listed anew: game 3 as stored now.
        const QStringList listed = testing::popupRows(popup("PLRGameDatePopupMenu"));
        QCOMPARE(listed.size(), 3);
        QCOMPARE(listed.at(2), trigger == "stats" ? kMoved : kGame3);
        QCOMPARE(list("GamesListBox")->rowCount(), 3);
        // The pages of game 2 keep it and what was done there.
        for (const char* name : {"PLRGameSelectionPopupMenu", "PLRGameDatePopupMenu", "BTGGameDatePopupMenu",
                                 "PositionstatDatePopupMenu", "ResultsGameDatePopupMenu"})
            QCOMPARE(popup(name)->text(), kGame2);
        QCOMPARE(listNames(w->BOListBox(1)), dragged);
        QCOMPARE(listNames(list("PLRSelectionListBox")), (QStringList{"Sam", "Ann", "Bo Li", "Cy"}));
        QCOMPARE(popup("BTGPlayerPopupMenu")->text(), QStringLiteral("Ann"));
        QCOMPARE(field("RstatsEditField")->text(), QStringLiteral("4"));
        QCOMPARE(field("ResultsOurScoreEditField")->text(), QStringLiteral("5"));
        // Positions shows nothing of game 3, nor does the report's popup.
        QCOMPARE(popup("POSGameDatePopupMenu")->listIndex(), -1);
        QCOMPARE(popup("STSGameDatePopupMenu")->listIndex(), -1);
        QCOMPARE(testing::positionRows(*w), QStringList());
        QCOMPARE(list("PositonsListBox")->rowCount(), 0);
        QCOMPARE(popup("POSInningPopupMenu")->listCount(), 0);
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList{lineup::msg::selectGameForPositions()});

        // Each save stores what its page shows.
        click(w, "PLRSavePushButton");
        click(w, "BTGSubmitPushButton");
        click(w, "ResultsSavePushButton");
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(storedOrder(game2), (QStringList{"Bo Li", "Sam", "Ann", "Cy"}));
        QCOMPARE(
            stored("select Rstat as v from BattingStats where Gameid = ? and Playerid = ?", {game2, ids[0]}),
            QStringLiteral("4"));
        QCOMPARE(stored("select OurScore as v from Results where Gameid = ?", {game2}), QStringLiteral("5"));
        QCOMPARE(stored("select count(*) as v from Attendance where Gameid = ?", {game2}),
                 QStringLiteral("4"));
    }

    // Every page works on game 3, which another program moves or deletes:
    // once the games are listed anew, no page shows anything of it, as with
    // no game chosen, and its save asks for a game. The game as stored now
    // is read when chosen.
    void pagesShowNothingOfAGoneGame_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("change");
        // clang-format off
        QTest::newRow("moved, Stats of one game")
            << "stats" << "update Games set GameDate = '2026-04-25 11:30:00' where rowid = %g3";
        QTest::newRow("deleted, Delete") << "delete" << "delete from Games where rowid = %g3";
        // clang-format on
    }
    void pagesShowNothingOfAGoneGame()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, change);
        choose(w, "PLRGameSelectionPopupMenu", kGame3);
        choose(w, "PLRGameDatePopupMenu", kGame3);
        w->BOListBox(1)->moveRows({3}, 0);
        choose(w, "POSGameDatePopupMenu", kGame3);
        choose(w, "BTGGameDatePopupMenu", kGame3);
        choose(w, "BTGPlayerPopupMenu", QStringLiteral("Ann"));
        click(w, "BTGLoadPushButton");
        field("RstatsEditField")->setText(QStringLiteral("4"));
        choose(w, "ResultsGameDatePopupMenu", kGame3);
        field("ResultsOurScoreEditField")->setText(QStringLiteral("5"));
        QCOMPARE(env->takeMessages(), QStringList());

        otherProgram(change);
        findGame3Changed(trigger);
        QCOMPARE(env->takeMessages().size(), 1);

        for (const char* name : MainWindow::gameDatePopupNames())
            QCOMPARE(popup(name)->listIndex(), -1);
        QCOMPARE(list("PLRSelectionListBox")->rowCount(), 0);
        QCOMPARE(list("PLRMasterListBox")->rowCount(), 0);
        QCOMPARE(w->BOListBox(1)->rowCount(), 0);
        QCOMPARE(testing::positionRows(*w), QStringList());
        QCOMPARE(list("PositonsListBox")->rowCount(), 0);
        QCOMPARE(popup("BTGPlayerPopupMenu")->listCount(), 0);
        QCOMPARE(field("RstatsEditField")->text(), QStringLiteral("0"));
        QCOMPARE(field("ResultsOurScoreEditField")->text(), QStringLiteral("0"));
        const QStringList before = other.everyRow();
        click(w, "PLRSavePushButton");
        click(w, "POSSavePushButton");
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(),
                 (QStringList{lineup::msg::selectGameForBattingOrder(), lineup::msg::selectGameForPositions(),
                              games::msg::selectGameForPlayers()}));
        QCOMPARE(other.everyRow(), before);

        if (trigger == "stats") {
            choose(w, "PLRGameDatePopupMenu", kMoved);
            QCOMPARE(env->takeMessages(), QStringList());
            QCOMPARE(listNames(w->BOListBox(1)), (QStringList{"Ann", "Bo Li", "Cy", "Sam"}));
        }
    }

    // Batting Stats: Ann's line of game 3 loaded and a run typed, then game 2
    // chosen for the entry. Game 3 moves: the counts go with its line,
    // unless a line of game 2 is chosen to type them for, which they stay
    // for and are stored as.
    void countsOfALineWhoseGameIsGone_data()
    {
        QTest::addColumn<QString>("player"); // chosen for game 2; "" for none
        QTest::newRow("no line chosen") << "";
        QTest::newRow("another line chosen") << "Sam";
    }
    void countsOfALineWhoseGameIsGone()
    {
        QFETCH(QString, player);
        choose(w, "BTGGameDatePopupMenu", kGame3);
        choose(w, "BTGPlayerPopupMenu", QStringLiteral("Ann"));
        click(w, "BTGLoadPushButton");
        field("RstatsEditField")->setText(QStringLiteral("4"));
        choose(w, "BTGGameDatePopupMenu", kGame2);
        if (!player.isEmpty())
            choose(w, "BTGPlayerPopupMenu", player);
        otherProgram("update Games set GameDate = '2026-04-25 11:30:00' where rowid = %g3");
        findGame3Changed("stats");
        QCOMPARE(env->takeMessages(), QStringList{games::gameChangedSinceListedMessage()});
        QCOMPARE(popup("BTGGameDatePopupMenu")->text(), kGame2);
        QCOMPARE(popup("BTGPlayerPopupMenu")->text(), player);
        QCOMPARE(field("RstatsEditField")->text(),
                 player.isEmpty() ? QStringLiteral("0") : QStringLiteral("4"));
        if (player.isEmpty())
            return;
        click(w, "BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(
            stored("select Rstat as v from BattingStats where Gameid = ? and Playerid = ?", {game2, ids[3]}),
            QStringLiteral("4"));
    }

    // Positions has two popups: one loads game 3, then the other chooses
    // game 1 while the file is held, which leaves the page showing no game
    // and owing the read. Game 3 moves and the games are listed anew: the
    // popup of game 3 chooses nothing, the other keeps game 1, and the page
    // still owes its read, so game 1 chosen again there reads it.
    void positionsOweTheReadWhileOnePopupKeepsItsGame_data()
    {
        QTest::addColumn<QString>("loaded"); // game 3 read here
        QTest::addColumn<QString>("failed"); // game 1 not read here
        QTest::newRow("kept by the game list") << "POSGameDatePopupMenu"
                                               << "PositionGameLoadPopupMenu";
        QTest::newRow("kept by the game date") << "PositionGameLoadPopupMenu"
                                               << "POSGameDatePopupMenu";
    }
    void positionsOweTheReadWhileOnePopupKeepsItsGame()
    {
        QFETCH(QString, loaded);
        QFETCH(QString, failed);
        const QByteArray loadedName = loaded.toLatin1();
        const QByteArray failedName = failed.toLatin1();
        choose(w, loadedName.constData(), kGame3);
        QCOMPARE(testing::positionRows(*w).size(), 4);
        {
            testing::FileLock lock(data::Paths::databaseFile());
            QVERIFY(lock.locked());
            choose(w, failedName.constData(), kGame1);
        }
        QCOMPARE(env->takeMessages(), QStringList{lineup::msg::noConnectionPositionsLoad()});
        QCOMPARE(testing::positionRows(*w), QStringList());

        otherProgram("update Games set GameDate = '2026-04-25 11:30:00' where rowid = %g3");
        findGame3Changed("stats");
        QCOMPARE(env->takeMessages(), QStringList{games::gameChangedSinceListedMessage()});
        QCOMPARE(popup(loadedName.constData())->listIndex(), -1);
        QCOMPARE(popup(failedName.constData())->text(), kGame1);

        choose(w, failedName.constData(), kGame1);
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(testing::positionRows(*w), (QStringList{"Ann=", "Bo Li=", "Cy=", "Sam="}));
    }

    // The coach's own new game lists the games anew with every popup
    // unselected, the pages' choices included.
    void ownNewGameLeavesPopupsUnselected()
    {
        choose(w, "PLRGameDatePopupMenu", kGame2);
        choose(w, "POSGameDatePopupMenu", kGame1);
        choose(w, "ResultsGameDatePopupMenu", kGame2);
        click(w, "GamePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(popup("PLRGameDatePopupMenu")->listCount(), 4);
        for (const char* name : MainWindow::gameDatePopupNames())
            QCOMPARE(popup(name)->listIndex(), -1);
        click(w, "PLRSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList{lineup::msg::selectGameForBattingOrder()});
    }
};

QTEST_MAIN(GamesListedAnewTest)
#include "games_listed_anew_test.moc"

/*
 * Tests the games model against a database that the shared-connection fixture opens before each
 * test and closes after it. Each test adds games through addGame and then edits the Games table
 * with plain SQL, standing for another copy of the program. It then checks that updateGame,
 * deleteGame and requireGame go ahead only while every field read is unchanged, and are otherwise
 * refused with GameChanged and leave every row as it was. Tests that drop a table check that add
 * and delete either finish whole or leave nothing behind. FindGameId and findGame are checked to
 * reach the right game by rowid and date text, and never another team's game or a game that took
 * over a freed rowid.
 */
#include "data/database.h"
#include "games/game_messages.h"
#include "games/games_model.h"
#include "support/fixtures.h"
#include "support/test_env.h"

#include <QtTest>

using data::Result;
using games::GameInput;

namespace {

GameInput game(int y, int m, int d, int h, int min, const QString& opponent = QStringLiteral("Tigers"))
{
    return {y, m, d, h, min, QStringLiteral("Home"), opponent, QStringLiteral("Field 1")};
}

} // namespace

// QtTest runs init before each private slot and cleanup after it, so every test starts from a
// freshly opened database that holds the same two teams and no games.
class GamesModelTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        // Both teams exist before any game is added. The second team's name holds apostrophes, and
        // the tests below also use it in literal SQL, where each apostrophe is doubled.
        testing::addTeam(db(), QStringLiteral("Eagles"), 6, {});
        testing::addTeam(db(), QStringLiteral("O'Hara's"), 6, {});
    }
    void cleanup() { closeDatabase(); }

    void addStoresGameAndEmptyResult()
    {
        // Both ids start at zero, so the later check that first > 0 proves addGame wrote each id
        // through its out pointer.
        qint64 first = 0, second = 0;
        QCOMPARE(games::addGame(db(), QStringLiteral("O'Hara's"),
                                {2026, 5, 7, 23, 55, QStringLiteral("Visitor"), QStringLiteral("St. Mary's"),
                                 QStringLiteral("O'Neil Park")},
                                &first),
                 Result::done());
        // Another team's newer game must not be taken for this one's id.
        QCOMPARE(games::addGame(db(), QStringLiteral("Eagles"), game(2020, 1, 1, 0, 0)), Result::done());
        // The second game has the same team, date and time as the first. It still gets its own id
        // and its own Results row, which the loop below checks.
        QCOMPARE(games::addGame(db(), QStringLiteral("O'Hara's"), game(2026, 5, 7, 23, 55), &second),
                 Result::done());
        // SQLite hands out rowids in rising order here, so the id written back must be the new
        // row's and not the one added by the other team in between.
        QVERIFY(first > 0 && second > first);

        const auto g = games::loadGame(db(), first);
        QVERIFY(g);
        // Minutes given as 23 and 55 come back as "23:55:00": the stored text always carries zero
        // seconds.
        QCOMPARE(g->dateText, QStringLiteral("2026-05-07 23:55:00"));
        QCOMPARE(g->team, QStringLiteral("O'Hara's"));
        QCOMPARE(g->opponent, QStringLiteral("St. Mary's"));
        QCOMPARE(g->location, QStringLiteral("O'Neil Park"));
        QCOMPARE(g->homeVisitor, QStringLiteral("Visitor"));

        // One results row per game, keyed by its own id, with no score yet.
        for (qint64 id : {first, second}) {
            // Each game must own exactly one Results row with its team's name and NULL in all
            // three score columns, until a score is entered.
            const auto rows = db().select(QStringLiteral("select * from Results where Gameid = ?"), {id});
            QVERIFY(rows);
            QCOMPARE(rows->size(), 1);
            QCOMPARE(rows->first().text(QStringLiteral("TeamName")), QStringLiteral("O'Hara's"));
            QVERIFY(rows->first().isNull(QStringLiteral("OurScore")));
            QVERIFY(rows->first().isNull(QStringLiteral("ThemScore")));
            QVERIFY(rows->first().isNull(QStringLiteral("WinLoss")));
        }
    }

    // Each row is a month and day pair that no calendar has. The year, hour and minute come from
    // the test body.
    void impossibleDatesAreRefused_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::newRow("31 February") << 2 << 31;
        QTest::newRow("30 February") << 2 << 30;
        QTest::newRow("31 April") << 4 << 31;
        QTest::newRow("31 November") << 11 << 31;
    }
    void impossibleDatesAreRefused()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        // addGame refuses the bad date outright and reports invalidDate, not a database failure.
        QCOMPARE(games::addGame(db(), QStringLiteral("Eagles"), game(2026, month, day, 10, 0)),
                 Result::refused(games::msg::invalidDate()));
        qint64 id = 0;
        // A valid game is added so that updateGame also gets the chance to refuse the same bad
        // date.
        QCOMPARE(games::addGame(db(), QStringLiteral("Eagles"), game(2026, 3, 1, 10, 0), &id),
                 Result::done());
        // The game as loaded is passed as the version read, so the only reason left to refuse is
        // the date itself.
        QCOMPARE(games::updateGame(db(), QStringLiteral("Eagles"), *games::loadGame(db(), id),
                                   game(2026, month, day, 10, 0)),
                 Result::refused(games::msg::invalidDate()));
        // Only the valid game and its one Results row exist, so neither refusal wrote anything.
        QCOMPARE(testing::countRows(db(), QStringLiteral("select count(*) as n from Games")), qint64(1));
        QCOMPARE(testing::countRows(db(), QStringLiteral("select count(*) as n from Results")), qint64(1));
        // The failed update left the stored date at 1 March.
        QCOMPARE(games::loadGame(db(), id)->dateText, QStringLiteral("2026-03-01 10:00:00"));
    }

    void addIsAllOrNothing()
    {
        // Without a Results table the second insert fails: no Games row may stay.
        QVERIFY(db().exec(QStringLiteral("drop table Results")));
        // With the Results table gone, the add reports Failed rather than refused: the database
        // call itself failed.
        QCOMPARE(games::addGame(db(), QStringLiteral("Eagles"), game(2026, 4, 1, 18, 0)).kind(),
                 Result::Kind::Failed);
        // No Games row is left, so the Games insert was undone along with the failed Results
        // insert.
        QCOMPARE(testing::countRows(db(), QStringLiteral("select count(*) as n from Games")), qint64(0));
    }

    void updateKeepsIdAndRows()
    {
        qint64 id = 0;
        QCOMPARE(games::addGame(db(), QStringLiteral("Eagles"), game(2026, 4, 1, 18, 0), &id),
                 Result::done());
        // An Attendance row tied to the game's id lets the test see whether the update keeps the
        // rowid or deletes and re-adds the game.
        QVERIFY(db().exec(QStringLiteral("insert into Attendance(Gameid, Playerid) values(?, 5)"), {id}));
        // The opponent is given as an empty string and the location contains an apostrophe.
        QCOMPARE(games::updateGame(db(), QStringLiteral("Eagles"), *games::loadGame(db(), id),
                                   {2026, 10, 31, 21, 55, QStringLiteral("Visitor"), QStringLiteral(""),
                                    QStringLiteral("Joe's Field")}),
                 Result::done());
        const auto g = games::loadGame(db(), id);
        QCOMPARE(g->dateText, QStringLiteral("2026-10-31 21:55:00"));
        // The empty opponent reads back as an empty QString. Qt treats a null QString and an empty
        // one as equal, so either form passes.
        QCOMPARE(g->opponent, QString());
        QCOMPARE(g->location, QStringLiteral("Joe's Field"));
        QCOMPARE(g->homeVisitor, QStringLiteral("Visitor"));
        // The Attendance row still counts one, so the game was changed in place and its dependent
        // rows still point at it.
        QCOMPARE(testing::countRows(
                     db(), QStringLiteral("select count(*) as n from Attendance where Gameid = ?"), {id}),
                 qint64(1));
        // The update neither adds nor drops a Results row.
        QCOMPARE(testing::countRows(
                     db(), QStringLiteral("select count(*) as n from Results where Gameid = ?"), {id}),
                 qint64(1));
        // Another team's game is not changed through this team.
        QCOMPARE(games::updateGame(db(), QStringLiteral("O'Hara's"), *games::loadGame(db(), id),
                                   game(2026, 1, 1, 0, 0)),
                 Result::refused(games::gameChangedMessage(), data::Result::Reason::GameChanged));
        // The refused cross-team update left the date as the earlier update set it.
        QCOMPARE(games::loadGame(db(), id)->dateText, QStringLiteral("2026-10-31 21:55:00"));
    }

    // Another copy of the program changed the game after the edit window
    // loaded it, or deleted it and added one that got its rowid (at any
    // date): the save writes nothing over the row as it now is.
    void updateWritesOnlyTheGameLoaded_data()
    {
        // Each change is a statement whose one placeholder is bound to the game's rowid.
        QTest::addColumn<QString>("change");
        QTest::newRow("gone") << "delete from Games where rowid = ?";
        QTest::newRow("date") << "update Games set GameDate = '2026-04-02 18:00:00' where rowid = ?";
        // This text names the same minute as the loaded date but without seconds. The test still
        // expects a refusal, so a change in how the date is stored counts as a change.
        QTest::newRow("date as stored") << "update Games set GameDate = '2026-04-01 18:00' where rowid = ?";
        QTest::newRow("opponent") << "update Games set Opponent = 'Lions' where rowid = ?";
        QTest::newRow("location") << "update Games set Location = 'Field 2' where rowid = ?";
        QTest::newRow("home or visitor") << "update Games set HomeVisitor = 'Visitor' where rowid = ?";
        // The two doubled quotes are SQL escapes, giving the team name O'Hara's.
        QTest::newRow("team") << "update Games set TeamName = 'O''Hara''s' where rowid = ?";
        // An empty change means the test calls replaceGame: the game is replaced by one at the
        // same date that reuses the rowid and has another opponent.
        QTest::newRow("same date, new game") << "";
    }
    void updateWritesOnlyTheGameLoaded()
    {
        QFETCH(QString, change);
        qint64 id = 0;
        QCOMPARE(games::addGame(db(), QStringLiteral("Eagles"), game(2026, 4, 1, 18, 0), &id),
                 Result::done());
        // This copy of the game is the edit window's view and is used as the version read by the
        // save below.
        const games::Game loaded = *games::loadGame(db(), id);
        // replaceGame returning the same id proves that the new game really took the old rowid.
        if (change.isEmpty())
            QCOMPARE(testing::replaceGame(db(), id, loaded.dateText, QStringLiteral("Lions")), id);
        else
            QVERIFY(db().exec(change, {id}));
        // This snapshot is taken after the outside change, so the checks below show the refused
        // save wrote nothing over the row as it now is.
        const auto before = games::loadGame(db(), id);

        QCOMPARE(games::updateGame(db(), QStringLiteral("Eagles"), loaded, game(2026, 6, 1, 10, 0, "Moved")),
                 Result::refused(games::gameChangedMessage(), data::Result::Reason::GameChanged));
        const auto after = games::loadGame(db(), id);
        // For the "gone" row both before and after are empty, so only the field checks are
        // skipped.
        QCOMPARE(bool(after), bool(before));
        if (after) {
            QCOMPARE(after->dateText, before->dateText);
            QCOMPARE(after->opponent, before->opponent);
        }
        // No row anywhere took the opponent "Moved", so nothing was inserted in place of a missing
        // game either.
        QCOMPARE(
            testing::countRows(db(), QStringLiteral("select count(*) from Games where Opponent = 'Moved'")),
            qint64(0));
    }

    void deleteRemovesEveryRowOfTheGameOnly()
    {
        qint64 doomed = 0, kept = 0;
        QCOMPARE(games::addGame(db(), QStringLiteral("Eagles"), game(2026, 4, 1, 18, 0), &doomed),
                 Result::done());
        QCOMPARE(games::addGame(db(), QStringLiteral("Eagles"), game(2026, 4, 8, 18, 0), &kept),
                 Result::done());
        // These are the per-game tables the delete must clear. Each one has Gameid and Playerid
        // columns.
        const QStringList perGame = {QStringLiteral("Attendance"), QStringLiteral("BattingOrder"),
                                     QStringLiteral("Position"), QStringLiteral("BattingStats")};
        // Every table gets two players' rows for each of the two games, so the counts below can
        // tell which game lost its rows.
        for (qint64 id : {doomed, kept})
            for (const QString& t : perGame)
                for (int player : {1, 2})
                    QVERIFY(db().exec(QStringLiteral("insert into %1(Gameid, Playerid) values(?, ?)").arg(t),
                                      {id, player}));
        // Without a where clause every Results row gets a score, so the delete must remove a
        // scored result too.
        QVERIFY(db().exec(QStringLiteral("update Results set OurScore = 3, ThemScore = 1, WinLoss = 'Win'")));

        // A game that is no longer as it was read (another opponent now) is not deleted.
        games::GameRef stale = testing::gameRef(db(), doomed);
        // Only the opponent in the reference differs from the stored row. That one difference is
        // enough for a refusal.
        stale.opponent = QStringLiteral("Someone else");
        QCOMPARE(games::deleteGame(db(), stale),
                 Result::refused(games::gameChangedMessage(), data::Result::Reason::GameChanged));
        // The refused delete left the game in place.
        QVERIFY(games::loadGame(db(), doomed));

        // A reference read fresh from the row matches it, so this delete goes ahead.
        QCOMPARE(games::deleteGame(db(), testing::gameRef(db(), doomed)), Result::done());
        QVERIFY(!games::loadGame(db(), doomed));
        QVERIFY(games::loadGame(db(), kept));
        // Results is checked along with the per-game tables. The kept game still has its one
        // Results row and two rows in each other table.
        for (const QString& t : perGame + QStringList{QStringLiteral("Results")}) {
            QCOMPARE(
                testing::countRows(
                    db(), QStringLiteral("select count(*) as n from %1 where Gameid = ?").arg(t), {doomed}),
                qint64(0));
            QCOMPARE(
                testing::countRows(
                    db(), QStringLiteral("select count(*) as n from %1 where Gameid = ?").arg(t), {kept}),
                t == QLatin1String("Results") ? qint64(1) : qint64(2));
        }
    }

    // Dropping BattingStats makes the delete fail partway through its tables.
    void deleteIsAllOrNothing()
    {
        qint64 id = 0;
        QCOMPARE(games::addGame(db(), QStringLiteral("Eagles"), game(2026, 4, 1, 18, 0), &id),
                 Result::done());
        QVERIFY(db().exec(QStringLiteral("drop table BattingStats")));
        // A failing statement gives Failed, not a refusal, because the game itself was unchanged.
        QCOMPARE(games::deleteGame(db(), testing::gameRef(db(), id)).kind(), Result::Kind::Failed);
        // The game and its Results row are still there, so nothing of the failed delete was kept.
        QVERIFY(games::loadGame(db(), id));
        QCOMPARE(testing::countRows(
                     db(), QStringLiteral("select count(*) as n from Results where Gameid = ?"), {id}),
                 qint64(1));
    }

    void findGameId()
    {
        qint64 a = 0, b = 0, other = 0;
        // Three games share one date and time, two of them for Eagles. Only the rowid can tell a
        // and b apart.
        QCOMPARE(games::addGame(db(), QStringLiteral("Eagles"), game(2010, 5, 1, 18, 30), &a),
                 Result::done());
        QCOMPARE(games::addGame(db(), QStringLiteral("Eagles"), game(2010, 5, 1, 18, 30), &b),
                 Result::done());
        QCOMPARE(games::addGame(db(), QStringLiteral("O'Hara's"), game(2010, 5, 1, 18, 30), &other),
                 Result::done());
        const QString text = QStringLiteral("2010-05-01 18:30:00");
        const QString eagles = QStringLiteral("Eagles");

        // By the item's rowid: each of two games at one time is reachable.
        QCOMPARE(games::FindGameId(db(), eagles, text, a).value_or(0), a);
        // Passing b's rowid reaches b, not the first game stored at that time.
        QCOMPARE(games::FindGameId(db(), eagles, text, b).value_or(0), b);
        // By the text alone: the game stored first, within the team only.
        QCOMPARE(games::FindGameId(db(), eagles, text).value_or(0), a);
        // The search by text stays within the team, so O'Hara's gets its own game even though
        // Eagles has earlier ones at that time.
        QCOMPARE(games::FindGameId(db(), QStringLiteral("O'Hara's"), text).value_or(0), other);
        // Nothing chosen, another team's game, a gone game, a time without a game.
        QVERIFY(!games::FindGameId(db(), eagles, QString()));
        // A real rowid that belongs to another team's game finds nothing for Eagles.
        QVERIFY(!games::FindGameId(db(), eagles, text, other));
        // Five minutes off is a time with no game, and it finds nothing.
        QVERIFY(!games::FindGameId(db(), eagles, QStringLiteral("2010-05-01 18:35:00")));
        QCOMPARE(games::deleteGame(db(), testing::gameRef(db(), b)), Result::done());
        // Once b is deleted its rowid finds nothing, even though game a still has the same text.
        QVERIFY(!games::FindGameId(db(), eagles, text, b));
    }

    // A rowid freed by a delete is given to the next game when it was the
    // highest: the popup's tag then names another game, which must not be
    // taken for the one shown, neither when found nor when a save re-checks it.
    void reusedRowIdIsNotTheShownGame()
    {
        const QString eagles = QStringLiteral("Eagles");
        qint64 id = 0;
        // This is the only game, so its rowid is the highest, and SQLite reuses it after a delete.
        QCOMPARE(games::addGame(db(), eagles, game(2010, 5, 1, 18, 30), &id), Result::done());
        const QString shown = QStringLiteral("2010-05-01 18:30:00");
        const std::optional<games::GameRef> found = games::findGame(db(), eagles, shown, id);
        QVERIFY(found);
        QCOMPARE(found->id, id);
        // Right after findGame, requireGame agrees that the game is as it was found.
        QCOMPARE(games::requireGame(db(), *found), Result::done());

        QCOMPARE(games::deleteGame(db(), *found), Result::done());
        qint64 reused = 0;
        QCOMPARE(games::addGame(db(), eagles, game(2010, 6, 2, 10, 0), &reused), Result::done());
        // The new game got the deleted game's rowid. The test depends on this reuse happening.
        QCOMPARE(reused, id);

        // The old text with the reused id finds nothing, because the game under that id now has
        // another date.
        QVERIFY(!games::FindGameId(db(), eagles, shown, id));
        // The saved reference still carries the old fields, so requireGame refuses it rather than
        // taking the new game for it.
        QCOMPARE(games::requireGame(db(), *found),
                 Result::refused(games::gameChangedMessage(), data::Result::Reason::GameChanged));
        // The new game is found by its own text.
        QCOMPARE(games::FindGameId(db(), eagles, QStringLiteral("2010-06-02 10:00:00"), id).value_or(0), id);
        // Gone altogether.
        const games::GameRef reusedRef = testing::gameRef(db(), id);
        // A reference read from the new game is accepted until that game is deleted too, and then
        // it is refused.
        QCOMPARE(games::requireGame(db(), reusedRef), Result::done());
        QCOMPARE(games::deleteGame(db(), reusedRef), Result::done());
        QCOMPARE(games::requireGame(db(), reusedRef),
                 Result::refused(games::gameChangedMessage(), data::Result::Reason::GameChanged));
    }

    // A game is the one a page found only while every field it read is as
    // it was: deleted and added again at the same date and time (getting
    // the same rowid) with another opponent, it is another game.
    void requireGameChecksEveryFieldRead_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("same");
        // Each row is the text of a SET clause. An empty text leaves the game as found, and same
        // says whether requireGame must still accept it.
        QTest::newRow("unchanged") << "" << true;
        QTest::newRow("opponent") << "Opponent = 'Lions'" << false;
        QTest::newRow("location") << "Location = 'Field 2'" << false;
        QTest::newRow("home or visitor") << "HomeVisitor = 'Visitor'" << false;
        QTest::newRow("date") << "GameDate = '2010-05-01 18:35:00'" << false;
        QTest::newRow("team") << "TeamName = 'O''Hara''s'" << false;
        // A field turned NULL counts as changed, just as a field given another value does.
        QTest::newRow("location emptied") << "Location = NULL" << false;
    }
    void requireGameChecksEveryFieldRead()
    {
        QFETCH(QString, change);
        QFETCH(bool, same);
        const QString eagles = QStringLiteral("Eagles");
        const QString shown = QStringLiteral("2010-05-01 18:30:00");
        qint64 id = 0;
        QCOMPARE(games::addGame(db(), eagles, game(2010, 5, 1, 18, 30), &id), Result::done());
        const std::optional<games::GameRef> found = games::findGame(db(), eagles, shown, id);
        QVERIFY(found);
        // Finding by rowid and text gives the same reference as finding by text alone when only
        // one game has that time.
        QCOMPARE(*found, games::findGame(db(), eagles, shown).value_or(games::GameRef{}));
        QCOMPARE(found->opponent, QStringLiteral("Tigers"));
        QCOMPARE(found->location, QStringLiteral("Field 1"));
        QCOMPARE(found->homeVisitor, QStringLiteral("Home"));
        if (!change.isEmpty())
            QVERIFY(db().exec(QStringLiteral("update Games set %1 where rowid = ?").arg(change), {id}));
        // After the change, requireGame compares every field the reference holds against the row.
        QCOMPARE(games::requireGame(db(), *found),
                 same ? Result::done()
                      : Result::refused(games::gameChangedMessage(), data::Result::Reason::GameChanged));

        // Replaced at the same date and time by another copy of the program.
        QCOMPARE(testing::replaceGame(db(), id, shown, QStringLiteral("Lions")), id);
        // Even in the "unchanged" row, replacing the game at the same date and rowid with another
        // opponent makes the reference stale.
        QCOMPARE(games::requireGame(db(), *found),
                 Result::refused(games::gameChangedMessage(), data::Result::Reason::GameChanged));
    }

    // Games as an older file may hold them (`stored`, run on two games
    // alike), chosen from the games list or a game-date popup, then
    // changed by another program or not (`change`): the popup's item finds
    // the game as listed, and the edit window's save, the delete and every
    // save that re-checks the game are done while nothing changed, refused
    // when something did. Each statement's one placeholder is the game.
    void oddGamesCompareAsRead_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("same");
        // clang-format off
        QTest::newRow("as the program stores it") << "" << "" << true;
        // These rows store forms the program itself does not write. Each must still match the game
        // as listed, so every operation goes ahead.
        QTest::newRow("date NULL") << "GameDate = NULL" << "" << true;
        QTest::newRow("date empty") << "GameDate = ''" << "" << true;
        QTest::newRow("date a number") << "GameDate = 20100501" << "" << true;
        QTest::newRow("date a fraction") << "GameDate = 2010.5" << "" << true;
        QTest::newRow("date without seconds") << "GameDate = '2010-05-01 18:30'" << "" << true;
        QTest::newRow("date not zero-padded") << "GameDate = '2010-5-1 9:00'" << "" << true;
        QTest::newRow("date with blanks") << "GameDate = ' 2010-05-01 18:30:00 '" << "" << true;
        // A blob stored as the date must still compare equal to the listed game.
        QTest::newRow("date as bytes") << "GameDate = x'3230313021'" << "" << true;
        QTest::newRow("opponent, location, home or visitor NULL")
            << "Opponent = NULL, Location = NULL, HomeVisitor = NULL" << "" << true;
        QTest::newRow("opponent, location, home or visitor empty")
            << "Opponent = '', Location = '', HomeVisitor = ''" << "" << true;
        QTest::newRow("opponent a number") << "Opponent = 7" << "" << true;
        // These rows store an odd form and then change it. Each must be refused, and every row
        // must stay as it was before the operations.
        QTest::newRow("date NULL, set since")
            << "GameDate = NULL" << "GameDate = '2010-05-01 18:30:00'" << false;
        QTest::newRow("date odd, changed since")
            << "GameDate = '2010-5-1 9:00'" << "GameDate = '2010-5-1 9:30'" << false;
        QTest::newRow("opponent NULL, named since") << "Opponent = NULL" << "Opponent = 'Lions'" << false;
        QTest::newRow("home or visitor NULL, set since")
            << "HomeVisitor = NULL" << "HomeVisitor = 'Home'" << false;
        // clang-format on
    }
    void oddGamesCompareAsRead()
    {
        QFETCH(QString, stored);
        QFETCH(QString, change);
        QFETCH(bool, same);
        const QString eagles = QStringLiteral("Eagles");
        qint64 edited = 0, deleted = 0;
        // Two games start identical. The first is edited and the second is deleted.
        QCOMPARE(games::addGame(db(), eagles, game(2010, 5, 1, 18, 30), &edited), Result::done());
        QCOMPARE(games::addGame(db(), eagles, game(2010, 5, 1, 18, 30), &deleted), Result::done());
        // The same odd form goes onto both games, so the listed state is the same for each.
        for (qint64 id : {edited, deleted})
            if (!stored.isEmpty())
                QVERIFY(db().exec(QStringLiteral("update Games set %1 where rowid = ?").arg(stored), {id}));

        // Listed: each game's popup item finds it as the list holds it.
        const auto listed = games::listGames(db(), eagles);
        // listGames returns games, popup texts and ids in parallel lists, all indexed alike.
        QVERIFY(listed);
        QCOMPARE(listed->games.size(), 2);
        QHash<qint64, games::GameRef> shown;
        for (qsizetype i = 0; i < listed->games.size(); ++i) {
            const games::GameRef& g = listed->games.at(i);
            // A popup item's text is the listed game's date text, and its tag converts to the
            // game's rowid.
            QCOMPARE(listed->popupTexts.at(i), g.dateText);
            QCOMPARE(listed->ids.at(i).toLongLong(), g.id);
            // findGame fed with the popup's own text and tag gives back exactly the listed
            // reference.
            QCOMPARE(games::findGame(db(), eagles, listed->popupTexts.at(i), listed->ids.at(i)), g);
            QCOMPARE(games::requireGame(db(), g), Result::done());
            shown.insert(g.id, g);
        }
        // "Edit" opens the window on the game listed.
        const games::LoadedGame loaded = games::loadListedGame(db(), shown.value(edited));
        // The edit window opens the listed game and succeeds while the game is still unchanged.
        QCOMPARE(loaded.result, Result::done());

        if (!change.isEmpty())
            for (qint64 id : {edited, deleted})
                QVERIFY(db().exec(QStringLiteral("update Games set %1 where rowid = ?").arg(change), {id}));
        // This dump of every row after the change lets refused operations be shown to write
        // nothing.
        const QStringList before = testing::everyRow(db());
        const Result expected = same
            ? Result::done()
            : Result::refused(games::gameChangedMessage(), data::Result::Reason::GameChanged);
        // requireGame and loadListedGame both give the expected result for the edited game.
        QCOMPARE(games::requireGame(db(), shown.value(edited)), expected);
        QCOMPARE(games::loadListedGame(db(), shown.value(edited)).result, expected);
        // Its popup item finds it no more only when its date changed.
        games::GameNotFound why = games::GameNotFound::NoGame;
        const bool found =
            games::findGame(db(), eagles, shown.value(edited).dateText, edited, &why).has_value();
        // The popup item fails with the reason Changed exactly when the change was to GameDate.
        // Other changes leave the item still finding the game.
        QCOMPARE(!found && why == games::GameNotFound::Changed,
                 change.startsWith(QStringLiteral("GameDate")));
        // The update saves against the game loaded before the change, with a new date and the
        // opponent "Moved".
        QCOMPARE(
            games::updateGame(db(), eagles, loaded.game, game(2011, 6, 2, 10, 0, QStringLiteral("Moved"))),
            expected);
        // The second game is deleted through its listed reference, which must match in the same
        // way.
        QCOMPARE(games::deleteGame(db(), shown.value(deleted)), expected);
        if (!same) {
            // Every refusal left the whole database row for row as it was.
            QCOMPARE(testing::everyRow(db()), before);
            return;
        }
        // When nothing changed, the update wrote the new date and opponent, and the delete removed
        // the second game.
        QCOMPARE(games::loadGame(db(), edited)->dateText, QStringLiteral("2011-06-02 10:00:00"));
        QCOMPARE(games::loadGame(db(), edited)->opponent, QStringLiteral("Moved"));
        QVERIFY(!games::loadGame(db(), deleted));
    }
};

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(GamesModelTest)
#include "games_model_test.moc"

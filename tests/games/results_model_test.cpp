/*
 * Tests the games results model against a fresh test database holding two teams, Eagles and Hawks.
 * It covers parsing score text and calling a result a win, loss or tie, and saving a result for a
 * game and reading the team's result lines back. It also covers refusing saves whose game
 * reference no longer matches a stored game of that team, and the numeric text comparison used to
 * order rows. QtTest runs init and cleanup around every test function and every data row, so each
 * case starts with no games and no results.
 */
#include "data/database.h"
#include "data/numeric_text.h"
#include "games/games_model.h"
#include "games/results_model.h"
#include "support/fixtures.h"
#include "support/test_env.h"

#include <QtTest>

class ResultsModelTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT
private:
    // Adds a game for the team on the given day of a fixed month at 18:00, marked "Home", and
    // returns its id. The id starts at 0, and 0 is what comes back if games::addGame never writes
    // it.
    qint64 addGame(const QString& team, int day, const QString& opponent)
    {
        qint64 id = 0;
        games::addGame(db(), team, {2026, 5, day, 18, 0, QStringLiteral("Home"), opponent, {}}, &id);
        return id;
    }

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        testing::addTeam(db(), QStringLiteral("Eagles"), 6, {});
        testing::addTeam(db(), QStringLiteral("Hawks"), 6, {});
    }
    void cleanup() { closeDatabase(); }

    void scores_data()
    {
        QTest::addColumn<QString>("ours");
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("outcome"); // "" when the scores are refused
        // As text "10" sorts before "9", so a string comparison would call this a loss; parsed as
        // numbers, 10 beats 9.
        QTest::newRow("10-9 is a win, not a text comparison") << "10"
                                                              << "9"
                                                              << "Win";
        QTest::newRow("3-5") << "3"
                             << "5"
                             << "Loss";
        QTest::newRow("4-4") << "4"
                             << "4"
                             << "Tie";
        QTest::newRow("0-0") << "0"
                             << "0"
                             << "Tie";
        // "007" parses as 7, and 7 against 12 is a loss; the stored score comes back as "7".
        QTest::newRow("leading zeros") << "007"
                                       << "12"
                                       << "Loss";
        // Each row from here has an empty outcome, so parseScore must refuse an empty string, a
        // non-digit, a fraction and a negative number.
        QTest::newRow("empty") << ""
                               << "3"
                               << "";
        QTest::newRow("not a number") << "3"
                                      << "x"
                                      << "";
        QTest::newRow("fraction") << "2.5"
                                  << "1"
                                  << "";
        QTest::newRow("negative") << "-1"
                                  << "1"
                                  << "";
    }
    void scores()
    {
        QFETCH(QString, ours);
        QFETCH(QString, theirs);
        QFETCH(QString, outcome);
        const auto a = games::parseScore(ours);
        const auto b = games::parseScore(theirs);
        // The outcome column also says whether both scores must parse: an empty outcome means at
        // least one is refused.
        QCOMPARE(a && b, !outcome.isEmpty());
        // A refused score stops the row here, so nothing is saved for it.
        if (!a || !b)
            return;
        QCOMPARE(games::winLoss(*a, *b), outcome);

        // Every data row runs after a fresh init, so this is the team's only game and loadResults
        // must return exactly one line.
        const qint64 id = addGame(QStringLiteral("Eagles"), 1, QStringLiteral("Tigers"));
        QCOMPARE(games::saveResult(db(), testing::gameRef(db(), id), *a, *b), data::Result::done());
        const auto lines = games::loadResults(db(), QStringLiteral("Eagles"));
        QVERIFY(lines && lines->size() == 1);
        // The expected score is re-formatted through toInt, so "007" must load as "7": the stored
        // score is the number, not the typed text.
        QCOMPARE(lines->first().ourScore, QString::number(ours.toInt()));
        QCOMPARE(lines->first().theirScore, QString::number(theirs.toInt()));
        QCOMPARE(lines->first().winLoss, outcome);
    }

    void loadListsTeamGamesInAddedOrder()
    {
        // The later-dated game is added first; loadResults must keep the added order, not sort by
        // date.
        const qint64 late = addGame(QStringLiteral("Eagles"), 20, QStringLiteral("Late"));
        const qint64 early = addGame(QStringLiteral("Eagles"), 2, QStringLiteral("Early"));
        // A Hawks game that must not appear in the Eagles' lines.
        addGame(QStringLiteral("Hawks"), 3, QStringLiteral("Other"));
        QCOMPARE(games::saveResult(db(), testing::gameRef(db(), late), 1, 2), data::Result::done());
        // The second save replaces the first: 1-2 then 6-2 leaves a single line reading "6-2 Win".
        QCOMPARE(games::saveResult(db(), testing::gameRef(db(), late), 6, 2), data::Result::done());
        const auto lines = games::loadResults(db(), QStringLiteral("Eagles"));
        QVERIFY(lines);
        QCOMPARE(lines->size(), 2);
        QCOMPARE(lines->at(0).gameId, late);
        // The date text is built from addGame's fixed month, day 20 and 18:00.
        QCOMPARE(lines->at(0).dateText, QStringLiteral("2026-05-20 18:00:00"));
        QCOMPARE(lines->at(0).opponent, QStringLiteral("Late"));
        QCOMPARE(lines->at(0).ourScore + "-" + lines->at(0).theirScore + " " + lines->at(0).winLoss,
                 QStringLiteral("6-2 Win"));
        QCOMPARE(lines->at(1).gameId, early);
        // The early game never had a result saved, so its scores and outcome are all empty.
        QCOMPARE(lines->at(1).ourScore + lines->at(1).theirScore + lines->at(1).winLoss, QString());
        // A team with no games gives an empty list rather than a failed load, since the result is
        // dereferenced directly.
        QVERIFY(games::loadResults(db(), QStringLiteral("Nobody"))->isEmpty());
    }

    void saveWithoutGameStoresNothing()
    {
        const qint64 id = addGame(QStringLiteral("Eagles"), 1, QStringLiteral("Tigers"));
        // Another team's game, or one that is not there: refused, nothing stored.
        const games::GameRef ref = testing::gameRef(db(), id);
        // Both bad references must give this exact refusal, with the game-changed message and
        // reason.
        const data::Result changed =
            data::Result::refused(games::gameChangedMessage(), data::Result::Reason::GameChanged);
        // The id is real but belongs to Eagles, so a reference claiming Hawks must be refused.
        games::GameRef otherTeams = ref;
        otherTeams.team = QStringLiteral("Hawks");
        QCOMPARE(games::saveResult(db(), otherTeams, 1, 0), changed);
        games::GameRef none = ref;
        // Only one game exists in this test, so id + 1 names no game.
        none.id = id + 1;
        QCOMPARE(games::saveResult(db(), none, 1, 0), changed);
        // Neither refused save touched the Eagles game's result, which stays blank.
        QCOMPARE(games::loadResults(db(), QStringLiteral("Eagles"))->first().winLoss, QString());
        // A game that lost its results row gets one rather than a silent no-op.
        QVERIFY(db().exec(QStringLiteral("delete from Results")));
        QCOMPARE(games::saveResult(db(), testing::gameRef(db(), id), 2, 1), data::Result::done());
        // The game is still listed, and now shows the result saved after its row was deleted.
        QCOMPARE(games::loadResults(db(), QStringLiteral("Eagles"))->first().winLoss, QStringLiteral("Win"));
    }

    void compareRowsNumeric_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // The expected sign of the comparison: -1, 0 or 1.
        QTest::addColumn<int>("order");
        QTest::newRow("9 before 10") << "9"
                                     << "10" << -1;
        QTest::newRow("10 after 9") << "10"
                                    << "9" << 1;
        QTest::newRow("equal values are equal") << "4"
                                                << "4" << 0;
        // An empty value compares as 0, so it equals "0" and sorts before "1".
        QTest::newRow("empty counts as 0") << ""
                                           << "0" << 0;
        QTest::newRow("empty before 1") << ""
                                        << "1" << -1;
        QTest::newRow("leading zeros") << "007"
                                       << "7" << 0;
        // Only the leading number counts: "12 runs" is read as 12, which is more than 3.
        QTest::newRow("number at the start") << "12 runs"
                                             << "3" << 1;
        // These values differ only in their last digit, so the comparison must keep full precision
        // to order them.
        QTest::newRow("seconds keys keep all digits") << "1778263200"
                                                      << "1778263201" << -1;
        // Fractions compare by value: 0.333 comes before 0.5.
        QTest::newRow("fractions") << "0.333"
                                   << "0.5" << -1;
    }
    void compareRowsNumeric()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(data::CompareRowsNumeric(a, b), order);
        // Swapping the arguments must flip the sign, so the comparison is consistent in both
        // directions.
        QCOMPARE(data::CompareRowsNumeric(b, a), -order);
    }
};

QTEST_GUILESS_MAIN(ResultsModelTest)
#include "results_model_test.moc"

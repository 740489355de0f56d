// Writes that add rows for a team refuse when the team's MainSetup row is
// gone (another copy of the program deleted the team meanwhile): nothing of
// the file changes, so no row is left without its team. Saves for a game a
// page found earlier refuse likewise when that game was deleted and its
// rowid given to a new game, at any date.

#include "data/database.h"
#include "data/team_guard.h"
#include "games/attendance_model.h"
#include "games/games_model.h"
#include "games/results_model.h"
#include "lineup/batting_order_model.h"
#include "lineup/positions_model.h"
#include "players/player_model.h"
#include "stats/batting/batting_stats_model.h"
#include "support/fixtures.h"
#include "support/test_env.h"

#include <QtTest>

#include <functional>

namespace {

const QString kTeam = QStringLiteral("Hawks");

} // namespace

class DeletedTeamWritesTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT

    QList<qint64> players;
    qint64 game = 0;

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        players = testing::addTeam(db(), kTeam, 6, {QStringLiteral("Ann"), QStringLiteral("Bob")});
        testing::addTeam(db(), QStringLiteral("Owls"), 6, {QStringLiteral("Cy")});
        game = testing::addGame(db(), kTeam, QStringLiteral("2026-05-01 18:00:00"));
        QVERIFY(testing::setAttendance(db(), game, {players[0]}));
    }
    void cleanup() { closeDatabase(); }

    void writesForAGoneTeamAreRefused_data()
    {
        QTest::addColumn<QString>("write");
        QTest::newRow("add game") << "add game";
        QTest::newRow("add player") << "add player";
        QTest::newRow("attendance save") << "attendance";
        QTest::newRow("score save") << "score";
    }
    void writesForAGoneTeamAreRefused()
    {
        QFETCH(QString, write);
        const std::function<bool()> refused = [&]() -> bool {
            const data::Result gone =
                data::Result::refused(data::teamGoneMessage(), data::Result::Reason::TeamGone);
            if (write == u"add game")
                return games::addGame(db(), kTeam, {2026, 6, 1, 18, 0, QStringLiteral("Home"), {}, {}})
                    == gone;
            if (write == u"add player")
                return players::addPlayer(db(), kTeam, QStringLiteral("Dee")) == gone;
            if (write == u"attendance")
                return games::saveAttendance(db(), testing::gameRef(db(), game),
                                             testing::shownPlayers(db(), {players[1]}))
                    == gone;
            return games::saveResult(db(), testing::gameRef(db(), game), 5, 3) == gone;
        };

        // Another copy of the program has deleted the team's MainSetup row.
        {
            data::Database other;
            QVERIFY(other.connect());
            QVERIFY(other.exec(QStringLiteral("delete from MainSetup where TeamName = ?"), {kTeam}));
        }
        const QStringList before = testing::everyRow(db());
        QVERIFY(refused());
        QCOMPARE(testing::everyRow(db()), before);
        QCOMPARE(data::teamGoneMessage(), QStringLiteral("This Team no longer exists. Nothing was saved."));
    }

    void savesForAReplacedGameAreRefused_data()
    {
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("date"); // of the game that gets the rowid
        for (const char* write : {"attendance", "score", "batting line", "batting order", "positions"}) {
            QTest::addRow("%s, game at another date", write) << write << "2026-05-02 18:00:00";
            // Only its opponent tells it from the game found.
            QTest::addRow("%s, game at the same time", write) << write << "2026-05-01 18:00:00";
        }
    }
    void savesForAReplacedGameAreRefused()
    {
        QFETCH(QString, write);
        QFETCH(QString, date);
        const games::GameRef shown = testing::gameRef(db(), game);
        QCOMPARE(shown.id, game);
        // Another copy of the program deletes the game and adds one, which
        // gets the same rowid; its players are the same.
        {
            data::Database other;
            QVERIFY(other.connect());
            QCOMPARE(testing::replaceGame(other, game, date, QStringLiteral("Lions")), game);
            QVERIFY(testing::setAttendance(other, game, {players[0]}));
        }
        const QStringList before = testing::everyRow(db());
        data::Result result = data::Result::done();
        if (write == u"attendance")
            result = games::saveAttendance(db(), shown, testing::shownPlayers(db(), {players[1]}));
        else if (write == u"score")
            result = games::saveResult(db(), shown, 5, 3);
        else if (write == u"batting order")
            result = lineup::saveBattingOrder(db(), shown, {}, {QList<lineup::ListedRow>{{0, players[0]}}});
        else if (write == u"positions")
            result = lineup::savePositions(db(), shown, 0, {}, {{players[0], 1, QStringLiteral("Pit"), {}}});
        else
            result = stats::submitBattingLine(db(), shown, {players[0], QStringLiteral("Ann")}, {1, 2, 3});
        QCOMPARE(result,
                 data::Result::refused(games::gameChangedMessage(), data::Result::Reason::GameChanged));
        QCOMPARE(testing::everyRow(db()), before);
    }
};

QTEST_GUILESS_MAIN(DeletedTeamWritesTest)
#include "deleted_team_writes_test.moc"

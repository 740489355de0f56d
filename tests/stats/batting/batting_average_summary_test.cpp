/*
 * Checks stats::readBattingAverages against the season database that the fixture opens before each
 * test and closes after it, so every slot starts from the same data. Each result is compared as
 * "name value" lines, together with the player id behind a row, and a failed read is expected to
 * test false rather than come back empty.
 */
#include "data/database.h"
#include "stats/batting/batting_average_summary.h"
#include "support/position_fixture.h"

#include <QtTest>

namespace {

// Each line as "name value".
QStringList linesOf(const QList<stats::SummaryLine>& lines)
{
    QStringList out;
    for (const stats::SummaryLine& line : lines)
        out << line.name + u' ' + line.value;
    return out;
}

} // namespace

class BattingAverageSummaryTest : public QObject, fixture::SeasonDatabase {
    Q_OBJECT

private slots:
    void init() { QVERIFY(openSeason()); }
    void cleanup() { closeDatabase(); }

    // H over AB summed over every game: walks, games never entered and
    // players without lines add nothing.
    void battingAverages()
    {
        const auto tigers = stats::readBattingAverages(*db, "Tigers");
        QVERIFY(tigers);
        // Cal and Dee have no hits counted, so they show .000; the shown order puts Cal before
        // Dee.
        QCOMPARE(linesOf(*tigers), (QStringList{"Ann .375", "Bob .333", "Cal .000", "Dee .000"}));
        QCOMPARE(tigers->at(1).playerId, season.bob);
        const auto lions = stats::readBattingAverages(*db, "Lions");
        QVERIFY(lions);
        QCOMPARE(linesOf(*lions), QStringList{"Leo 1.000"});
        // An unknown team still reads successfully: an empty list, which must not be mistaken for
        // the failure case below.
        const auto none = stats::readBattingAverages(*db, "Nobody");
        QVERIFY(none);
        QVERIFY(none->isEmpty());
    }

    // Two players of one name keep their own rows.
    void sameName()
    {
        // Both players are named "Sam", so only the player id can tell their rows apart.
        const QList<qint64> ids = testing::addTeam(*db, "Owls", 6, {"Sam", "Sam"});
        const qint64 game = testing::addGame(*db, "Owls", "2026-06-01 10:00:00");
        QVERIFY(testing::setAttendance(*db, game, ids));
        // Only the first Sam gets a batting line; the second attends without one and must still
        // get his own .000 row.
        QVERIFY(fixture::setBatting(*db, game, ids.at(0), 1, 0, 1, 0, 0));
        const auto averages = stats::readBattingAverages(*db, "Owls");
        QVERIFY(averages);
        QCOMPARE(linesOf(*averages), (QStringList{"Sam .500", "Sam .000"}));
        QCOMPARE(averages->at(1).playerId, ids.at(1));
    }

    void databaseFailure()
    {
        // With the table gone the query fails, and the result must test false rather than hold an
        // empty list.
        QVERIFY(db->exec("drop table BattingStats"));
        QVERIFY(!stats::readBattingAverages(*db, "Tigers"));
    }
};

QTEST_MAIN(BattingAverageSummaryTest)
#include "batting_average_summary_test.moc"

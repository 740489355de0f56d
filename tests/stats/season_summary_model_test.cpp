/*
 * Tests the season summary functions against a season database that the fixture opens before each
 * test function and closes after it. The checks cover the report names and headings,
 * innings-played counts that keep same-named players apart, counts that do not change with the
 * positions in use, stored inning values counted by their text as the position table counts them,
 * and reads that fail when a table is missing. pairsOf reduces the results so a whole list can be
 * compared in one QCOMPARE.
 */
#include "data/database.h"
#include "stats/positions/position_stats_model.h"
#include "stats/season_summary_model.h"
#include "support/position_fixture.h"

#include <QtTest>

namespace {

using Pairs = QList<QStringList>;

// Keeps only the name and value of each line, in order, so that players can be compared without
// their ids.
Pairs pairsOf(const QList<stats::SummaryLine>& lines)
{
    Pairs out;
    for (const stats::SummaryLine& line : lines)
        out << QStringList{line.name, line.value};
    return out;
}

} // namespace

class SeasonSummaryModelTest : public QObject, fixture::SeasonDatabase {
    Q_OBJECT

private slots:
    // Runs before every test function and before each data row, so each row starts from the same
    // season; a failed open fails the test there.
    void init() { QVERIFY(openSeason()); }
    void cleanup() { closeDatabase(); }

    void reportChoice()
    {
        QCOMPARE(stats::summaryReportItems(), (QStringList{"Batting Order", "Innings Played"}));
        QCOMPARE(stats::summaryReportFor("Batting Order"), stats::SummaryReport::BattingAverage);
        QCOMPARE(stats::summaryReportFor("Innings Played"), stats::SummaryReport::InningsPlayed);
        // An empty choice falls back to the innings-played report.
        QCOMPARE(stats::summaryReportFor(""), stats::SummaryReport::InningsPlayed);
        QCOMPARE(stats::summaryHeadings(stats::SummaryReport::BattingAverage),
                 (QStringList{"Player Name", "BA"}));
        QCOMPARE(stats::summaryHeadings(stats::SummaryReport::InningsPlayed),
                 (QStringList{"Player Name", "Ings Played"}));
    }

    // Two players of one name keep their own rows.
    void sameName()
    {
        const QList<qint64> ids = testing::addTeam(*db, "Owls", 6, {"Sam", "Sam"});
        const qint64 game = testing::addGame(*db, "Owls", "2026-06-01 10:00:00");
        QVERIFY(testing::setAttendance(*db, game, ids));
        // The second Sam plays catcher in both innings while the first only bats, so the expected
        // 0 and 2 show the rows were not merged by name.
        QVERIFY(fixture::setPositions(*db, game, ids.at(1), {"Cat", "Cat"}));
        QVERIFY(fixture::setBatting(*db, game, ids.at(0), 1, 0, 1, 0, 0));
        const auto innings = stats::readInningsPlayed(*db, "Owls");
        QVERIFY(innings);
        QCOMPARE(pairsOf(*innings), (Pairs{{"Sam", "0"}, {"Sam", "2"}}));
    }

    // Innings played leave out "Out" and blanks and do not depend on the
    // positions in use, also when none is in use or codes repeat.
    void inningsPlayed_data()
    {
        QTest::addColumn<QString>("inUse");
        QTest::newRow("as set up") << "as set up";
        QTest::newRow("all nineteen") << "all";
        QTest::newRow("none") << "none";
        QTest::newRow("codes in use twice") << "twice";
    }
    // Each row changes the Tigers' PositionSelected entries before reading, yet expects the same
    // counts: every code in use, none in use, or every entry present twice.
    void inningsPlayed()
    {
        QFETCH(QString, inUse);
        if (inUse == "all") {
            QVERIFY(db->exec("update PositionSelected set BeingUsed = 'TRUE' where TeamName = 'Tigers'"));
        } else if (inUse == "none") {
            QVERIFY(db->exec("update PositionSelected set BeingUsed = 'FALSE' where TeamName = 'Tigers'"));
        } else if (inUse == "twice") {
            // Copies each of the Tigers' entries, so every code appears twice.
            QVERIFY(db->exec(
                "insert into PositionSelected(TeamName, AllPosition, BeingUsed)"
                " select TeamName, AllPosition, BeingUsed from PositionSelected where TeamName = 'Tigers'"));
        }
        const auto lines = stats::readInningsPlayed(*db, "Tigers");
        QVERIFY(lines);
        // Cal is at 0 because the season holds no innings for him.
        QCOMPARE(pairsOf(*lines), (Pairs{{"Ann", "9"}, {"Bob", "10"}, {"Cal", "0"}, {"Dee", "4"}}));
    }

    // Whatever another tool stored in an inning, the summary counts it as the
    // position table does, by its text: an empty blob is blank and "Out" as
    // bytes is on the bench; "out" and a number are played.
    void inningsPlayedOfStoredValues_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("played");
        QTest::newRow("out") << QVariant(QString("out")) << 1;
        QTest::newRow("a number") << QVariant(7) << 1;
        // An empty QByteArray binds as an empty blob rather than as text.
        QTest::newRow("an empty blob") << QVariant(QByteArray("")) << 0;
        QTest::newRow("Out as a blob") << QVariant(QByteArray("Out")) << 0;
    }
    void inningsPlayedOfStoredValues()
    {
        QFETCH(QVariant, value);
        QFETCH(int, played);
        // Cal, in no game so far, gets one row whose inning 1 holds the value.
        QVERIFY(db->exec("insert into Position(Gameid, Playerid, INGtxt0) values(?, ?, ?)",
                         {season.g3, season.cal, value}));
        const auto lines = stats::readInningsPlayed(*db, "Tigers");
        QVERIFY(lines);
        // Cal is the third line, so index 2 is his in both the summary and the position table.
        QCOMPARE(lines->at(2).playerId, season.cal);
        QCOMPARE(lines->at(2).value, QString::number(played));
        // The position table needs the team's setup first; the same count must come out of both
        // paths.
        const auto setup = stats::readPositionSetup(*db, "Tigers");
        QVERIFY(setup);
        const auto table = stats::readSeasonPositionLines(*db, "Tigers", *setup);
        QVERIFY(table);
        QCOMPARE(table->at(2).counts.inningsPlayed, played);
    }

    void databaseFailure()
    {
        // Dropping BattingStats makes the batting average read fail, and dropping Position then
        // makes the innings read fail; both results must be empty.
        QVERIFY(db->exec("drop table BattingStats"));
        QVERIFY(!stats::readSeasonSummary(*db, "Tigers", stats::SummaryReport::BattingAverage));
        QVERIFY(db->exec("drop table Position"));
        QVERIFY(!stats::readSeasonSummary(*db, "Tigers", stats::SummaryReport::InningsPlayed));
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(SeasonSummaryModelTest)
#include "season_summary_model_test.moc"

/*
 * Tests the position-statistics model without a window. It covers the counting rule countPositions
 * on hand-made rows, the table headings, widths and cells, and the two readers. Those readers
 * build a season table or one game's table from the season fixture database, which init opens and
 * cleanup closes. For countPositions, each row of data is one game's position codes by inning. The
 * tests compare the games, the count per position in use, the total of those counts and the
 * innings played.
 */
#include "data/database.h"
#include "stats/positions/position_stats_model.h"
#include "support/position_fixture.h"

#include <QtTest>

namespace {

using Cells = QList<QStringList>;

// Turns each line into the strings the list shows, one QStringList per player.
Cells cellsOf(const QList<stats::PositionLine>& lines)
{
    Cells cells;
    for (const stats::PositionLine& line : lines)
        cells << stats::positionTableCells(line);
    return cells;
}

} // namespace

class PositionStatsModelTest : public QObject, fixture::SeasonDatabase {
    Q_OBJECT

private slots:
    void init() { QVERIFY(openSeason()); }
    void cleanup() { closeDatabase(); }

    // The counting rule on its own.
    void countPositions_data()
    {
        QTest::addColumn<Cells>("rows");
        QTest::addColumn<QStringList>("positions");
        QTest::addColumn<int>("innings");
        QTest::addColumn<int>("games");
        QTest::addColumn<QList<int>>("atPosition");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("played");

        // Take the first row over 6 innings: Cat, Out, Out, SS, blank, blank. That gives Cat 1, SS
        // 1 and Out 2, for a total of 4. Only 2 count as played, because Out and blanks are not
        // played innings.
        const QStringList used{"Cat", "SS", "Out"};
        QTest::newRow("Out counts in its column and the total, not as played")
            << Cells{{"Cat", "Out", "Out", "SS", "", ""}} << used << 6 << 1 << QList<int>{1, 1, 2} << 4 << 2;
        QTest::newRow("Out not in use counts nowhere")
            << Cells{{"Cat", "Out"}} << QStringList{"Cat"} << 2 << 1 << QList<int>{1} << 1 << 1;
        // Only the first 2 innings are read here: Cat and Cat.
        QTest::newRow("innings past the team's count are not read")
            << Cells{{"Cat", "Cat", "SS", "SS"}} << used << 2 << 1 << QList<int>{2, 0, 0} << 2 << 2;
        // LF is not in use, so it has no column and is not in the total, yet it still counts as
        // played.
        QTest::newRow("a position not in use is played, in no column")
            << Cells{{"LF", "Cat"}} << used << 2 << 1 << QList<int>{1, 0, 0} << 1 << 2;
        QTest::newRow("no position in use: innings played still counted")
            << Cells{{"Cat", "Out", "SS"}, {"LF"}} << QStringList() << 3 << 2 << QList<int>() << 0 << 3;
        // Cat is in use twice. Each Cat column counts inning 1, so the total of 2 counts that
        // inning twice, while played is 2 for Cat and SS.
        QTest::newRow("a code in use twice: two columns, both in the total")
            << Cells{{"Cat", "SS"}} << QStringList{"Cat", "Cat"} << 2 << 1 << QList<int>{1, 1} << 2 << 2;
        // Rows holding no codes, or only blanks, still count as games.
        QTest::newRow("rows never saved count as games only")
            << Cells{{}, {"", ""}} << used << 9 << 2 << QList<int>{0, 0, 0} << 0 << 0;
        QTest::newRow("no rows") << Cells{} << used << 9 << 0 << QList<int>{0, 0, 0} << 0 << 0;
        QTest::newRow("a blank never matches, even a blank code")
            << Cells{{"", "Cat"}} << QStringList{"", "Cat"} << 2 << 1 << QList<int>{0, 1} << 1 << 1;
        // Codes must match whole: Pit2 twice, Pit once, Sitting twice, and Sittin nowhere, for a
        // total of 5. All six non-blank innings count as played.
        QTest::newRow("codes alike at the start, and long texts")
            << Cells{{"Pit", "Pit2", "Pit2", "Sitting", "Sitting", "Sittin"}}
            << QStringList{"Pit2", "Pit", "Sitting"} << 6 << 1 << QList<int>{2, 1, 2} << 5 << 6;
        // A count above nine is cut to nine: 12 stored, 9 read.
        QTest::newRow("more than nine innings: nine")
            << Cells{QStringList(12, "Cat")} << QStringList{"Cat"} << 12 << 1 << QList<int>{9} << 9 << 9;
        QTest::newRow("negative innings: none")
            << Cells{{"Cat"}} << QStringList{"Cat"} << -1 << 1 << QList<int>{0} << 0 << 0;
    }
    void countPositions()
    {
        QFETCH(Cells, rows);
        QFETCH(QStringList, positions);
        QFETCH(int, innings);
        // innings is the team's count and applies to every row.
        const stats::PositionCounts counts = stats::countPositions(rows, positions, innings);
        QTEST(counts.games, "games");
        QTEST(counts.atPosition, "atPosition");
        QTEST(counts.positionTotal(), "total");
        QTEST(counts.inningsPlayed, "played");
    }

    void tableColumns()
    {
        QCOMPARE(stats::positionTableHeadings({"Cat", "Pit"}),
                 (QStringList{"Player Name", "Games", "#Ings", "Cat", "Pit"}));
        // The widths come back as text: 110, 60, 60, then 30 for each position.
        QCOMPARE(stats::positionTableWidths(2), QString("110, 60, 60, 30, 30"));
        QCOMPARE(stats::positionTableWidths(0), QString("110, 60, 60"));
    }

    void seasonTable()
    {
        const auto table = stats::readSeasonPositionTable(*db, "Tigers");
        QVERIFY(table);
        QCOMPARE(table->setup.teamName, QString("Tigers"));
        QCOMPARE(table->setup.innings, 6);
        QCOMPARE(table->setup.positions, (QStringList{"Cat", "Pit", "SS", "Out"}));
        QCOMPARE(cellsOf(table->lines),
                 (Cells{{"Ann", "3", "10", "4", "3", "1", "2"},
                        {"Bob", "2", "12", "0", "0", "10", "2"},
                        {"Cal", "0", "0", "0", "0", "0", "0"},
                        {"Dee", "2", "4", "1", "1", "1", "1"}}));
        QList<int> played;
        for (const auto& line : table->lines)
            played << line.counts.inningsPlayed;
        // Bob's #Ings cell of 12 includes his 2 at Out. Played leaves those out, giving 10.
        QCOMPARE(played, (QList<int>{9, 10, 0, 4}));
        // Each line keeps the player's id, here the fixture's Ann.
        QCOMPARE(table->lines.at(0).playerId, season.ann);

        // Another team: its own players, innings and fewer positions.
        const auto lions = stats::readSeasonPositionTable(*db, "Lions");
        QVERIFY(lions);
        QCOMPARE(lions->setup.positions, (QStringList{"Cat", "Pit"}));
        QCOMPARE(cellsOf(lions->lines), (Cells{{"Leo", "1", "9", "5", "4"}}));

        // No team: the columns of nothing, no rows.
        const auto none = stats::readSeasonPositionTable(*db, "");
        QVERIFY(none);
        QVERIFY(none->setup.positions.isEmpty());
        QVERIFY(none->lines.isEmpty());
    }

    // The team's stored innings count decides which entries count: Ann has
    // Cat stored for innings 7 and 8 besides her 4 innings at Cat in 1-6.
    void storedInnings_data()
    {
        QTest::addColumn<QString>("numInnings");
        QTest::addColumn<QString>("annAtCatcher");
        // Ann's Cat count is 4 within innings 1-6, plus innings 7 and 8 once the count reaches 8.
        // A stored 12 is cut to nine, so it also gives 6.
        QTest::newRow("6") << "6"
                           << "4";
        QTest::newRow("8") << "8"
                           << "6";
        QTest::newRow("12 counts nine") << "12"
                                        << "6";
        QTest::newRow("empty counts none") << ""
                                           << "0";
        QTest::newRow("negative counts none") << "-1"
                                              << "0";
    }
    void storedInnings()
    {
        QFETCH(QString, numInnings);
        // The value is bound as a string, which lets an empty value and -1 be stored.
        QVERIFY(db->exec("update MainSetup set NumInnings = ? where TeamName = 'Tigers'", {numInnings}));
        const auto table = stats::readSeasonPositionTable(*db, "Tigers");
        QVERIFY(table);
        const QStringList ann = stats::positionTableCells(table->lines.at(0));
        QTEST(ann.at(stats::FirstPositionColumn), "annAtCatcher");
        QCOMPARE(ann.at(stats::PositionGamesColumn), QString("3")); // games count whatever the innings
    }

    void gameTable_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<Cells>("cells");
        QTest::newRow("first game, attendance order") << "g1"
                                                      << Cells{{"Ann", "1", "5", "2", "1", "1", "1"},
                                                               {"Bob", "1", "6", "0", "0", "6", "0"},
                                                               {"Dee", "1", "4", "1", "1", "1", "1"}};
        QTest::newRow("positions never saved")
            << "g3" << Cells{{"Ann", "1", "0", "0", "0", "0", "0"}, {"Dee", "1", "0", "0", "0", "0", "0"}};
        // With the id left empty, the reader returns a table with no rows rather than a failure.
        QTest::newRow("game not found: no rows") << "none" << Cells{};
        QTest::newRow("game without attendees") << "new" << Cells{};
    }
    void gameTable()
    {
        QFETCH(QString, game);
        std::optional<qint64> id;
        if (game == "g1")
            id = season.g1;
        else if (game == "g3")
            id = season.g3;
        else if (game == "new")
            id = testing::addGame(*db, "Tigers", "2026-05-01 10:00:00");
        // id stays empty for "none".
        const auto table = stats::readGamePositionTable(*db, "Tigers", id);
        QVERIFY(table);
        // The set-up is the team's whatever the game.
        QCOMPARE(table->setup.positions, (QStringList{"Cat", "Pit", "SS", "Out"}));
        QTEST(cellsOf(table->lines), "cells");
    }

    // An attendee without a Position row of the game, and one whose Player
    // row is gone, still get their rows.
    void gameTableOddAttendees()
    {
        // Bob stays an attendee but loses his Position row for the game, and Dee's Player row is
        // removed.
        QVERIFY(db->exec("delete from Position where Gameid = ? and Playerid = ?", {season.g1, season.bob}));
        QVERIFY(db->exec("delete from Player where rowid = ?", {season.dee}));
        const auto table = stats::readGamePositionTable(*db, "Tigers", season.g1);
        QVERIFY(table);
        // Bob also shows 0 games, so games follow the Position rows, not attendance. Dee keeps her
        // counts under an empty name.
        QCOMPARE(cellsOf(table->lines),
                 (Cells{{"Ann", "1", "5", "2", "1", "1", "1"},
                        {"Bob", "0", "0", "0", "0", "0", "0"},
                        {"", "1", "4", "1", "1", "1", "1"}}));
    }

    void databaseFailure()
    {
        // Once Position is gone, both readers return no value.
        QVERIFY(db->exec("drop table Position"));
        QVERIFY(!stats::readSeasonPositionTable(*db, "Tigers"));
        QVERIFY(!stats::readGamePositionTable(*db, "Tigers", season.g1));
    }
};

QTEST_MAIN(PositionStatsModelTest)
#include "position_stats_model_test.moc"

/*
 * Checks the season schedule and results printouts for a team by reading games from a per-test
 * database and drawing them on a recording canvas. The recorded drawing operations are compared
 * with hand-built expectations, and real PDFs are printed to check page splitting. head builds the
 * header shared by both printouts, and text and line wrap the support helpers at 12 points. The
 * cases cover ordering by date with ties kept in insertion order, each game's first results row,
 * blank scores, wrapping a long opponent name, and continuing onto a second page under the same
 * header.
 */
#include "data/database.h"
#include "data/game_date.h"
#include "games/season_printouts.h"
#include "print/painter_canvas.h"
#include "print/recording_canvas.h"
#include "support/drawn_ops.h"
#include "support/fixtures.h"
#include "support/pdf_tools.h"
#include "support/test_env.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Expected text op at 12 points, bold only for headings.
QString text(double x, double y, const QString& s, bool bold = false)
{
    return testing::drawnText(x, y, s, 12, bold);
}

QString line(double x1, double y1, double x2, double y2) { return testing::drawnLine(x1, y1, x2, y2); }

// Dates and times are formatted with the same data helpers the printouts use, so the expectations
// follow their format.
QString date(int y, int m, int d) { return data::shortDate(QDate(y, m, d)); }

QString time(int h, int m) { return data::shortTime(QTime(h, m)); }

// Title, top rule, headings and the rule under them.
QStringList head(const QString& title, const QStringList& headings)
{
    // The title is drawn at 35,50 in 30-point bold underlined Helvetica, with a rule at y 85 from
    // x 30 to 530.
    QStringList ops{QStringLiteral("text 35,50 \"%1\" Helvetica 30 bold underline").arg(title),
                    line(30, 85, 530, 85)};
    // Heading i sits at x = 35 + 100·i (35, 135, 235, 335, 435): five columns, each 100 wide
    // between the rules at 30 and 530, with text inset 5.
    for (int i = 0; i < headings.size(); ++i)
        ops << text(35 + 100 * i, 100, headings.at(i), true);
    ops << line(30, 105, 530, 105);
    return ops;
}

const QStringList ScheduleHeadings{"Date", "Time", "Location", "Home/Visitor", "Opponent"};
const QStringList ResultsHeadings{"Date", "Opponent", "Our Score", "Their Score", "Results"};

} // namespace

class SeasonPrintoutsTest : public QObject, testing::OwnConnectionFixture {
    Q_OBJECT

    qint64 addGame(const QString& team, const QString& when, const QString& location, const QString& opponent,
                   const QString& homeVisitor)
    {
        // The arguments are reordered: this helper takes location before opponent, while
        // testing::addGame takes opponent first.
        return testing::addGame(*db, team, when, opponent, location, homeVisitor);
    }
    void saveScore(qint64 game, int ours, int theirs, const QString& outcome)
    {
        // Updates the results row the game already has rather than inserting one.
        db->exec("update Results set OurScore = ?, ThemScore = ?, WinLoss = ? where Gameid = ?",
                 {ours, theirs, outcome, game});
    }
    // A season of `count` games, one a day from 1 April 2026, opponents "Team 01" ...
    void addSeason(const QString& team, int count)
    {
        data::Transaction tx(*db);
        // Opponents are padded to two digits, "Team 01" to "Team 40", so a search for one name
        // cannot match inside another.
        for (int i = 0; i < count; ++i)
            addGame(team, data::gameDateText(QDateTime(QDate(2026, 4, 1).addDays(i), QTime(18, 0))), "Field",
                    QStringLiteral("Team %1").arg(i + 1, 2, 10, QLatin1Char('0')), "Home");
        QVERIFY(tx.commit());
    }

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        // Two teams, so each read must keep only the named team's games.
        testing::addTeam(*db, "Tigers", 9, {"Ann", "Bob"});
        testing::addTeam(*db, "Lions", 9, {"Cal"});
    }
    void cleanup() { closeDatabase(); }

    void schedule()
    {
        // Added out of date order; two at the same time keep the order they were added in.
        addGame("Tigers", "2026-05-02 10:00:00", "North Park", "Bears", "Visitor");
        addGame("Lions", "2026-04-01 09:00:00", "Elsewhere", "Nobody", "Home");
        // An empty location draws nothing in its column, and the empty opponent on the next game
        // does the same.
        addGame("Tigers", "2009-04-30 18:30:00", "", "Owls", "Home");
        addGame("Tigers", "2026-05-02 10:00:00", "South Park", "", "Home");

        const auto schedule = games::readSeasonSchedule(*db, "Tigers");
        QVERIFY(schedule);
        print::RecordingCanvas page;
        // drawSeasonSchedule returns the number of pages drawn.
        QCOMPARE(games::drawSeasonSchedule(page, *schedule), 1);

        QStringList expected = head("Tigers Season Schedule", ScheduleHeadings);
        // Row text baselines are at y 125, 145 and 165, 20 apart; the Owls row has no location
        // text and the South Park row no opponent.
        expected << text(35, 125, date(2009, 4, 30)) << text(135, 125, time(18, 30)) << text(335, 125, "Home")
                 << text(435, 125, "Owls") << text(35, 145, date(2026, 5, 2)) << text(135, 145, time(10, 0))
                 << text(235, 145, "North Park") << text(335, 145, "Visitor") << text(435, 145, "Bears")
                 << text(35, 165, date(2026, 5, 2)) << text(135, 165, time(10, 0))
                 << text(235, 165, "South Park") << text(335, 165, "Home");
        // Vertical rules at every column edge run from the top rule at 85 down to the last row's
        // rule at 170.
        for (int x : {30, 130, 230, 330, 430, 530})
            expected << line(x, 85, x, 170);
        // One horizontal rule above the first row at 110, then one under each of the three rows.
        for (int y : {110, 130, 150, 170})
            expected << line(30, y, 530, y);
        QCOMPARE(page.describe(), expected);
    }

    // A game's first results row is the one printed; a game whose row is
    // missing is still listed, with blank scores.
    void resultsTakeEachGamesFirstRow()
    {
        // This game gets two results rows, the saved 3-5 loss first and an inserted 9-0 win
        // second; only the first may be printed.
        const qint64 twice = addGame("Tigers", "2026-05-01 09:00:00", "Park", "Bears", "Home");
        const qint64 none = addGame("Tigers", "2026-05-02 09:00:00", "Park", "Owls", "Home");
        saveScore(twice, 3, 5, "Loss");
        db->exec(
            "insert into Results(Gameid, OurScore, ThemScore, WinLoss, TeamName) values(?, 9, 0, 'Win', ?)",
            {twice, QStringLiteral("Tigers")});
        // With its results row deleted the game must still be read, with empty scores.
        db->exec("delete from Results where Gameid = ?", {none});

        const auto results = games::readSeasonResults(*db, "Tigers");
        QVERIFY(results);
        QCOMPARE(results->size(), 2);
        QCOMPARE(results->at(0).opponent, QStringLiteral("Bears"));
        QCOMPARE((QStringList{results->at(0).ourScore, results->at(0).themScore, results->at(0).winLoss}),
                 (QStringList{"3", "5", "Loss"}));
        QCOMPARE(results->at(1).opponent, QStringLiteral("Owls"));
        QCOMPARE((QStringList{results->at(1).ourScore, results->at(1).themScore, results->at(1).winLoss}),
                 (QStringList{"", "", ""}));
    }

    void scheduleWithoutGames()
    {
        addGame("Lions", "2026-04-01 09:00:00", "Elsewhere", "Nobody", "Home");
        const auto schedule = games::readSeasonSchedule(*db, "Tigers");
        QVERIFY(schedule);
        print::RecordingCanvas page;
        games::drawSeasonSchedule(page, *schedule);
        QCOMPARE(page.describe(), head("Tigers Season Schedule", ScheduleHeadings));
    }

    void results()
    {
        // Added out of order: by date and time the 09:00 game comes first, then the Owls at 17:00
        // the same day, then the Bears.
        const qint64 late = addGame("Tigers", "2026-06-01 18:00:00", "Park", "Bears", "Home");
        const qint64 early =
            addGame("Tigers", "2026-05-01 09:00:00", "Park", "A very long opponent name", "Home");
        addGame("Tigers", "2026-05-01 17:00:00", "Park", "Owls", "Visitor");
        const qint64 other = addGame("Lions", "2026-05-01 09:00:00", "Park", "Nobody", "Home");
        saveScore(late, 10, 9, "Win");
        saveScore(early, 3, 5, "Loss");
        // The Lions' tie must not appear in the Tigers' results.
        saveScore(other, 4, 4, "Tie");

        const auto results = games::readSeasonResults(*db, "Tigers");
        QVERIFY(results);
        print::RecordingCanvas page;
        // The team name is passed separately because the title is built from it.
        QCOMPARE(games::drawSeasonResults(page, "Tigers", *results), 1);

        QStringList expected = head("Tigers Season Results", ResultsHeadings);
        // The long opponent is too wide for its column: it takes two lines of
        // 7.5 points (on one line it would come at 7), centred between the
        // rules round its row.
        expected << text(35, 125, date(2026, 5, 1)) << testing::drawnText(135, 117.4375, "A very long", 7.5)
                 << testing::drawnText(135, 126.4375, "opponent name", 7.5) << text(235, 125, "3")
                 << text(335, 125, "5") << text(435, 125, "Loss") << text(35, 145, date(2026, 5, 1))
                 << text(135, 145, "Owls") // not saved yet: blank scores
                 << text(35, 165, date(2026, 6, 1)) << text(135, 165, "Bears") << text(235, 165, "10")
                 << text(335, 165, "9") << text(435, 165, "Win");
        // The grid matches the schedule's: three rows give rules down to 170.
        for (int x : {30, 130, 230, 330, 430, 530})
            expected << line(x, 85, x, 170);
        for (int y : {110, 130, 150, 170})
            expected << line(30, y, 530, y);
        QCOMPARE(page.describe(), expected);

        print::RecordingCanvas empty;
        // With no team name and no rows, only the header is drawn, and the title starts with a
        // space.
        games::drawSeasonResults(empty, "", {});
        QCOMPARE(empty.describe(), head(" Season Results", ResultsHeadings));
    }

    // Rows that do not fit continue on the next page under the same title and headings.
    void continuesOnNextPage()
    {
        // The first row's rule is at 110 and rows are 20 apart, so 30 rows end at 710 within 720;
        // a 31st would end at 730 and go to the next page.
        addSeason("Tigers", 40);
        const auto schedule = games::readSeasonSchedule(*db, "Tigers");
        QVERIFY(schedule);
        print::RecordingCanvas page(QSizeF(540, 720)); // 30 rows a page
        QCOMPARE(games::drawSeasonSchedule(page, *schedule), 2);

        const QStringList ops = page.describe();
        // The "page 1" op marks where the second page begins.
        const qsizetype pageBreak = ops.indexOf("page 1");
        QVERIFY(pageBreak > 0);
        // The 30th row's text is at 125 + 20·29 = 705.
        QVERIFY(ops.mid(0, pageBreak).contains(text(435, 125 + 20 * 29, "Team 30")));
        // The first page's grid closes at 710: the bottom rule and the right-hand rule stop there.
        QVERIFY(ops.mid(0, pageBreak).contains(line(30, 710, 530, 710)));
        QVERIFY(ops.mid(0, pageBreak).contains(line(530, 85, 530, 710)));

        QStringList second = head("Tigers Season Schedule", ScheduleHeadings);
        // The second page repeats the header and starts with game 31 at the first row's position.
        second << text(35, 125, date(2026, 5, 1)); // game 31
        const QStringList rest = ops.mid(pageBreak + 1);
        QCOMPARE(rest.mid(0, second.size()), second);
        // Ten games remain, so Team 40 is on row 9 and the grid ends at 310 with no rule at 330.
        QVERIFY(rest.contains(text(435, 125 + 20 * 9, "Team 40")));
        QVERIFY(rest.contains(line(30, 110 + 20 * 10, 530, 110 + 20 * 10)));
        QVERIFY(rest.contains(line(30, 85, 30, 110 + 20 * 10)));
        QVERIFY(!rest.contains(line(30, 110 + 20 * 11, 530, 110 + 20 * 11)));
        // No drawing op may reach past the page height of 720.
        for (const print::DrawOp& op : page.ops())
            QVERIFY2(op.from.y() <= 720 && op.to.y() <= 720, qPrintable(op.describe()));
    }

    void printsToPdf_data()
    {
        QTest::addColumn<bool>("results");
        QTest::newRow("schedule") << false;
        QTest::newRow("results") << true;
    }
    void printsToPdf()
    {
        QFETCH(bool, results);
        addSeason("Tigers", 40);
        QTemporaryDir dir;
        const QString file = dir.filePath("season.pdf");
        {
            // The canvas lives in its own block so that destroying it finishes the PDF before
            // pdfPages reads it.
            print::PainterCanvas page(testing::letterPdf(file));
            if (results)
                games::drawSeasonResults(page, "Tigers", *games::readSeasonResults(*db, "Tigers"));
            else
                games::drawSeasonSchedule(page, *games::readSeasonSchedule(*db, "Tigers"));
        }
        // Forty games on this page size must split over exactly two pages.
        const QStringList pages = testing::pdfPages(file);
        QCOMPARE(pages.size(), 2);
        const QString title = results ? "Tigers Season Results" : "Tigers Season Schedule";
        // Pages are joined with a form feed so one forward search can check the order across both.
        const QString all = pages.join('\f');
        qsizetype at = 0;
        for (int i = 1; i <= 40; ++i) {
            // When the search reaches game 31, the second page must carry the title again.
            if (i == 31)
                QVERIFY(pages.at(1).contains(title));
            // Each padded name must be found after the previous one; a missing or out-of-order
            // game fails the check.
            const qsizetype next = all.indexOf(QStringLiteral("Team %1").arg(i, 2, 10, QLatin1Char('0')), at);
            QVERIFY2(next > at, qPrintable(QStringLiteral("game %1 missing or out of order").arg(i)));
            at = next;
        }
        QVERIFY(pages.at(0).contains(title));
        QVERIFY(pages.at(0).contains(results ? "Their Score" : "Home/Visitor"));
        QVERIFY(pages.at(1).contains(results ? "Their Score" : "Home/Visitor"));
        // Game 31 is the first one on the second page and must not appear on the first.
        QVERIFY(pages.at(1).contains("Team 31") && !pages.at(0).contains("Team 31"));
    }
};

QTEST_MAIN(SeasonPrintoutsTest)
#include "season_printouts_test.moc"

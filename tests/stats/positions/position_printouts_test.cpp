/*
 * Checks the position-stats printout by drawing it on a recording canvas and comparing the
 * recorded text and line operations, built as strings by the helpers below, with the expected
 * layout. Each test reads a printout for a team from the season fixture database, which init opens
 * and cleanup closes. The printout covers either the whole season or one game. drawPositionStats
 * then draws it, and its result is compared with the number of pages expected. The last test draws
 * into a PDF and searches the extracted page text instead.
 */
#include "data/database.h"
#include "data/game_date.h"
#include "games/game_header_model.h"
#include "games/games_model.h"
#include "print/game_header.h"
#include "print/painter_canvas.h"
#include "print/recording_canvas.h"
#include "stats/positions/position_printouts.h"
#include "support/drawn_ops.h"
#include "support/pdf_tools.h"
#include "support/position_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The defaults (8 points, not bold) are how table body cells are drawn; headings pass bold and
// their own size.
QString text(double x, double y, const QString& s, double size = 8, bool bold = false)
{
    return testing::drawnText(x, y, s, size, bold);
}

QString line(double x1, double y1, double x2, double y2) { return testing::drawnLine(x1, y1, x2, y2); }

// Each page opens with this op: the team's title in 30-point bold underlined Helvetica at 35,50,
// for example "Lions Position Stats".
QString title(const QString& team)
{
    return QStringLiteral("text 35,50 \"%1 Position Stats\" Helvetica 30 bold underline").arg(team);
}

} // namespace

class PositionPrintoutsTest : public QObject, fixture::SeasonDatabase {
    Q_OBJECT

private slots:
    void init() { QVERIFY(openSeason()); }
    void cleanup() { closeDatabase(); }

    // The whole season page of a team with one player and two positions.
    void seasonPage()
    {
        const auto printout = stats::readSeasonPositionPrintout(*db, "Lions");
        QVERIFY(printout);
        print::RecordingCanvas page;
        QCOMPARE(stats::drawPositionStats(page, *printout), 1);
        // The order is title, top rule, headings, the rule at 155, the row's cells with #Ings
        // last, the verticals, then the rules at 160 and 180. Columns run name 30-120, Games
        // 120-150, #Ings 150-180, then 20 units per position, so two positions end at 220. The one
        // row sits at y 175 and the frame closes 5 below it, at 180.
        const QStringList expected{
            title("Lions"),
            line(30, 135, 220, 135),
            text(35, 150, "Player Name", 8, true),
            text(125, 150, "Games", 7, true), // 8 points would cross the rule at 150
            text(155, 150, "#Ings", 8, true),
            text(182, 150, "Cat", 8, true),
            text(202, 150, "Pit", 8, true),
            line(30, 155, 220, 155),
            text(35, 175, "Leo"),
            text(130, 175, "1"),
            text(184, 175, "5"),
            text(204, 175, "4"),
            text(156, 175, "9"),
            line(30, 135, 30, 180),
            line(120, 135, 120, 180),
            line(150, 135, 150, 180),
            line(180, 135, 180, 180),
            line(200, 135, 200, 180),
            line(220, 135, 220, 180),
            line(30, 160, 220, 160),
            line(30, 180, 220, 180),
        };
        QCOMPARE(page.describe(), expected);
    }

    // "#Ings" on paper is the innings played: Out and blanks left out.
    void seasonRows()
    {
        const auto printout = stats::readSeasonPositionPrintout(*db, "Tigers");
        QVERIFY(printout);
        print::RecordingCanvas page;
        stats::drawPositionStats(page, *printout);
        const QStringList ops = page.describe();
        // With four positions the right edge is 180 + 4 × 20 = 260.
        QVERIFY(ops.contains(line(30, 135, 260, 135))); // four positions
        // Bob is the second row, at 175 + 20 = 195. His position cells sum to 12, but his printed
        // #Ings is 10 because the 2 at Out is left out.
        const QStringList bob{text(35, 195, "Bob"), text(130, 195, "2"),  text(184, 195, "0"),
                              text(204, 195, "0"),  text(224, 195, "10"), text(244, 195, "2"),
                              text(156, 195, "10")};
        // indexOf finds his name cell. The ops that follow it must be exactly his row, in drawing
        // order.
        const qsizetype at = ops.indexOf(bob.first());
        QVERIFY(at > 0);
        QCOMPARE(ops.mid(at, bob.size()), bob);
        QVERIFY(ops.contains(text(156, 175, "9"))); // Ann
        QVERIFY(ops.contains(text(156, 215, "0"))); // Cal
        QVERIFY(ops.contains(text(156, 235, "4"))); // Dee
        // Four rows put the last one at 175 + 3 × 20 = 235, and the bottom rule 5 below it at 240.
        QVERIFY(ops.contains(line(30, 240, 260, 240)));
    }

    // The page of one game: title, the game's five lines, and the table at
    // the season page's place with the game's attendees.
    void gamePage()
    {
        // The game is found by team and start time, and its header supplies the lines above the
        // table.
        const auto game = games::findGame(*db, "Tigers", "2026-04-01 18:00:00");
        QVERIFY(game);
        const auto printout = stats::readGamePositionPrintout(*db, "Tigers", games::gameHeader(*game));
        QVERIFY(printout);
        print::RecordingCanvas page;
        QCOMPARE(stats::drawPositionStats(page, *printout), 1);
        const QStringList ops = page.describe();
        // The header lines sit at y 80, 100 and 120, in two columns at x 35 and 235, in 15-point
        // bold, so the table still starts at 135 as on the season page.
        const QStringList head{
            title("Tigers"),
            text(35, 80, "Game Date: " + data::shortDate(QDate(2026, 4, 1)), 15, true),
            text(235, 80, "Game Time: " + data::shortTime(QTime(18, 0)), 15, true),
            text(35, 100, "Location: North Park", 15, true),
            text(235, 100, "Opponent: Bears", 15, true),
            text(35, 120, "Home/Visitor: Home", 15, true),
            line(30, 135, 260, 135),
            text(35, 150, "Player Name", 8, true),
        };
        QCOMPARE(ops.mid(0, head.size()), head);
        const QStringList ann{text(35, 175, "Ann"), text(130, 175, "1"), text(184, 175, "2"),
                              text(204, 175, "1"),  text(224, 175, "1"), text(244, 175, "1"),
                              text(156, 175, "4")};
        QCOMPARE(ops.mid(ops.indexOf(ann.first()), ann.size()), ann);
        QVERIFY(ops.contains(text(35, 195, "Bob")));
        QVERIFY(ops.contains(text(156, 195, "6")));
        QVERIFY(ops.contains(text(35, 215, "Dee")));
        // Three attendees end the frame at 215 + 5 = 220. Cal did not attend, so there is no row
        // at 235.
        QVERIFY(ops.contains(line(30, 135, 30, 220)));
        QVERIFY(!ops.contains(text(35, 235, "Cal")));
    }

    // A team without players: headings, the double rule and the frame only.
    void emptyTable()
    {
        // The team has no players, and with 3 here the table gets three position columns and ends
        // at 240.
        testing::addTeam(*db, "Owls", 9, {}, 3);
        const auto printout = stats::readSeasonPositionPrintout(*db, "Owls");
        QVERIFY(printout);
        print::RecordingCanvas page;
        QCOMPARE(stats::drawPositionStats(page, *printout), 1);
        const QStringList ops = page.describe();
        const QStringList grid{
            line(30, 155, 240, 155),  line(30, 135, 30, 160),   line(120, 135, 120, 160),
            line(150, 135, 150, 160), line(180, 135, 180, 160), line(200, 135, 200, 160),
            line(220, 135, 220, 160), line(240, 135, 240, 160), line(30, 160, 240, 160),
        };
        // With no rows, the rule at 160 is both the second line of the double rule and the bottom,
        // and the verticals stop there.
        QCOMPARE(ops.mid(ops.size() - grid.size()), grid);
        // Only the title, the top rule and six headings (three fixed, three positions) come before
        // the grid.
        QCOMPARE(ops.size(), 1 + 1 + 6 + grid.size());
    }

    // Rows that do not fit go on to further pages under the same title and
    // headings; the first page keeps its own layout, down to y 720.
    void continuesOnFurtherPages()
    {
        QStringList names;
        for (int i = 1; i <= 30; ++i)
            names << QStringLiteral("P%1").arg(i);
        testing::addTeam(*db, "Owls", 9, names, 2);
        const auto printout = stats::readSeasonPositionPrintout(*db, "Owls");
        QVERIFY(printout);
        // On a 720-high page rows step by 20 from 175, so P28 lands at 175 + 27 × 20 = 715 and P29
        // would need 735.
        print::RecordingCanvas page(QSizeF(540, 720));
        QCOMPARE(stats::drawPositionStats(page, *printout), 2);

        const QStringList first = testing::pageOps(page.describe(), 0);
        QVERIFY(first.contains(text(35, 715, "P28")));
        QVERIFY(first.contains(line(30, 135, 30, 720)));
        QVERIFY(!first.contains(text(35, 735, "P29")));

        // The second page repeats the title, top rule and headings, then restarts rows at 175. Its
        // two rows close the frame at 195 + 5 = 200.
        const QStringList second = testing::pageOps(page.describe(), 1);
        QCOMPARE(
            second.mid(0, 3),
            (QStringList{title("Owls"), line(30, 135, 220, 135), text(35, 150, "Player Name", 8, true)}));
        QVERIFY(second.contains(text(35, 175, "P29")));
        QVERIFY(second.contains(text(35, 195, "P30")));
        QVERIFY(second.contains(line(30, 135, 30, 200)));
    }

    void printsToPdf()
    {
        const auto printout = stats::readSeasonPositionPrintout(*db, "Tigers");
        QVERIFY(printout);
        QTemporaryDir dir;
        const QString file = dir.filePath("positions.pdf");
        {
            // The braces end the canvas's lifetime before pdfPages reads the file back.
            print::PainterCanvas canvas(testing::letterPdf(file));
            QCOMPARE(stats::drawPositionStats(canvas, *printout), 1);
        }
        const QStringList pages = testing::pdfPages(file);
        QCOMPARE(pages.size(), 1);
        // Out is looked for as a heading, since the Tigers use it as a position.
        for (const char* word : {"Tigers Position Stats", "Player Name", "#Ings", "Ann", "Dee", "Out"})
            QVERIFY2(pages.at(0).contains(word), word);
    }
};

QTEST_MAIN(PositionPrintoutsTest)
#include "position_printouts_test.moc"

/*
 * Checks that a team's batting order and fielding chart are read from the database and laid out as
 * expected. Each test runs against a fresh database: init adds the team Tigers and one game, and
 * makeGame adds players and their attendance. The battingOrder and chart helpers read a printout,
 * draw it on a RecordingCanvas and return its described ops. Those ops are compared with lists
 * built from head, text and line, whose coordinates are in page points. One last test draws both
 * printouts through a PainterCanvas into a PDF and reads the text back.
 */
#include "data/database.h"
#include "data/game_date.h"
#include "games/game_header_model.h"
#include "games/games_model.h"
#include "lineup/lineup_printouts.h"
#include "print/painter_canvas.h"
#include "print/recording_canvas.h"
#include "support/drawn_ops.h"
#include "support/fixtures.h"
#include "support/pdf_tools.h"
#include "support/test_env.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Body text is drawn at size 11; headings pass bold.
QString text(double x, double y, const QString& s, bool bold = false)
{
    return testing::drawnText(x, y, s, 11, bold);
}

QString line(double x1, double y1, double x2, double y2) { return testing::drawnLine(x1, y1, x2, y2); }

// Title and the five game lines of the game every test prints.
QStringList head(const QString& title)
{
    // These values match the game init adds (1 May 2010, 18:30). The date and time go through the
    // data formatters, so the expected text follows whatever format those use.
    return {
        QStringLiteral("text 35,50 \"%1\" Helvetica 30 bold underline").arg(title),
        QStringLiteral("text 35,80 \"Game Date: %1\" Helvetica 15 bold")
            .arg(data::shortDate(QDate(2010, 5, 1))),
        QStringLiteral("text 235,80 \"Game Time: %1\" Helvetica 15 bold").arg(data::shortTime(QTime(18, 30))),
        "text 35,100 \"Location: Field 1\" Helvetica 15 bold",
        "text 235,100 \"Opponent: Bears\" Helvetica 15 bold",
        "text 35,120 \"Home/Visitor: Home\" Helvetica 15 bold"};
}

using testing::pageOps;

} // namespace

// The fixture supplies db and the calls that open and close it. The game field holds the rowid of
// the game made in init.
class LineupPrintoutsTest : public QObject, testing::OwnConnectionFixture {
    Q_OBJECT

    qint64 game = 0;

    print::GameHeader header()
    {
        // The game is looked up by team, start time and id. If nothing matches, the header is
        // empty, so the title and game lines of head would no longer match.
        const auto chosen = games::findGame(*db, "Tigers", "2010-05-01 18:30:00", game);
        return chosen ? games::gameHeader(*chosen) : print::GameHeader{};
    }
    // A team of `innings` innings whose `players` play the game, in that order.
    QList<qint64> makeGame(int innings, const QStringList& players)
    {
        // The printouts take their inning count from MainSetup, so it is set before anything is
        // read.
        db->exec("update MainSetup set NumInnings = ?", {innings});
        // The players are created under another team name and then moved onto Tigers, so they end
        // up with rowids after the team's own.
        const QList<qint64> ids = testing::addTeam(*db, "Other", 9, players); // rowids after the team's own
        db->exec("update Player set TeamName = 'Tigers' where TeamName = 'Other'");
        testing::setAttendance(*db, game, ids);
        return ids;
    }
    QStringList battingOrder(bool perInning)
    {
        const auto printout = lineup::readBattingOrderPrintout(*db, "Tigers", header(), perInning);
        // A failed read becomes a one-item list, so QCOMPARE reports a mismatch instead of the
        // code dereferencing an empty result.
        if (!printout)
            return {QStringLiteral("read failed")};
        print::RecordingCanvas page;
        lineup::drawBattingOrder(page, *printout);
        return page.describe();
    }
    QStringList chart(int* pages = nullptr)
    {
        const auto read = lineup::readFieldingChart(*db, "Tigers", header());
        if (!read)
            return {QStringLiteral("read failed")};
        print::RecordingCanvas page;
        // drawFieldingChart returns the number of pages it drew. It is handed out only when the
        // caller asks for it.
        const int drawn = lineup::drawFieldingChart(page, *read);
        if (pages)
            *pages = drawn;
        return page.describe();
    }

private slots:
    void init()
    {
        // Each test starts with Tigers holding no players and one game, whose id is kept for
        // header and makeGame.
        QVERIFY(openDatabase());
        testing::addTeam(*db, "Tigers", 9, {});
        game = testing::addGame(*db, "Tigers", "2010-05-01 18:30:00");
    }
    void cleanup() { closeDatabase(); }

    // One box "Batting Order" in the order of BO0: a number prints as "#7 ",
    // a player never given a place comes last, whatever BO1 holds.
    void singleBox()
    {
        const QList<qint64> ids = makeGame(4, {"Ann", "Bob", "Cy"});
        db->exec("update Player set PlayerNumber = '7' where rowid = ?", {ids[1]});
        // Ann gets place 1 in BO0 and Bob place 0, so Bob prints first; Cy, with no place, follows
        // them.
        db->exec("update BattingOrder set BO0 = 1, BO1 = 0 where Playerid = ?", {ids[0]});
        db->exec("update BattingOrder set BO0 = 0, BO1 = 1 where Playerid = ?", {ids[1]});

        QStringList expected = head("Tigers Batting Order");
        expected << line(30, 135, 160, 135) << text(35, 150, "Batting Order", true) << line(30, 155, 160, 155)
                 << text(35, 175, "#7 Bob") << text(35, 195, "Ann") << text(35, 215, "Cy")
                 << line(30, 135, 30, 220) << line(160, 135, 160, 220);
        // Row rules are 20 apart: one under the heading at 160, then one under each of the three
        // names, ending at 220 (160 + 3 × 20).
        for (int y : {160, 180, 200, 220})
            expected << line(30, y, 160, y);
        QCOMPARE(battingOrder(false), expected);
    }

    // A game whose attendance was never saved: the frame alone.
    void emptyBox()
    {
        QStringList expected = head("Tigers Batting Order");
        // With nobody listed, the side rules stop at 160, the rule under the heading, and a single
        // closing rule is drawn there.
        expected << line(30, 135, 160, 135) << text(35, 150, "Batting Order", true) << line(30, 155, 160, 155)
                 << line(30, 135, 30, 160) << line(160, 135, 160, 160) << line(30, 160, 160, 160);
        QCOMPARE(battingOrder(false), expected);
    }

    // One box per inning, four across a page: first page at 150, later ones
    // at 40; a page ends only when another box follows.
    void inningBoxes_data()
    {
        QTest::addColumn<int>("innings");
        QTest::addColumn<int>("pages");
        QTest::newRow("1 inning") << 1 << 1;
        QTest::newRow("4 innings") << 4 << 1;
        QTest::newRow("8 innings") << 8 << 2;
        // At four boxes a page, 9 innings gives boxes 1–4, 5–8 and 9, which is three pages.
        QTest::newRow("9 innings") << 9 << 3;
    }
    void inningBoxes()
    {
        QFETCH(int, innings);
        QFETCH(int, pages);
        const QList<qint64> ids = makeGame(innings, {"Ann", "Bob"});
        for (int k = 0; k < 9; ++k) { // Bob first in the odd innings
            db->exec(QStringLiteral("update BattingOrder set BO%1 = ? where Playerid = ?").arg(k),
                     {k % 2, ids[0]});
            db->exec(QStringLiteral("update BattingOrder set BO%1 = ? where Playerid = ?").arg(k),
                     {1 - k % 2, ids[1]});
        }
        const QStringList ops = battingOrder(true);
        // Pages are separated by "page" ops, so n pages show n − 1 of them.
        QCOMPARE(ops.filter(QRegularExpression("^page ")).size(), pages - 1);
        QCOMPARE(pageOps(ops, 0).mid(0, 6), head("Tigers Batting Order"));
        for (int k = 0; k < innings; ++k) {
            const int page = k / 4;
            // For example, inning 6 (k = 5) lands on page 1 at x = 35 + 135 = 170 with y0 = 40.
            const double x = 35 + 135 * (k % 4);
            const double y0 = page == 0 ? 150 : 40;
            const QStringList on = pageOps(ops, page);
            const QString first = k % 2 ? "Bob" : "Ann";
            const QString second = k % 2 ? "Ann" : "Bob";
            const qsizetype at = on.indexOf(text(x, y0, QStringLiteral("Inning %1").arg(k + 1), true));
            QVERIFY2(at > 0, qPrintable(QStringLiteral("inning %1").arg(k + 1)));
            // The box's top rule is drawn just before its heading, so the ten ops start at at − 1.
            QCOMPARE(on.mid(at - 1, 10),
                     (QStringList{
                         line(x - 5, y0 - 15, x + 125, y0 - 15),
                         text(x, y0, QStringLiteral("Inning %1").arg(k + 1), true),
                         line(x - 5, y0 + 5, x + 125, y0 + 5), text(x, y0 + 25, first),
                         text(x, y0 + 45, second), line(x - 5, y0 - 15, x - 5, y0 + 50),
                         line(x + 125, y0 - 15, x + 125, y0 + 50), line(x - 5, y0 + 10, x + 125, y0 + 10),
                         line(x - 5, y0 + 30, x + 125, y0 + 30), line(x - 5, y0 + 50, x + 125, y0 + 50)}));
        }
        // No box is drawn past the last inning.
        QVERIFY(!ops.join('\n').contains(QStringLiteral("Inning %1\"").arg(innings + 1)));
        // Per-inning mode never draws the single "Batting Order" heading.
        QVERIFY(!ops.contains(text(35, 150, "Batting Order", true)));
    }

    // Names that do not fit continue on the next page in the same box.
    void longBoxContinues()
    {
        QStringList names;
        // The names run "Player 01" to "Player 40".
        for (int i = 1; i <= 40; ++i)
            names << QStringLiteral("Player %1").arg(i, 2, 10, QLatin1Char('0'));
        makeGame(4, names);
        const QStringList ops = battingOrder(false);
        QCOMPARE(ops.filter(QRegularExpression("^page ")).size(), 1);
        const QStringList first = pageOps(ops, 0);
        const QStringList second = pageOps(ops, 1);
        // The 28th name sits at 150 + 25 + 20 × 27 = 715, and the page's last row rule is at 720.
        QVERIFY(first.contains(text(35, 150 + 25 + 20 * 27, "Player 28")));
        QVERIFY(first.contains(line(30, 720, 160, 720)));
        QVERIFY(!first.join('\n').contains("Player 29"));
        // On the next page the same box restarts near the top: rule at 25, heading at 40, first
        // name at 65.
        QCOMPARE(second.mid(0, 4),
                 (QStringList{line(30, 25, 160, 25), text(35, 40, "Batting Order", true),
                              line(30, 45, 160, 45), text(35, 65, "Player 29")}));
        // Player 40 is the 12th name on that page: 65 + 20 × 11 = 285.
        QVERIFY(second.contains(text(35, 65 + 20 * 11, "Player 40")));
    }

    // Players in attendance order, each with the codes of his own row (two
    // players of one name apart, a gone player's name empty), empty cells
    // left blank; headings bold, rows plain, rules round every cell.
    void fieldingChart()
    {
        const QList<qint64> ids = makeGame(2, {"Ann", "Bob", "Ann"});
        // The SS in the third inning is not printed, because only two innings are set.
        db->exec("update Position set INGtxt0 = 'Pit', INGtxt1 = 'Out', INGtxt2 = 'SS' where Playerid = ?",
                 {ids[0]});
        db->exec("update Position set INGtxt0 = 'Cat' where Playerid = ?", {ids[2]});
        // Bob's Position row remains after his player row is deleted. He still takes a row, which
        // is left without a name, so there are four row rules down to 220.
        db->exec("delete from Player where rowid = ?", {ids[1]});

        QStringList expected = head("Tigers Game Positions");
        expected << line(30, 135, 210, 135) << text(35, 150, "Player Name", true)
                 << text(135, 150, "Ing1", true) << text(175, 150, "Ing2", true) << line(30, 155, 210, 155)
                 << text(35, 175, "Ann") << text(35, 215, "Ann") << text(135, 175, "Pit")
                 << text(175, 175, "Out") << text(135, 215, "Cat");
        // The columns are the name from 30 to 130, then 40 points per inning.
        for (int x : {30, 130, 170, 210})
            expected << line(x, 135, x, 220);
        for (int y : {160, 180, 200, 220})
            expected << line(30, y, 210, y);
        QCOMPARE(chart(), expected);
    }

    void chartWidth_data()
    {
        QTest::addColumn<int>("innings");
        QTest::addColumn<bool>("players");
        QTest::newRow("1 inning, no attendance") << 1 << false;
        QTest::newRow("9 innings, no attendance") << 9 << false;
        QTest::newRow("9 innings") << 9 << true;
    }
    void chartWidth()
    {
        QFETCH(int, innings);
        QFETCH(bool, players);
        if (players)
            makeGame(innings, {"Ann"});
        else
            db->exec("update MainSetup set NumInnings = ?", {innings});
        // Width grows by 40 per inning; for example, 9 innings puts the right edge at 490.
        const double right = 130 + 40 * innings;
        const double bottom = players ? 180 : 160;
        const QStringList ops = chart();
        QVERIFY(ops.contains(line(30, 135, right, 135)));
        QVERIFY(ops.contains(line(30, 155, right, 155)));
        QVERIFY(
            ops.contains(text(135 + 40 * (innings - 1), 150, QStringLiteral("Ing%1").arg(innings), true)));
        // The vertical rules are the left edge, the 130 rule after the name column and one after
        // each inning, which makes innings + 2.
        QCOMPARE(
            ops.filter(QRegularExpression(QStringLiteral("^line [0-9]+,135 [0-9]+,%1$").arg(bottom))).size(),
            innings + 2);
        QVERIFY(ops.contains(line(right, 135, right, bottom)));
        // The top rule, the heading rule and one rule per row edge.
        const QRegularExpression rowRule(QStringLiteral("^line 30,(\\d+) %1,\\1$").arg(right));
        QCOMPARE(ops.filter(rowRule).size(), players ? 4 : 3);
    }

    // More players than a page holds: the rest on a new page under the same
    // title, game lines and headings.
    void chartContinues()
    {
        QStringList names;
        for (int i = 1; i <= 30; ++i)
            names << QStringLiteral("Player %1").arg(i, 2, 10, QLatin1Char('0'));
        makeGame(3, names);
        int pages = 0;
        const QStringList ops = chart(&pages);
        QCOMPARE(pages, 2);
        const QStringList first = pageOps(ops, 0);
        const QStringList second = pageOps(ops, 1);
        // Player 28 is at 175 + 20 × 27 = 715 under the chart headings, which closes at 720 on a
        // right edge of 130 + 40 × 3 = 250.
        QVERIFY(first.contains(text(35, 175 + 20 * 27, "Player 28")));
        QVERIFY(first.contains(line(30, 720, 250, 720)));
        QVERIFY(!first.join('\n').contains("Player 29"));
        // The second page repeats the title and game lines before continuing the rows.
        QCOMPARE(second.mid(0, 6), head("Tigers Game Positions"));
        QVERIFY(second.contains(text(35, 150, "Player Name", true)));
        QVERIFY(second.contains(text(35, 175, "Player 29")));
        QVERIFY(second.contains(text(35, 195, "Player 30")));
        // The two rows left over end the second page's chart at 200.
        QVERIFY(second.contains(line(30, 200, 250, 200)));
    }

    // Each printout on paper: the players read back in their order.
    void printsToPdf_data()
    {
        QTest::addColumn<bool>("fieldingChart");
        QTest::newRow("batting order") << false;
        QTest::newRow("fielding chart") << true;
    }
    void printsToPdf()
    {
        QFETCH(bool, fieldingChart);
        const QList<qint64> ids = makeGame(9, {"Ann", "Bob", "Cy", "Dee"});
        // Each player gets 3 − i in every inning, so Dee (i = 3) holds place 0 and Ann holds place
        // 3.
        for (int i = 0; i < 4; ++i) // every inning: Dee, Cy, Bob, Ann
            db->exec("update BattingOrder set BO0 = ?, BO1 = ?, BO2 = ?, BO3 = ?, BO4 = ?, BO5 = ?, BO6 = ?,"
                     " BO7 = ?, BO8 = ? where Playerid = ?",
                     {3 - i, 3 - i, 3 - i, 3 - i, 3 - i, 3 - i, 3 - i, 3 - i, 3 - i, ids[i]});
        // Cy is placed in the ninth inning, so the chart must reach Ing9 for Pit2 to appear.
        db->exec("update Position set INGtxt8 = 'Pit2' where Playerid = ?", {ids[2]});

        QTemporaryDir dir;
        const QString file = dir.filePath("lineup.pdf");
        {
            print::PainterCanvas page(testing::letterPdf(file));
            if (fieldingChart)
                lineup::drawFieldingChart(page, *lineup::readFieldingChart(*db, "Tigers", header()));
            else
                lineup::drawBattingOrder(page,
                                         *lineup::readBattingOrderPrintout(*db, "Tigers", header(), true));
        }
        const QStringList pages = testing::pdfPages(file);
        // The nine inning boxes at four a page make three pages, while the chart fits on one.
        QCOMPARE(pages.size(), fieldingChart ? 1 : 3);
        QVERIFY(pages.at(0).contains(fieldingChart ? "Tigers Game Positions" : "Tigers Batting Order"));
        QVERIFY(pages.at(0).contains("Opponent: Bears"));
        const QString in = pages.at(fieldingChart ? 0 : 2); // the chart, or Inning 9 alone
        const QStringList order =
            fieldingChart ? QStringList{"Ann", "Bob", "Cy", "Dee"} : QStringList{"Dee", "Cy", "Bob", "Ann"};
        qsizetype at = 0;
        for (const QString& name : order) {
            const qsizetype next = in.indexOf(name, at);
            // Each name must be found strictly after the previous match, so a missing or
            // out-of-order name fails.
            QVERIFY2(next > at, qPrintable(name + " missing or out of order"));
            at = next;
        }
        if (fieldingChart) {
            QVERIFY(pages.at(0).contains("Ing9"));
            QVERIFY(pages.at(0).contains("Pit2"));
        } else {
            // The first page stops at inning 4, matching four boxes a page.
            QVERIFY(pages.at(0).contains("Inning 4") && !pages.at(0).contains("Inning 5"));
            QVERIFY(pages.at(1).contains("Inning 8"));
            QVERIFY(pages.at(2).contains("Inning 9"));
        }
    }
};

// QTEST_MAIN supplies main for this test class, and the included moc file holds its meta-object
// code.
QTEST_MAIN(LineupPrintoutsTest)
#include "lineup_printouts_test.moc"

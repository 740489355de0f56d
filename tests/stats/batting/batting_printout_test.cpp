/*
 * Checks stats::drawBattingPrintout by recording what it draws on a RecordingCanvas and comparing
 * that with op lists built here from fixed column positions, heading sizes and row spacing. text
 * and line format expected ops through the same testing helpers, tableHead and grid build the
 * rules, headings and verticals for a given baseline, and row turns a count string into a
 * BattingRow through stats::battingLine. The cases cover an empty season, one game with its header
 * block, paging by row count, and a real PDF drawn through PainterCanvas.
 */
#include "data/game_date.h"
#include "print/painter_canvas.h"
#include "print/recording_canvas.h"
#include "stats/batting/batting_printout.h"
#include "support/drawn_ops.h"
#include "support/pdf_tools.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The columns' x, "Player Name" to "OPS".
const QList<int> kColumnX{35,  115, 145, 165, 185, 205, 225, 245, 265, 285, 305,
                          325, 345, 365, 385, 405, 425, 445, 465, 485, 505, 525};
// kHeadings runs parallel to kColumnX: index c gives both the heading text and its x. kVerticalX
// holds one more entry, because a vertical stands on each side of every column.
const QStringList kHeadings{"Player Name", "Games", "AB", "OUT", "H",  "1B", "2B", "3B", "HR",  "R",   "RBI",
                            "BB",          "HBP",   "SF", "SO",  "SB", "CS", "TB", "BA", "OBP", "SLG", "OPS"};
// The grid's verticals.
const QList<int> kVerticalX{30,  110, 142, 162, 182, 202, 222, 242, 262, 282, 302, 322,
                            342, 362, 382, 402, 422, 442, 462, 482, 502, 522, 542};

// Body cells are not bold, so bold defaults to false and only headings and header lines pass true.
QString text(double x, double y, const QString& s, double size, bool bold = false)
{
    return testing::drawnText(x, y, s, size, bold);
}

QString line(double x1, double y1, double x2, double y2) { return testing::drawnLine(x1, y1, x2, y2); }

// The rules and headings of a table whose headings stand at baseline h.
QStringList tableHead(int h)
{
    // The top rule lies 15 points above the heading baseline and the lower rule 5 below it; with h
    // = 110 they fall at 95 and 115.
    QStringList ops{line(30, h - 15, 542, h - 15)};
    // In 8 points these would reach into their rules: they come a point
    // smaller; "SLG" would fit, but its ink would come within a point of
    // paper of the rule: it comes half a point smaller.
    const QStringList smaller{"Games", "OUT", "HBP", "OBP", "OPS"};
    // Each of the 22 headings is bold: 7 points for the listed ones, 7.5 for "SLG", 8 for the
    // rest.
    for (int c = 0; c < 22; ++c)
        ops << text(kColumnX[c], h, kHeadings[c],
                    smaller.contains(kHeadings[c]) ? 7 : kHeadings[c] == "SLG" ? 7.5 : 8, true);
    ops << line(30, h + 5, 542, h + 5);
    return ops;
}

// Each vertical runs from top to bottom, and each y in rowLines gets a full-width rule from 30 to
// 542.
QStringList grid(int top, int bottom, const QList<int>& rowLines)
{
    QStringList ops;
    for (int x : kVerticalX)
        ops << line(x, top, x, bottom);
    for (int y : rowLines)
        ops << line(30, y, 542, y);
    return ops;
}

// A row as the table has it: counts in column order ("-" for never submitted).
stats::BattingRow row(const QString& name, const QString& games, const QString& counts)
{
    // A "-" becomes a null QString, the form a never-submitted count takes; the string must hold
    // at least kBattingCounts parts, or at() asserts.
    std::array<QString, stats::kBattingCounts> texts;
    const QStringList parts = counts.split(' ');
    for (int i = 0; i < stats::kBattingCounts; ++i)
        texts[std::size_t(i)] = parts.at(i) == "-" ? QString() : parts.at(i);
    return {0, name, stats::battingLine(games, texts)};
}

// Location "Park", opponent "Bears" and "Home" appear in the header lines checked in
// singleGameOfThreePlayers.
print::GameHeader game() { return {7, QDateTime(QDate(2026, 5, 1), QTime(18, 30)), "Park", "Bears", "Home"}; }

} // namespace

class BattingPrintoutTest : public QObject {
    Q_OBJECT
private slots:
    void seasonWithoutPlayers()
    {
        print::RecordingCanvas page;
        // Without a game no header block is drawn, so the headings sit at baseline 110 and one
        // page is reported.
        QCOMPARE(stats::drawBattingPrintout(page, {"Tigers", std::nullopt, {}}), 1);
        QStringList expected{"text 35,50 \"Tigers Batting Stats\" Helvetica 30 bold underline"};
        // With no rows the grid runs from h - 15 = 95 to h + 10 = 120, and its only row rule lies
        // at that foot.
        expected << tableHead(110) << grid(95, 120, {120});
        QCOMPARE(page.describe(), expected);
        QCOMPARE(page.scale(), 540.0 / 542); // the grid reaches x 542: the page is scaled to fit it
    }

    void singleGameOfThreePlayers()
    {
        const QList<stats::BattingRow> rows{row("Ann", "1", "3 - - - - - - 1 - - - - -"),
                                            row("Bob", "1", "- - - - - - - - - - - - -"),
                                            row("Cy", "1", "2 1 1 1 1 3 4 1 1 1 1 1 1")};
        print::RecordingCanvas page;
        QCOMPARE(stats::drawBattingPrintout(page, {"Tigers", game(), rows}), 1);

        // The five header lines take y 80 to 120, which moves the heading baseline down to 150.
        QStringList expected{"text 35,50 \"Tigers Batting Stats\" Helvetica 30 bold underline",
                             text(35, 80, "Game Date: " + data::shortDate(QDate(2026, 5, 1)), 15, true),
                             text(235, 80, "Game Time: " + data::shortTime(QTime(18, 30)), 15, true),
                             text(35, 100, "Location: Park", 15, true),
                             text(235, 100, "Opponent: Bears", 15, true),
                             text(35, 120, "Home/Visitor: Home", 15, true)};
        // Row k has its baseline at h + 25 + 20k: Ann at 175, Bob at 195, Cy at 215.
        expected << tableHead(150);
        // OUT 3, BB 1: AB 3, H 0, BA .000, OBP .250, SLG .000, OPS .250; the
        // empty counts draw nothing.
        for (auto [x, s] : {std::pair{35, "Ann"},
                            {115, "1"},
                            {145, "3"},
                            {165, "3"},
                            {185, "0"},
                            {325, "1"},
                            {445, "0"},
                            {465, ".000"},
                            {485, ".250"},
                            {505, ".000"},
                            {525, ".250"}})
            expected << text(x, 175, s, 8); // OPS has its whole column on the scaled page
        // Bob submitted nothing, so his count cells stay empty; AB, H, TB and the rates are
        // computed and still drawn, as 0 and .000.
        for (auto [x, s] : {std::pair{35, "Bob"},
                            {115, "1"},
                            {145, "0"},
                            {185, "0"},
                            {445, "0"},
                            {465, ".000"},
                            {485, ".000"},
                            {505, ".000"},
                            {525, ".000"}})
            expected << text(x, 195, s, 8);
        // Cy has every cell filled; from column 20 on (SLG, OPS) his rates reach 1.000 or more and
        // drop to 6 points.
        const QStringList cy{"Cy", "1", "7", "2", "4", "1", "1",  "1",    "1",    "3",     "4",
                             "1",  "1", "1", "1", "1", "1", "10", ".571", ".600", "1.429", "2.029"};
        // A rate of 1.000 or more is too wide for its column in 8 points.
        for (int c = 0; c < 22; ++c)
            expected << text(kColumnX[c], 215, cy[c], c >= 20 ? 6 : 8);
        // The grid spans 135 (150 - 15) to 220 (150 + 10 + 20·3); row rules stand at h + 10 + 20k
        // for k = 0..3.
        expected << grid(135, 220, {160, 180, 200, 220});
        QCOMPARE(page.describe(), expected);
    }

    // Rows that do not fit go on to further pages, each under the title and
    // headings; a full first page ends with the row whose band reaches the
    // foot of the printable area.
    void pagesAndGrid_data()
    {
        QTest::addColumn<bool>("single");
        QTest::addColumn<int>("players");
        QTest::addColumn<QList<int>>("rowsPerPage");
        QTest::addColumn<int>("firstBottom"); // foot of the first page's grid
        // The first page's foot is h + 10 + 20·rows: 110 + 10 + 600 = 720 for 30 season rows and
        // 150 + 10 + 560 = 720 for 28 game rows, the full height, so the next row starts a new
        // page.
        QTest::newRow("season, none") << false << 0 << QList<int>{0} << 120;
        QTest::newRow("season, twenty") << false << 20 << QList<int>{20} << 520;
        QTest::newRow("season, a full page") << false << 30 << QList<int>{30} << 720;
        QTest::newRow("season, one more") << false << 31 << QList<int>{30, 1} << 720;
        QTest::newRow("season, three pages") << false << 65 << QList<int>{30, 30, 5} << 720;
        QTest::newRow("game, a full page") << true << 28 << QList<int>{28} << 720;
        QTest::newRow("game, one more") << true << 29 << QList<int>{28, 1} << 720;
    }
    // For each page only that page's ops are scanned: the title, the row names drawn at x 35
    // (excluding the "Player Name" heading) and the feet of vertical lines.
    void pagesAndGrid()
    {
        QFETCH(bool, single);
        QFETCH(int, players);
        QFETCH(QList<int>, rowsPerPage);
        QFETCH(int, firstBottom);

        stats::BattingPrintout printout{"Tigers", std::nullopt, {}};
        if (single)
            printout.game = game();
        for (int i = 0; i < players; ++i)
            printout.rows << row(QStringLiteral("P%1").arg(i + 1), "1", "1 0 0 0 0 0 0 0 0 0 0 0 0");
        print::RecordingCanvas page; // 720 points high
        QCOMPARE(stats::drawBattingPrintout(page, printout), rowsPerPage.size());

        const int h = single ? 150 : 110;
        int player = 0;
        for (int p = 0; p < rowsPerPage.size(); ++p) {
            QStringList titles, names, verticalFeet;
            for (const print::DrawOp& op : page.ops()) {
                if (op.page != p)
                    continue;
                if (op.kind == print::DrawOp::Kind::Text && op.text == "Tigers Batting Stats")
                    titles << op.text;
                if (op.kind == print::DrawOp::Kind::Text && op.from.x() == 35 && op.text.startsWith('P')
                    && op.text != "Player Name")
                    names << QStringLiteral("%1@%2").arg(op.text).arg(op.from.y());
                if (op.kind == print::DrawOp::Kind::Line && op.from.x() == op.to.x())
                    verticalFeet << QString::number(op.to.y());
            }
            QCOMPARE(titles.size(), 1);
            QStringList expectedNames;
            for (int k = 0; k < rowsPerPage[p]; ++k)
                expectedNames << QStringLiteral("P%1@%2").arg(++player).arg(h + 25 + 20 * k);
            QCOMPARE(names, expectedNames);
            // All 23 verticals on a page end at the foot of that page's own rows.
            QCOMPARE(verticalFeet, QStringList(23, QString::number(h + 10 + 20 * rowsPerPage[p])));
            if (p == 0)
                QCOMPARE(h + 10 + 20 * rowsPerPage[p], firstBottom);
        }
    }

    void printsToPdf()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("batting.pdf");
        {
            // The inner scope ends the canvas before pdfPages reads the file back.
            print::PainterCanvas pdf(testing::letterPdf(file));
            stats::drawBattingPrintout(pdf,
                                       {"Tigers",
                                        game(),
                                        {row("Ann", "1", "3 - - - - - - 1 - - - - -"),
                                         row("Cy", "1", "2 1 1 1 1 3 4 1 1 1 1 1 1")}});
        }
        const QStringList pages = testing::pdfPages(file);
        QCOMPARE(pages.size(), 1);
        for (const char* shown :
             {"Tigers Batting Stats", "Location: Park", "Player Name", "OPS", "Ann", ".250", "1.429"})
            QVERIFY2(pages.at(0).contains(QLatin1String(shown)), shown);
        // Rates below 1 stay within their 20-point columns.
        const QRectF ba = testing::pdfWordBox(file, ".571");
        const QRectF obp = testing::pdfWordBox(file, ".600");
        QVERIFY(!ba.isNull() && !obp.isNull());
        QVERIFY(ba.right() < obp.left());
        QCOMPARE(qRound(obp.left() - ba.left()), 20);
    }
};

QTEST_MAIN(BattingPrintoutTest)
#include "batting_printout_test.moc"

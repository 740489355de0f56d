/*
 * Strains every printout with two data sets. One is extreme: 200-character names holding a TAB and
 * a line break, counts of four and five digits, and 40 players. The other is a realistic coach's
 * team of 22 players. Each data row holds a Printout function that draws onto whichever canvas it
 * is given. Tests run it on a RecordingCanvas to check the recorded layout, and on a PDF-writing
 * PainterCanvas to read text and ink back from paper. Checks cover overlap, rules, text size,
 * whole names, scaling of wide drawings and figures that stay separate in the PDF.
 */
#include "data/position_codes.h"
#include "games/season_printouts.h"
#include "lineup/lineup_printouts.h"
#include "print/painter_canvas.h"
#include "print/recording_canvas.h"
#include "print/text_room.h"
#include "stats/batting/batting_printout.h"
#include "stats/positions/position_printouts.h"
#include "support/pdf_tools.h"
#include "support/rule_clearance.h"
#include "support/text_layout.h"

#include <QPageSize>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

// Every printout with data that strains it: 200-character team, player and
// location names (holding a TAB and a line break), four- and five-digit
// counts, every rate at 1.000 or more, and 40 players. No text may overlap
// another, cross a rule or leave the page.

namespace {

// `length` characters of `words` repeated, with a TAB and a line break in it.
QString longText(const QString& words, int length = 200)
{
    // Appends the words and a blank until the text is long enough, then cuts it to length. Length
    // must exceed 30 for the two overwritten positions to exist; the default of 200 does.
    QString out;
    while (out.size() < length)
        out += words + QLatin1Char(' ');
    out.truncate(length);
    // The TAB and the line break land inside the first words, so every printout gets control
    // characters in its names.
    out[10] = QLatin1Char('\t');
    out[30] = QLatin1Char('\n');
    return out;
}

// One long team name is shared by every extreme printout.
const QString kTeam = longText(QStringLiteral("Riverside Large Season"));
// Players get one count per position code.
constexpr int kPositions = int(data::kPositionCodes.size()); // nineteen
constexpr int kPlayers = 40;

// Each name repeats its player number, so the 40 names differ from one another.
QString playerName(int i) { return longText(QStringLiteral("Bartholomew Maximilian %1").arg(i)); }

print::GameHeader game()
{
    // Game 7 with a long park and opponent, played as visitor.
    return {7, QDateTime(QDate(2026, 12, 28), QTime(18, 30)),
            longText(QStringLiteral("Memorial Park Field 1")),
            longText(QStringLiteral("Westfield Thunderbolts")), QStringLiteral("Visitor")};
}

// Every count of four digits but OUT, SO and SF, which stay 0 so that BA and
// OBP are 1.000; SLG 2.500 and OPS 3.500; TB 10000.
stats::BattingRow battingRow(int i, const QString& games)
{
    // Count c of player i starts as 1000 + 111·c + i, for example 1227 for c 2 and player 5.
    std::array<QString, stats::kBattingCounts> counts;
    for (int c = 0; c < stats::kBattingCounts; ++c)
        counts[std::size_t(c)] = QString::number(1000 + c * 111 + i);
    // These three counts are then set to 0.
    for (int c : {stats::Out, stats::SO, stats::SF})
        counts[std::size_t(c)] = QStringLiteral("0");
    // The four hit counts are each set to 1000.
    for (int c : {stats::OneB, stats::TwoB, stats::ThreeB, stats::HR})
        counts[std::size_t(c)] = QStringLiteral("1000");
    return {i, playerName(i), stats::battingLine(games, counts)};
}

// Forty rows, all with the same games text.
QList<stats::BattingRow> battingRows(const QString& games)
{
    QList<stats::BattingRow> rows;
    for (int i = 0; i < kPlayers; ++i)
        rows << battingRow(i, games);
    return rows;
}

// A team of nine innings that uses all nineteen positions: a grid 560
// points wide, drawn scaled.
stats::PositionTable allPositionsTable(const QString& team)
{
    // Nine innings with every position code in order, so the grid has a column per position.
    stats::PositionTable table;
    table.setup.teamName = team;
    table.setup.innings = 9;
    for (int i = 0; i < kPositions; ++i)
        table.setup.positions << data::positionCode(i);
    return table;
}

stats::PositionTable positionTable()
{
    stats::PositionTable table = allPositionsTable(kTeam);
    for (int i = 0; i < kPlayers; ++i)
        table.lines.append({i, playerName(i), {1234 + i, QList<int>(kPositions, 1000 + i), 12345}});
    return table;
}

// Nine boxes, "Inning 1" to "Inning 9", each listing all 40 players as "#1000 ", "#1001 " and so
// on, each followed by the long name.
QList<lineup::BattingOrderBox> battingOrderBoxes()
{
    QList<lineup::BattingOrderBox> boxes;
    for (int k = 1; k <= 9; ++k) {
        lineup::BattingOrderBox box{QStringLiteral("Inning %1").arg(k), {}};
        for (int i = 0; i < kPlayers; ++i)
            box.lines << QStringLiteral("#%1 ").arg(1000 + i) + playerName(i);
        boxes << box;
    }
    return boxes;
}

lineup::FieldingChart fieldingChart()
{
    lineup::FieldingChart chart{kTeam, game(), 9, {}};
    for (int i = 0; i < kPlayers; ++i) {
        lineup::FieldingChartRow row{playerName(i), {}};
        // Player i plays code (i + k) % 19 in inning k, so player 18 plays code 0 in inning 1 and
        // every inning's column varies.
        for (int k = 0; k < 9; ++k)
            row.codes << data::positionCode((i + k) % 19);
        chart.rows << row;
    }
    return chart;
}

// Forty games whose day is 1 + i % 28, so game 28 falls on December 1 again. Each game has its own
// long park and opponent.
games::SeasonSchedule schedule()
{
    games::SeasonSchedule out{kTeam, {}};
    for (int i = 0; i < kPlayers; ++i)
        out.games.append({QDateTime(QDate(2026, 12, 1 + i % 28), QTime(18, 30)),
                          longText(QStringLiteral("Memorial Park Field %1").arg(i)),
                          QStringLiteral("Visitor"),
                          longText(QStringLiteral("Westfield Thunderbolts %1").arg(i))});
    return out;
}

// Forty lost games with scores of 1000 + i and 2000 + i and a long opponent each.
QList<games::ResultLine> results()
{
    QList<games::ResultLine> out;
    for (int i = 0; i < kPlayers; ++i)
        out.append({QDateTime(QDate(2026, 12, 1 + i % 28), QTime(18, 30)),
                    longText(QStringLiteral("Westfield Thunderbolts %1").arg(i)), QString::number(1000 + i),
                    QString::number(2000 + i), QStringLiteral("Loss")});
    return out;
}

// ---- A real team's season ------------------------------------------------
// 22 players of 30 to 32 characters, parks and an opponent too long for their
// columns at the body's size, all nineteen positions in use.

const QStringList kCoachNames{
    "Christopher Montgomery-Vasquez",   "Alexander Montgomery-Castellanos",
    "Maximilian Worthington-Reyes Jr",  "Sebastian Hernandez-Whitfield Jr",
    "Jonathan Abernathy-Kowalczyk Sr",  "Nathaniel Fitzgerald-Okafor III",
    "Benjamin Castellanos-Prescott Jr", "Gabriel Vanderbilt-Nakamura Sr",
    "Theodore Blackwood-Santiagoville", "Emmanuel Rodriguez-Fairweather",
    "Zachary Oppenheimer-Delgadillo",   "Dominic Featherstone-Ibarrondo",
    "Harrison Kensington-Morales III",  "Leonardo Whitmore-Gutierrez III",
    "Frederick Ashworth-Villanuevas",   "Anastasio Pemberton-Quintanilla",
    "Bartholomew Hollingsworth-Lima",   "Cornelius Radcliffe-Esposito Jr",
    "Christopher Alexander Whitfield",  "Maximilian Bartholomew Anderson",
    "Marcus Wetherington-Alvarez Jr",   "Élodie Ångström-Øverbyåsen Jr.",
};
// Four parks that are too long for their column.
const QStringList kParks{"Riverside Community Park Field 3", "Lincoln Elementary School Diamond B",
                         "Greenfield Municipal Sports Park 12", "Oak Hill Sports Complex - North Field"};
// An opponent too long for its column at the body's size.
const QString kOpponent = QStringLiteral("Westfield Wildcats Travel Baseball 12U");
// An opponent that fits its column only smaller, on one line.
const QString kShortOpponent = QStringLiteral("North Valley Thunder");
// The schedule and results alternate between the long and the short opponent.
const QStringList kOpponents{kOpponent, kShortOpponent};
const QString kCoachTeam = QStringLiteral("Westfield Wildcats 12U");

// Game 7 at the second park against the long opponent, played as visitor.
print::GameHeader coachGame()
{
    return {7, QDateTime(QDate(2026, 4, 11), QTime(18, 30)), kParks.at(1), kOpponent,
            QStringLiteral("Visitor")};
}

games::SeasonSchedule coachSchedule()
{
    games::SeasonSchedule out{kCoachTeam, {}};
    // Twelve games on April 1 to 12. The parks repeat every four games and the opponents
    // alternate.
    for (int i = 0; i < 12; ++i)
        out.games.append({QDateTime(QDate(2026, 4, 1 + i), QTime(18, 0)), kParks.at(i % kParks.size()),
                          QStringLiteral("Home"), kOpponents.at(i % 2)});
    return out;
}

QList<games::ResultLine> coachResults()
{
    QList<games::ResultLine> out;
    // Twelve wins of 10 to 9, against the long and short opponents in turn.
    for (int i = 0; i < 12; ++i)
        out.append({QDateTime(QDate(2026, 4, 1 + i), QTime(18, 0)), kOpponents.at(i % 2), QStringLiteral("10"),
                    QStringLiteral("9"), QStringLiteral("Win")});
    return out;
}

QList<stats::BattingRow> coachBatting(const QString& games)
{
    QList<stats::BattingRow> rows;
    std::array<QString, stats::kBattingCounts> counts;
    // Every count is 3 for every player.
    counts.fill(QStringLiteral("3"));
    for (int i = 0; i < kCoachNames.size(); ++i)
        rows << stats::BattingRow{i, kCoachNames.at(i), stats::battingLine(games, counts)};
    return rows;
}

stats::PositionTable coachPositions()
{
    stats::PositionTable table = allPositionsTable(kCoachTeam);
    // Each of the 22 players gets 18, a count of 8 at every position, and 120.
    for (int i = 0; i < kCoachNames.size(); ++i)
        table.lines.append({i, kCoachNames.at(i), {18, QList<int>(kPositions, 8), 120}});
    return table;
}

lineup::FieldingChart coachChart()
{
    lineup::FieldingChart chart{kCoachTeam, coachGame(), 9, {}};
    for (int i = 0; i < kCoachNames.size(); ++i) {
        lineup::FieldingChartRow row{kCoachNames.at(i), {}};
        // Player i plays code (i + k) % kPositions in inning k.
        for (int k = 0; k < 9; ++k)
            row.codes << data::positionCode((i + k) % kPositions);
        chart.rows << row;
    }
    return chart;
}

QList<lineup::BattingOrderBox> coachBoxes()
{
    QList<lineup::BattingOrderBox> boxes;
    for (int k = 1; k <= 9; ++k) {
        lineup::BattingOrderBox box{QStringLiteral("Inning %1").arg(k), {}};
        // Box k numbers the lines "#1" to "#22", with the name list rotated by k: in Inning 1 line
        // "#1" shows the second name.
        for (int i = 0; i < kCoachNames.size(); ++i)
            box.lines << QStringLiteral("#%1 ").arg(i + 1) + kCoachNames.at((i + k) % kCoachNames.size());
        boxes << box;
    }
    return boxes;
}

// The texts as a reader sees them: the two lines of one cell (drawn one
// after the other at the same x and size, LinePitch apart) joined, with a
// blank unless the first ends in a hyphen; each with its size.
QList<std::pair<QString, double>> readTexts(const QList<print::DrawOp>& ops)
{
    // Turns recorded operations into the texts a reader sees, each with its size. A text is joined
    // to the next operation only if that one is also text at the same x and size and exactly
    // LinePitch × size lower, within 1e-6. The joined pair is then skipped with ++i, so at most
    // two lines ever join. A first line ending in '-' joins without a blank.
    QList<std::pair<QString, double>> out;
    for (qsizetype i = 0; i < ops.size(); ++i) {
        const print::DrawOp& op = ops.at(i);
        if (op.kind != print::DrawOp::Kind::Text)
            continue;
        QString text = op.text;
        if (i + 1 < ops.size()) {
            const print::DrawOp& next = ops.at(i + 1);
            if (next.kind == print::DrawOp::Kind::Text && next.from.x() == op.from.x()
                && next.style.size == op.style.size
                && qAbs(next.from.y() - op.from.y() - print::LinePitch * op.style.size) < 1e-6) {
                text += (text.endsWith(QLatin1Char('-')) ? QString() : QStringLiteral(" ")) + next.text;
                ++i;
            }
        }
        out.append({text, op.style.size});
    }
    return out;
}

using Printout = std::function<int(print::PageCanvas&)>;

} // namespace

// Registers the std::function type with Qt, so QTest data columns can hold it and QFETCH can read
// it back.
Q_DECLARE_METATYPE(Printout)

class PrintoutFitTest : public QObject {
    Q_OBJECT

    void addPrintouts()
    {
        // Shared by two data functions: eight rows covering the schedule, the results, the lineup
        // printouts and the two stats printouts, each for a season and for one game.
        QTest::addColumn<Printout>("printout");
        QTest::newRow("season schedule")
            << Printout([](print::PageCanvas& p) { return games::drawSeasonSchedule(p, schedule()); });
        QTest::newRow("season results")
            << Printout([](print::PageCanvas& p) { return games::drawSeasonResults(p, kTeam, results()); });
        QTest::newRow("batting order") << Printout([](print::PageCanvas& p) {
            return lineup::drawBattingOrder(p, {kTeam, game(), battingOrderBoxes()});
        });
        QTest::newRow("fielding chart")
            << Printout([](print::PageCanvas& p) { return lineup::drawFieldingChart(p, fieldingChart()); });
        QTest::newRow("batting stats, season") << Printout([](print::PageCanvas& p) {
            return stats::drawBattingPrintout(p, {kTeam, std::nullopt, battingRows(QStringLiteral("1234"))});
        });
        QTest::newRow("batting stats, one game") << Printout([](print::PageCanvas& p) {
            return stats::drawBattingPrintout(p, {kTeam, game(), battingRows(QStringLiteral("1"))});
        });
        QTest::newRow("position stats, season") << Printout([](print::PageCanvas& p) {
            return stats::drawPositionStats(p, {kTeam, std::nullopt, positionTable()});
        });
        QTest::newRow("position stats, one game") << Printout([](print::PageCanvas& p) {
            return stats::drawPositionStats(p, {kTeam, game(), positionTable()});
        });
    }

private slots:
    void initTestCase()
    {
        // Every width check measures text, so the whole run stops unless the printer's fonts are
        // the ones in use.
        QVERIFY2(testing::printerFontsInUse(),
                 "texts must be measured in the printer's Helvetica (Nimbus Sans)");
    }

    void textsKeepToTheirRooms_data() { addPrintouts(); }
    void textsKeepToTheirRooms()
    {
        QFETCH(Printout, printout);
        // A default recording canvas, 540 by 720.
        print::RecordingCanvas page;
        // The return value is the number of pages drawn.
        QVERIFY(printout(page) > 1); // 40 players do not fit on one page
        const QStringList faults =
            testing::textLayoutFaults(page.ops(), QSizeF(page.pageWidth(), page.pageHeight()));
        // Only the first ten faults are shown in the failure message.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join(QLatin1Char('\n'))));

        // No text is drawn below the floor.
        for (const print::DrawOp& op : page.ops())
            if (op.kind == print::DrawOp::Kind::Text)
                QVERIFY2(op.style.size >= print::MinTextSize, qPrintable(op.describe()));
    }

    // A real team's texts print whole, at a size a coach can read, and
    // nothing overlaps or crosses a rule.
    void coachTextsWhole_data()
    {
        // Each row gives the printout, texts that must appear whole, and the smallest size allowed
        // for them.
        QTest::addColumn<Printout>("printout");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<double>("atLeast");
        // Parks and both opponents must print at 7 points or more. The stats rows below allow 6.
        QTest::newRow("season schedule")
            << Printout([](print::PageCanvas& p) { return games::drawSeasonSchedule(p, coachSchedule()); })
            << (kParks + kOpponents) << 7.0;
        QTest::newRow("season results") << Printout([](print::PageCanvas& p) {
            return games::drawSeasonResults(p, kCoachTeam, coachResults());
        }) << kOpponents << 7.0;
        QTest::newRow("fielding chart")
            << Printout([](print::PageCanvas& p) { return lineup::drawFieldingChart(p, coachChart()); })
            << kCoachNames << 7.0;
        QTest::newRow("batting stats, season") << Printout([](print::PageCanvas& p) {
            return stats::drawBattingPrintout(p,
                                              {kCoachTeam, std::nullopt, coachBatting(QStringLiteral("18"))});
        }) << kCoachNames << 6.0;
        QTest::newRow("batting stats, one game") << Printout([](print::PageCanvas& p) {
            return stats::drawBattingPrintout(p,
                                              {kCoachTeam, coachGame(), coachBatting(QStringLiteral("1"))});
        }) << kCoachNames << 6.0;
        QTest::newRow("position stats, season") << Printout([](print::PageCanvas& p) {
            return stats::drawPositionStats(p, {kCoachTeam, std::nullopt, coachPositions()});
        }) << kCoachNames << 6.0;
        QTest::newRow("position stats, one game") << Printout([](print::PageCanvas& p) {
            return stats::drawPositionStats(p, {kCoachTeam, coachGame(), coachPositions()});
        }) << kCoachNames << 6.0;
    }
    void coachTextsWhole()
    {
        QFETCH(Printout, printout);
        QFETCH(QStringList, texts);
        QFETCH(double, atLeast);

        print::RecordingCanvas page;
        // The page count is not checked here. Only the recorded operations matter.
        printout(page);
        const QList<std::pair<QString, double>> read = readTexts(page.ops());
        // Each expected text must appear at least once as a whole read text, and every appearance
        // must be at least atLeast points.
        for (const QString& text : texts) {
            int found = 0;
            for (const auto& [shown, size] : read) {
                if (shown != text)
                    continue;
                ++found;
                QVERIFY2(size >= atLeast, qPrintable(QStringLiteral("%1 at %2 pt").arg(text).arg(size)));
            }
            QVERIFY2(found > 0, qPrintable(text + QStringLiteral(" is not printed whole")));
        }
        const QStringList faults =
            testing::textLayoutFaults(page.ops(), QSizeF(page.pageWidth(), page.pageHeight()));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join(QLatin1Char('\n'))));
    }

    // On paper, every text of a real team's printouts keeps a point of blank
    // paper to the ink of every rule round it: measured on the first page
    // rendered at 576 dots per inch. Set PRINTOUT_PDF_DIR to keep the PDFs.
    void coachTextsClearOfRules_data()
    {
        QTest::addColumn<Printout>("printout");
        QTest::newRow("season schedule")
            << Printout([](print::PageCanvas& p) { return games::drawSeasonSchedule(p, coachSchedule()); });
        QTest::newRow("season results") << Printout(
            [](print::PageCanvas& p) { return games::drawSeasonResults(p, kCoachTeam, coachResults()); });
        QTest::newRow("batting order") << Printout([](print::PageCanvas& p) {
            return lineup::drawBattingOrder(p, {kCoachTeam, coachGame(), coachBoxes()});
        });
        QTest::newRow("fielding chart")
            << Printout([](print::PageCanvas& p) { return lineup::drawFieldingChart(p, coachChart()); });
        QTest::newRow("batting stats, season") << Printout([](print::PageCanvas& p) {
            return stats::drawBattingPrintout(p, {kCoachTeam, std::nullopt, coachBatting("18")});
        });
        QTest::newRow("batting stats, one game") << Printout([](print::PageCanvas& p) {
            return stats::drawBattingPrintout(p, {kCoachTeam, coachGame(), coachBatting("1")});
        });
        QTest::newRow("position stats, season") << Printout([](print::PageCanvas& p) {
            return stats::drawPositionStats(p, {kCoachTeam, std::nullopt, coachPositions()});
        });
    }
    void coachTextsClearOfRules()
    {
        QFETCH(Printout, printout);
        // The PDFs land in the temporary directory unless PRINTOUT_PDF_DIR names another
        // directory, in which case they stay.
        QTemporaryDir temporary;
        const QString dir = qEnvironmentVariable("PRINTOUT_PDF_DIR", temporary.path());
        // Each run of non-word characters in the data tag becomes "_": "batting stats, season"
        // gives "coach_batting_stats_season.pdf".
        const QString file = QDir(dir).filePath(
            QStringLiteral("coach_")
            + QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "_")
            + QStringLiteral(".pdf"));
        // The printout is drawn twice: once recorded, for the positions of texts and rules, and
        // once on paper in the PDF.
        print::RecordingCanvas recorded;
        printout(recorded);
        {
            // The painter's scope must end before the PDF is read, so the file is complete.
            print::PainterCanvas page(testing::letterPdf(file));
            printout(page);
        }
        // 576 dots per inch is 576 / 72 = 8 pixels per point, the scale passed to the checker.
        constexpr int dpi = 576;
        const QImage image = testing::pdfFirstPageImage(file, dpi);
        QVERIFY(!image.isNull());
        // The offset of 36,36 moves printable-area points to paper points, past the half-inch
        // margins. Up to twelve faults are shown.
        const QStringList faults =
            testing::ruleClearanceFaults(image, dpi / 72.0, recorded.ops(), 0, QPointF(36, 36));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 12).join(QLatin1Char('\n'))));
    }

    // Every column of a drawing wider than the printable area prints: the
    // page is drawn scaled to fit, and nothing passes the paper's printable
    // width. Letter and A4, each with half-inch margins.
    void everyColumnPrints_data()
    {
        // Each row gives the printout, a printable area, texts from the last columns and whether
        // scaling is expected.
        QTest::addColumn<Printout>("printout");
        QTest::addColumn<QSizeF>("paper"); // its printable area
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("scaled");

        const QSizeF letter(540, 720);
        // A4 is about 595 by 842 points; less one inch each way, that leaves about 523 by 770.
        const QSizeF a4(QPageSize(QPageSize::A4).size(QPageSize::Point) - QSizeF(72, 72));
        for (const auto& [name, paper] : {std::pair{"Letter", letter}, std::pair{"A4", a4}}) {
            // Names each row "<printout>, <paper>", for example "position stats, Letter".
            const auto row = [name](const char* printout) -> QTestData& {
                return QTest::addRow("%s, %s", printout, name);
            };
            row("position stats") << Printout([](print::PageCanvas& p) {
                return stats::drawPositionStats(p, {kCoachTeam, coachGame(), coachPositions()});
            }) << paper << QStringList{"FTR", "Out"}
                                  << true; // the grid reaches x 560
            row("batting stats") << Printout([](print::PageCanvas& p) {
                return stats::drawBattingPrintout(p, {kCoachTeam, std::nullopt, coachBatting("18")});
            }) << paper << QStringList{"SLG", "OPS", "2.333"}
                                 << true; // 542
            row("batting order") << Printout([](print::PageCanvas& p) {
                return lineup::drawBattingOrder(p, {kCoachTeam, coachGame(), coachBoxes()});
            }) << paper << QStringList{"Inning 4", "Inning 8", "Inning 9"}
                                 << true; // 565
            // The schedule, 530 wide, fits on Letter at 540 but not on A4 at about 523, so it is
            // scaled only on A4.
            row("season schedule") << Printout(
                [](print::PageCanvas& p) { return games::drawSeasonSchedule(p, coachSchedule()); })
                                   << paper << QStringList{"Opponent"} << (paper.width() < 530); // 530
            row("fielding chart") << Printout(
                [](print::PageCanvas& p) { return lineup::drawFieldingChart(p, coachChart()); })
                                  << paper << QStringList{"Ing9"} << false; // 490
        }
    }
    // Expected texts must be drawn as single operations, and no text or rule may end past the
    // printable width after scaling.
    void everyColumnPrints()
    {
        QFETCH(Printout, printout);
        QFETCH(QSizeF, paper);
        QFETCH(QStringList, texts);
        QFETCH(bool, scaled);

        print::RecordingCanvas page(paper);
        printout(page);
        for (const QString& text : texts) {
            // A text counts only if one operation holds exactly it.
            const bool drawn =
                std::any_of(page.ops().begin(), page.ops().end(), [&](const print::DrawOp& op) {
                    return op.kind == print::DrawOp::Kind::Text && op.text == text;
                });
            QVERIFY2(drawn, qPrintable(text));
        }
        // On paper every text and rule lies within the printable width.
        constexpr double slack = 0.01;
        for (const print::DrawOp& op : page.ops()) {
            double left = 0;
            double right = 0;
            if (op.kind == print::DrawOp::Kind::Text) {
                left = op.from.x();
                // A text's right edge is its x plus its width measured in the operation's own
                // style.
                right = op.from.x() + print::textWidth(op.style, op.text);
            } else if (op.kind == print::DrawOp::Kind::Line) {
                left = std::min(op.from.x(), op.to.x());
                right = std::max(op.from.x(), op.to.x());
            } else {
                continue;
            }
            // Positions are in drawing points, so the right edge is multiplied by the operation's
            // scale to get paper points. A 560-wide grid on Letter gets a scale of 540 / 560,
            // which brings it back to 540.
            QVERIFY2(left >= 0 && right * op.scale <= paper.width() + slack,
                     qPrintable(op.describe() + QStringLiteral(" at scale %1").arg(op.scale)));
        }
        // A drawing that fits is drawn at its own size.
        QCOMPARE(page.scale() < 1, scaled);
    }

    // The same on paper: the last columns read back from the PDF, and no ink
    // in the right margin.
    void everyColumnOnPaper_data()
    {
        // The expected texts are neighbouring words joined by one blank, as they read in the
        // simplified text of the PDF page.
        QTest::addColumn<Printout>("printout");
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<QStringList>("texts");
        for (const auto& [name, paper] :
             {std::pair{"Letter", QPageSize::Letter}, std::pair{"A4", QPageSize::A4}}) {
            QTest::addRow("position stats, %s", name) << Printout([](print::PageCanvas& p) {
                return stats::drawPositionStats(p, {kCoachTeam, std::nullopt, coachPositions()});
            }) << paper << QStringList{"FTR Out"};
            QTest::addRow("batting stats, %s", name) << Printout([](print::PageCanvas& p) {
                return stats::drawBattingPrintout(p, {kCoachTeam, std::nullopt, coachBatting("18")});
            }) << paper << QStringList{"SLG OPS", "1.667 2.333"};
            QTest::addRow("batting order, %s", name) << Printout([](print::PageCanvas& p) {
                return lineup::drawBattingOrder(p, {kCoachTeam, coachGame(), coachBoxes()});
            }) << paper << QStringList{"Inning 3", "Inning 4"};
        }
    }
    void everyColumnOnPaper()
    {
        QFETCH(Printout, printout);
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(QStringList, texts);

        QTemporaryDir temporary;
        const QString file = temporary.filePath(QStringLiteral("wide.pdf"));
        // The printable width is read from the same canvas that prints, before its scope ends and
        // finishes the file.
        double printable = 0;
        {
            print::PainterCanvas page(testing::paperPdf(file, paper));
            printable = page.printableWidth();
            printout(page);
        }
        const QStringList pages = testing::pdfPages(file);
        QVERIFY(!pages.isEmpty());
        // simplified() collapses line breaks and runs of spaces, so neighbouring columns read as
        // "SLG OPS".
        const QString first = pages.first().simplified();
        for (const QString& text : texts)
            QVERIFY2(first.contains(text), qPrintable(text));
        const QList<testing::PdfWord> words = testing::pdfWords(file);
        QVERIFY(!words.isEmpty());
        // Every word on every page must start and end within half a point of the printable area,
        // which begins 36 points from the paper's left edge.
        for (const testing::PdfWord& word : words)
            QVERIFY2(word.box.left() >= 36 - 0.5 && word.box.right() <= 36 + printable + 0.5,
                     qPrintable(QStringLiteral("%1 ends at %2").arg(word.text).arg(word.box.right())));

        // A rule's ink reaches half a point past its centre line.
        const QImage image = testing::pdfFirstPageImage(file, 144);
        QVERIFY(!image.isNull());
        // At 144 dots per inch a point is 2 pixels. The check starts one point past the printable
        // area's edge: on Letter, ceil((36 + 540 + 1) × 2) = 1154 pixels.
        const int margin = int(std::ceil((36 + printable + 1) * 2));
        // Every pixel from there to the page's right edge must be light, with gray above 200.
        for (int x = margin; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                QVERIFY2(qGray(image.pixel(x, y)) > 200,
                         qPrintable(QStringLiteral("ink at %1,%2 points").arg(x / 2.0).arg(y / 2.0)));
    }

    // On paper the figures read back one by one, where they ran together
    // ("2.5003.500") before. Set PRINTOUT_PDF_DIR to keep the PDFs.
    void pdfFiguresStandApart_data() { addPrintouts(); }
    // Writes each printout as a PDF, then looks up figures as separate words to show they were not
    // read together with their neighbours.
    void pdfFiguresStandApart()
    {
        QFETCH(Printout, printout);
        QTemporaryDir temporary;
        const QString dir = qEnvironmentVariable("PRINTOUT_PDF_DIR", temporary.path());
        const QString file = QDir(dir).filePath(
            QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "_")
            + QStringLiteral(".pdf"));
        {
            print::PainterCanvas page(testing::letterPdf(file));
            printout(page);
        }
        const QStringList pages = testing::pdfPages(file);
        // The extreme data must fill more than one page here too.
        QVERIFY(pages.size() > 1);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        // Both batting rows expect the rates and total base figures the rows are built to have.
        if (tag.startsWith(QStringLiteral("batting stats"))) {
            for (const char* figure : {"1.000", "2.500", "3.500", "10000"})
                QVERIFY2(!testing::pdfWordBox(file, QString::fromLatin1(figure)).isNull(), figure);
        }
        // The results printout must show its scores and outcome as separate words.
        if (tag == QStringLiteral("season results"))
            for (const char* figure : {"1000", "2000", "Loss"})
                QVERIFY2(!testing::pdfWordBox(file, QString::fromLatin1(figure)).isNull(), figure);
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(PrintoutFitTest)
#include "printout_fit_test.moc"

#include "data/position_codes.h"
#include "games/season_printouts.h"
#include "lineup/lineup_printouts.h"
#include "print/painter_canvas.h"
#include "print/recording_canvas.h"
#include "print/text_room.h"
#include "stats/batting/batting_printout.h"
#include "stats/positions/position_printouts.h"
#include "support/pdf_tools.h"
#include "support/text_layout.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// Every printout with data that strains it: 200-character team, player and
// location names (holding a TAB and a line break), four- and five-digit
// counts, every rate at 1.000 or more, and 40 players. No text may overlap
// another, cross a rule or leave the page.

namespace {

// `length` characters of `words` repeated, with a TAB and a line break in it.
QString longText(const QString& words, int length = 200)
{
    QString out;
    while (out.size() < length)
        out += words + QLatin1Char(' ');
    out.truncate(length);
    out[10] = QLatin1Char('\t');
    out[30] = QLatin1Char('\n');
    return out;
}

const QString kTeam = longText(QStringLiteral("Riverside Large Season"));
constexpr int kPlayers = 40;

QString playerName(int i) { return longText(QStringLiteral("Bartholomew Maximilian %1").arg(i)); }

print::GameHeader game()
{
    return {7, QDateTime(QDate(2026, 12, 28), QTime(18, 30)),
            longText(QStringLiteral("Memorial Park Field 1")),
            longText(QStringLiteral("Westfield Thunderbolts")), QStringLiteral("Visitor")};
}

// Every count of four digits but OUT, SO and SF, which stay 0 so that BA and
// OBP are 1.000; SLG 2.500 and OPS 3.500; TB 10000.
stats::BattingRow battingRow(int i, const QString& games)
{
    std::array<QString, stats::kBattingCounts> counts;
    for (int c = 0; c < stats::kBattingCounts; ++c)
        counts[std::size_t(c)] = QString::number(1000 + c * 111 + i);
    for (int c : {stats::Out, stats::SO, stats::SF})
        counts[std::size_t(c)] = QStringLiteral("0");
    for (int c : {stats::OneB, stats::TwoB, stats::ThreeB, stats::HR})
        counts[std::size_t(c)] = QStringLiteral("1000");
    return {i, playerName(i), stats::battingLine(games, counts)};
}

QList<stats::BattingRow> battingRows(const QString& games)
{
    QList<stats::BattingRow> rows;
    for (int i = 0; i < kPlayers; ++i)
        rows << battingRow(i, games);
    return rows;
}

stats::PositionTable positionTable()
{
    stats::PositionTable table;
    table.setup.teamName = kTeam;
    table.setup.innings = 9;
    // All positions but two: the grid of all nineteen is 560 points wide,
    // wider than the printable area.
    for (int i = 0; i < 17; ++i)
        table.setup.positions << data::positionCode(i);
    for (int i = 0; i < kPlayers; ++i)
        table.lines.append({i, playerName(i), {1234 + i, QList<int>(17, 1000 + i), 12345}});
    return table;
}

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
        for (int k = 0; k < 9; ++k)
            row.codes << data::positionCode((i + k) % 19);
        chart.rows << row;
    }
    return chart;
}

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

QList<games::ResultLine> results()
{
    QList<games::ResultLine> out;
    for (int i = 0; i < kPlayers; ++i)
        out.append({QDateTime(QDate(2026, 12, 1 + i % 28), QTime(18, 30)),
                    longText(QStringLiteral("Westfield Thunderbolts %1").arg(i)), QString::number(1000 + i),
                    QString::number(2000 + i), QStringLiteral("Loss")});
    return out;
}

using Printout = std::function<int(print::PageCanvas&)>;

} // namespace

Q_DECLARE_METATYPE(Printout)

class PrintoutFitTest : public QObject {
    Q_OBJECT

    void addPrintouts()
    {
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
        QVERIFY2(testing::printerFontsInUse(),
                 "texts must be measured in the printer's Helvetica (Nimbus Sans)");
    }

    void textsKeepToTheirRooms_data() { addPrintouts(); }
    void textsKeepToTheirRooms()
    {
        QFETCH(Printout, printout);
        print::RecordingCanvas page;
        QVERIFY(printout(page) > 1); // 40 players do not fit on one page
        const QStringList faults =
            testing::textLayoutFaults(page.ops(), QSizeF(page.pageWidth(), page.pageHeight()));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join(QLatin1Char('\n'))));

        // No text is drawn below the floor.
        for (const print::DrawOp& op : page.ops())
            if (op.kind == print::DrawOp::Kind::Text)
                QVERIFY2(op.style.size >= print::MinTextSize, qPrintable(op.describe()));
    }

    // On paper the figures read back one by one, where they ran together
    // ("2.5003.500") before. Set PRINTOUT_PDF_DIR to keep the PDFs.
    void pdfFiguresStandApart_data() { addPrintouts(); }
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
        QVERIFY(pages.size() > 1);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        if (tag.startsWith(QStringLiteral("batting stats"))) {
            for (const char* figure : {"1.000", "2.500", "3.500", "10000"})
                QVERIFY2(!testing::pdfWordBox(file, QString::fromLatin1(figure)).isNull(), figure);
        }
        if (tag == QStringLiteral("season results"))
            for (const char* figure : {"1000", "2000", "Loss"})
                QVERIFY2(!testing::pdfWordBox(file, QString::fromLatin1(figure)).isNull(), figure);
    }
};

QTEST_MAIN(PrintoutFitTest)
#include "printout_fit_test.moc"

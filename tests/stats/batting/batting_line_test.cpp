#include "stats/batting/batting_line.h"

#include <QtTest>

// The batting-line rule, worked out by hand:
//   AB = 1B+2B+3B+HR+SO+OUT, H = 1B+2B+3B+HR, TB = H+2B+2*3B+3*HR,
//   BA = H/AB, OBP = (H+BB+HBP)/(AB+BB+HBP+SF), SLG = TB/AB (0 without an
//   at-bat), OPS = OBP+SLG before rounding; rates as "#.000".
class BattingLineTest : public QObject {
    Q_OBJECT
private slots:
    void lines_data()
    {
        // counts in column order: OUT 1B 2B 3B HR R RBI BB HBP SF SO SB CS ("-" for empty)
        QTest::addColumn<QString>("games");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QString>("expected"); // AB H TB BA OBP SLG OPS

        QTest::newRow("never submitted") << "1"
                                         << "- - - - - - - - - - - - -"
                                         << "0 0 0 .000 .000 .000 .000";
        QTest::newRow("season without a game") << "0"
                                               << "0 0 0 0 0 0 0 0 0 0 0 0 0"
                                               << "0 0 0 .000 .000 .000 .000";
        // No at-bat: the on-base rate stays .000 even with walks.
        QTest::newRow("walks only") << "1"
                                    << "0 0 0 0 0 0 0 2 0 0 0 0 0"
                                    << "0 0 0 .000 .000 .000 .000";
        QTest::newRow("walks, hit by pitch, fly") << "1"
                                                  << "- - - - - - - 1 1 1 - - -"
                                                  << "0 0 0 .000 .000 .000 .000";
        QTest::newRow("home run only") << "1"
                                       << "0 0 0 0 1 1 1 0 0 0 0 0 0"
                                       << "1 1 4 1.000 1.000 4.000 5.000";
        // .333 + .333 rounded would be .666: OPS adds the unrounded rates.
        QTest::newRow("single in three") << "1"
                                         << "2 1 0 0 0 0 0 0 0 0 0 0 0"
                                         << "3 1 1 .333 .333 .333 .667";
        QTest::newRow("walk and fly count for on-base") << "1"
                                                        << "2 1 0 0 0 0 0 1 0 1 0 0 0"
                                                        << "3 1 1 .333 .400 .333 .733";
        QTest::newRow("everything once") << "1"
                                         << "2 1 1 1 1 3 4 1 1 1 1 1 1"
                                         << "7 4 10 .571 .600 1.429 2.029";
        QTest::newRow("out, walk") << "1"
                                   << "3 - - - - - - 1 - - - - -"
                                   << "3 0 0 .000 .250 .000 .250";
        QTest::newRow("strike-outs are at-bats") << "1"
                                                 << "0 1 0 0 0 0 0 0 0 0 1 0 0"
                                                 << "2 1 1 .500 .500 .500 1.000";
        QTest::newRow("leading zeros") << "1"
                                       << "007 003 0 0 0 0 0 0 0 0 0 0 0"
                                       << "10 3 3 .300 .300 .300 .600";
        // Counts written by another tool: past 2^31 nothing wraps round; at
        // the 64-bit limit the whole figures stay there, the rates are exact.
        QTest::newRow("past 2^31") << "1"
                                   << "0 2147483648 0 0 0 0 0 0 0 0 0 0 0"
                                   << "2147483648 2147483648 2147483648 1.000 1.000 1.000 2.000";
        QTest::newRow("64-bit limit") << "1"
                                      << "0 0 0 0 9223372036854775807 0 0 0 0 0 0 0 0"
                                      << "9223372036854775807 9223372036854775807 9223372036854775807"
                                         " 1.000 1.000 4.000 5.000";
        QTest::newRow("season sums") << "12"
                                     << "30 10 4 2 1 9 11 6 2 1 13 3 1"
                                     << "60 17 28 .283 .362 .467 .829";
    }
    void lines()
    {
        QFETCH(QString, games);
        QFETCH(QString, counts);
        QFETCH(QString, expected);

        const QStringList given = counts.split(' ');
        QCOMPARE(given.size(), stats::kBattingCounts);
        std::array<QString, stats::kBattingCounts> texts;
        for (int i = 0; i < stats::kBattingCounts; ++i)
            texts[std::size_t(i)] = given.at(i) == "-" ? QString() : given.at(i);

        const stats::BattingLine line = stats::battingLine(games, texts);
        const QStringList want = expected.split(' ');
        // Cells after "Player Name": Games AB OUT H 1B 2B 3B HR R RBI BB HBP SF SO SB CS TB BA OBP SLG OPS
        QStringList cells{games, want[0], texts[0], want[1]};
        for (int i = 1; i < stats::kBattingCounts; ++i)
            cells << texts[std::size_t(i)]; // counts shown as given, empty stays empty
        cells << want[2] << want[3] << want[4] << want[5] << want[6];
        QCOMPARE(line.texts, cells);
        QCOMPARE(QString::number(line.atBats), want[0]);
        QCOMPARE(QString::number(line.hits), want[1]);
        QCOMPARE(QString::number(line.totalBases), want[2]);
        QCOMPARE(stats::formatRate(line.ba), want[3]);
        QCOMPARE(stats::formatRate(line.ops), want[6]);
    }

    void rates_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << ".000";
        QTest::newRow("third") << 1.0 / 3 << ".333";
        QTest::newRow("two thirds") << 2.0 / 3 << ".667";
        QTest::newRow("one") << 1.0 << "1.000";
        QTest::newRow("rounds up to one") << 0.9996 << "1.000";
        QTest::newRow("above one") << 10.0 / 7 << "1.429";
        QTest::newRow("two digits") << 12.5 << "12.500";
    }
    void rates()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(stats::formatRate(value), text);
    }

    void headingsFollowTheCells()
    {
        QCOMPARE(stats::battingLineHeadings(),
                 QStringList({"Games", "AB", "OUT", "H",  "1B", "2B", "3B", "HR",  "R",   "RBI", "BB",
                              "HBP",   "SF", "SO",  "SB", "CS", "TB", "BA", "OBP", "SLG", "OPS"}));
        QCOMPARE(stats::battingCountColumns()[stats::Out], QStringLiteral("Outstat"));
        QCOMPARE(stats::battingCountColumns()[stats::SF], QStringLiteral("SFstat"));
        QCOMPARE(stats::battingCountColumns()[stats::CS], QStringLiteral("CSstat"));
    }
};

QTEST_APPLESS_MAIN(BattingLineTest)
#include "batting_line_test.moc"

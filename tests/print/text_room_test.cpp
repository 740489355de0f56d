#include "print/paged_rows.h"
#include "print/recording_canvas.h"
#include "print/text_room.h"
#include "support/text_layout.h"

#include <QtTest>

// The one rule by which a printed text keeps to its room, and the one
// pagination of every printout's rows.
class TextRoomTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(testing::printerFontsInUse()); }

    void fitsItsRoom_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("right");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<double>("size");
        // 8-point bold Helvetica at x 100 on a page 200 points wide.
        QTest::newRow("fits: drawn as it is") << "OPS" << 117.0 << ""
                                              << "OPS" << 8.0;
        QTest::newRow("too wide: the largest whole size that fits") << "1.500" << 117.0 << ""
                                                                    << "1.500" << 6.0;
        QTest::newRow("four digits a point smaller") << "1234" << 117.0 << ""
                                                     << "1234" << 7.0;
        QTest::newRow("past the floor: shortened") << "Memorial Park Field 1" << 140.0 << ""
                                                   << "Memorial Park…" << 5.0;
        QTest::newRow("the tail is kept") << "Riverside Large Season" << 160.0 << " Batting Stats"
                                          << "Riverside… Batting Stats" << 5.0;
        QTest::newRow("no room for the tail: the whole is cut") << "Riverside" << 125.0 << " Batting Stats"
                                                                << "Riversid…" << 5.0;
        QTest::newRow("the page's edge bounds every room")
            << "Westfield Thunderbolts of Westfield County" << 1000.0 << ""
            << "Westfield Thunderbolts of Westfield Co…" << 5.0;
        QTest::newRow("control characters print as blanks") << "Ann\tLee\r\n"
                                                            << 200.0 << ""
                                                            << "Ann Lee  " << 8.0;
        QTest::newRow("no room at all draws nothing") << "Ann" << 101.0 << ""
                                                      << "" << 5.0;
    }
    void fitsItsRoom()
    {
        QFETCH(QString, text);
        QFETCH(double, right);
        QFETCH(QString, tail);
        QFETCH(QString, drawn);
        QFETCH(double, size);

        print::RecordingCanvas page(QSizeF(200, 720));
        page.setTextFont(QStringLiteral("Helvetica"));
        page.setTextSize(8);
        page.setBold(true);
        print::drawInRoom(page, text, 100, 50, right, tail);
        QCOMPARE(page.style().size, 8.0); // the page's style is left as it was
        QCOMPARE(page.style().bold, true);
        if (drawn.isEmpty()) {
            QVERIFY(page.ops().isEmpty());
            return;
        }
        QCOMPARE(page.ops().size(), 1);
        const print::DrawOp& op = page.ops().first();
        QCOMPARE(op.text, drawn);
        QCOMPARE(op.style.size, size);
        QCOMPARE(op.from, QPointF(100, 50));
        QVERIFY(op.style.bold);
        QVERIFY(100 + print::textWidth(op.style, op.text) <= std::min(right, 200.0));
        // The largest size that fits: a point more would not.
        if (size < 8 && !drawn.endsWith(QStringLiteral("…"))) {
            print::TextStyle larger = op.style;
            larger.size += 1;
            QVERIFY(100 + print::textWidth(larger, op.text) > right);
        }
    }

    // A text in a cell of the rows of a table: x 35 to the rule at 130, rules
    // at y 110 and 130, baseline 125 (as every ruled printout lays its rows).
    void takesTwoLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("bandTop"); // the band is empty when top == bottom
        QTest::addColumn<double>("bandBottom");
        QTest::addColumn<QStringList>("drawn");

        const auto at = [](double y, const QString& s, double size) {
            return QStringLiteral("text 35,%1 \"%2\" Helvetica %3")
                .arg(QString::number(y, 'g', 10), s)
                .arg(size);
        };
        QTest::newRow("fits: as it is")
            << "Riverside Park" << 12.0 << 110.0 << 130.0 << QStringList{at(125, "Riverside Park", 12)};
        QTest::newRow("two lines larger than one, broken at a blank")
            << "Riverside Community Park Field 3" << 12.0 << 110.0 << 130.0
            << QStringList{at(117.6875, "Riverside Community", 9), at(128.4875, "Park Field 3", 9)};
        QTest::newRow("broken after a hyphen")
            << "Montgomery-Castellanos" << 11.0 << 110.0 << 130.0
            << QStringList{at(117.5625, "Montgomery-", 9), at(128.3625, "Castellanos", 9)};
        QTest::newRow("the break with the narrower wider line")
            << "Alexander Montgomery-Castellanos" << 11.0 << 110.0 << 130.0
            << QStringList{at(116.875, "Alexander Montgomery-", 8), at(126.475, "Castellanos", 8)};
        QTest::newRow("at the body's own size when it fits so")
            << "Christopher Montgomery-Vasquez" << 8.0 << 110.0 << 130.0
            << QStringList{at(116.9375, "Christopher", 8), at(126.5375, "Montgomery-Vasquez", 8)};
        QTest::newRow("a band too low for two lines: one line smaller")
            << "Riverside Community Park Field 3" << 12.0 << 118.0 << 130.0
            << QStringList{at(125, "Riverside Community Park Field 3", 6)};
        QTest::newRow("no band: one line smaller")
            << "Riverside Community Park Field 3" << 12.0 << 0.0 << 0.0
            << QStringList{at(125, "Riverside Community Park Field 3", 6)};
        QTest::newRow("one line when it is larger") << "Riverside Park Field" << 12.0 << 110.0 << 130.0
                                                    << QStringList{at(125, "Riverside Park Field", 10)};
        QTest::newRow("a word too long stays on one line")
            << "Westfieldwildcatstravelbaseball" << 12.0 << 110.0 << 130.0
            << QStringList{at(125, "Westfieldwildcatstravelbaseball", 6)};
        const QString league = QStringLiteral(
            "Westfield Wildcats Travel Baseball Club of the Greater Riverside Area Youth League");
        QTest::newRow("two lines down to the floor")
            << league << 12.0 << 110.0 << 130.0
            << QStringList{at(119, "Westfield Wildcats Travel Baseball Club of", 5),
                           at(125, "the Greater Riverside Area Youth League", 5)};
        QTest::newRow("too long for two lines at the floor: the second shortened")
            << league + " Champions" << 12.0 << 110.0 << 130.0
            << QStringList{at(119, "Westfield Wildcats Travel Baseball Club of", 5),
                           at(125, "the Greater Riverside Area Youth Leagu…", 5)};
        QTest::newRow("no band for two: shortened on one line")
            << league << 12.0 << 118.0 << 130.0
            << QStringList{at(125, "Westfield Wildcats Travel Baseball Club…", 5)};
    }
    void takesTwoLines()
    {
        QFETCH(QString, text);
        QFETCH(double, size);
        QFETCH(double, bandTop);
        QFETCH(double, bandBottom);
        QFETCH(QStringList, drawn);

        print::RecordingCanvas page;
        page.setTextFont(QStringLiteral("Helvetica"));
        page.setTextSize(size);
        print::drawInColumn(page, text, 35, 125, 130, print::CellBand{bandTop, bandBottom});
        QCOMPARE(page.style().size, size);
        QCOMPARE(page.describe(), drawn);

        // Each line within the room and, on two lines, the ink within the band.
        QString whole;
        for (const print::DrawOp& op : page.ops()) {
            QVERIFY(35 + print::textWidth(op.style, op.text) <= 129.5);
            if (page.ops().size() == 2) {
                const print::InkExtent ink = print::textInk(op.style, op.text);
                QVERIFY2(op.from.y() - ink.above >= bandTop + print::BandClearance, qPrintable(op.text));
                QVERIFY2(op.from.y() + ink.below <= bandBottom - print::BandClearance, qPrintable(op.text));
            }
            whole += (whole.isEmpty() || whole.endsWith('-') ? QString() : QStringLiteral(" ")) + op.text;
        }
        if (!whole.endsWith(QStringLiteral("…")))
            QCOMPARE(whole, text);
    }

    void pagination_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<QList<int>>("rowsPerPage");
        // First page rows from y 160, later pages from 50, on 720 points.
        QTest::newRow("no rows: one page") << 0 << QList<int>{0};
        QTest::newRow("a full first page") << 28 << QList<int>{28};
        QTest::newRow("one more") << 29 << QList<int>{28, 1};
        QTest::newRow("later pages hold more") << 90 << QList<int>{28, 33, 29};
    }
    void pagination()
    {
        QFETCH(int, total);
        QFETCH(QList<int>, rowsPerPage);

        print::RecordingCanvas page;
        QList<print::PageRows> drawn;
        const int pages = print::drawPaged(page, total, {160, 50}, [&](const print::PageRows& rows) {
            QCOMPARE(page.pageCount(), rows.index + 1); // each on a page of its own
            drawn << rows;
        });
        QCOMPARE(pages, rowsPerPage.size());
        QCOMPARE(page.pageCount(), pages);
        int first = 0;
        for (int i = 0; i < drawn.size(); ++i) {
            QCOMPARE(drawn.at(i).index, i);
            QCOMPARE(drawn.at(i).first, first);
            QCOMPARE(drawn.at(i).count, rowsPerPage.at(i));
            first += drawn.at(i).count;
        }
    }
};

QTEST_MAIN(TextRoomTest)
#include "text_room_test.moc"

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
        // Two lines stand centred by the letters' ink (ascenders 0.74 of the
        // size, descenders 0.22) where the lines' own ink keeps its paper
        // so, else centred by their own ink.
        QTest::newRow("two lines larger than one, broken at a blank, centred by their ink")
            << "Riverside Community Park Field 3" << 12.0 << 110.0 << 130.0
            << QStringList{at(118.075, "Riverside Community", 8), at(127.675, "Park Field 3", 8)};
        QTest::newRow("broken after a hyphen, in half points")
            << "Montgomery-Castellanos" << 11.0 << 110.0 << 130.0
            << QStringList{at(117.9, "Montgomery-", 8.5), at(128.1, "Castellanos", 8.5)};
        QTest::newRow("the break with the narrower wider line")
            << "Alexander Montgomery-Castellanos" << 11.0 << 110.0 << 130.0
            << QStringList{at(117.9, "Alexander Montgomery-", 8.5), at(128.1, "Castellanos", 8.5)};
        QTest::newRow("centred by the letters' ink")
            << "Christopher Montgomery-Vasquez" << 8.0 << 110.0 << 130.0
            << QStringList{at(117.4375, "Christopher", 7.5), at(126.4375, "Montgomery-Vasquez", 7.5)};
        QTest::newRow("a band too low for two lines: one line smaller")
            << "Riverside Community Park Field 3" << 12.0 << 118.0 << 130.0
            << QStringList{at(125, "Riverside Community Park Field 3", 6)};
        QTest::newRow("no band: one line smaller")
            << "Riverside Community Park Field 3" << 12.0 << 0.0 << 0.0
            << QStringList{at(125, "Riverside Community Park Field 3", 6)};
        QTest::newRow("one line when it is larger") << "Riverside Park Field" << 12.0 << 110.0 << 130.0
                                                    << QStringList{at(125, "Riverside Park Field", 10)};
        QTest::newRow("its ink alone too near the rule: half a point smaller")
            << "North Valley Thunder" << 12.0 << 110.0 << 130.0 << QStringList{at(125, "North Valley Thunder", 9.5)};
        QTest::newRow("a word too long stays on one line")
            << "Westfieldwildcatstravelbaseball" << 12.0 << 110.0 << 130.0
            << QStringList{at(125, "Westfieldwildcatstravelbaseball", 6)};
        const QString league =
            QStringLiteral("Westfield Wildcats Travel Baseball Club of the Greater Riverside Area League");
        QTest::newRow("two lines down to the floor")
            << league << 12.0 << 110.0 << 130.0
            << QStringList{at(118.3125, "Westfield Wildcats Travel Baseball Club", 5),
                           at(124.3125, "of the Greater Riverside Area League", 5)};
        QTest::newRow("too long for two lines at the floor: the second shortened")
            << league + " Champions" << 12.0 << 110.0 << 130.0
            << QStringList{at(118.3125, "Westfield Wildcats Travel Baseball Club", 5),
                           at(124.3125, "of the Greater Riverside Area League C…", 5)};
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

        // Each line within the room, its ink a point of paper from the rule
        // and, on two lines, from the band's edges.
        QString whole;
        for (const print::DrawOp& op : page.ops()) {
            QVERIFY(35 + print::textWidth(op.style, op.text) <= 129.5);
            QVERIFY(35 + print::textWidth(op.style, op.text) + print::textInk(op.style, op.text).past <= 128.5);
            if (page.ops().size() == 2) {
                const print::InkExtent ink = print::textInk(op.style, op.text);
                QVERIFY2(op.from.y() - ink.above >= bandTop + print::inkClearance(page), qPrintable(op.text));
                QVERIFY2(op.from.y() + ink.below <= bandBottom - print::inkClearance(page), qPrintable(op.text));
            }
            whole += (whole.isEmpty() || whole.endsWith('-') ? QString() : QStringLiteral(" ")) + op.text;
        }
        if (!whole.endsWith(QStringLiteral("…")))
            QCOMPARE(whole, text);
    }

    // Beside the rule on its right a text keeps a point of paper and more
    // (the allowance for printing), on a page drawn scaled down too; it is
    // drawn at the largest size that does, and a text that keeps it at its
    // own size is drawn as it is.
    void keepsPaperToTheRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("drawingWidth"); // declared with fitWidth: over 540 scales the page
        QTest::addColumn<double>("size");
        QTest::newRow("fits with its paper") << "Bartholomew Lee" << 540.0 << 12.0;
        QTest::newRow("a page drawn at half its size keeps twice the points")
            << "Bartholomew Lee" << 1080.0 << 11.5;
        QTest::newRow("ink too near: half a point smaller") << "North Valley Thunder" << 540.0 << 9.5;
        QTest::newRow("too wide: a whole point smaller") << "1234567890123456" << 540.0 << 10.0;
    }
    void keepsPaperToTheRule()
    {
        QFETCH(QString, text);
        QFETCH(double, drawingWidth);
        QFETCH(double, size);

        print::RecordingCanvas page;
        page.fitWidth(drawingWidth);
        page.setTextFont(QStringLiteral("Helvetica"));
        page.setTextSize(12);
        print::drawInColumn(page, text, 35, 125, 130, print::CellBand{110, 130});
        QCOMPARE(page.ops().size(), 1);
        const print::DrawOp& op = page.ops().first();
        QCOMPARE(op.text, text);
        QCOMPARE(op.style.size, size);

        // The ink's reach right of x at a size; the paper it leaves, in
        // points of paper.
        const auto paperAt = [&](double at) {
            print::TextStyle style = op.style;
            style.size = at;
            const double inkEnd = 35 + print::textWidth(style, text) + print::textInk(style, text).past;
            return (130 - 0.5 - inkEnd) * page.scale();
        };
        constexpr double paper = print::PaperClearance + print::InkAllowance;
        QVERIFY2(paperAt(size) >= paper, qPrintable(op.describe()));
        // The largest size that keeps it: the whole size above is too wide
        // or too near; above a half size only the ink is too near.
        if (size < 12) {
            const bool half = size != std::floor(size);
            QVERIFY(paperAt(half ? size + 0.5 : size + 1) < paper);
            if (half)
                QVERIFY(paperAt(size + 0.5) > 0);
        }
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

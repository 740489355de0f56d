/*
 * Tests the page canvases. RecordingCanvas records every operation with its page, style and scale,
 * and describe() renders each one as text. DrawPrintTitle writes a one-line title and leaves the
 * style set for the body. fitWidth scales drawings wider than the printable area. drawRuledTable
 * decides how many rows the first page holds. PainterCanvas writes a real PDF in points measured
 * from the printable area's top left, and starts only once something is drawn.
 */
#include "print/painter_canvas.h"
#include "print/print_title.h"
#include "print/recording_canvas.h"
#include "print/ruled_table.h"
#include "support/pdf_tools.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using print::RecordingCanvas;

class PageCanvasTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the team, the title's suffix, the text size to leave set after the title and
    // the title as recorded.
    void title_data()
    {
        QTest::addColumn<QString>("team");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<double>("sizeAfter");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("schedule") << "Tigers"
                                  << " Season Schedule" << 12.0
                                  << "text 35,50 \"Tigers Season Schedule\" Helvetica 30 bold underline";
        // An empty team name still leaves the suffix's leading blank in the drawn title.
        QTest::newRow("empty team keeps the blank")
            << ""
            << " Season Results" << 12.0 << "text 35,50 \" Season Results\" Helvetica 30 bold underline";
        // A title too wide for the page at 30 points is drawn at 16 points, still as one line.
        QTest::newRow("a title wider than the page comes smaller")
            << "A Very Long Team Name That Runs Past The Edge"
            << " Batting Stats" << 8.0
            << "text 35,50 \"A Very Long Team Name That Runs Past The Edge Batting Stats\" "
               "Helvetica 16 bold underline";
    }
    void title()
    {
        QFETCH(QString, team);
        QFETCH(QString, suffix);
        QFETCH(double, sizeAfter);
        QFETCH(QString, drawn);

        RecordingCanvas page;
        // The "Date" text drawn afterwards shows the state the title leaves: bold, no underline,
        // at sizeAfter.
        print::DrawPrintTitle(page, team, suffix, sizeAfter);
        page.drawString(QStringLiteral("Date"), 35, 100);

        // One line, within the page's width; the next text is bold, not
        // underlined, at the size after the title, in the same font.
        QCOMPARE(
            page.describe(),
            QStringList({drawn, QStringLiteral("text 35,100 \"Date\" Helvetica %1 bold").arg(sizeAfter)}));
    }

    void recordsStateWithEachOperation()
    {
        // The page is 300 by 400, so pageHeight later reads 400.
        RecordingCanvas page(QSizeF(300, 400));
        page.setForeColor(QColor(255, 0, 0));
        // A fill is described by its two corners: 10,20 with size 30 by 40 gives 40,60, in the
        // colour that was current.
        page.fillRect(10, 20, 30, 40);
        page.setForeColor(Qt::black);
        page.drawLine(1, 2, 3, 4);
        page.nextPage();
        // Without a size the picture takes the image's 8 by 6, so it ends at 13,11.
        page.drawPicture(QImage(8, 6, QImage::Format_RGB32), 5, 5);
        // With a size of 16 by 12 given, it ends at 21,17 while keeping the image's own 8x6.
        page.drawPicture(QImage(8, 6, QImage::Format_RGB32), 5, 5, 16, 12);
        QCOMPARE(page.describe(),
                 QStringList({"fill 10,20 40,60 #ff0000", "line 1,2 3,4", "page 1", "picture 5,5 13,11 (8x6)",
                              "picture 5,5 21,17 (8x6)"}));
        // The first picture, the fourth operation, was recorded on page 1 after nextPage.
        QCOMPARE(page.ops().at(3).page, 1);
        QCOMPARE(page.pageCount(), 2);
        QCOMPARE(page.pageHeight(), 400.0);
    }

    // A drawing declared wider than the printable area is scaled to fit it:
    // the page then measures the drawing's points; one that fits is not.
    void fitWidth_data()
    {
        // A width of 600 gives a scale of 540 / 600 = 0.9. Widths up to 540 stay at 1.
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("scale");
        QTest::newRow("narrower") << 500.0 << 1.0;
        QTest::newRow("exactly as wide") << 540.0 << 1.0;
        QTest::newRow("wider") << 600.0 << 0.9;
    }
    void fitWidth()
    {
        QFETCH(double, width);
        QFETCH(double, scale);

        RecordingCanvas page; // 540 by 720
        page.fitWidth(width);
        page.drawLine(0, 0, width, 0);
        // The line is still recorded in the drawing's own points. Only the scale changes.
        QCOMPARE(page.describe(), QStringList{QStringLiteral("line 0,0 %1,0").arg(width)});
        QCOMPARE(page.scale(), scale);
        QCOMPARE(page.ops().last().scale, scale);
        // The page measures in drawing points: at 0.9 it is 540 / 0.9 = 600 wide and 720 / 0.9 =
        // 800 high.
        QCOMPARE(page.pageWidth(), 540 / scale);
        QCOMPARE(page.pageHeight(), 720 / scale);
    }

    // Each row gives a page height and how many of the table's rows land on its first page.
    void rowsPerPage_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("rows");
        QTest::newRow("letter, half-inch margins") << 720.0 << 30;
        QTest::newRow("exact fit of the last rule") << 130.0 << 1;
        QTest::newRow("one point short") << 149.0 << 1;
        // Even a page too short for a whole row still takes one, so the table moves forward a row
        // per page.
        QTest::newRow("tiny page still takes a row") << 50.0 << 1;
    }
    // The rows of a ruled table that its first page holds, of more than fit.
    void rowsPerPage()
    {
        QFETCH(double, height);
        QFETCH(int, rows);
        // The table has one column, "Game", and 40 rows named "row 0" to "row 39".
        print::RuledTable table{
            QStringLiteral("Tigers"), QStringLiteral(" Season Schedule"), 12, {QStringLiteral("Game")}, {}};
        for (int k = 0; k < 40; ++k)
            table.rows << QStringList{QStringLiteral("row %1").arg(k)};
        RecordingCanvas page(QSizeF(540, height));
        // With 40 rows, every height tested needs more than one page.
        QVERIFY(print::drawRuledTable(page, table) > 1);
        int onFirstPage = 0;
        // Only the row texts of page 0 are counted. Title and column heading texts do not start
        // with "row ".
        for (const print::DrawOp& op : page.ops())
            if (op.page == 0 && op.kind == print::DrawOp::Kind::Text
                && op.text.startsWith(QStringLiteral("row ")))
                ++onFirstPage;
        QCOMPARE(onFirstPage, rows);
    }

    void painterStartsOnlyWhenDrawing()
    {
        // Style changes alone must not start painting, so a canvas that draws nothing leaves no
        // printed page.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("blank.pdf"));
        {
            auto pdf = testing::letterPdf(file);
            print::PainterCanvas page(*pdf);
            page.setBold(true);
            page.setTextSize(30);
            QVERIFY(!page.started());
            // The letter page of 612 by 792 points, less half-inch margins, leaves a printable
            // area of 540 by 720.
            QCOMPARE(page.pageWidth(), 540.0);
            QCOMPARE(page.pageHeight(), 720.0);
        }
        // The file is written when the canvas leaves scope. It may be missing or empty, but may
        // not hold a page.
        QVERIFY2(!QFile::exists(file) || QFile(file).size() == 0, "nothing drawn, nothing printed");
    }

    void painterWritesPagesInPoints()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("pages.pdf"));
        {
            print::PainterCanvas page(testing::letterPdf(file));
            page.setTextFont(QStringLiteral("Helvetica"));
            page.setTextSize(30);
            page.setBold(true);
            page.setUnderline(true);
            page.drawString(QStringLiteral("First Page Title"), 35, 50);
            page.setTextSize(12);
            page.setUnderline(false);
            const double narrow = page.stringWidth(QStringLiteral("Opponent"));
            QVERIFY(narrow > 30 && narrow < 80); // about half an em per letter at 12 points
            page.drawLine(30, 85, 530, 85);
            // Baseline 715 lies five points inside the 720-point printable height, so this text
            // must come out on the first page.
            page.drawString(QStringLiteral("Bottom line"), 35, 715);
            page.nextPage();
            page.setBold(false);
            page.drawString(QStringLiteral("Second Page Row"), 35, 125);
            QVERIFY(page.started());
        }
        // The PDF is read only after the canvas's scope ended and finished the file.
        const QStringList pages = testing::pdfPages(file);
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages.at(0).contains(QStringLiteral("First Page Title")));
        QVERIFY(pages.at(0).contains(QStringLiteral("Bottom line"))); // inside the printable area
        QVERIFY(pages.at(1).contains(QStringLiteral("Second Page Row")));

        // Points from the printable area's top left (half an inch in): the
        // title starts at x 35 and sits on baseline 50, 30 points tall.
        const QRectF first = testing::pdfWordBox(file, QStringLiteral("First"));
        // 36 is the half-inch margin in points, so the word must start within 3 points of 36 + 35
        // = 71.
        QVERIFY2(qAbs(first.left() - (36 + 35)) < 3, qPrintable(QString::number(first.left())));
        // The word's bottom must lie between 84 and 96: at or just below the baseline at 36 + 50 =
        // 86.
        QVERIFY2(first.bottom() > 36 + 50 - 2 && first.bottom() < 36 + 50 + 10,
                 qPrintable(QString::number(first.bottom())));
        QVERIFY2(first.height() > 25 && first.height() < 45, qPrintable(QString::number(first.height())));
    }
};

QTEST_MAIN(PageCanvasTest)
#include "page_canvas_test.moc"

/*
 * Checks print::DrawGameHeader on a RecordingCanvas, whose describe() lists each drawn text with
 * its position, font, size and styles. One test draws the header under a print title and expects
 * five bold 15-point lines in two columns 200 points apart, rows 20 points apart. The other
 * expects an empty location or opponent to print its label alone.
 */
#include "data/game_date.h"
#include "print/game_header.h"
#include "print/print_title.h"
#include "print/recording_canvas.h"

#include <QTimeZone>
#include <QtTest>

namespace {

// The time is fixed in UTC so the expected strings, built with data::shortDate and
// data::shortTime, stay the same on every machine.
const QDateTime kWhen(QDate(2010, 5, 1), QTime(18, 30), QTimeZone::utc());

} // namespace

class GameHeaderTest : public QObject {
    Q_OBJECT

private slots:

    // Under a bold title: five bold 15 point lines at their places, underline off.
    void drawsFiveLinesUnderTheTitle()
    {
        const print::GameHeader header{7, kWhen, "North Park", "Bears", "Visitor"};
        print::RecordingCanvas page;
        // The title sits at 35,50. Its size after the title, 11, is replaced by the header's own
        // 15.
        print::DrawPrintTitle(page, "Tigers", " Batting Order", 11);
        // From the origin 35,50 the lines go to y 80, 100 and 120, with the second column at x 35
        // + 200 = 235.
        print::DrawGameHeader(page, header, 35, 50);

        const QString date = data::shortDate(QDate(2010, 5, 1));
        const QString time = data::shortTime(QTime(18, 30));
        const QStringList expected{
            "text 35,50 \"Tigers Batting Order\" Helvetica 30 bold underline",
            QStringLiteral("text 35,80 \"Game Date: %1\" Helvetica 15 bold").arg(date),
            QStringLiteral("text 235,80 \"Game Time: %1\" Helvetica 15 bold").arg(time),
            "text 35,100 \"Location: North Park\" Helvetica 15 bold",
            "text 235,100 \"Opponent: Bears\" Helvetica 15 bold",
            "text 35,120 \"Home/Visitor: Visitor\" Helvetica 15 bold",
        };
        QCOMPARE(page.describe(), expected);
        // The header leaves the canvas at 15 points, bold and not underlined, for whatever is
        // drawn next.
        QCOMPARE(page.style().size, 15.0);
        QVERIFY(page.style().bold);
        QVERIFY(!page.style().underline);
        // Printout bodies start at y 150, below the header's last line at 120.
        QCOMPARE(print::GameHeaderBodyTop, 150.0);
    }

    // A game stored without location and opponent prints the labels alone.
    void emptyFieldsPrintTheLabelAlone()
    {
        const print::GameHeader header{8, kWhen, "", "", "Home"};
        print::RecordingCanvas page;
        // With no origin given, the header is placed as at 35,50: the third line is at 35,100.
        print::DrawGameHeader(page, header);
        const QStringList ops = page.describe();
        // Only the five header lines are drawn here, since no title was drawn first.
        QCOMPARE(ops.size(), 5);
        QVERIFY(ops.at(2).startsWith("text 35,100 \"Location: \""));
        QVERIFY(ops.at(3).startsWith("text 235,100 \"Opponent: \""));
        QVERIFY(ops.at(4).startsWith("text 35,120 \"Home/Visitor: Home\""));
    }
};

QTEST_MAIN(GameHeaderTest)
#include "game_header_test.moc"

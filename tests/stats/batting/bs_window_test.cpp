/*
 * Tests the batting definitions window that stats::bsWindow() returns. One data-driven test checks
 * each definition label's text, colour, font, position and whether its text fits. A second test
 * checks the window's title, size, flags, frames, Close button and stacking order. A third test
 * drives the main window's button to check that presses reuse one window until the close box
 * destroys it. After every test function, cleanup deletes the window that stats::bsWindow()
 * returns.
 */
#include "stats/batting/bs_window.h"
#include "support/test_env.h"
#include "ui/main_window/main_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Text colour of counts the user enters, as the legend line "Blue - Entered" states.
const QColor kBlue(0, 0, 255);
// Text colour of calculated values, as the legend line "Green - Calculated" states.
const QColor kGreen(64, 128, 0);

// Maps the widget's origin into content() coordinates, so the result does not depend on nesting;
// for example, a label at (25, 21) inside a frame at (11, 11) comes out at (36, 32).
QRect inWindow(const stats::BSWindow* w, const QWidget* c)
{
    return QRect(c->mapTo(w->content(), QPoint(0, 0)), c->size());
}

} // namespace

class BSWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { delete stats::bsWindow(); }

    void definitions_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("text");
        // Every label shares x 36 and width 273, so only the top, height, colour and text vary per
        // row.
        auto add = [](const char* name, int y, int h, const QColor& c, const QString& t) {
            QTest::newRow(name) << QRect(36, y, 273, h) << c << t;
        };
        add("StaticText1", 32, 30, kBlue,
            "OUT - Simple Out - Enter in the amount of times out while batting excluding SO and SF.");
        add("StaticText2", 61, 20, kGreen, "H - Hits");
        add("StaticText3", 77, 20, kBlue, "1B - Single - Enter in the amount of singles hit.");
        add("StaticText4", 95, 20, kBlue, "2B - Double - Enter in the amount of doubles hit.");
        add("StaticText5", 114, 20, kBlue, "3B - Triple - Enter in the amount of Triples hit.");
        add("StaticText6", 132, 30, kBlue, "HR - Home Run - Enter in the amount of Home Runs hit.");
        add("StaticText7", 164, 20, kBlue, "R - Runs - Enter in the amount of Runs scored.");
        add("StaticText8", 181, 30, kBlue, "RBI - Runs Batted In - Enter in the amount of Runs Batted In.");
        add("StaticText9", 213, 30, kBlue, "BB - Base On Balls - Enter in the amount of times walked.");
        add("StaticText10", 245, 30, kBlue,
            "HBP - Hit by Pitch - Enter in the amount of times Hit by a Pitch.");
        add("StaticText11", 277, 30, kBlue,
            "SF - Sacrifice Fly - Enter in the amount of Sacrifice Flies hit.");
        add("StaticText12", 309, 30, kBlue, "SO - Strike Out - Enter in the amount of times Struck Out.");
        add("StaticText13", 341, 30, kBlue, "SB - Stolen Bases - Enter in the amount of Bases Stolen.");
        add("StaticText14", 374, 30, kBlue,
            "CS - Caught Stealing - Enter in the amount of times Caught Stealing a base.");
        // Line breaks: 15 ends with one, 16 and 18 break after "Calculated by ".
        add("StaticText15", 407, 30, kGreen, "TB - Total Bases - Calculated by H+2B+(2*3B)+(3*HR)\n");
        add("StaticText16", 439, 30, kGreen, "BA - Batting Average - Calculated by \nH divided by AB");
        add("StaticText17", 471, 30, kGreen,
            "OBP - On Base Percentage - Calculated by (H+BB+HBP) divided by (AB+BB+HBP+SF)");
        add("StaticText18", 503, 30, kGreen, "SLG - Slugging Percentage - Calculated by \nTB divided by AB");
        add("StaticText19", 535, 30, kGreen, "OPS - On Base Percentage plus Slugging Percentage");
        add("StaticText20", 582, 20, kBlue, "Blue - Entered");
        add("StaticText21", 598, 20, kGreen, "Green - Calculated");
    }
    void definitions()
    {
        QFETCH(QRect, rect);
        QFETCH(QColor, color);
        QFETCH(QString, text);
        stats::BSWindow* w = stats::bsWindow();
        // The label is found by the row's data tag, so each tag must equal the label's objectName.
        auto* label = w->findChild<QLabel*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->palette().color(QPalette::WindowText), color);
        QCOMPARE(label->font().pixelSize(), 11);
        QVERIFY(!label->font().bold());
        // Only the top-left of the row's rect is compared, and the width is checked separately;
        // the height is not compared exactly but tested below as room for the text.
        QCOMPARE(inWindow(w, label).topLeft(), rect.topLeft());
        QCOMPARE(label->width(), 273);
        // The wrapped texts fit their boxes (a trailing line break adds only an empty line).
        QString shown = text;
        // Without the chop, the label measured as StaticText15 would count an empty extra line and
        // could exceed its 30-pixel box.
        if (shown.endsWith('\n'))
            shown.chop(1);
        // Wrapped labels are measured at the fixed 273 width with a 1000-pixel bound that never
        // limits the height; unwrapped labels need one line height.
        const int needed = label->wordWrap()
            ? label->fontMetrics().boundingRect(QRect(0, 0, 273, 1000), Qt::TextWordWrap, shown).height()
            : label->fontMetrics().height();
        // On failure, the message reports the height the text needed.
        QVERIFY2(needed <= label->height(), qPrintable(QString::number(needed)));
    }

    void windowAndFrames()
    {
        stats::BSWindow* w = stats::bsWindow();
        QCOMPARE(w->objectName(), QStringLiteral("BSWindow"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Batting Stats"));
        // The size is checked on content(), not on the window, so a tool-window frame does not
        // change it.
        QCOMPARE(w->content()->size(), QSize(346, 665));
        QVERIFY(w->windowFlags().testFlag(Qt::Tool));
        auto* definitions = w->findChild<QGroupBox*>("GroupBox1");
        auto* legend = w->findChild<QGroupBox*>("GroupBox2");
        auto* close = w->findChild<QPushButton*>("PushButton1");
        QVERIFY(definitions && legend && close);
        QCOMPARE(definitions->title(), QStringLiteral("Definitions"));
        // The legend frame starts 6 pixels below this one (11 + 559 = 570, then 576), and the
        // Close button starts 4 pixels below the legend (576 + 50 = 626, then 630).
        QCOMPARE(inWindow(w, definitions), QRect(11, 11, 320, 559));
        QCOMPARE(inWindow(w, legend), QRect(11, 576, 320, 50));
        QCOMPARE(close->text(), QStringLiteral("Close"));
        QCOMPARE(inWindow(w, close), QRect(139, 630, 69, 20));
        // The frames, made after the texts, stand behind them.
        const QObjectList stack = w->content()->children();
        QVERIFY(stack.indexOf(definitions) < stack.indexOf(w->findChild<QLabel*>("StaticText1")));
        QVERIFY(stack.indexOf(legend) < stack.indexOf(w->findChild<QLabel*>("StaticText21")));
        // The point (170, 640) lies inside the button's box (x 139–208, y 630–650), so the button
        // must be topmost there, not a frame.
        QCOMPARE(w->content()->childAt(QPoint(170, 640)), close);
    }

    // One window: "Definition of Stats" shows it, "Close" hides it, and the
    // next press shows the same one again; after the close box a new one.
    void oneInstance()
    {
        // The test environment is created before MainWindow so that the main window is built
        // inside it.
        testing::TestEnv env;
        MainWindow main;
        auto* show = main.findChild<QPushButton*>("BSDefPushButton");
        show->click();
        stats::BSWindow* first = stats::bsWindow();
        QVERIFY(first->isVisible());
        // A second press while the window is shown must neither replace it nor hide it.
        show->click();
        QCOMPARE(stats::bsWindow(), first);
        QVERIFY(first->isVisible());

        first->findChild<QPushButton*>("PushButton1")->click();
        QVERIFY(!first->isVisible());
        show->click();
        QCOMPARE(stats::bsWindow(), first);
        QVERIFY(first->isVisible());

        // QPointer becomes null when the window is destroyed, which lets the test detect the
        // deletion that the close box causes.
        QPointer<stats::BSWindow> gone = first;
        first->close(); // the close box
        // QTRY_VERIFY runs the event loop while polling, because the window may be deleted after
        // close() returns.
        QTRY_VERIFY(!gone);
        show->click();
        // After that deletion, the next press must yield a new window that is shown.
        QVERIFY(stats::bsWindow() != nullptr);
        QVERIFY(stats::bsWindow()->isVisible());
    }
};

QTEST_MAIN(BSWindowTest)
#include "bs_window_test.moc"

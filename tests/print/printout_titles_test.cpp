/*
 * Checks how printouts name their print jobs and output files. print::jobName and
 * print::jobFileName are first tested directly on titles, then on names longer than a file system
 * allows. The last test goes end to end: it loads a team into a MainWindow and clicks each print
 * button. A print dialog hook records every job name and returns a RecordingCanvas, whose first
 * drawn text shows the title on the page. The fixture's database connection and the global dialog
 * hook are shared across cases, and cleanup resets both.
 */
#include "app/module1.h"
#include "data/database.h"
#include "print/printout_titles.h"
#include "print/recording_canvas.h"
#include "support/fixtures.h"
#include "support/test_env.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"
#include "ui/print_job.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

class PrintoutTitlesTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT

private slots:
    void cleanup()
    {
        // The hook set in handlersNameTheirJob captures that test's locals by reference, so
        // leaving it installed would let a later print call into destroyed variables.
        ui::setPrintDialogHook({});
        closeDatabase(); // also after a failed case, so that the next one starts afresh
    }

    // The job's name is the title, its file name a safe one.
    void jobNames_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("jobName");
        QTest::addColumn<QString>("fileName");

        QTest::newRow("plain") << "Tigers Season Schedule"
                               << "Tigers Season Schedule"
                               << "Tigers Season Schedule.pdf";
        QTest::newRow("dots kept") << "St. Mary's Jr.A Batting Order"
                                   << "St. Mary's Jr.A Batting Order"
                                   << "St. Mary's Jr.A Batting Order.pdf";
        // A slash survives in the job name but becomes a hyphen in the file name.
        QTest::newRow("slash") << "U10/U12 Position Stats"
                               << "U10/U12 Position Stats"
                               << "U10-U12 Position Stats.pdf";
        // The tab and the line break each become one blank in both names, unlike the slash, which
        // changes only in the file name.
        QTest::newRow("tab and line break") << "Red\tSox\nA Batting Stats"
                                            << "Red Sox A Batting Stats"
                                            << "Red Sox A Batting Stats.pdf";
        // Leading dots are dropped only from the file name.
        QTest::newRow("leading dots") << "..Hawks Season Results"
                                      << "..Hawks Season Results"
                                      << "Hawks Season Results.pdf";
        QTest::newRow("no team name") << " Season Results"
                                      << " Season Results"
                                      << "Season Results.pdf";
        // When only blanks are left, the file name falls back to "print.pdf" while the job name
        // keeps the blanks.
        QTest::newRow("blanks only") << " \t "
                                     << "   "
                                     << "print.pdf";
        QTest::newRow("empty") << ""
                               << ""
                               << "print.pdf";
    }
    void jobNames()
    {
        QFETCH(QString, title);
        QFETCH(QString, jobName);
        QFETCH(QString, fileName);
        QCOMPARE(print::jobName(title), jobName);
        QCOMPARE(print::jobFileName(title), fileName);
    }

    // A long name is cut to what a file system takes (255 bytes), never
    // between the two halves of a character outside the basic plane.
    void longNamesFitAFileName()
    {
        const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E"); // four bytes, two UTF-16 units
        // Each team passes 255 bytes in UTF-8 in a different way: 300 one-byte units, 100
        // four-byte surrogate pairs (400 bytes), and 200 two-byte characters (400 bytes).
        for (const QString& team : {QString(300, u'x'), clef.repeated(100), QString(200, QChar(0xE9))}) {
            const QString name = print::jobFileName(team + print::titles::BattingOrder);
            QVERIFY2(name.toUtf8().size() <= 255, qPrintable(name));
            QVERIFY(name.endsWith(".pdf"));
            // chopped(4) strips ".pdf", so this checks that the cut never leaves a lone high
            // surrogate at the end.
            QVERIFY(!name.chopped(4).back().isHighSurrogate());
            QVERIFY(!name.contains(QChar::ReplacementCharacter));
            // Since every team alone exceeds the limit, the cut falls inside the team and the
            // appended title is lost entirely.
            QVERIFY(team.startsWith(name.chopped(4)));
        }
    }

    // Every printout's handler names its job after the title it draws; a
    // game's printout adds the game's date (and its time where another game
    // falls on that day), so that two games are two jobs and two files.
    void handlersNameTheirJob_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("singleGameBox"); // checked for a single game; "" when none
        QTest::addColumn<QString>("gamePopup");     // each of its games is printed; "" when none
        QTest::addColumn<QString>("title");         // the title drawn on the page
        QTest::addColumn<QStringList>("jobs");      // the job of each print, in order

        // A season printout prints once, with no checkbox or popup, and its job is the bare title.
        auto season = [](const char* row, const char* button, const QString& title) {
            QTest::newRow(row) << button << ""
                               << "" << title << QStringList{title};
        };
        // A game printout prints once per game, in date order. Only 2010-05-08 holds two games, so
        // only its jobs carry a time, written with a dot (10.00, 14.30).
        auto game = [](const char* row, const char* button, const char* box, const char* popup,
                       const QString& title) {
            QTest::newRow(row) << button << box << popup << title
                               << QStringList{title + " 2010-05-01", title + " 2010-05-08 10.00",
                                              title + " 2010-05-08 14.30"};
        };
        season("season schedule", "PrintSeasonPushButton", "Tigers Season Schedule");
        season("season results", "PrintResultsPushButton", "Tigers Season Results");
        season("batting stats, season", "PrintBatStatsPushButton", "Tigers Batting Stats");
        season("position stats, season", "PrintPosStatsPushButton", "Tigers Position Stats");
        game("batting order", "PrintBOPushButton", "", "PLRGameDatePopupMenu", "Tigers Batting Order");
        game("fielding chart", "PrintPositionPushButton", "", "POSGameDatePopupMenu",
             "Tigers Game Positions");
        game("batting stats, game", "PrintBatStatsPushButton", "SingleGameCheckBox", "STSGameDatePopupMenu",
             "Tigers Batting Stats");
        game("position stats, game", "PrintPosStatsPushButton", "PositonsSingleCheckBox",
             "PositionstatDatePopupMenu", "Tigers Position Stats");
    }
    void handlersNameTheirJob()
    {
        QFETCH(QString, button);
        QFETCH(QString, singleGameBox);
        QFETCH(QString, gamePopup);
        QFETCH(QString, title);
        QFETCH(QStringList, jobs);

        QVERIFY(openDatabase());
        const QList<qint64> players = testing::addTeam(db(), "Tigers", 6, {"Ann", "Bob"});
        // Games are added out of date order, yet jobs expects popup index 0 to be the earliest, so
        // the popup must list games by date.
        for (const char* date : {"2010-05-08 14:30:00", "2010-05-01 18:30:00", "2010-05-08 10:00:00"})
            QVERIFY(testing::setAttendance(db(), testing::addGame(db(), "Tigers", date), players));
        MainWindow window;
        QVERIFY(window.loadTeam("Tigers"));
        // Closing here means each print has to reach the database on its own; any connection
        // failure would appear in env->messages, which is checked empty below.
        db().close();

        if (!singleGameBox.isEmpty()) {
            auto* box = window.findChild<QCheckBox*>(singleGameBox);
            QVERIFY(box);
            // click() toggles the box, so clicking an already checked box would uncheck it.
            if (!box->isChecked())
                box->click();
        }
        auto* popup = gamePopup.isEmpty() ? nullptr : window.findChild<ui::PopupMenu*>(gamePopup);
        // A named popup that is missing fails the case instead of quietly printing only the
        // default game.
        QVERIFY(gamePopup.isEmpty() || popup);
        QStringList named;
        std::shared_ptr<const QList<print::DrawOp>> drawn;
        ui::setPrintDialogHook([&](const QString& name) -> std::unique_ptr<print::PageCanvas> {
            named << name;
            auto canvas = std::make_unique<print::RecordingCanvas>();
            drawn = canvas->sharedOps();
            return canvas;
        });
        auto* print = window.findChild<QPushButton*>(button);
        QVERIFY(print);
        QSet<QString> files;
        for (int i = 0; i < jobs.size(); ++i) {
            if (popup)
                popup->setListIndex(i);
            // Clearing drawn before each click stops the previous print's canvas from satisfying
            // the check after it.
            drawn.reset();
            print->click();
            QVERIFY(drawn && !drawn->isEmpty());
            QCOMPARE(drawn->first().text, title); // the page shows the title alone
            // The set collapses duplicate file names, so the size check below proves every game
            // got a distinct file.
            files << print::jobFileName(named.value(i));
        }
        QCOMPARE(env->messages, QStringList());
        QCOMPARE(named, jobs);
        QCOMPARE(files.size(), jobs.size());
        closeDatabase();
    }
};

QTEST_MAIN(PrintoutTitlesTest)
#include "printout_titles_test.moc"

#include "app/module1.h"
#include "data/database.h"
#include "print/printout_titles.h"
#include "print/recording_canvas.h"
#include "print/start_print_page_ui.h"
#include "support/fixtures.h"
#include "support/test_env.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

class PrintoutTitlesTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT

private slots:
    void cleanup() { print::setPrintDialogHook({}); }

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
        QTest::newRow("slash") << "U10/U12 Position Stats"
                               << "U10/U12 Position Stats"
                               << "U10-U12 Position Stats.pdf";
        QTest::newRow("tab and line break") << "Red\tSox\nA Batting Stats"
                                            << "Red Sox A Batting Stats"
                                            << "Red Sox A Batting Stats.pdf";
        QTest::newRow("leading dots") << "..Hawks Season Results"
                                      << "..Hawks Season Results"
                                      << "Hawks Season Results.pdf";
        QTest::newRow("no team name") << " Season Results"
                                      << " Season Results"
                                      << "Season Results.pdf";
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
        for (const QString& team : {QString(300, u'x'), clef.repeated(100), QString(200, QChar(0xE9))}) {
            const QString name = print::jobFileName(team + print::titles::BattingOrder);
            QVERIFY2(name.toUtf8().size() <= 255, qPrintable(name));
            QVERIFY(name.endsWith(".pdf"));
            QVERIFY(!name.chopped(4).back().isHighSurrogate());
            QVERIFY(!name.contains(QChar::ReplacementCharacter));
            QVERIFY(team.startsWith(name.chopped(4)));
        }
    }

    // The real print dialog offers to print to "<title>.pdf", and a printer
    // that prints to a printer still does so.
    void namedJobSuggestsItsFile()
    {
        QPrinter printer(QPrinter::HighResolution);
        const QPrinter::OutputFormat format = printer.outputFormat();
        print::namePrintJob(printer, "Tigers\tSeason Schedule");
        QCOMPARE(printer.docName(), QStringLiteral("Tigers Season Schedule"));
        QCOMPARE(QFileInfo(printer.outputFileName()).fileName(),
                 QStringLiteral("Tigers Season Schedule.pdf"));
        QCOMPARE(printer.outputFormat(), format);

        QPrintDialog dialog(&printer);
        dialog.setVisible(true);
        auto* file = dialog.findChild<QLineEdit*>("filename");
        if (!file)
            QSKIP("this Qt's print dialog has no file name field");
        QCOMPARE(QFileInfo(file->text()).fileName(), QStringLiteral("Tigers Season Schedule.pdf"));
        dialog.setVisible(false);
    }

    // Every printout's handler names its job after the title it draws.
    void handlersNameTheirJob_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("singleGameBox"); // checked for a single game; "" when none
        QTest::addColumn<QString>("gamePopup");     // the game chosen; "" when none
        QTest::addColumn<QString>("title");

        QTest::newRow("season schedule") << "PrintSeasonPushButton"
                                         << ""
                                         << ""
                                         << "Tigers Season Schedule";
        QTest::newRow("season results") << "PrintResultsPushButton"
                                        << ""
                                        << ""
                                        << "Tigers Season Results";
        QTest::newRow("batting order") << "PrintBOPushButton"
                                       << ""
                                       << "PLRGameDatePopupMenu"
                                       << "Tigers Batting Order";
        QTest::newRow("fielding chart") << "PrintPositionPushButton"
                                        << ""
                                        << "POSGameDatePopupMenu"
                                        << "Tigers Game Positions";
        QTest::newRow("batting stats, season") << "PrintBatStatsPushButton"
                                               << ""
                                               << ""
                                               << "Tigers Batting Stats";
        QTest::newRow("batting stats, game") << "PrintBatStatsPushButton"
                                             << "SingleGameCheckBox"
                                             << "STSGameDatePopupMenu"
                                             << "Tigers Batting Stats";
        QTest::newRow("position stats, season") << "PrintPosStatsPushButton"
                                                << ""
                                                << ""
                                                << "Tigers Position Stats";
        QTest::newRow("position stats, game") << "PrintPosStatsPushButton"
                                              << "PositonsSingleCheckBox"
                                              << "PositionstatDatePopupMenu"
                                              << "Tigers Position Stats";
    }
    void handlersNameTheirJob()
    {
        QFETCH(QString, button);
        QFETCH(QString, singleGameBox);
        QFETCH(QString, gamePopup);
        QFETCH(QString, title);

        QVERIFY(openDatabase());
        const QList<qint64> players = testing::addTeam(db(), "Tigers", 6, {"Ann", "Bob"});
        const qint64 game = testing::addGame(db(), "Tigers", "2010-05-01 18:30:00");
        QVERIFY(testing::setAttendance(db(), game, players));
        MainWindow window;
        QVERIFY(window.loadTeam("Tigers"));
        db().close();

        if (!singleGameBox.isEmpty()) {
            auto* box = window.findChild<QCheckBox*>(singleGameBox);
            QVERIFY(box);
            if (!box->isChecked())
                box->click();
        }
        if (!gamePopup.isEmpty()) {
            auto* popup = window.findChild<ui::PopupMenu*>(gamePopup);
            QVERIFY(popup);
            popup->setListIndex(0);
        }
        QStringList named;
        std::shared_ptr<const QList<print::DrawOp>> drawn;
        print::setPrintDialogHook([&](const QString& name) -> std::unique_ptr<print::PageCanvas> {
            named << name;
            auto canvas = std::make_unique<print::RecordingCanvas>();
            drawn = canvas->sharedOps();
            return canvas;
        });
        auto* print = window.findChild<QPushButton*>(button);
        QVERIFY(print);
        print->click();

        QCOMPARE(env->messages, QStringList());
        QCOMPARE(named, QStringList{title});
        QVERIFY(drawn && !drawn->isEmpty());
        QCOMPARE(drawn->first().text, title); // the title the page shows
        closeDatabase();
    }
};

QTEST_MAIN(PrintoutTitlesTest)
#include "printout_titles_test.moc"

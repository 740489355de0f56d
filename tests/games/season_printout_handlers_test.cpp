/*
 * Drives the main window's schedule and results print buttons end to end against a database file
 * inside a test environment. The print dialog is replaced by a hook that either cancels or returns
 * a PDF canvas. Each data row pairs a database state (games, a file without tables, or no file)
 * and a confirm choice with the messages expected and the title expected on the page. Every row
 * checks that the dialog opened exactly once and that the connection is closed afterwards. A
 * printed page must list the earlier game first.
 */
#include "app/module1.h"
#include "data/database.h"
#include "data/paths.h"
#include "print/painter_canvas.h"
#include "support/pdf_tools.h"
#include "support/test_env.h"
#include "ui/main_window/main_window.h"
#include "ui/print_job.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class SeasonPrintoutHandlersTest : public QObject {
    Q_OBJECT
private slots:
    // The hook captures locals of print() by reference, so it is cleared before they go out of
    // scope and before the next row installs its own.
    void cleanup() { ui::setPrintDialogHook({}); }

    void print_data()
    {
        QTest::addColumn<bool>("results");
        QTest::addColumn<QString>("database"); // "games", "no tables" or "none"
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("title"); // empty: nothing printed

        const QStringList noConnection{"Could not connect to Baseball file"};
        const QStringList unreadable{"Could not read the games from Baseball file"};
        for (bool results : {false, true}) {
            const char* name = results ? "results: " : "schedule: ";
            const QString title = results ? "Tigers Season Results" : "Tigers Season Schedule";
            QTest::addRow("%sprinted", name) << results << "games" << true << QStringList() << title;
            QTest::addRow("%scancelled", name) << results << "games" << false << QStringList() << "";
            QTest::addRow("%sno database file", name) << results << "none" << true << noConnection << "";
            QTest::addRow("%sunreadable database", name)
                << results << "no tables" << true << unreadable << "";
        }
    }
    void print()
    {
        QFETCH(bool, results);
        QFETCH(QString, database);
        QFETCH(bool, confirm);
        QFETCH(QStringList, messages);
        QFETCH(QString, title);

        testing::TestEnv env;
        if (database == "games") {
            QVERIFY(testing::createDatabase());
            data::Database db(data::Paths::databaseFile());
            QVERIFY(db.connect());
            testing::addTeam(db, "Tigers", 9, {"Ann"});
            // The later game is inserted first, so the page order checked at the end must come
            // from sorting by date.
            for (const char* when : {"2026-05-02 10:00:00", "2026-04-30 18:30:00"}) {
                QVERIFY(db.exec("insert into Games(TeamName, GameDate, Location, Opponent, HomeVisitor)"
                                " values('Tigers', ?, 'Park', ?, 'Home')",
                                {when, QStringLiteral("Opp %1").arg(when)}));
                // Each game gets a results row keyed by the id of the game just inserted.
                QVERIFY(db.exec("insert into Results(Gameid, OurScore, ThemScore, WinLoss, TeamName)"
                                " values(?, 10, 9, 'Win', 'Tigers')",
                                {db.lastInsertId()}));
            }
        } else if (database == "no tables") {
            // A database file created without tables, so the connection succeeds but reading the
            // games fails.
            QDir().mkpath(data::Paths::dataFolder());
            data::Database db(data::Paths::databaseFile());
            QVERIFY(db.create());
        }
        // The printout title is built from the current team, giving "Tigers Season Schedule" or
        // "Tigers Season Results".
        Module1::setCurrentTeam("Tigers");

        QTemporaryDir dir;
        const QString file = dir.filePath("printout.pdf");
        int dialogs = 0;
        // Counts each dialog; returning nullptr stands for Cancel, and a canvas stands for
        // confirming the print.
        ui::setPrintDialogHook([&](const QString&) -> std::unique_ptr<print::PageCanvas> {
            ++dialogs;
            if (!confirm)
                return nullptr;
            return std::make_unique<print::PainterCanvas>(testing::letterPdf(file));
        });

        MainWindow* window = mainWindow();
        if (results)
            window->PrintResultsPushButton_Action();
        else
            window->PrintSeasonPushButton_Action();

        // Even rows with no database expect one dialog, so the dialog must come before the
        // database is touched.
        QCOMPARE(dialogs, 1);
        QCOMPARE(env.messages, messages);
        QVERIFY(!Module1::db().isOpen()); // closed again, or never opened
        if (title.isEmpty()) {
            // Nothing printed means the PDF was either never created or left empty.
            QVERIFY2(!QFile::exists(file) || QFile(file).size() == 0, "nothing may be printed");
            return;
        }
        // The job is complete once the handler has let go of its page.
        const QStringList pages = testing::pdfPages(file);
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.at(0).contains(title));
        const qsizetype first = pages.at(0).indexOf("Opp 2026-04-30");
        // first > 0 also proves the earlier game was found at all, since indexOf returns -1 when
        // it is missing.
        QVERIFY(first > 0 && first < pages.at(0).indexOf("Opp 2026-05-02"));
    }
};

QTEST_MAIN(SeasonPrintoutHandlersTest)
#include "season_printout_handlers_test.moc"

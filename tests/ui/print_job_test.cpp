/*
 * Tests how a print job starts: a hook takes the place of the print dialog, records each title it
 * is asked for, and either cancels or hands back a canvas that records drawing. Each row of
 * start_data sets whether the user confirms, whether the database file exists, and which failure
 * text to show, then checks the page, the database connection and the shown messages. namePrintJob
 * is checked against a real printer and the platform's print dialog.
 */
#include "app/module1.h"
#include "data/database.h"
#include "print/recording_canvas.h"
#include "support/test_env.h"
#include "ui/print_job.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QtTest>

class PrintJobTest : public QObject {
    Q_OBJECT
private slots:
    // The hook captures start()'s locals by reference, so it is cleared before they go out of
    // scope.
    void cleanup() { ui::setPrintDialogHook({}); }

    void start_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("databaseExists");
        QTest::addColumn<bool>("page");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("failure");
        // The failure argument picks the message shown when the database file is missing, as the
        // last two rows expect.
        const QString baseball = ui::baseballFileFailure();
        const QString korvath = ui::korvathFileFailure();
        QTest::newRow("confirmed") << true << true << true << QStringList() << baseball;
        QTest::newRow("cancelled: no connection, no message")
            << false << true << false << QStringList() << baseball;
        // The expected messages are empty here, even though the file is missing, because the
        // dialog was cancelled.
        QTest::newRow("cancelled without a file") << false << false << false << QStringList() << korvath;
        QTest::newRow("no database file: season printout")
            << true << false << false << QStringList{"Could not connect to Baseball file"} << baseball;
        QTest::newRow("no database file: lineup or statistics printout")
            << true << false << false << QStringList{"Could not connect to KorvathData file"} << korvath;
    }
    void start()
    {
        QFETCH(bool, confirm);
        QFETCH(bool, databaseExists);
        QFETCH(bool, page);
        QFETCH(QStringList, messages);
        QFETCH(QString, failure);

        testing::TestEnv env;
        if (databaseExists)
            QVERIFY(testing::createDatabase());
        QStringList dialogs; // the title each dialog was opened for
        std::shared_ptr<const QList<print::DrawOp>> drawn;
        // Returning nullptr stands for a cancelled dialog; otherwise the canvas's shared op list
        // is kept so it can still be read after the job is dropped.
        ui::setPrintDialogHook([&](const QString& title) -> std::unique_ptr<print::PageCanvas> {
            dialogs << title;
            if (!confirm)
                return nullptr;
            auto canvas = std::make_unique<print::RecordingCanvas>();
            drawn = canvas->sharedOps();
            return canvas;
        });

        ui::PrintJob started = ui::StartPrintPage("Tigers Season Schedule", failure);
        QCOMPARE(dialogs, QStringList{"Tigers Season Schedule"});
        QCOMPARE(bool(started), page);
        QCOMPARE(Module1::db().isOpen(), page);
        QCOMPARE(env.messages, messages);
        started.closeDatabase();
        QVERIFY(!Module1::db().isOpen());
        // Dropping the job releases its canvas before the recorded drawing is inspected.
        started = {};
        if (drawn)
            QVERIFY(drawn->isEmpty()); // the page start itself draws nothing
    }

    // The real print dialog offers to print to "<title>.pdf", and a printer
    // that prints to a printer still does so.
    void namedJobSuggestsItsFile()
    {
        QPrinter printer(QPrinter::HighResolution);
        const QPrinter::OutputFormat format = printer.outputFormat();
        // The tab becomes a space in both the document name and the suggested PDF name.
        ui::namePrintJob(printer, "Tigers\tSeason Schedule");
        QCOMPARE(printer.docName(), QStringLiteral("Tigers Season Schedule"));
        QCOMPARE(QFileInfo(printer.outputFileName()).fileName(),
                 QStringLiteral("Tigers Season Schedule.pdf"));
        // Naming the job must not switch a printer that prints to paper over to PDF output.
        QCOMPARE(printer.outputFormat(), format);

        QPrintDialog dialog(&printer);
        dialog.setVisible(true);
        auto* file = dialog.findChild<QLineEdit*>("filename");
        if (!file)
            QSKIP("this Qt's print dialog has no file name field");
        QCOMPARE(QFileInfo(file->text()).fileName(), QStringLiteral("Tigers Season Schedule.pdf"));
        dialog.setVisible(false);
    }
};

QTEST_MAIN(PrintJobTest)
#include "print_job_test.moc"

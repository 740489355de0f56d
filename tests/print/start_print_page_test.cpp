/*
 * Tests print::StartPrintPage across confirmed and cancelled dialogs, with and without a database
 * file. The hook records each dialog's title and returns either a RecordingCanvas or nullptr to
 * cancel. Each row checks whether a PrintJob came back, whether Module1::db() is open, which
 * messages were logged, and that the job's closeDatabase closes the connection.
 */
#include "app/module1.h"
#include "data/database.h"
#include "print/recording_canvas.h"
#include "print/start_print_page_ui.h"
#include "support/test_env.h"

#include <QtTest>

class StartPrintPageTest : public QObject {
    Q_OBJECT
private slots:
    // The hook captures start()'s locals by reference and must not outlive them.
    void cleanup() { print::setPrintDialogHook({}); }

    void start_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("databaseExists");
        QTest::addColumn<bool>("page");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("failure");
        // The failure text passed to StartPrintPage picks the message logged when the file is
        // missing: Baseball for one, KorvathData for the other.
        const QString baseball = print::baseballFileFailure();
        const QString korvath = print::korvathFileFailure();
        QTest::newRow("confirmed") << true << true << true << QStringList() << baseball;
        // A cancelled dialog leaves the connection closed and logs nothing, even when the file
        // exists.
        QTest::newRow("cancelled: no connection, no message")
            << false << true << false << QStringList() << baseball;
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
        print::setPrintDialogHook([&](const QString& title) -> std::unique_ptr<print::PageCanvas> {
            dialogs << title;
            if (!confirm)
                return nullptr;
            auto canvas = std::make_unique<print::RecordingCanvas>();
            drawn = canvas->sharedOps();
            return canvas;
        });

        print::PrintJob started = print::StartPrintPage("Tigers Season Schedule", failure);
        // Every row, including those without a file, expects exactly one dialog with the given
        // title.
        QCOMPARE(dialogs, QStringList{"Tigers Season Schedule"});
        QCOMPARE(bool(started), page);
        QCOMPARE(Module1::db().isOpen(), page);
        QCOMPARE(env.messages, messages);
        // closeDatabase is called even on a cancelled, false job, where the connection is already
        // closed.
        started.closeDatabase();
        QVERIFY(!Module1::db().isOpen());
        started = {};
        if (drawn)
            QVERIFY(drawn->isEmpty()); // the page start itself draws nothing
    }
};

QTEST_MAIN(StartPrintPageTest)
#include "start_print_page_test.moc"

#include "app/module1.h"
#include "data/database.h"
#include "print/recording_canvas.h"
#include "print/start_print_page.h"
#include "support/test_env.h"

#include <QtTest>

class StartPrintPageTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { print::setPrintDialogHook({}); }

    void start_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("databaseExists");
        QTest::addColumn<bool>("page");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("confirmed") << true << true << true << QStringList();
        QTest::newRow("cancelled: no connection, no message") << false << true << false << QStringList();
        QTest::newRow("cancelled without a file") << false << false << false << QStringList();
        QTest::newRow("no database file")
            << true << false << false << QStringList{"Could not connect to Baseball file"};
    }
    void start()
    {
        QFETCH(bool, confirm);
        QFETCH(bool, databaseExists);
        QFETCH(bool, page);
        QFETCH(QStringList, messages);

        testing::TestEnv env;
        if (databaseExists)
            QVERIFY(testing::createDatabase());
        int dialogs = 0;
        std::shared_ptr<const QList<print::DrawOp>> drawn;
        print::setPrintDialogHook([&]() -> std::unique_ptr<print::PageCanvas> {
            ++dialogs;
            if (!confirm)
                return nullptr;
            auto canvas = std::make_unique<print::RecordingCanvas>();
            drawn = canvas->sharedOps();
            return canvas;
        });

        std::unique_ptr<print::PageCanvas> started = print::StartPrintPage();
        QCOMPARE(dialogs, 1);
        QCOMPARE(bool(started), page);
        QCOMPARE(Module1::db().isOpen(), page);
        QCOMPARE(env.messages, messages);
        started.reset();
        if (drawn)
            QVERIFY(drawn->isEmpty());   // the page start itself draws nothing
        Module1::db().close();
    }
};

QTEST_MAIN(StartPrintPageTest)
#include "start_print_page_test.moc"

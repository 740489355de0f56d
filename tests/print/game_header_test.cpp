#include "data/database.h"
#include "data/game_date.h"
#include "print/game_header.h"
#include "print/print_title.h"
#include "print/recording_canvas.h"
#include "support/fixtures.h"
#include "support/test_env.h"

#include <QTimeZone>
#include <QtTest>

class GameHeaderTest : public QObject, testing::OwnConnectionFixture {
    Q_OBJECT

    qint64 first = 0;  // Tigers, 2010-05-01 18:30, stored first
    qint64 second = 0; // Tigers, same date and time, no location or opponent
    qint64 other = 0;  // Lions, same date and time

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        testing::addTeam(*db, "Tigers", 6, {});
        testing::addTeam(*db, "Lions", 6, {});
        first = testing::addGame(*db, "Tigers", "2010-05-01 18:30:00", "Bears", "North Park", "Visitor");
        second = testing::addGame(*db, "Tigers", "2010-05-01 18:30:00", "", "", "Home");
        other = testing::addGame(*db, "Lions", "2010-05-01 18:30:00", "Owls", "Elsewhere", "Home");
    }
    void cleanup() { closeDatabase(); }

    // Under a bold title: five bold 15 point lines at their places, underline off.
    void drawsFiveLinesUnderTheTitle()
    {
        const auto header = print::readGameHeader(*db, "Tigers", "2010-05-01 18:30:00", first);
        QVERIFY(header);
        QCOMPARE(header->gameId, first);
        print::RecordingCanvas page;
        print::DrawPrintTitle(page, "Tigers", " Batting Order", 11);
        print::DrawGameHeader(page, *header, 35, 50);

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
        QCOMPARE(page.style().size, 15.0);
        QVERIFY(page.style().bold);
        QVERIFY(!page.style().underline);
        QCOMPARE(print::GameHeaderBodyTop, 150.0);
    }

    // A game stored without location and opponent prints the labels alone.
    void emptyFieldsPrintTheLabelAlone()
    {
        const auto header = print::readGameHeader(*db, "Tigers", "2010-05-01 18:30:00", second);
        QVERIFY(header);
        print::RecordingCanvas page;
        print::DrawGameHeader(page, *header);
        const QStringList ops = page.describe();
        QCOMPARE(ops.size(), 5);
        QVERIFY(ops.at(2).startsWith("text 35,100 \"Location: \""));
        QVERIFY(ops.at(3).startsWith("text 235,100 \"Opponent: \""));
        QVERIFY(ops.at(4).startsWith("text 35,120 \"Home/Visitor: Home\""));
    }

    // The popup item's rowid picks one of two games at one date; without it
    // the first stored of the team is taken.
    void lookup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tag");   // "first", "second", "other", "gone" or ""
        QTest::addColumn<QString>("found"); // "first", "second" or "" for none

        QTest::newRow("tag picks the second game") << "2010-05-01 18:30:00"
                                                   << "second"
                                                   << "second";
        QTest::newRow("tag picks the first game") << "2010-05-01 18:30:00"
                                                  << "first"
                                                  << "first";
        QTest::newRow("text alone: first stored") << "2010-05-01 18:30:00"
                                                  << ""
                                                  << "first";
        QTest::newRow("other team's game") << "2010-05-01 18:30:00"
                                           << "other"
                                           << "";
        QTest::newRow("game deleted meanwhile") << "2010-05-01 18:30:00"
                                                << "gone"
                                                << "";
        QTest::newRow("nothing chosen") << ""
                                        << ""
                                        << "";
        QTest::newRow("no game at that date") << "2010-05-02 18:30:00"
                                              << ""
                                              << "";
    }
    void lookup()
    {
        QFETCH(QString, text);
        QFETCH(QString, tag);
        QFETCH(QString, found);
        const QHash<QString, qint64> ids{
            {"first", first}, {"second", second}, {"other", other}, {"gone", 999}};
        const QVariant item = tag.isEmpty() ? QVariant() : QVariant(ids.value(tag));

        const auto header = print::readGameHeader(*db, "Tigers", text, item);
        if (found.isEmpty()) {
            QVERIFY(!header);
            return;
        }
        QVERIFY(header);
        QCOMPARE(header->gameId, ids.value(found));
        QCOMPARE(header->date, QDateTime(QDate(2010, 5, 1), QTime(18, 30), QTimeZone::utc()));
        QCOMPARE(header->opponent, found == "first" ? QStringLiteral("Bears") : QString());
    }
};

QTEST_MAIN(GameHeaderTest)
#include "game_header_test.moc"

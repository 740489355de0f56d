#include "data/database.h"
#include "games/game_header_model.h"
#include "games/games_model.h"
#include "support/fixtures.h"
#include "support/test_env.h"

#include <QTimeZone>
#include <QtTest>

class GameHeaderModelTest : public QObject, testing::OwnConnectionFixture {
    Q_OBJECT

    qint64 first = 0;  // Tigers, 2010-05-01 18:30, stored first
    qint64 second = 0; // Tigers, same date and time, no location or opponent
    qint64 other = 0;  // Lions, same date and time

    // The header of the game a popup item of the Tigers' games stands for,
    // as the pages print it: the game found, then its header.
    std::optional<print::GameHeader> header(const QString& text, const QVariant& item = {})
    {
        const std::optional<games::GameRef> game = games::findGame(*db, "Tigers", text, item);
        if (!game)
            return std::nullopt;
        return games::gameHeader(*game);
    }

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

    // The popup item's rowid picks one of two games at one date; without it
    // the first stored of the team is taken. The date and time are the text's.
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
        QTest::newRow("tag of a game at another date") << "2010-05-02 18:30:00"
                                                       << "first"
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

        const auto printed = header(text, item);
        if (found.isEmpty()) {
            QVERIFY(!printed);
            return;
        }
        QVERIFY(printed);
        QCOMPARE(printed->gameId, ids.value(found));
        QCOMPARE(printed->date, QDateTime(QDate(2010, 5, 1), QTime(18, 30), QTimeZone::utc()));
        const bool isFirst = found == "first";
        QCOMPARE(printed->location, isFirst ? QStringLiteral("North Park") : QString());
        QCOMPARE(printed->opponent, isFirst ? QStringLiteral("Bears") : QString());
        QCOMPARE(printed->homeVisitor, isFirst ? QStringLiteral("Visitor") : QStringLiteral("Home"));
    }

    // A row whose texts are NULL (a file written by another tool) reads "".
    void nullTextsReadEmpty()
    {
        QVERIFY(
            db->exec("update Games set Location = null, Opponent = null, HomeVisitor = null where rowid = ?",
                     {first}));
        const auto printed = header("2010-05-01 18:30:00", first);
        QVERIFY(printed);
        QCOMPARE(printed->location, QString());
        QCOMPARE(printed->opponent, QString());
        QCOMPARE(printed->homeVisitor, QString());
    }
};

QTEST_MAIN(GameHeaderModelTest)
#include "game_header_model_test.moc"

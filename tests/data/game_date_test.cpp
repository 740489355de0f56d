#include "data/game_date.h"

#include <QtTest>

class GameDateTest : public QObject {
    Q_OBJECT
private slots:
    void build_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("min");
        QTest::addColumn<QString>("expected");   // empty: refused
        QTest::newRow("evening game") << 2010 << 5 << 1 << 18 << 30 << "2010-05-01 18:30:00";
        QTest::newRow("midnight") << 2026 << 12 << 31 << 0 << 0 << "2026-12-31 00:00:00";
        QTest::newRow("leap day") << 2024 << 2 << 29 << 9 << 5 << "2024-02-29 09:05:00";
        QTest::newRow("31 February") << 2026 << 2 << 31 << 10 << 0 << "";
        QTest::newRow("31 April") << 2026 << 4 << 31 << 10 << 0 << "";
        QTest::newRow("29 February, common year") << 2025 << 2 << 29 << 10 << 0 << "";
    }
    void build()
    {
        QFETCH(int, y);
        QFETCH(int, m);
        QFETCH(int, d);
        QFETCH(int, h);
        QFETCH(int, min);
        QFETCH(QString, expected);
        const auto text = data::gameDateText(y, m, d, h, min);
        QCOMPARE(text.value_or(QString()), expected);
        if (text) {
            const auto back = data::parseGameDateText(*text);
            QVERIFY(back);
            QCOMPARE(data::gameDateText(*back), *text);
        }
    }

    void sortKeysFollowTheClock()
    {
        const auto a = data::parseGameDateText(QStringLiteral("2026-03-08 01:30:00"));
        const auto b = data::parseGameDateText(QStringLiteral("2026-03-08 03:15:00"));
        QVERIFY(a && b);
        QCOMPARE(data::sortSeconds(*b) - data::sortSeconds(*a), qint64(105 * 60));
        QVERIFY(!data::parseGameDateText(QStringLiteral("not a date")));
    }
};

QTEST_GUILESS_MAIN(GameDateTest)
#include "game_date_test.moc"

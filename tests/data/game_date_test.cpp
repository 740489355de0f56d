/*
 * Checks the game-date helpers: building the stored "yyyy-MM-dd HH:mm:ss" text from parts, reading
 * that text back (loosely), the sort key in seconds, and the locale's short date and time forms.
 * The `_data` functions fill QtTest tables, and each same-named test reads one row at a time
 * through `QFETCH`. `build` feeds every text it gets back into the parser and formatter, so
 * building and reading must agree.
 */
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
        QTest::addColumn<QString>("expected"); // empty: refused
        QTest::newRow("evening game") << 2010 << 5 << 1 << 18 << 30 << "2010-05-01 18:30:00";
        QTest::newRow("midnight") << 2026 << 12 << 31 << 0 << 0 << "2026-12-31 00:00:00";
        QTest::newRow("leap day") << 2024 << 2 << 29 << 9 << 5 << "2024-02-29 09:05:00";
        // February 31, April 31 and February 29 of a common year do not exist, so `gameDateText`
        // returns no value for them.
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
        // `value_or` turns a refusal into an empty string, so one column can hold both a date text
        // and a refusal.
        QCOMPARE(text.value_or(QString()), expected);
        // Each accepted text must survive a round trip: parsed back and written again, it comes
        // out the same.
        if (text) {
            const auto back = data::parseGameDateText(*text);
            QVERIFY(back);
            QCOMPARE(data::gameDateText(*back), *text);
        }
    }

    void read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // empty: refused
        QTest::newRow("stored") << "2010-05-01 18:30:00"
                                << "2010-05-01 18:30:00";
        // Blanks around the text are dropped before reading.
        QTest::newRow("blanks around") << "  2010-05-01 18:30:00 "
                                       << "2010-05-01 18:30:00";
        // Missing seconds read as zero, so the text is written back with ":00".
        QTest::newRow("no seconds") << "2010-05-01 18:30"
                                    << "2010-05-01 18:30:00";
        // A blank where a leading zero belongs is accepted, and " 5" reads as month 5.
        QTest::newRow("blank for a zero") << "2010- 5-01 18:30:00"
                                          << "2010-05-01 18:30:00";
        QTest::newRow("letters") << "2010-May-1 18:30:00"
                                 << "";
        QTest::newRow("31 April") << "2026-04-31 10:00:00"
                                  << "";
        // Years under 1000 keep four digits, padded with a zero, both when read and when written.
        QTest::newRow("year 999") << "0999-12-31 23:59:00"
                                  << "0999-12-31 23:59:00";
    }
    void read()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const auto when = data::parseGameDateText(text);
        QCOMPARE(when ? data::gameDateText(*when) : QString(), expected);
    }

    // Seconds count from 1970-01-01 00:00 as read off the clock, so a minute before that gives
    // -60.
    void sortKeysCountSecondsFromNewYear1970_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("the start") << "1970-01-01 00:00:00" << qint64(0);
        QTest::newRow("a minute before") << "1969-12-31 23:59:00" << qint64(-60);
        QTest::newRow("leap day") << "2024-02-29 18:30:00" << qint64(1709231400);
        // 4107578400 is above 2147483647, the largest 32-bit signed value, so the key needs the
        // 64-bit type.
        QTest::newRow("after 2038") << "2100-03-01 10:00:00" << qint64(4107578400);
    }
    void sortKeysCountSecondsFromNewYear1970()
    {
        QFETCH(QString, text);
        QFETCH(qint64, seconds);
        const auto when = data::parseGameDateText(text);
        QVERIFY(when);
        QCOMPARE(data::sortSeconds(*when), seconds);
    }

    // The short forms are the locale's own, whatever the locale writes.
    void shortFormsAreTheLocales_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char* name : {"C", "en_US", "de_DE", "fr_FR", "ko_KR", "ar_EG", "bg_BG"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void shortFormsAreTheLocales()
    {
        QFETCH(QString, locale);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        // Under the C locale the expected short forms are those of US English; under any other
        // locale they are the locale's own.
        const QLocale shown =
            QLocale().language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale();
        for (const QDate& d : {QDate(2026, 4, 5), QDate(2009, 11, 30), QDate(2030, 1, 1)})
            QCOMPARE(data::shortDate(d), shown.toString(d, QLocale::ShortFormat));
        for (const QTime& t : {QTime(0, 5), QTime(9, 30), QTime(12, 0), QTime(18, 45)})
            QCOMPARE(data::shortTime(t), shown.toString(t, QLocale::ShortFormat));
        // Restoring the default keeps the locale set for this row from reaching later rows and
        // tests.
        QLocale::setDefault(before);
    }

    void sortKeysFollowTheClock()
    {
        const auto a = data::parseGameDateText(QStringLiteral("2026-03-08 01:30:00"));
        const auto b = data::parseGameDateText(QStringLiteral("2026-03-08 03:15:00"));
        QVERIFY(a && b);
        // 03:15 minus 01:30 is 105 minutes on the clock, and the key must give exactly that,
        // whatever the local time zone does between the two.
        QCOMPARE(data::sortSeconds(*b) - data::sortSeconds(*a), qint64(105 * 60));
        // Text that is not a date yields no value rather than a zero date.
        QVERIFY(!data::parseGameDateText(QStringLiteral("not a date")));
    }
};

QTEST_GUILESS_MAIN(GameDateTest)
#include "game_date_test.moc"

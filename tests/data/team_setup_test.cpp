/*
 * Checks the readers of a team's setup (innings per game, team name and positions in use) against
 * a database that each test opens in `init` and closes in `cleanup`, with team Tigers added. For
 * innings, each stored value goes straight through `numInnings` when it is text, and also goes
 * through the MainSetup column and `readNumInnings`, so both paths must agree.
 */
#include "data/database.h"
#include "data/team_setup.h"
#include "support/test_env.h"

#include <QtTest>

// The innings per game of a team, as every page, printout and report reads
// them from whatever a file holds, and its positions in use.
class TeamSetupTest : public QObject, testing::OwnConnectionFixture {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(openDatabase());
        testing::addTeam(*db, "Tigers", 4, {"Ann"}, 3);
    }
    void cleanup() { closeDatabase(); }

    void numInnings_data()
    {
        QTest::addColumn<QVariant>("stored"); // as another tool may have written it
        QTest::addColumn<int>("innings");
        // The leading whole number is taken: "7.9" and "7x" give 7, and " 6 innings" gives 6 after
        // the blank.
        QTest::newRow("7") << QVariant(7) << 7;
        QTest::newRow("\"7\"") << QVariant("7") << 7;
        QTest::newRow("7.9") << QVariant("7.9") << 7;
        QTest::newRow("7.9 as a number") << QVariant(7.9) << 7;
        QTest::newRow("7x") << QVariant("7x") << 7;
        QTest::newRow(" 6 innings") << QVariant(" 6 innings") << 6;
        QTest::newRow("0") << QVariant(0) << 0;
        QTest::newRow("9") << QVariant(9) << 9;
        // Values above 9 give 9; "1e3" also gives 9, so it is read as a number above 9, not as its
        // leading 1.
        QTest::newRow("12") << QVariant(12) << 9;
        QTest::newRow("1e3") << QVariant("1e3") << 9;
        // Values below 1, text without a leading digit, empty text and NULL all give 0.
        QTest::newRow("-1") << QVariant(-1) << 0;
        QTest::newRow("0.5") << QVariant("0.5") << 0;
        QTest::newRow("empty") << QVariant("") << 0;
        QTest::newRow("x7") << QVariant("x7") << 0;
        QTest::newRow("NULL") << QVariant() << 0;
    }
    void numInnings()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, innings);
        if (stored.typeId() == QMetaType::QString)
            QCOMPARE(data::numInnings(stored.toString()), innings);
        // The update has no condition and so sets every MainSetup row.
        QVERIFY(db->exec("update MainSetup set NumInnings = ?", {stored}));
        QCOMPARE(data::readNumInnings(*db, "Tigers"), std::optional<int>(innings));
        // A team with no row still gives a value, 0, not an empty optional.
        QCOMPARE(data::readNumInnings(*db, "Lions"), std::optional<int>(0)); // no such team
    }

    void teamName()
    {
        QCOMPARE(data::readTeamName(*db, "Tigers"), std::optional<QString>("Tigers"));
        QCOMPARE(data::readTeamName(*db, "tigers"), std::optional<QString>(QString())); // names match exactly
        QVERIFY(db->exec("delete from MainSetup"));
        // With no row left, the name reads as an empty string inside the optional.
        QCOMPARE(data::readTeamName(*db, "Tigers"), std::optional<QString>(QString()));
    }

    void positionsInUse()
    {
        QCOMPARE(data::readPositionsInUse(*db, "Tigers"),
                 (std::optional<QStringList>({"Cat", "Pit", "Pit2"})));
        // An unknown team gives an empty list, not an empty optional.
        QCOMPARE(data::readPositionsInUse(*db, "Lions"), std::optional<QStringList>(QStringList()));
    }
};

QTEST_MAIN(TeamSetupTest)
#include "team_setup_test.moc"

// A player added takes a number (his Player rowid) that no row of the file
// names. In a file kept for seasons an older program deleted the player of
// the highest number (Cy) and left his rows in a game, and may have stored
// higher numbers in other forms, or values that name nobody: numbers past
// the 64-bit range, blobs of digits, the largest 64-bit integer itself. A
// player added on "Player Information" while the game is shown on Batting
// Order and Positions gets a number no row names (above them all, or, when
// the largest integer is named, the smallest free one), so no old row
// becomes his: he has no games in the season tables, and both pages save the
// game as before.

#include "app/module1.h"
#include "games/listing_pairing.h"
#include "players/add_player_window.h"
#include "stats/batting/batting_stats_model.h"
#include "support/controls.h"
#include "support/fixtures.h"
#include "support/other_program.h"
#include "support/test_env.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

namespace {

const QString kTeam = QStringLiteral("Hillside Hawks");
const QString kGame1 = QStringLiteral("2019-05-04 10:00:00");
const QString kGame2 = QStringLiteral("2019-05-11 10:00:00");

using testing::choose;
using testing::click;
using testing::listNames;

} // namespace

class NewPlayerNumberTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT

    MainWindow* w = nullptr;
    testing::OtherProgram other;
    QList<qint64> ids; // Ann, Bob, Cy (%1..%3); game 1 lists all three, game 2 nobody
    qint64 game1 = 0;
    qint64 game2 = 0;

    ui::ListBox* list(const char* name) const { return w->control<ui::ListBox>(name); }
    // The row of `name` in a statistics table of the season: its name and games.
    QString seasonLine(const char* box, const char* button, const char* table, const QString& name)
    {
        auto* b = w->control<QCheckBox>(box);
        if (!b->isChecked())
            b->click();
        click(w, button);
        for (int r = 0; r < list(table)->rowCount(); ++r)
            if (list(table)->cell(r, 0) == name)
                return name + '/' + list(table)->cell(r, 1);
        return {};
    }

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        ids = testing::addTeam(db(), kTeam, 6, {"Ann", "Bob", "Cy"}, 7);
        game1 = testing::addGame(db(), kTeam, kGame1);
        game2 = testing::addGame(db(), kTeam, kGame2);
        QVERIFY(testing::setAttendance(db(), game1, ids));
        other.setFile(db().file());
        // The older "Delete" of Cy: his Player row only.
        QCOMPARE(other.run({"update Position set ING0 = 1, INGtxt0 = 'Cat' where Playerid = %3",
                            "update BattingStats set HRstat = 2 where Playerid = %3",
                            "delete from Player where rowid = %3"},
                           ids),
                 QString());
        w = mainWindow();
        QVERIFY(w->loadTeam(kTeam));
        db().close();
        Module1::Checkbit = 1; // as "Open" leaves it
    }
    void cleanup()
    {
        delete players::addPlayerWindow();
        delete w;
        closeDatabase();
    }

    void playerAddedTakesANumberNoRowNames_data()
    {
        QTest::addColumn<QStringList>("rows"); // stored by the older program too; %g2: game 2
        QTest::addColumn<int>("above");        // the new player's number less Cy's
        QTest::newRow("the deleted player's number the highest") << QStringList{} << 1;
        QTest::newRow("a higher number in a text with more")
            << QStringList{"insert into BattingStats(Gameid, Playerid) values(%g2, (%3 + 5) || 'x')"} << 6;
        QTest::newRow("a fraction above it")
            << QStringList{"insert into Attendance(Gameid, Playerid) values(%g2, %3 + 2.5)"} << 3;
        // Values past the 64-bit range name nobody: the number above Cy's is free.
        QTest::newRow("a real past the 64-bit range in his game")
            << QStringList{"insert into Position(Gameid, Playerid, ING0) values(%g1, 1e20, 1)"} << 1;
        QTest::newRow("a blob of digits in his game")
            << QStringList{"insert into BattingStats(Gameid, Playerid, HRstat) "
                           "values(%g1, x'3939393939393939393939393939393939393939', 1)"}
            << 1;
        QTest::newRow("a text beginning with a number past the 64-bit range in his game")
            << QStringList{"insert into BattingStats(Gameid, Playerid, HRstat) values(%g1, '1e20x', 1)"} << 1;
        // No number is left above the largest integer: the smallest free one,
        // past the numbers taken up to Cy's and just above it.
        QTest::newRow("the largest integer")
            << QStringList{"insert into Attendance(Gameid, Playerid) values(%g2, 9223372036854775807)"} << 1;
        QTest::newRow("the largest integer, the number above Cy's taken")
            << QStringList{"insert into BattingStats(Gameid, Playerid) values(%g2, '9223372036854775807')",
                           "insert into Position(Gameid, Playerid) values(%g2, %3 + 1)",
                           "insert into BattingOrder(Gameid, Playerid) values(%g2, %3 + 3)",
                           "insert into Attendance(Gameid, Playerid) values(%g2, 1e20)"}
            << 2;
    }
    void playerAddedTakesANumberNoRowNames()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, above);
        // A fresh file numbers Ann, Bob and Cy 1, 2 and 3: no number below
        // Cy's is free.
        QCOMPARE(ids, (QList<qint64>{1, 2, 3}));
        QCOMPARE(other.run(rows, ids, {{"%g1", game1}, {"%g2", game2}}), QString());

        choose(w, "PLRGameDatePopupMenu", kGame1);
        choose(w, "POSGameDatePopupMenu", kGame1);
        QCOMPARE(listNames(w->BOListBox(1)), (QStringList{"Ann", "Bob", ""}));
        QCOMPARE(testing::positionRows(*w), (QStringList{"Ann=", "Bob=", "=Cat"}));

        click(w, "AddPlayerPushButton");
        players::AddPlayerWindow* add = players::addPlayerWindow();
        add->findChild<QLineEdit*>(QStringLiteral("NameEditField"))->setText(QStringLiteral("Dan"));
        click(add, "AddPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(other.column(QStringLiteral("select rowid as v from Player where PlayerName = 'Dan'"), {}),
                 QStringList{QString::number(ids[2] + above)});
        // No row of the file names him.
        QCOMPARE(other.column(QStringLiteral("select count(*) as v from (select Playerid from Attendance"
                                             " union all select Playerid from BattingOrder"
                                             " union all select Playerid from Position"
                                             " union all select Playerid from BattingStats) where ")
                                  + games::namedPlayerSql("Playerid") + QStringLiteral(" = ?"),
                              {ids[2] + above}),
                 QStringList{QStringLiteral("0")});
        QCOMPARE(seasonLine("AllGamesCheckBox", "BTGStatsPushButton", "BTGStatsListBox", "Dan"),
                 QStringLiteral("Dan/0"));
        QCOMPARE(
            seasonLine("PostionsCompleteCheckBox", "PositionStatsPushButton", "PositionStatListBox", "Dan"),
            QStringLiteral("Dan/0"));

        // Both pages still show Cy's rows without a name and save the game.
        QCOMPARE(listNames(w->BOListBox(1)), (QStringList{"Ann", "Bob", ""}));
        w->BOListBox(1)->moveRows({2}, 0);
        click(w, "PLRSavePushButton");
        QCOMPARE(testing::positionRows(*w), (QStringList{"Ann=", "Bob=", "=Cat"}));
        w->PLRPopupMenu(0)->setListIndex(w->PLRPopupMenu(0)->findText(QStringLiteral("SS")));
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        // The rows of Ann, Bob and Cy (a case's row naming nobody aside).
        QCOMPARE(other.column(QStringLiteral("select BO0 as v from BattingOrder where Gameid = ?"
                                             " and typeof(Playerid) = 'integer' order by rowid"),
                              {game1}),
                 (QStringList{"1", "2", "0"}));
        QCOMPARE(other.column(QStringLiteral("select INGtxt0 as v from Position where Gameid = ?"
                                             " and typeof(Playerid) = 'integer' order by rowid"),
                              {game1}),
                 (QStringList{"SS", "-", "Cat"})); // Bob's left as shown: NULL
    }
};

QTEST_MAIN(NewPlayerNumberTest)
#include "new_player_number_test.moc"

// The lineup pages when another program took a game's rows between the
// page's read and its save. Rows gone together with their player (his
// Player row deleted) are left out; rows gone while the player stays are a
// change: Save stores nothing and says so, and choosing another inning on
// "Positions" decides the same way, so that no choice the page shows looks
// saved when it was not.

#include "app/module1.h"
#include "data/database.h"
#include "lineup/lineup_messages.h"
#include "support/controls.h"
#include "support/fixtures.h"
#include "support/other_program.h"
#include "support/test_env.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

#include <QtTest>

namespace {

const QString kTeam = QStringLiteral("Bay Otters");
const QString kGame1 = QStringLiteral("2021-04-10 09:00:00");
const QString kGame2 = QStringLiteral("2021-04-17 09:00:00");
const QString kGame3 = QStringLiteral("2021-04-24 09:00:00");

using testing::choose;
using testing::click;
using testing::listNames;

} // namespace

class TakenRowsTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT

    MainWindow* w = nullptr;
    testing::OtherProgram other;
    QList<qint64> ids; // Christopher, Bo Li, Sam, Ava, Ben (%1..%5)
    qint64 game2 = 0;  // Christopher, Bo Li, Sam, Bo Li
    qint64 game3 = 0;  // Ava, Ben

    void otherProgram(const QStringList& statements)
    {
        const QString failed = other.run(statements, ids, {{"%g2", game2}, {"%g3", game3}});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    void setPosition(int row, const QString& code)
    {
        ui::PopupMenu* p = w->PLRPopupMenu(row);
        p->setListIndex(p->findText(code));
    }
    // Inning 1 of the overview grid, row by row.
    QStringList gridInning1() const
    {
        QStringList out;
        auto* grid = w->control<ui::ListBox>("PositonsListBox");
        for (int i = 0; i < grid->rowCount(); ++i)
            out << grid->cell(i, 1);
        return out;
    }

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        ids = testing::addTeam(db(), kTeam, 5, {"Christopher", "Bo Li", "Sam", "Ava", "Ben"});
        testing::addGame(db(), kTeam, kGame1);
        game2 = testing::addGame(db(), kTeam, kGame2);
        game3 = testing::addGame(db(), kTeam, kGame3);
        QVERIFY(testing::setAttendance(db(), game2, {ids[0], ids[1], ids[2]}));
        QVERIFY(testing::setAttendance(db(), game3, {ids[3], ids[4]}));
        // Bo Li listed a second time, as an older program listed him, with
        // a row of each table for that listing.
        for (const char* table : {"Attendance", "BattingOrder", "Position", "BattingStats"})
            QVERIFY(db().exec(
                QStringLiteral("insert into %1(Gameid, Playerid) values(?, ?)").arg(QLatin1String(table)),
                {game2, ids[1]}));
        QVERIFY(db().exec("update Position set ING0 = 1, INGtxt0 = 'Cat' where Playerid = ?", {ids[0]}));
        other.setFile(db().file());
        w = mainWindow();
        QVERIFY(w->loadTeam(kTeam));
        db().close();
        Module1::Checkbit = 1; // as "Open" leaves it
    }
    void cleanup()
    {
        delete w;
        closeDatabase();
    }

    // Another program deletes Christopher's Position and BattingOrder rows
    // of game 2, but neither him nor his listing. Whichever row the coach
    // changed (Sam's, or Christopher's own), Save says the rows changed,
    // stores nothing, and keeps the page to look at; choosing the game
    // again shows what is stored.
    void rowsTakenWhileThePlayerStaysRefuse_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("changed"); // the row the coach changed
        QTest::newRow("Positions, Sam given SS") << "Positions" << 2;
        QTest::newRow("Positions, Christopher given SS") << "Positions" << 0;
        QTest::newRow("Batting Order, Sam first") << "Batting Order" << 2;
        QTest::newRow("Batting Order, Christopher last") << "Batting Order" << 0;
    }
    void rowsTakenWhileThePlayerStaysRefuse()
    {
        QFETCH(QString, page);
        QFETCH(int, changed);
        const bool order = page == "Batting Order";
        const char* popup = order ? "PLRGameDatePopupMenu" : "POSGameDatePopupMenu";
        choose(w, popup, kGame2);
        QCOMPARE(env->takeMessages(), QStringList());
        const auto shown = [&] { return order ? listNames(w->BOListBox(1)) : testing::positionRows(*w); };
        if (order)
            w->BOListBox(1)->moveRows({changed}, changed == 0 ? 4 : 0);
        else
            setPosition(changed, QStringLiteral("SS"));
        const QStringList arranged = shown();
        otherProgram({"delete from Position where Gameid = %g2 and Playerid = %1",
                      "delete from BattingOrder where Gameid = %g2 and Playerid = %1"});
        const QStringList before = other.everyRow();

        click(w, order ? "PLRSavePushButton" : "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList{lineup::msg::rowsChanged()});
        QCOMPARE(other.everyRow(), before);
        QCOMPARE(shown(), arranged); // kept to look at, not claimed as stored
        click(w, order ? "PLRSavePushButton" : "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList{lineup::msg::rowsChanged()});
        QCOMPARE(other.everyRow(), before);

        // The game chosen again reads what is stored: Christopher without
        // his rows, nothing of the change.
        choose(w, popup, kGame2);
        QCOMPARE(env->takeMessages(), QStringList());
        if (order) {
            QCOMPARE(shown(), (QStringList{"Bo Li", "Sam", "Bo Li"}));
        } else {
            QCOMPARE(shown(), (QStringList{"Christopher=", "Bo Li=", "Sam=", "Bo Li="}));
            QCOMPARE(gridInning1(), (QStringList{"", "", "", ""}));
        }
    }

    // Another program deletes both players of game 3 (their Player rows and
    // their Position rows) and leaves their listings; or deletes their rows
    // and leaves the players. Choosing inning 2 and Save decide alike: both
    // go ahead without a word when the players were deleted, and both
    // refuse when the players stay.
    void inningChangeAndSaveDecideAlike_data()
    {
        QTest::addColumn<bool>("playersDeleted");
        QTest::addColumn<bool>("save"); // Save, or inning 2 chosen
        QTest::newRow("players deleted, inning 2") << true << false;
        QTest::newRow("players deleted, Save") << true << true;
        QTest::newRow("players kept, inning 2") << false << false;
        QTest::newRow("players kept, Save") << false << true;
    }
    void inningChangeAndSaveDecideAlike()
    {
        QFETCH(bool, playersDeleted);
        QFETCH(bool, save);
        choose(w, "POSGameDatePopupMenu", kGame3);
        setPosition(0, QStringLiteral("Pit"));
        QStringList change{"delete from Position where Gameid = %g3"};
        if (playersDeleted)
            change << "delete from Player where rowid in (%4, %5)";
        otherProgram(change);
        const QStringList before = other.everyRow();

        if (save)
            click(w, "POSSavePushButton");
        else
            choose(w, "POSInningPopupMenu", QStringLiteral("2"));
        const QString refusal = save ? lineup::msg::rowsChanged() : lineup::msg::inningNotShown();
        QCOMPARE(env->takeMessages(), playersDeleted ? QStringList() : QStringList{refusal});
        QCOMPARE(other.everyRow(), before); // nothing stored either way: their rows are gone
        QCOMPARE(w->control<ui::PopupMenu>("POSInningPopupMenu")->text(),
                 QString::fromLatin1(save || !playersDeleted ? "1" : "2"));
        if (!playersDeleted)
            return;
        // Nothing shown claims a position stored: their rows are gone.
        QCOMPARE(gridInning1(), (QStringList{"", ""}));
        QCOMPARE(w->PLRPopupMenu(0)->listIndex(), -1);
        // And the other action says nothing either.
        if (save)
            choose(w, "POSInningPopupMenu", QStringLiteral("2"));
        else
            click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(other.everyRow(), before);
    }
};

QTEST_MAIN(TakenRowsTest)
#include "taken_rows_test.moc"

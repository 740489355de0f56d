// A player an older program listed three times in one game, with fewer rows
// than listings in some tables and more in another: the players' Save on
// Game Setup, with his listings taken out and put back in several orders,
// keeps for each listing left its own row, and a row for each listing left
// as far as he had rows, table by table.

#include "app/module1.h"
#include "data/database.h"
#include "games/games_model.h"
#include "players/add_player_window.h"
#include "support/controls.h"
#include "support/fixtures.h"
#include "support/other_program.h"
#include "support/test_env.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"

#include <QLineEdit>
#include <QtTest>

namespace {

const QString kTeam = QStringLiteral("Lakeside Larks");
const QString kGame = QStringLiteral("2018-06-02 10:00:00");

using testing::choose;
using testing::click;
using testing::listNames;

} // namespace

class ListingRowsTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT

    MainWindow* w = nullptr;
    testing::OtherProgram other;
    QList<qint64> ids; // Ann, Cy, Bo
    qint64 game = 0;

    void otherProgram(const QStringList& statements)
    {
        const QString failed = other.run(statements, ids, {{"%g", game}});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    // Cy's rows of `table` in the game, in table order: `name` of each ("-" for NULL).
    QStringList cyRows(const char* table, const char* name)
    {
        return other.column(
            QStringLiteral("select %1 as v from %2 where Gameid = ? and Playerid = ? order by rowid")
                .arg(QLatin1String(name), QLatin1String(table)),
            {game, ids[1]});
    }
    ui::ListBox* list(const char* name) const { return w->control<ui::ListBox>(name); }
    // Moves Cy's listing `n` (1 for the first of his rows in the list) from
    // `from` to the other list.
    void moveCy(const char* from, const char* button, int n)
    {
        ui::ListBox* box = list(from);
        box->clearSelection();
        for (int row = 0, seen = 0; row < box->topLevelItemCount(); ++row)
            if (box->topLevelItem(row)->text(0) == QLatin1String("Cy") && ++seen == n) {
                box->topLevelItem(row)->setSelected(true);
                click(w, button);
                return;
            }
        QFAIL("no such listing");
    }
    void addPlayer(const QString& name)
    {
        click(w, "AddPlayerPushButton");
        players::AddPlayerWindow* add = players::addPlayerWindow();
        add->findChild<QLineEdit*>(QStringLiteral("NameEditField"))->setText(name);
        click(add, "AddPushButton");
    }

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        ids = testing::addTeam(db(), kTeam, 6, {"Ann", "Cy", "Bo"}, 7);
        game = testing::addGame(db(), kTeam, kGame);
        // Ann, Cy, Bo, then Cy twice more, as an older program listed them.
        // Cy's first listing plays Cat with 3 OUT, his second SS without a
        // line, his third has no Position row; his batting-order rows are
        // 1, 2, 3 and a fourth, 4, past his last listing.
        QVERIFY(testing::setAttendance(db(), game, {ids[0], ids[1], ids[2]}));
        for (const char* statement : {
                 "insert into Attendance(Gameid, Playerid) values(%4, %2)",
                 "insert into Attendance(Gameid, Playerid) values(%4, %2)",
                 "update BattingOrder set BO0 = 1 where Playerid = %2",
                 "insert into BattingOrder(Gameid, Playerid, BO0) values(%4, %2, 2)",
                 "insert into BattingOrder(Gameid, Playerid, BO0) values(%4, %2, 3)",
                 "insert into BattingOrder(Gameid, Playerid, BO0) values(%4, %2, 4)",
                 "update Position set ING0 = 1, INGtxt0 = 'Cat' where Playerid = %2",
                 "insert into Position(Gameid, Playerid, ING0, INGtxt0) values(%4, %2, 2, 'SS')",
                 "update BattingStats set Outstat = 3 where Playerid = %2",
             })
            QVERIFY(db().exec(testing::withIds(QString::fromLatin1(statement), ids + QList<qint64>{game})));
        other.setFile(db().file());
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

    // Cy's listings taken out (by their place among his rows in "Playing",
    // one after the other) and put back (from "Not Playing", each coming
    // last), then Save: what each of his tables holds, in table order, which
    // is the order of the listings they belong to, each listing's own row
    // first and the rows past his last listing after his last listing's own.
    void listingsTakenOutAndPutBack_data()
    {
        QTest::addColumn<QList<int>>("out");
        QTest::addColumn<QList<int>>("back");
        QTest::addColumn<QStringList>("order");     // BO0 of his BattingOrder rows
        QTest::addColumn<QStringList>("positions"); // INGtxt0 of his Position rows
        QTest::addColumn<QStringList>("lines");     // Outstat of his BattingStats rows
        // Each listing left keeps its own rows; the one without a line or
        // position takes that of the listing taken out.
        QTest::newRow("first out") << QList<int>{1} << QList<int>{} << QStringList{"2", "3", "4"}
                                   << QStringList{"SS", "Cat"} << QStringList{"3"};
        QTest::newRow("first two out") << QList<int>{1, 1} << QList<int>{} << QStringList{"3", "4"}
                                       << QStringList{"Cat"} << QStringList{"3"};
        // The last listing out takes the row past it along.
        QTest::newRow("last out") << QList<int>{3} << QList<int>{} << QStringList{"1", "2"}
                                  << QStringList{"Cat", "SS"} << QStringList{"3"};
        QTest::newRow("all out") << QList<int>{1, 1, 1} << QList<int>{} << QStringList{} << QStringList{}
                                 << QStringList{};
        // A listing moved keeps its own rows: the first, at Cat with 3 OUT,
        // comes last, its own row first, then the row past the last listing;
        // the listings before it without a row get an empty one.
        QTest::newRow("first moved last") << QList<int>{1} << QList<int>{1} << QStringList{"2", "3", "1", "4"}
                                          << QStringList{"SS", "-", "Cat"} << QStringList{"-", "-", "3"};
        QTest::newRow("second moved last")
            << QList<int>{2} << QList<int>{1} << QStringList{"1", "3", "2", "4"}
            << QStringList{"Cat", "-", "SS"} << QStringList{"3"};
        QTest::newRow("third and first out, third back")
            << QList<int>{3, 1} << QList<int>{1} << QStringList{"2", "3", "4"} << QStringList{"SS", "Cat"}
            << QStringList{"3"};
        QTest::newRow("all out, put back in reverse")
            << QList<int>{3, 2, 1} << QList<int>{1, 1, 1} << QStringList{"3", "2", "1", "4"}
            << QStringList{"-", "SS", "Cat"} << QStringList{"-", "-", "3"};
    }
    void listingsTakenOutAndPutBack()
    {
        QFETCH(QList<int>, out);
        QFETCH(QList<int>, back);
        choose(w, "PLRGameSelectionPopupMenu", kGame);
        for (int n : out)
            moveCy("PLRSelectionListBox", "PLRRemovePushButton", n);
        for (int n : back)
            moveCy("PLRMasterListBox", "PLRAddPushButton", n);
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(), QStringList());

        const qsizetype listed = 3 - out.size() + back.size();
        QCOMPARE(cyRows("Attendance", "Playerid").size(), listed);
        QTEST(cyRows("BattingOrder", "BO0"), "order");
        QTEST(cyRows("Position", "INGtxt0"), "positions");
        QTEST(cyRows("BattingStats", "Outstat"), "lines");
        // Ann's and Bo's rows stay one each.
        for (const char* table : {"BattingOrder", "Position", "BattingStats"})
            QCOMPARE(testing::countRows(
                         QStringLiteral("select count(*) from %1 where Gameid = ? and Playerid <> ?")
                             .arg(QLatin1String(table)),
                         {game, ids[1]}),
                     2);

        // Saved again as it is shown: nothing moves.
        choose(w, "PLRGameSelectionPopupMenu", kGame);
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QTEST(cyRows("BattingOrder", "BO0"), "order");
        QTEST(cyRows("Position", "INGtxt0"), "positions");
        QTEST(cyRows("BattingStats", "Outstat"), "lines");
    }

    // Cy listed twice, with Bo between: his first listing at Cat, 1 OUT and
    // place 0, his second at SS, 2 OUT and place 2, and a row of each table
    // past his last listing (LF, 3 OUT, place 3). His first listing taken
    // out and put back (it comes last), then Save: it keeps its own rows,
    // the rows past his last listing after them. Saved again: nothing moves.
    void listingPutBackKeepsItsOwnRowsFirst()
    {
        const QString cy = QStringLiteral(" where Gameid = %g and Playerid = %2");
        otherProgram({"delete from Attendance where rowid = (select max(rowid) from Attendance" + cy + ")",
                      "update BattingOrder set BO0 = BO0 - 1" + cy,
                      "delete from BattingOrder" + cy + " and BO0 = 1",
                      "update BattingOrder set BO0 = 1 where Gameid = %g and Playerid = %3",
                      "update BattingOrder set BO0 = 4 where Gameid = %g and Playerid = %1",
                      "update Position set ING0 = 7" + cy + " and INGtxt0 = 'SS'",
                      "insert into Position(Gameid, Playerid, INGtxt0) values(%g, %2, 'LF')",
                      "update BattingStats set Outstat = 1" + cy,
                      "insert into BattingStats(Gameid, Playerid, Outstat) values(%g, %2, 2)",
                      "insert into BattingStats(Gameid, Playerid, Outstat) values(%g, %2, 3)"});
        choose(w, "POSGameDatePopupMenu", kGame);
        QCOMPARE(testing::positionRows(*w), (QStringList{"Ann=", "Cy=Cat", "Bo=", "Cy=SS"}));
        choose(w, "PLRGameDatePopupMenu", kGame);
        QCOMPARE(listNames(w->BOListBox(1)), (QStringList{"Cy", "Bo", "Cy", "Cy", "Ann"}));

        choose(w, "PLRGameSelectionPopupMenu", kGame);
        moveCy("PLRSelectionListBox", "PLRRemovePushButton", 1);
        moveCy("PLRMasterListBox", "PLRAddPushButton", 1);
        QCOMPARE(listNames(list("PLRSelectionListBox")), (QStringList{"Ann", "Bo", "Cy", "Cy"}));
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(), QStringList());

        // Positions shows each listing's own row; Batting Order still has
        // the listing put back first, each of Cy's rows (in the order of
        // his listings, the row past them last) at its place.
        QCOMPARE(testing::positionRows(*w), (QStringList{"Ann=", "Bo=", "Cy=SS", "Cy=Cat"}));
        QCOMPARE(listNames(w->BOListBox(1)), (QStringList{"Cy", "Bo", "Cy", "Cy", "Ann"}));
        QCOMPARE(cyRows("BattingOrder", "BO0"), (QStringList{"2", "0", "3"}));
        QCOMPARE(cyRows("Position", "INGtxt0"), (QStringList{"SS", "Cat", "LF"}));
        QCOMPARE(cyRows("BattingStats", "Outstat"), (QStringList{"2", "1", "3"}));

        const QStringList before = other.everyRow();
        choose(w, "PLRGameSelectionPopupMenu", kGame);
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(other.everyRow(), before);
    }

    // A listing names a player number no player has; another program adds a
    // player who gets it; this window then adds a player of its own. The
    // Game Setup lists do not take the other program's player for this
    // window's change, and their Save refuses.
    void anotherProgramsPlayerIsNotFollowed()
    {
        const qint64 free = ids.last() + 1;
        otherProgram({QStringLiteral("insert into Attendance(Gameid, Playerid) values(%g, ")
                      + QString::number(free) + QLatin1Char(')')});
        choose(w, "PLRGameSelectionPopupMenu", kGame);
        QCOMPARE(listNames(list("PLRSelectionListBox")), (QStringList{"Ann", "Cy", "Bo", "Cy", "Cy", ""}));
        otherProgram(
            {QStringLiteral("insert into Player(rowid, TeamName, PlayerName) values(%1, '%2', 'Zed')")
                 .arg(free)
                 .arg(kTeam)});
        addPlayer(QStringLiteral("Kim"));
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(listNames(list("PLRSelectionListBox")), (QStringList{"Ann", "Cy", "Bo", "Cy", "Cy", ""}));
        QVERIFY(!listNames(list("PLRMasterListBox")).contains(QStringLiteral("Zed")));
        const QStringList before = other.everyRow();
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(), QStringList{games::playerChangedMessage()});
        QCOMPARE(other.everyRow(), before);
    }
};

QTEST_MAIN(ListingRowsTest)
#include "listing_rows_test.moc"

// A file kept for seasons whose tables of the games' players (Attendance,
// BattingOrder, Position, BattingStats) another program made again without
// declared types: there a Playerid may be stored as the text '2' or the
// real 3.0, which a column of the declared type `integer` would have stored
// as the players 2 and 3, and a fraction stays a fraction. Every page,
// table and save names the same player for each stored id: the text and
// the real their players, the fraction nobody; and the Batting Order Save
// stores the order shown, the row that names nobody included. Another
// program writing a number in another form still changed the row.

#include "app/module1.h"
#include "data/schema.h"
#include "lineup/lineup_messages.h"
#include "stats/batting/batting_messages.h"
#include "stats/batting/batting_stats_model.h"
#include "stats/positions/stats_window.h"
#include "support/controls.h"
#include "support/fixtures.h"
#include "support/other_program.h"
#include "support/test_env.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QString kTeam = QStringLiteral("Hillside Hawks");
const QString kGame1 = QStringLiteral("2019-05-04 10:00:00");
const QString kGame2 = QStringLiteral("2019-05-11 10:00:00");

using testing::choose;
using testing::click;
using testing::listNames;

} // namespace

class TypelessTablesTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT

    MainWindow* w = nullptr;
    testing::OtherProgram other;
    // Ann, Bob, Cy, Dee (%1..%4). Game 1 (%g1) lists all four and a
    // listing of Bob's number plus a half; game 2 lists Bob and Cy. In game
    // 1, Bob's rows hold his number as a text, Cy's as a real; in game 2
    // both are integers.
    QList<qint64> ids;
    qint64 game1 = 0;

    ui::ListBox* list(const char* name) const { return w->control<ui::ListBox>(name); }
    ui::PopupMenu* popup(const char* name) const { return w->control<ui::PopupMenu>(name); }
    void check(const char* box)
    {
        auto* b = w->control<QCheckBox>(box);
        if (!b->isChecked())
            b->click();
    }
    // A column of the rows of a list, in row order.
    static QStringList column(const ui::ListBox* box, int c)
    {
        QStringList out;
        for (int r = 0; r < box->rowCount(); ++r)
            out << box->cell(r, c);
        return out;
    }
    // Each row of a list as its cells `columns`, joined by '/'.
    static QStringList rows(const ui::ListBox* box, const QList<int>& columns)
    {
        QStringList out;
        for (int r = 0; r < box->rowCount(); ++r) {
            QStringList cells;
            for (int c : columns)
                cells << box->cell(r, c);
            out << cells.join('/');
        }
        return out;
    }
    // A column "v" of `sql` with its ids filled in and game 1 bound.
    QStringList stored(const QString& sql) { return other.column(testing::withIds(sql, ids), {game1}); }
    // The Batting Stats table of one game or the season: name/Games/OUT/HR.
    QStringList battingTable(const char* box, const QString& game)
    {
        check(box);
        if (!game.isEmpty())
            choose(w, "STSGameDatePopupMenu", game);
        click(w, "BTGStatsPushButton");
        const QStringList& headings = stats::battingTableHeadings();
        return rows(
            list("BTGStatsListBox"),
            {0, int(headings.indexOf("Games")), int(headings.indexOf("OUT")), int(headings.indexOf("HR"))});
    }
    // The Position Stats table: name/Games/#Ings.
    QStringList positionTable(const char* box, const QString& game)
    {
        check(box);
        if (!game.isEmpty())
            choose(w, "PositionstatDatePopupMenu", game);
        click(w, "PositionStatsPushButton");
        return rows(list("PositionStatListBox"), {0, 1, 2});
    }
    // The season summary window's list for a report: name/figure.
    QStringList summary(const QString& report)
    {
        stats::StatsWindow* s = stats::statsWindow();
        choose(s, "SelStatsPopupMenu", report);
        click(s, "BOStatsPushButton");
        return rows(s->findChild<ui::ListBox*>(QStringLiteral("StatsDrawerListBox")), {0, 1});
    }

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        ids = testing::addTeam(db(), kTeam, 6, {"Ann", "Bob", "Cy", "Dee"}, 7);
        game1 = testing::addGame(db(), kTeam, kGame1);
        const qint64 game2 = testing::addGame(db(), kTeam, kGame2);
        QVERIFY(testing::setAttendance(db(), game1, ids));
        QVERIFY(testing::setAttendance(db(), game2, {ids[1], ids[2]}));
        const QStringList tables{"Attendance", "BattingOrder", "Position", "BattingStats"};
        QStringList statements;
        // Another program makes the four tables again without types, the
        // rows as they were (the order of the rowids kept).
        for (const QString& create : data::createStatements()) {
            const QString table = create.section('(', 0, 0).section(' ', 2);
            if (!tables.contains(table))
                continue;
            statements << "alter table " + table + " rename to Kept"
                       << QString(create).remove(QRegularExpression(" (integer|Integer|varChar)\\b"))
                       << "insert into " + table + " select * from Kept order by rowid"
                       << "drop table Kept";
        }
        // Bob's number as a text and Cy's as a real in game 1's rows.
        for (const QString& table : tables) {
            const QString update = "update " + table + " set Playerid = ";
            statements << update + "cast(Playerid as text) where Gameid = %g1 and Playerid = %2"
                       << update + "Playerid + 0.0 where Gameid = %g1 and Playerid = %3";
        }
        statements << "insert into Attendance(Gameid, Playerid) values(%g1, %2 + 0.5)"
                   << "insert into BattingOrder(Gameid, Playerid) values(%g1, %2 + 0.5)"
                   << "insert into Position(Gameid, Playerid, ING0, INGtxt0) values(%g1, %2 + 0.5, 3, 'Pit2')"
                   << "insert into BattingStats(Gameid, Playerid, HRstat) values(%g1, %2 + 0.5, 9)"
                   << "update Position set ING0 = 1, INGtxt0 = 'Cat' where Gameid = %g1 and Playerid = %1"
                   << "update Position set ING0 = 2, INGtxt0 = 'Pit' where Playerid = '%2'"
                   << "update Position set ING0 = 4, INGtxt0 = '1st' where Gameid = %g1 and Playerid = %3.0"
                   << "update Position set ING0 = 7, INGtxt0 = 'SS' where Gameid = %g2 and Playerid = %2"
                   << "update BattingStats set HRstat = 1 where Gameid = %g1 and Playerid = %1"
                   << "update BattingStats set HRstat = 2 where Playerid = '%2'"
                   << "update BattingStats set HRstat = 3 where Gameid = %g1 and Playerid = %3.0"
                   << "update BattingStats set HRstat = 4 where Gameid = %g2 and Playerid = %2"
                   << "update BattingStats set Outstat = 1 where Gameid = %g2 and Playerid = %3";
        other.setFile(db().file());
        const QString failed = other.run(statements, ids, {{"%g1", game1}, {"%g2", game2}});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QCOMPARE(stored("select typeof(Playerid) as v from BattingStats where Gameid = ? order by rowid"),
                 (QStringList{"integer", "text", "real", "integer", "real"}));
        w = mainWindow();
        QVERIFY(w->loadTeam(kTeam));
        db().close();
        Module1::Checkbit = 1; // as "Open" leaves it
    }
    void cleanup()
    {
        delete stats::statsWindow();
        delete w;
        closeDatabase();
    }

    // The players' Save on those tables: saved unchanged it writes nothing;
    // Bob (his number stored as a text) taken out of game 1 takes his rows
    // of that game with him, and every other row stays as stored: Cy's (a
    // real), the fraction's, game 2's.
    void playersSaveTakesOutThePlayerHisNumberNames()
    {
        choose(w, "PLRGameSelectionPopupMenu", kGame1);
        QCOMPARE(listNames(list("PLRSelectionListBox")), (QStringList{"Ann", "Bob", "Cy", "Dee", ""}));
        const QStringList before = other.everyRow();
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(other.everyRow(), before);

        ui::ListBox* playing = list("PLRSelectionListBox");
        playing->clearSelection();
        playing->topLevelItem(1)->setSelected(true);
        click(w, "PLRRemovePushButton");
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QStringList kept = before;
        kept.removeIf([this](const QString& row) {
            const QStringList cells = row.split(u'|'); // table, rowid, Gameid, Playerid, ...
            return QStringList{"Attendance", "BattingOrder", "Position", "BattingStats"}.contains(cells.at(0))
                && cells.at(2) == QString::number(game1) && cells.at(3) == QString::number(ids[1]);
        });
        QCOMPARE(kept.size(), before.size() - 4);
        QCOMPARE(other.everyRow(), kept);
    }

    // Game 1 on Game Setup, Positions, Batting Stats (its player popup and
    // one-game table) and Position Stats: Bob and Cy by name, the fraction
    // without one. A position chosen for Bob and Cy and a batting line
    // submitted for Bob are stored in their rows.
    void everyPageNamesTheSamePlayers()
    {
        choose(w, "PLRGameSelectionPopupMenu", kGame1);
        QCOMPARE(listNames(list("PLRSelectionListBox")), (QStringList{"Ann", "Bob", "Cy", "Dee", ""}));
        QCOMPARE(column(list("PLRSelectionListBox"), 1), testing::withIds("%1 %2 %3 %4 ", ids).split(' '));
        QCOMPARE(list("PLRMasterListBox")->rowCount(), 0);

        choose(w, "POSGameDatePopupMenu", kGame1);
        QCOMPARE(testing::positionRows(*w), (QStringList{"Ann=Cat", "Bob=Pit", "Cy=1st", "Dee=", "=Pit2"}));
        QVERIFY(!w->PLRPopupMenu(4)->isEnabled());
        for (const auto& [row, code] : {std::pair{1, "2nd"}, std::pair{2, "3rd"}})
            w->PLRPopupMenu(row)->setListIndex(w->PLRPopupMenu(row)->findText(code));
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(
            stored("select quote(Playerid) || '=' || ifnull(INGtxt0, '') as v from Position where Gameid = ?"
                   " order by rowid"),
            testing::withIds("%1=Cat '%2'=2nd %3.0=3rd %4= %2.5=Pit2", ids).split(' '));

        choose(w, "BTGGameDatePopupMenu", kGame1);
        QCOMPARE(testing::popupRows(popup("BTGPlayerPopupMenu")), (QStringList{"Ann", "Bob", "Cy", "Dee"}));
        ui::PopupMenu* player = popup("BTGPlayerPopupMenu");
        player->QComboBox::setCurrentIndex(1);
        Q_EMIT player->activated(1);
        click(w, "BTGLoadPushButton");
        auto* hr = w->findChild<QLineEdit*>(QStringLiteral("HRstatsEditField"));
        QCOMPARE(hr->text(), QStringLiteral("2"));
        hr->setText(QStringLiteral("5"));
        click(w, "BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(stored("select HRstat as v from BattingStats where Gameid = ? and Playerid = '%2'"),
                 QStringList{"5"});
        QCOMPARE(battingTable("SingleGameCheckBox", kGame1),
                 (QStringList{"Ann/1//1", "Bob/1/0/5", "Cy/1//3", "Dee/1//", "/1//9"}));

        QCOMPARE(positionTable("PositonsSingleCheckBox", kGame1),
                 (QStringList{"Ann/1/1", "Bob/1/1", "Cy/1/1", "Dee/1/0", "/1/1"}));
        QCOMPARE(env->takeMessages(), QStringList());
    }

    // Another program deletes Bob's chosen line and writes it anew, his
    // number again as a text: Submit says the line was deleted (he still
    // has one), not that he has none, and stores nothing.
    void submitOfALineGoneNamesHisNewLine()
    {
        choose(w, "BTGGameDatePopupMenu", kGame1);
        ui::PopupMenu* player = popup("BTGPlayerPopupMenu");
        player->QComboBox::setCurrentIndex(1);
        Q_EMIT player->activated(1);
        const QString failed = other.run(
            {"insert into BattingStats(Gameid, Playerid, HRstat) select Gameid, Playerid, 7 from BattingStats"
             " where Gameid = %g1 and Playerid = '%2'",
             "delete from BattingStats where rowid = (select min(rowid) from BattingStats where Gameid = %g1"
             " and Playerid = '%2')"},
            ids, {{"%g1", game1}});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        const QStringList before = other.everyRow();
        w->findChild<QLineEdit*>(QStringLiteral("HRstatsEditField"))->setText(QStringLiteral("5"));
        click(w, "BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(), QStringList{stats::msg::lineGone()});
        QCOMPARE(other.everyRow(), before);
    }

    // The season tables: one line for each player, whatever form his number
    // is stored in, his rows of both games counted on it; the fraction's
    // rows count for nobody.
    void seasonTablesCountEachPlayerOnce()
    {
        QCOMPARE(battingTable("AllGamesCheckBox", QString()),
                 (QStringList{"Ann/1/0/1", "Bob/2/0/6", "Cy/2/1/3", "Dee/1/0/0"}));
        QCOMPARE(positionTable("PostionsCompleteCheckBox", QString()),
                 (QStringList{"Ann/1/1", "Bob/2/2", "Cy/2/1", "Dee/1/0"}));
        QCOMPARE(summary(QStringLiteral("Innings Played")), (QStringList{"Ann/1", "Bob/2", "Cy/1", "Dee/0"}));
        QCOMPARE(summary(QStringLiteral("Batting Order")),
                 (QStringList{"Ann/1.000", "Bob/1.000", "Cy/.750", "Dee/.000"}));
        QCOMPARE(env->takeMessages(), QStringList());
    }

    // Batting Order shows game 1's rows with their players' numbers; the
    // coach drags the fraction's row to the top and Cy's after it and saves:
    // every row is stored in the place shown, read back the same, and saved
    // again without a refusal.
    void battingOrderStoresTheOrderShown()
    {
        choose(w, "PLRGameDatePopupMenu", kGame1);
        ui::ListBox* order = w->BOListBox(1);
        QCOMPARE(listNames(order), (QStringList{"Ann", "Bob", "Cy", "Dee", ""}));
        QCOMPARE(column(order, 1), testing::withIds("%1 %2 %3 %4 0", ids).split(' '));
        order->moveRows({4}, 0);
        order->moveRows({3}, 1);
        QCOMPARE(listNames(order), (QStringList{"", "Cy", "Ann", "Bob", "Dee"}));
        click(w, "PLRSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(stored("select quote(Playerid) || '@' || BO0 as v from BattingOrder where Gameid = ?"
                        " order by rowid"),
                 testing::withIds("%1@2 '%2'@3 %3.0@1 %4@4 %2.5@0", ids).split(' '));
        choose(w, "PLRGameDatePopupMenu", kGame2);
        choose(w, "PLRGameDatePopupMenu", kGame1);
        QCOMPARE(listNames(order), (QStringList{"", "Cy", "Ann", "Bob", "Dee"}));
        order->moveRows({0}, 5);
        click(w, "PLRSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(stored("select BO0 as v from BattingOrder where Gameid = ? order by rowid"),
                 (QStringList{"1", "2", "0", "3", "4"}));
    }

    // Another program writes Bob's or Cy's number as the integer it names
    // while Batting Order and Positions show game 1: the same player, yet
    // the rows are no longer as the pages read them, so both saves refuse
    // and store nothing.
    void anotherFormOfTheNumberIsAChange_data()
    {
        QTest::addColumn<QString>("stored"); // the Playerid the other program writes over
        QTest::newRow("a text made an integer") << "'%2'";
        QTest::newRow("a real made an integer") << "%3.0";
    }
    void anotherFormOfTheNumberIsAChange()
    {
        QFETCH(QString, stored);
        choose(w, "PLRGameDatePopupMenu", kGame1);
        choose(w, "POSGameDatePopupMenu", kGame1);
        QString failed;
        for (const QString table : {"BattingOrder", "Position"})
            failed += other.run({"update " + table
                                 + " set Playerid = cast(Playerid as integer) where Gameid = %g1"
                                   " and Playerid is "
                                 + stored},
                                ids, {{"%g1", game1}});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        const QStringList before = other.everyRow();

        w->BOListBox(1)->moveRows({4}, 0);
        click(w, "PLRSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList{lineup::msg::rowsChanged()});
        w->PLRPopupMenu(3)->setListIndex(w->PLRPopupMenu(3)->findText(QStringLiteral("SS")));
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList{lineup::msg::rowsChanged()});
        QCOMPARE(other.everyRow(), before);
    }
};

QTEST_MAIN(TypelessTablesTest)
#include "typeless_tables_test.moc"

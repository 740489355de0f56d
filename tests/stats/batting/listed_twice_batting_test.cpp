// A game of an older file that lists a player twice, on the "Batting Stats"
// page: each listing has a line of its own (his first row for his first
// listing, his second for the second), which Load shows, Submit writes and
// re-checks, and the tables show once each. And after a refused Submit, the
// game chosen again reads it anew only while something is left to repair.

#include "app/module1.h"
#include "stats/batting/batting_messages.h"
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
const QString kGame = QStringLiteral("2019-05-04 10:00:00");

const QStringList& kFields = testing::kBattingCountFields;

// Cy's rows of the game (%2 Cy, %3 the game): his first and his second.
const QString kFirstLine =
    QStringLiteral("(select min(rowid) from BattingStats where Gameid = %3 and Playerid = %2)");
const QString kSecondLine =
    QStringLiteral("(select max(rowid) from BattingStats where Gameid = %3 and Playerid = %2)");

using testing::choose;
using testing::click;

} // namespace

class ListedTwiceBattingTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT

    MainWindow* w = nullptr;
    testing::OtherProgram other;
    // Ann and Cy (%1, %2) and the game (%3), which lists Ann, Cy and Cy
    // again. Cy's first line: 1 OUT; his second: 2 OUT, 1 single.
    QList<qint64> ids;

    ui::PopupMenu* popup(const char* name) const { return w->control<ui::PopupMenu>(name); }
    QLineEdit* field(const QString& name) const { return w->findChild<QLineEdit*>(name); }
    void otherProgram(const QStringList& statements)
    {
        const QString failed = other.run(statements, ids);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    // Chooses row `row` of the player popup as the user does.
    void choosePlayer(int row)
    {
        ui::PopupMenu* p = popup("BTGPlayerPopupMenu");
        QVERIFY(row < p->count());
        p->setListIndex(row);
        Q_EMIT p->activated(row);
    }
    // The count fields, "-" for an empty one.
    QString fields() const
    {
        QStringList out;
        for (const QString& f : kFields)
            out << (field(f)->text().isEmpty() ? QStringLiteral("-") : field(f)->text());
        return out.join(' ');
    }
    // Cy's lines of the game in rowid order, "-" for NULL, " | " between.
    QString cyLines()
    {
        const auto rows = other.read(
            [&](data::Database& db) {
                return db.select(QStringLiteral("select * from BattingStats where Gameid = ? and Playerid = ?"
                                                " order by rowid"),
                                 {ids[2], ids[1]});
            },
            std::optional<data::Rows>());
        if (!rows)
            return QStringLiteral("no file");
        QStringList lines;
        for (const data::Row& row : *rows) {
            QStringList counts;
            for (const QString& c : stats::battingCountColumns())
                counts << (row.isNull(c) ? QStringLiteral("-") : row.text(c));
            lines << counts.join(' ');
        }
        return lines.join(QStringLiteral(" | "));
    }
    // A column of the statistics table, by its heading.
    QStringList tableColumn(const QString& heading) const
    {
        const auto* table = w->control<ui::ListBox>("BTGStatsListBox");
        const int c = int(stats::battingTableHeadings().indexOf(heading));
        QStringList out;
        for (int r = 0; r < table->rowCount(); ++r)
            out << table->cell(r, c);
        return out;
    }
    void showTable(bool season)
    {
        auto* box = w->control<QCheckBox>(season ? "AllGamesCheckBox" : "SingleGameCheckBox");
        if (!box->isChecked())
            box->click();
        if (!season)
            choose(w, "STSGameDatePopupMenu", kGame);
        click(w, "BTGStatsPushButton");
    }
    // Cy's second listing, loaded; HR typed 3.
    void loadSecondListing()
    {
        choose(w, "BTGGameDatePopupMenu", kGame);
        QCOMPARE(testing::popupRows(popup("BTGPlayerPopupMenu")), (QStringList{"Ann", "Cy", "Cy"}));
        choosePlayer(2);
        click(w, "BTGLoadPushButton");
        QCOMPARE(fields(), QStringLiteral("2 1 - - - - - - - - - - -"));
        field("HRstatsEditField")->setText(QStringLiteral("3"));
    }

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        ids = testing::addTeam(db(), kTeam, 6, {"Ann", "Cy"}, 7);
        ids << testing::addGame(db(), kTeam, kGame);
        QVERIFY(testing::setAttendance(db(), ids[2], {ids[0], ids[1]}));
        for (const char* statement : {
                 "insert into Attendance(Gameid, Playerid) values(%3, %2)",
                 "insert into BattingOrder(Gameid, Playerid) values(%3, %2)",
                 "insert into Position(Gameid, Playerid) values(%3, %2)",
                 "insert into BattingStats(Gameid, Playerid) values(%3, %2)",
             })
            QVERIFY(db().exec(testing::withIds(QString::fromLatin1(statement), ids)));
        QVERIFY(db().exec(
            testing::withIds("update BattingStats set Outstat = 1 where rowid = " + kFirstLine, ids)));
        QVERIFY(db().exec(testing::withIds(
            "update BattingStats set Outstat = 2, OneBstat = 1 where rowid = " + kSecondLine, ids)));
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

    // Load shows each listing's own line, Submit writes the second alone,
    // and the tables show each line once.
    void eachListingHasItsOwnLine()
    {
        choose(w, "BTGGameDatePopupMenu", kGame);
        choosePlayer(1);
        click(w, "BTGLoadPushButton");
        QCOMPARE(fields(), QStringLiteral("1 - - - - - - - - - - - -"));
        loadSecondListing();
        click(w, "BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(cyLines(), QStringLiteral("1 - - - - - - - - - - - - | 2 1 0 0 3 0 0 0 0 0 0 0 0"));

        showTable(false);
        QCOMPARE(tableColumn("Player Name"), (QStringList{"Ann", "Cy", "Cy"}));
        QCOMPARE(tableColumn("OUT"), (QStringList{"", "1", "2"}));
        QCOMPARE(tableColumn("HR"), (QStringList{"", "", "3"}));
        showTable(true);
        QCOMPARE(tableColumn("Player Name"), (QStringList{"Ann", "Cy"}));
        QCOMPARE(tableColumn("Games"), (QStringList{"1", "2"}));
        QCOMPARE(tableColumn("OUT"), (QStringList{"0", "3"}));
        QCOMPARE(tableColumn("1B"), (QStringList{"0", "1"}));
        QCOMPARE(tableColumn("HR"), (QStringList{"0", "3"}));
        QCOMPARE(env->takeMessages(), QStringList());
    }

    // Submit after Load of the second listing checks his second line alone.
    void submitChecksTheListingsLine_data()
    {
        QTest::addColumn<QString>("change"); // by another program, between Load and Submit
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("lines");
        QTest::newRow("his first line changed")
            << "update BattingStats set Outstat = 7 where rowid = " + kFirstLine << ""
            << "7 - - - - - - - - - - - - | 2 1 0 0 3 0 0 0 0 0 0 0 0";
        QTest::newRow("his second line changed")
            << "update BattingStats set Outstat = 7 where rowid = " + kSecondLine << stats::msg::lineChanged()
            << "1 - - - - - - - - - - - - | 7 1 - - - - - - - - - - -";
    }
    void submitChecksTheListingsLine()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        QFETCH(QString, lines);
        loadSecondListing();
        otherProgram({change});
        click(w, "BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(cyLines(), lines);
    }

    // A refused Submit asks for the game to be chosen again; once the line
    // is read anew or stored, nothing is left to repair, and the game chosen
    // again keeps the player chosen and the count typed since.
    void repairEndsTheWaitForTheGame_data()
    {
        QTest::addColumn<QString>("repair");
        QTest::newRow("Load") << "load";
        QTest::newRow("Submit that stores") << "submit";
        QTest::newRow("attendance saved") << "attendance";
    }
    void repairEndsTheWaitForTheGame()
    {
        QFETCH(QString, repair);
        loadSecondListing();
        otherProgram({"update BattingStats set Outstat = 7 where rowid = " + kSecondLine});
        click(w, "BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(), QStringList{stats::msg::lineChanged()});
        otherProgram({"update BattingStats set Outstat = 2 where rowid = " + kSecondLine});
        if (repair == "load") {
            click(w, "BTGLoadPushButton");
        } else if (repair == "submit") {
            click(w, "BTGSubmitPushButton");
            QCOMPARE(cyLines(), QStringLiteral("1 - - - - - - - - - - - - | 2 1 0 0 3 0 0 0 0 0 0 0 0"));
        } else {
            choose(w, "PLRGameSelectionPopupMenu", kGame);
            click(w, "PLRSelectionPushButton");
        }
        QCOMPARE(env->takeMessages(), QStringList());

        choosePlayer(1);
        field("HRstatsEditField")->setText(QStringLiteral("4"));
        choose(w, "BTGGameDatePopupMenu", kGame);
        QCOMPARE(popup("BTGPlayerPopupMenu")->listIndex(), 1);
        QCOMPARE(field("HRstatsEditField")->text(), QStringLiteral("4"));
        // And the line is stored as his first.
        click(w, "BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(cyLines().section(QStringLiteral(" | "), 0, 0).section(' ', 4, 4), QStringLiteral("4"));
    }
};

QTEST_MAIN(ListedTwiceBattingTest)
#include "listed_twice_batting_test.moc"

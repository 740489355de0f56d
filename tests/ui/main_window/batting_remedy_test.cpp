// The "Batting Stats" page on a file kept for seasons: every stored line a
// game offers shows once in its one-game table and printout, as often in
// the season; each entry of the player popup loads and submits its own row
// and follows that row through this window's players' Save; and after a
// refusal or a failed read, choosing the game again reads anew what was
// refused (the line too, when that was it), while "Load" repairs a changed
// line alone.

#include "app/module1.h"
#include "data/paths.h"
#include "games/games_model.h"
#include "print/recording_canvas.h"
#include "stats/batting/batting_messages.h"
#include "stats/batting/batting_stats_model.h"
#include "support/controls.h"
#include "support/file_lock.h"
#include "support/fixtures.h"
#include "support/other_program.h"
#include "support/test_env.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"
#include "ui/print_job.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

namespace {

const QString kTeam = QStringLiteral("Hillside Hawks");
const QString kGame1 = QStringLiteral("2019-05-04 10:00:00");
const QString kGame2 = QStringLiteral("2019-05-11 10:00:00");

const QStringList& kFields = testing::kBattingCountFields;

// Cy's first and second rows of game 1 (%2 Cy, %5 the game).
const QString kFirstLine =
    QStringLiteral("(select min(rowid) from BattingStats where Gameid = %5 and Playerid = %2)");
const QString kSecondLine =
    QStringLiteral("(select max(rowid) from BattingStats where Gameid = %5 and Playerid = %2)");

using testing::choose;
using testing::click;

} // namespace

class BattingRemedyTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT

    MainWindow* w = nullptr;
    testing::OtherProgram other;
    // Ann, Cy, Bo, Max (%1..%4), game 1 (%5) and game 2 (%6). Game 1 lists
    // Ann, Cy and Cy again; Cy's first line: 1 OUT; his second: 2 OUT, 1
    // single. Game 2 lists nobody yet.
    QList<qint64> ids;

    ui::PopupMenu* popup(const char* name) const { return w->control<ui::PopupMenu>(name); }
    QLineEdit* field(const QString& name) const { return w->findChild<QLineEdit*>(name); }
    ui::ListBox* list(const char* name) const { return w->control<ui::ListBox>(name); }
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
        p->QComboBox::setCurrentIndex(row);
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
    void type(const QString& line)
    {
        const QStringList counts = line.split(' ');
        for (int i = 0; i < kFields.size(); ++i)
            field(kFields[i])->setText(counts.at(i));
    }
    // Cy's lines of game 1 in rowid order, "-" for NULL, " | " between.
    QString cyLines()
    {
        const QStringList lines = other.column(
            QStringLiteral("select ifnull(Outstat, '-') || ' ' || ifnull(OneBstat, '-') || ' ' ||"
                           " ifnull(HRstat, '-') || ' ' || ifnull(Rstat, '-') || ' ' ||"
                           " ifnull(CSstat, '-') as v from BattingStats where Gameid = ? and"
                           " Playerid = ? order by rowid"),
            {ids[4], ids[1]});
        return lines.join(QStringLiteral(" | "));
    }
    QList<QStringList> tableRows() const
    {
        const auto* table = list("BTGStatsListBox");
        QList<QStringList> rows;
        for (int r = 0; r < table->rowCount(); ++r)
            rows << table->rowCells(r);
        return rows;
    }
    QList<QStringList> showTable(const QString& game)
    {
        auto* box = w->control<QCheckBox>(game.isEmpty() ? "AllGamesCheckBox" : "SingleGameCheckBox");
        if (!box->isChecked())
            box->click();
        if (!game.isEmpty())
            choose(w, "STSGameDatePopupMenu", game);
        click(w, "BTGStatsPushButton");
        return tableRows();
    }
    // The rows the printout of the table shown draws: each row's texts, in
    // column order (an empty cell draws nothing).
    QList<QStringList> printedRows(int rows)
    {
        std::shared_ptr<const QList<print::DrawOp>> ops;
        ui::setPrintDialogHook([&](const QString&) -> std::unique_ptr<print::PageCanvas> {
            auto page = std::make_unique<print::RecordingCanvas>();
            ops = page->sharedOps();
            return page;
        });
        click(w, "PrintBatStatsPushButton");
        ui::setPrintDialogHook({});
        QList<QStringList> drawn;
        for (int k = 0; ops && k < rows; ++k) {
            QStringList texts;
            for (const print::DrawOp& op : *ops) // one game: row k's baseline at 175 + 20k
                if (op.kind == print::DrawOp::Kind::Text && op.from.y() == 175 + 20 * k)
                    texts << op.text;
            drawn << texts;
        }
        return drawn;
    }
    // Takes row `row` of "Playing" out of the game shown on Game Setup.
    void takeOut(int row)
    {
        ui::ListBox* playing = list("PLRSelectionListBox");
        playing->clearSelection();
        playing->topLevelItem(row)->setSelected(true);
        click(w, "PLRRemovePushButton");
    }

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        ids = testing::addTeam(db(), kTeam, 6, {"Ann", "Cy", "Bo", "Max"}, 7);
        ids << testing::addGame(db(), kTeam, kGame1) << testing::addGame(db(), kTeam, kGame2);
        QVERIFY(testing::setAttendance(db(), ids[4], {ids[0], ids[1], ids[1]}));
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
        ui::setPrintDialogHook({});
        delete w;
        closeDatabase();
    }

    // Every line the player popup offers shows once in its game's table and
    // printout, paired with the listings: a listing's own lines in
    // attendance order, a listing without a line with "Games" 0, then the
    // lines no listing names. A Playerid that is no whole number names
    // nobody. Summed over the games, each player's lines are his season.
    void everyLineShowsOnceInItsGame()
    {
        // Game 1: Cy listed once, with two lines; the second submitted here.
        otherProgram(
            {"delete from Attendance where rowid = (select max(rowid) from Attendance where Gameid = %5)"});
        choose(w, "BTGGameDatePopupMenu", kGame1);
        QCOMPARE(testing::popupRows(popup("BTGPlayerPopupMenu")), (QStringList{"Ann", "Cy", "Cy"}));
        choosePlayer(2);
        click(w, "BTGLoadPushButton");
        field("HRstatsEditField")->setText(QStringLiteral("3"));
        click(w, "BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        // Game 2: Cy listed twice with one line, Ann, a listing and a line
        // of 5.5; lines of Bo (listed nowhere), of a player long gone (999)
        // and of a text id, which no listing names.
        otherProgram({"insert into Attendance(Gameid, Playerid) values(%6, %2)",
                      "insert into Attendance(Gameid, Playerid) values(%6, %2)",
                      "insert into Attendance(Gameid, Playerid) values(%6, %1)",
                      "insert into Attendance(Gameid, Playerid) values(%6, 5.5)",
                      "insert into BattingStats(Gameid, Playerid, HRstat) values(%6, %2, 1)",
                      "insert into BattingStats(Gameid, Playerid, Outstat) values(%6, %1, 4)",
                      "insert into BattingStats(Gameid, Playerid, HRstat) values(%6, 5.5, 9)",
                      "insert into BattingStats(Gameid, Playerid, HRstat) values(%6, %3, 2)",
                      "insert into BattingStats(Gameid, Playerid, HRstat) values(%6, 999, 7)",
                      "insert into BattingStats(Gameid, Playerid, HRstat) values(%6, '5x', 8)"});

        const QStringList& headings = stats::battingTableHeadings();
        const int games = int(headings.indexOf("Games"));
        const int out = int(headings.indexOf("OUT"));
        const int hr = int(headings.indexOf("HR"));
        const auto cells = [](const QList<QStringList>& rows, int column) {
            QStringList texts;
            for (const QStringList& row : rows)
                texts << row.at(column);
            return texts;
        };
        const QList<QStringList> game1 = showTable(kGame1);
        QCOMPARE(cells(game1, 0), (QStringList{"Ann", "Cy", "Cy"}));
        QCOMPARE(cells(game1, games), (QStringList{"1", "1", "1"}));
        QCOMPARE(cells(game1, out), (QStringList{"", "1", "2"}));
        QCOMPARE(cells(game1, hr), (QStringList{"", "", "3"}));
        const QList<QStringList> game2 = showTable(kGame2);
        QCOMPARE(cells(game2, 0), (QStringList{"Cy", "Cy", "Ann", "", "Bo", ""}));
        QCOMPARE(cells(game2, games), (QStringList{"1", "0", "1", "1", "1", "1"}));
        QCOMPARE(cells(game2, hr), (QStringList{"1", "", "", "9", "2", "7"}));
        // The printout draws the rows the table shows.
        const QList<QStringList> printed = printedRows(int(game2.size()));
        QCOMPARE(env->takeMessages(), QStringList());
        for (int k = 0; k < game2.size(); ++k) {
            QStringList shown = game2.at(k);
            shown.removeAll(QString());
            QCOMPARE(printed.at(k), shown);
        }

        // The season: each player's one-game lines add up to his line, for
        // "Games" and every count.
        const QList<QStringList> season = showTable(QString());
        QCOMPARE(cells(season, 0), (QStringList{"Ann", "Cy", "Bo", "Max"}));
        QList<int> summed{games};
        for (const QString& count : stats::battingCountHeadings())
            summed << int(headings.indexOf(count));
        for (const QStringList& player : season) {
            for (int c : summed) {
                qint64 sum = 0;
                for (const QStringList& row : game1 + game2)
                    if (row.first() == player.first())
                        sum += row.at(c).toLongLong();
                QCOMPARE(QString::number(sum), player.at(c));
            }
        }
        QCOMPARE(cells(season, games), (QStringList{"2", "3", "1", "0"}));
    }

    // Cy's first entry chosen (its line loaded, or typed without Load);
    // this window's players' Save then takes that listing out, or moves it
    // last. The entry, and its loaded line, follow the row: taken out, the
    // loaded fields go back to "0" and no entry is chosen; moved, the same
    // line is chosen and Submit writes it, never his other line.
    void entryFollowsItsRow_data()
    {
        QTest::addColumn<bool>("load");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("fields"); // after the Save
        QTest::addColumn<int>("chosen");     // the player popup's row after the Save
        QTest::addColumn<QString>("lines");  // Cy's lines after Submit: OUT 1B HR R CS
        const QString typed = QStringLiteral("1 0 0 0 3 0 0 0 0 0 0 0 0");
        QTest::newRow("loaded, taken out")
            << true << "take out" << QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0 0") << -1 << "2 1 - - -";
        QTest::newRow("loaded, moved last")
            << true << "move last" << QStringLiteral("1 - - - 3 - - - - - - - -") << 2
            << "2 1 - - - | 1 0 3 0 0";
        QTest::newRow("typed, taken out") << false << "take out" << typed << -1 << "2 1 - - -";
        QTest::newRow("typed, moved last") << false << "move last" << typed << 2 << "2 1 - - - | 1 0 3 0 0";
    }
    void entryFollowsItsRow()
    {
        QFETCH(bool, load);
        QFETCH(QString, change);
        QFETCH(QString, fields);
        QFETCH(int, chosen);
        QFETCH(QString, lines);
        choose(w, "BTGGameDatePopupMenu", kGame1);
        choosePlayer(1);
        if (load) {
            click(w, "BTGLoadPushButton");
            QCOMPARE(this->fields(), QStringLiteral("1 - - - - - - - - - - - -"));
            field("HRstatsEditField")->setText(QStringLiteral("3"));
        } else {
            type(QStringLiteral("1 0 0 0 3 0 0 0 0 0 0 0 0"));
        }

        choose(w, "PLRGameSelectionPopupMenu", kGame1);
        if (change == "take out")
            takeOut(1);
        else
            list("PLRSelectionListBox")->moveRows({1}, 3);
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(this->fields(), fields);
        QCOMPARE(popup("BTGPlayerPopupMenu")->listIndex(), chosen);

        click(w, "BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(),
                 chosen < 0 ? QStringList{stats::msg::selectGameAndPlayer()} : QStringList());
        QCOMPARE(cyLines(), lines);
    }

    // Submit refused because another program renamed the chosen player (or
    // deleted him, leaving his lines): "Load" reads his line, but only the
    // game chosen again reads the players anew, and Submit then stores.
    void refusedPlayerIsReadAnewByTheGameAlone_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("name"); // as the player popup lists him then
        QTest::newRow("renamed") << "update Player set PlayerName = 'Cyrus' where rowid = %2"
                                 << "Cyrus";
        QTest::newRow("deleted, his lines left") << "delete from Player where rowid = %2"
                                                 << "";
    }
    void refusedPlayerIsReadAnewByTheGameAlone()
    {
        QFETCH(QString, change);
        QFETCH(QString, name);
        choose(w, "BTGGameDatePopupMenu", kGame1);
        choosePlayer(1);
        click(w, "BTGLoadPushButton");
        field("HRstatsEditField")->setText(QStringLiteral("3"));
        otherProgram({change});
        click(w, "BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(), QStringList{games::playerChangedMessage()});
        click(w, "BTGLoadPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(fields(), QStringLiteral("1 - - - - - - - - - - - -"));

        choose(w, "BTGGameDatePopupMenu", kGame1);
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(testing::popupRows(popup("BTGPlayerPopupMenu")), (QStringList{"Ann", name, name}));
        choosePlayer(1);
        field("HRstatsEditField")->setText(QStringLiteral("3"));
        click(w, "BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(cyLines(), QStringLiteral("1 0 3 0 0 | 2 1 - - -"));
    }

    // Cy's first line loaded and R typed; another program sets its CS to 5
    // (or deletes it); Submit refuses. The game chosen again reads it anew
    // with that line: the same entry chosen and the stored line shown, as a
    // Load of it shows it, so Submit stores over what it shows; a line gone
    // leaves the fields at "0" and nothing chosen.
    void refusedLineIsReadAnewWithTheGame_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("entries"); // the player popup's rows then
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("lines"); // Cy's lines after R 2 typed and Submit: OUT 1B HR R CS
        QTest::newRow("CS set") << "update BattingStats set CSstat = 5 where rowid = " + kFirstLine
                                << stats::msg::lineChanged() << QStringList{"Ann", "Cy", "Cy"} << 1
                                << QStringLiteral("1 - - - - - - - - - - - 5") << "1 0 0 2 5 | 2 1 - - -";
        // Load cannot read a line whose row is gone: the message names the
        // game alone.
        QTest::newRow("deleted") << "delete from BattingStats where rowid = " + kFirstLine
                                 << stats::msg::lineGone() << QStringList{"Ann", "Cy"} << -1
                                 << QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0 0") << "2 1 - - -";
    }
    void refusedLineIsReadAnewWithTheGame()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        QFETCH(QStringList, entries);
        QFETCH(int, chosen);
        QFETCH(QString, fields);
        QFETCH(QString, lines);
        choose(w, "BTGGameDatePopupMenu", kGame1);
        choosePlayer(1);
        click(w, "BTGLoadPushButton");
        field("RstatsEditField")->setText(QStringLiteral("1"));
        otherProgram({change});
        click(w, "BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(), QStringList{message});

        choose(w, "BTGGameDatePopupMenu", kGame1);
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(testing::popupRows(popup("BTGPlayerPopupMenu")), entries);
        QCOMPARE(popup("BTGPlayerPopupMenu")->listIndex(), chosen);
        QCOMPARE(this->fields(), fields);

        // That read repaired it: the game chosen once more keeps what is typed.
        field("RstatsEditField")->setText(QStringLiteral("2"));
        choose(w, "BTGGameDatePopupMenu", kGame1);
        QCOMPARE(field("RstatsEditField")->text(), QStringLiteral("2"));
        click(w, "BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(),
                 chosen < 0 ? QStringList{stats::msg::selectGameAndPlayer()} : QStringList());
        QCOMPARE(cyLines(), lines);
    }

    // Cy's first line chosen (loaded, or typed without Load); another
    // program then deletes its row and writes his line anew (6 OUT), or
    // takes that listing out with its rows, his second line left. Load, or
    // Submit, says so once and names the remedy that works: the game chosen
    // again lists the lines as stored, the new one loads as stored, and
    // Submit stores it.
    void lineGoneSinceChosenIsSaidOnce_data()
    {
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<QString>("press"); // "load", "submit loaded" or "submit typed"
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("fields");      // after the game chosen again
        QTest::addColumn<QStringList>("entries"); // the player popup's rows then
        QTest::addColumn<QString>("loaded");      // its last entry loaded
        QTest::addColumn<QString>("lines");       // Cy's lines after HR 3 typed and Submit: OUT 1B HR R CS
        const QStringList anew{"delete from BattingStats where rowid = " + kFirstLine,
                               "insert into BattingStats(Gameid, Playerid, Outstat) values(%5, %2, 6)"};
        QStringList takenOut;
        for (const char* table : {"Attendance", "BattingOrder", "Position", "BattingStats"})
            takenOut << QStringLiteral("delete from %1 where rowid = (select min(rowid) from %1 where"
                                       " Gameid = %5 and Playerid = %2)")
                            .arg(QLatin1String(table));
        const QString zeros = QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0 0");
        const QString typed = QStringLiteral("0 0 0 0 0 1 0 0 0 0 0 0 0");
        const QStringList cyTwice{"Ann", "Cy", "Cy"};
        const QString newLine = QStringLiteral("6 - - - - - - - - - - - -");
        const QString secondLine = QStringLiteral("2 1 - - - - - - - - - - -");
        QTest::newRow("written anew, Load") << anew << "load" << stats::msg::lineGoneOnLoad() << zeros
                                            << cyTwice << newLine << "2 1 - - - | 6 0 3 0 0";
        QTest::newRow("written anew, Submit after Load")
            << anew << "submit loaded" << stats::msg::lineGone() << zeros << cyTwice << newLine
            << "2 1 - - - | 6 0 3 0 0";
        QTest::newRow("written anew, Submit typed") << anew << "submit typed" << stats::msg::lineGone()
                                                    << typed << cyTwice << newLine << "2 1 - - - | 6 0 3 0 0";
        QTest::newRow("listing taken out, Load")
            << takenOut << "load" << stats::msg::lineGoneOnLoad() << zeros << QStringList{"Ann", "Cy"}
            << secondLine << "2 1 3 0 0";
        QTest::newRow("listing taken out, Submit typed")
            << takenOut << "submit typed" << stats::msg::lineGone() << typed << QStringList{"Ann", "Cy"}
            << secondLine << "2 1 3 0 0";
    }
    void lineGoneSinceChosenIsSaidOnce()
    {
        QFETCH(QStringList, change);
        QFETCH(QString, press);
        QFETCH(QString, message);
        QFETCH(QString, fields);
        QFETCH(QStringList, entries);
        QFETCH(QString, loaded);
        QFETCH(QString, lines);
        choose(w, "BTGGameDatePopupMenu", kGame1);
        choosePlayer(1);
        if (press == "submit loaded")
            click(w, "BTGLoadPushButton");
        field("RstatsEditField")->setText(QStringLiteral("1"));
        otherProgram(change);
        click(w, press == "load" ? "BTGLoadPushButton" : "BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(), QStringList{message});
        if (press == "load") { // nothing of the line is left to submit
            QCOMPARE(this->fields(), fields);
            QCOMPARE(popup("BTGPlayerPopupMenu")->listIndex(), -1);
        }

        choose(w, "BTGGameDatePopupMenu", kGame1);
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(this->fields(), fields);
        QCOMPARE(popup("BTGPlayerPopupMenu")->listIndex(), -1);
        QCOMPARE(testing::popupRows(popup("BTGPlayerPopupMenu")), entries);
        choosePlayer(int(entries.size()) - 1);
        click(w, "BTGLoadPushButton");
        QCOMPARE(this->fields(), loaded);
        field("HRstatsEditField")->setText(QStringLiteral("3"));
        click(w, "BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(cyLines(), lines);
    }

    // Game 2 lists Cy twice with a single line of his (1 OUT, his first
    // listing's) and Bo with an empty line written after it. Cy's line
    // chosen (loaded, or typed without Load) and HR typed, Game Setup saves
    // the game with one of Cy's listings taken out. The entry and its line
    // go with their listing however the save places the rows: with his
    // first listing taken out no entry is chosen, a loaded line's fields go
    // back to "0", and Submit writes nothing into the line his remaining
    // listing now holds; with his second, Submit writes it. A line of no
    // listing (Bo's, when he is not listed) stays as it is.
    void loadedLineGoesWithItsListing_data()
    {
        QTest::addColumn<QString>("listings"); // game 2's: %2 Cy, %3 Bo
        QTest::addColumn<int>("entry");        // the player popup's row chosen: 0 Cy, 1 Bo
        QTest::addColumn<bool>("load");
        QTest::addColumn<int>("takenOut");   // the row of "Playing" taken out
        QTest::addColumn<QString>("fields"); // after the Save
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("lines"); // game 2's, Cy's first, after Submit: OUT 1B HR R CS
        const QString zeros = QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0 0");
        QTest::newRow("next to each other, first taken out")
            << "%2 %2 %3" << 0 << true << 0 << zeros << -1 << "1 - - - - | - - - - -";
        QTest::newRow("Bo between, first taken out")
            << "%2 %3 %2" << 0 << true << 0 << zeros << -1 << "1 - - - - | - - - - -";
        QTest::newRow("typed, next to each other, first taken out")
            << "%2 %2 %3" << 0 << false << 0 << QStringLiteral("0 0 0 0 3 0 0 0 0 0 0 0 0") << -1
            << "1 - - - - | - - - - -";
        QTest::newRow("next to each other, second taken out")
            << "%2 %2 %3" << 0 << true << 1 << QStringLiteral("1 - - - 3 - - - - - - - -") << 0
            << "1 0 3 0 0 | - - - - -";
        QTest::newRow("Bo not listed, Cy's first taken out")
            << "%2 %2" << 1 << true << 0 << QStringLiteral("- - - - 3 - - - - - - - -") << 1
            << "1 - - - - | 0 0 3 0 0";
    }
    void loadedLineGoesWithItsListing()
    {
        QFETCH(QString, listings);
        QFETCH(int, entry);
        QFETCH(bool, load);
        QFETCH(int, takenOut);
        QFETCH(QString, fields);
        QFETCH(int, chosen);
        QFETCH(QString, lines);
        QStringList statements;
        for (const QString& player : listings.split(' '))
            statements << "insert into Attendance(Gameid, Playerid) values(%6, " + player + ")";
        otherProgram(statements
                     + QStringList{"insert into BattingStats(Gameid, Playerid, Outstat) values(%6, %2, 1)",
                                   "insert into BattingStats(Gameid, Playerid) values(%6, %3)"});
        const auto gameLines = [&] {
            return other
                .column(QStringLiteral("select ifnull(Outstat, '-') || ' ' || ifnull(OneBstat, '-') || ' ' ||"
                                       " ifnull(HRstat, '-') || ' ' || ifnull(Rstat, '-') || ' ' ||"
                                       " ifnull(CSstat, '-') as v from BattingStats where Gameid = ?"
                                       " order by Playerid, rowid"),
                        {ids[5]})
                .join(QStringLiteral(" | "));
        };
        choose(w, "BTGGameDatePopupMenu", kGame2);
        QCOMPARE(testing::popupRows(popup("BTGPlayerPopupMenu")), (QStringList{"Cy", "Bo"}));
        choosePlayer(entry);
        if (load)
            click(w, "BTGLoadPushButton");
        field("HRstatsEditField")->setText(QStringLiteral("3"));

        choose(w, "PLRGameSelectionPopupMenu", kGame2);
        takeOut(takenOut);
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(this->fields(), fields);
        QCOMPARE(popup("BTGPlayerPopupMenu")->listIndex(), chosen);

        click(w, "BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(),
                 chosen < 0 ? QStringList{stats::msg::selectGameAndPlayer()} : QStringList());
        QCOMPARE(gameLines(), lines);
    }

    // Cy's first line loaded and R typed as 4; game 2 lists Ann, her line
    // empty. Another program then deletes game 1 (its Games row alone, as
    // sqlite3 may, or with every row of it), or moves it to another day.
    // Submit refuses, or the coach goes straight to game 2: once the line's
    // game is gone the count fields go back to "0", so game 2's Ann, chosen
    // and submitted without a Load, gets nothing of Cy's line. A game moved
    // still holds the line: the fields keep it, as after any change of game.
    void loadedLineOfAGoneGameGoesBackToZero_data()
    {
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<bool>("submit"); // Submit pressed before game 2 is chosen
        QTest::addColumn<QString>("fields");
        const QStringList deleted{"delete from Games where rowid = %5"};
        QStringList withRows = deleted;
        for (const char* table : {"Attendance", "BattingOrder", "Position", "BattingStats", "Results"})
            withRows << QStringLiteral("delete from %1 where Gameid = %5").arg(QLatin1String(table));
        const QStringList moved{"update Games set GameDate = '2019-05-05 10:00:00' where rowid = %5"};
        const QString zeros = QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0 0");
        const QString kept = QStringLiteral("1 - - - - 4 - - - - - - -");
        QTest::newRow("game deleted, Submit") << deleted << true << zeros;
        QTest::newRow("game deleted with its rows, Submit") << withRows << true << zeros;
        QTest::newRow("game deleted, another game chosen") << deleted << false << zeros;
        QTest::newRow("game deleted with its rows, another game chosen") << withRows << false << zeros;
        QTest::newRow("game moved, Submit") << moved << true << kept;
        QTest::newRow("game moved, another game chosen") << moved << false << kept;
    }
    void loadedLineOfAGoneGameGoesBackToZero()
    {
        QFETCH(QStringList, change);
        QFETCH(bool, submit);
        QFETCH(QString, fields);
        otherProgram({"insert into Attendance(Gameid, Playerid) values(%6, %1)",
                      "insert into BattingStats(Gameid, Playerid) values(%6, %1)"});
        choose(w, "BTGGameDatePopupMenu", kGame1);
        choosePlayer(1);
        click(w, "BTGLoadPushButton");
        field("RstatsEditField")->setText(QStringLiteral("4"));
        QCOMPARE(this->fields(), QStringLiteral("1 - - - - 4 - - - - - - -"));
        otherProgram(change);
        if (submit) {
            click(w, "BTGSubmitPushButton");
            QCOMPARE(env->takeMessages(), QStringList{games::gameChangedMessage()});
            QCOMPARE(this->fields(), fields);
        }
        choose(w, "BTGGameDatePopupMenu", kGame2);
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(this->fields(), fields);
        choosePlayer(0);
        click(w, "BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(
            other.column(QStringLiteral("select ifnull(Outstat, '-') || ' ' || ifnull(Rstat, '-') as v"
                                        " from BattingStats where Gameid = ? and Playerid = ?"),
                         {ids[5], ids[0]}),
            QStringList{fields.startsWith(QLatin1Char('0')) ? QStringLiteral("0 0") : QStringLiteral("1 4")});
    }

    // The game's players cannot be read (another program holds the file, or
    // its lines cannot be read): each click on the game reads once and says
    // so once; the same game chosen once they can be read lists them.
    void failedReadIsReadAgainOnTheSameGame_data()
    {
        QTest::addColumn<bool>("locked"); // else BattingStats cannot be read
        QTest::addColumn<QString>("message");
        QTest::newRow("file locked") << true << stats::msg::noConnection();
        QTest::newRow("lines unreadable") << false << stats::msg::battingReadFailed();
    }
    void failedReadIsReadAgainOnTheSameGame()
    {
        QFETCH(bool, locked);
        QFETCH(QString, message);
        {
            std::optional<testing::FileLock> lock;
            if (locked) {
                lock.emplace(data::Paths::databaseFile());
                QVERIFY(lock->locked());
            } else {
                otherProgram({"alter table BattingStats rename to Unread"});
            }
            for (int attempt = 0; attempt < 2; ++attempt) { // one click, one read, one message
                choose(w, "BTGGameDatePopupMenu", kGame1);
                QCOMPARE(env->takeMessages(), QStringList{message});
                QCOMPARE(popup("BTGPlayerPopupMenu")->count(), 0);
            }
        }
        if (!locked)
            otherProgram({"alter table Unread rename to BattingStats"});
        choose(w, "BTGGameDatePopupMenu", kGame1);
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(testing::popupRows(popup("BTGPlayerPopupMenu")), (QStringList{"Ann", "Cy", "Cy"}));
        // Read: the game chosen once more keeps the entry chosen.
        choosePlayer(2);
        choose(w, "BTGGameDatePopupMenu", kGame1);
        QCOMPARE(popup("BTGPlayerPopupMenu")->listIndex(), 2);
    }
};

QTEST_MAIN(BattingRemedyTest)
#include "batting_remedy_test.moc"

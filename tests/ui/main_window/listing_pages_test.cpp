// The pages that show a game's rows by listing (its Attendance rows), on a
// file an older program kept: a player listed twice or three times, each
// listing with its own Position and BattingOrder row, and listings whose
// Playerid is no whole number. Position Stats counts each stored row once,
// on its own listing's line; a Playerid that is no whole number names
// nobody, on any page; and what the coach chose on Positions and Batting
// Order and has not saved follows its listing when Game Setup takes one out
// or moves it.

#include "app/module1.h"
#include "data/database.h"
#include "print/recording_canvas.h"
#include "support/controls.h"
#include "support/fixtures.h"
#include "support/other_program.h"
#include "support/test_env.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"
#include "ui/print_job.h"

#include <QCheckBox>
#include <QMap>
#include <QtTest>

#include <memory>

namespace {

const QString kTeam = QStringLiteral("Brookside Bears");
const QString kGame1 = QStringLiteral("2017-04-22 09:00:00");
const QString kGame2 = QStringLiteral("2017-04-29 09:00:00");

using testing::choose;
using testing::click;
using testing::listNames;

} // namespace

class ListingPagesTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT

    MainWindow* w = nullptr;
    testing::OtherProgram other;
    // Ann, Bob, Cy (%1..%3). Game 1 (%g1) lists Ann, Cy, Bob and Cy again:
    // Cy's first listing plays Cat in inning 1, his second SS. Game 2 lists
    // Ann and Bob. Six innings; Cat, Pit, Pit2, 1st, 2nd, 3rd and SS in use.
    QList<qint64> ids;
    qint64 game1 = 0;
    qint64 game2 = 0;

    void otherProgram(const QStringList& statements)
    {
        const QString failed = other.run(statements, ids, {{"%g1", game1}});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    // A column of a player's rows of `table` in game 1, in table order ("-" for NULL).
    QStringList rowsOf(qint64 player, const char* table, const char* column)
    {
        return other.column(
            QStringLiteral("select %1 as v from %2 where Gameid = ? and Playerid = ? order by rowid")
                .arg(QLatin1String(column), QLatin1String(table)),
            {game1, player});
    }
    ui::ListBox* list(const char* name) const { return w->control<ui::ListBox>(name); }
    void check(const char* box) { w->control<QCheckBox>(box)->click(); }
    // The Position Stats table: "name/games/#Ings" per row.
    QStringList statsLines() const
    {
        QStringList out;
        const ui::ListBox* table = list("PositionStatListBox");
        for (int r = 0; r < table->rowCount(); ++r)
            out << table->cell(r, 0) + '/' + table->cell(r, 1) + '/' + table->cell(r, 2);
        return out;
    }
    // Every count of the Position Stats table, by player name, each line's
    // numbers added to those of the lines of the same name.
    QMap<QString, QList<int>> statsSums() const
    {
        QMap<QString, QList<int>> out;
        const ui::ListBox* table = list("PositionStatListBox");
        for (int r = 0; r < table->rowCount(); ++r) {
            QList<int>& sums = out[table->cell(r, 0)];
            sums.resize(table->columnCount() - 1);
            for (int c = 1; c < table->columnCount(); ++c)
                sums[c - 1] += table->cell(r, c).toInt();
        }
        return out;
    }
    // The rows of the Position Stats printout: "name/games/innings played".
    QStringList printedLines()
    {
        std::shared_ptr<const QList<print::DrawOp>> ops;
        ui::setPrintDialogHook([&](const QString&) -> std::unique_ptr<print::PageCanvas> {
            auto canvas = std::make_unique<print::RecordingCanvas>();
            ops = canvas->sharedOps();
            return canvas;
        });
        click(w, "PrintPosStatsPushButton");
        ui::setPrintDialogHook({});
        QMap<double, QStringList> rows; // by baseline: name, games, innings played
        for (const print::DrawOp& op : ops ? *ops : QList<print::DrawOp>()) {
            const int column = QList<double>{35, 130, 156}.indexOf(op.from.x());
            if (op.kind == print::DrawOp::Kind::Text && op.from.y() >= 175 && column >= 0) {
                QStringList& row = rows[op.from.y()];
                row.resize(3);
                row[column] = op.text;
            }
        }
        QStringList out;
        for (const QStringList& row : std::as_const(rows))
            out << row.join('/');
        return out;
    }
    // Takes row `row` of one attendance list of Game Setup to the other.
    void moveListing(const char* from, int row)
    {
        ui::ListBox* box = list(from);
        box->clearSelection();
        box->topLevelItem(row)->setSelected(true);
        click(w, QByteArray(from) == "PLRSelectionListBox" ? "PLRRemovePushButton" : "PLRAddPushButton");
    }
    void choosePositions(const QStringList& codes)
    {
        for (int i = 0; i < codes.size(); ++i)
            if (!codes.at(i).isEmpty())
                w->PLRPopupMenu(i)->setListIndex(w->PLRPopupMenu(i)->findText(codes.at(i)));
    }

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        ids = testing::addTeam(db(), kTeam, 6, {"Ann", "Bob", "Cy"}, 7);
        game1 = testing::addGame(db(), kTeam, kGame1);
        game2 = testing::addGame(db(), kTeam, kGame2);
        QVERIFY(testing::setAttendance(db(), game1, {ids[0], ids[2], ids[1], ids[2]}));
        QVERIFY(testing::setAttendance(db(), game2, {ids[0], ids[1]}));
        for (const char* statement : {
                 "update Position set ING0 = 1, INGtxt0 = 'Cat' where rowid = (select min(rowid)"
                 " from Position where Gameid = %4 and Playerid = %3)",
                 "update Position set ING0 = 7, INGtxt0 = 'SS' where rowid = (select max(rowid)"
                 " from Position where Gameid = %4 and Playerid = %3)",
             })
            QVERIFY(db().exec(testing::withIds(QString::fromLatin1(statement), ids + QList<qint64>{game1})));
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

    // Position Stats of game 1, on screen and printed, with Cy listed twice
    // or three times, or Ann's rows kept while the game no longer lists her:
    // each listing's line holds its own rows once, a player the game does not
    // list has his rows on a line after them, and each player's lines of the
    // season's games add up to his season line.
    void positionStatsCountEachRowOnce_data()
    {
        QTest::addColumn<QStringList>("change");  // another program's, before the page is read
        QTest::addColumn<QStringList>("game");    // name/games/#Ings
        QTest::addColumn<QStringList>("printed"); // name/games/innings played
        QTest::addColumn<QString>("season");      // Cy's season line
        QTest::newRow("listed twice")
            << QStringList{} << QStringList{"Ann/1/0", "Cy/1/1", "Bob/1/0", "Cy/1/1"}
            << QStringList{"Ann/1/0", "Cy/1/1", "Bob/1/0", "Cy/1/1"} << "Cy/2/2";
        QTest::newRow("listed three times")
            << QStringList{"insert into Attendance(Gameid, Playerid) values(%g1, %3)",
                           "insert into Position(Gameid, Playerid, ING0, INGtxt0, ING1, INGtxt1)"
                           " values(%g1, %3, 2, 'Pit', 2, 'Pit')"}
            << QStringList{"Ann/1/0", "Cy/1/1", "Bob/1/0", "Cy/1/1", "Cy/1/2"}
            << QStringList{"Ann/1/0", "Cy/1/1", "Bob/1/0", "Cy/1/1", "Cy/1/2"} << "Cy/3/4";
        QTest::newRow("rows of a player no longer listed")
            << QStringList{"delete from Attendance where Gameid = %g1 and Playerid = %1",
                           "update Position set ING0 = 2, INGtxt0 = 'Pit' where Gameid = %g1 and Playerid = "
                           "%1"}
            << QStringList{"Cy/1/1", "Bob/1/0", "Cy/1/1", "Ann/1/1"}
            << QStringList{"Cy/1/1", "Bob/1/0", "Cy/1/1", "Ann/1/1"} << "Cy/2/2";
    }
    void positionStatsCountEachRowOnce()
    {
        QFETCH(QStringList, change);
        QFETCH(QString, season);
        if (!change.isEmpty())
            otherProgram(change);
        check("PositonsSingleCheckBox");
        choose(w, "PositionstatDatePopupMenu", kGame1);
        click(w, "PositionStatsPushButton");
        QTEST(statsLines(), "game");
        QTEST(printedLines(), "printed");
        QMap<QString, QList<int>> sums = statsSums();
        choose(w, "PositionstatDatePopupMenu", kGame2);
        click(w, "PositionStatsPushButton");
        for (auto [name, counts] : statsSums().asKeyValueRange())
            for (qsizetype c = 0; c < counts.size(); ++c)
                sums[name][c] += counts.at(c);
        QCOMPARE(env->takeMessages(), QStringList());

        check("PostionsCompleteCheckBox");
        click(w, "PositionStatsPushButton");
        QCOMPARE(statsLines().last(), season);
        QCOMPARE(statsSums(), sums);
    }

    // A listing whose Playerid is no whole number (an older program's
    // value) names nobody: the Positions page shows it without a name and
    // with its own stored positions, offers no position to choose for it,
    // and its Save stores the other rows, again and again, never a row for
    // it. Position Stats shows it as a line of its own, without a name.
    void idThatIsNoWholeNumber_data()
    {
        QTest::addColumn<QString>("id");    // the listing's Playerid; %1..%3: Ann, Bob, Cy
        QTest::addColumn<bool>("withRows"); // the older program gave it a Position row
        QTest::newRow("a fraction below a player's id") << "%2 - 0.5" << false;
        QTest::newRow("a fraction below a player's id, with its row") << "%2 - 0.5" << true;
        QTest::newRow("a fraction above a player's id, with its row") << "%1 + 0.5" << true;
        QTest::newRow("a text") << "'%2x'" << true;
        QTest::newRow("NULL") << "NULL" << true;
    }
    void idThatIsNoWholeNumber()
    {
        QFETCH(QString, id);
        QFETCH(bool, withRows);
        QStringList statements{"insert into Attendance(Gameid, Playerid) values(%g1, " + id + ")"};
        if (withRows)
            statements << "insert into Position(Gameid, Playerid, ING0, INGtxt0, ING1, INGtxt1)"
                          " values(%g1, "
                    + id + ", 2, 'Pit', 2, 'Pit')";
        otherProgram(statements);
        const QString nameless = withRows ? QStringLiteral("=Pit") : QStringLiteral("=");

        choose(w, "POSGameDatePopupMenu", kGame1);
        QCOMPARE(testing::positionRows(*w), (QStringList{"Ann=", "Cy=Cat", "Bob=", "Cy=SS", nameless}));
        // A position chosen for every row the page lets the coach choose for.
        const QStringList codes{"Pit2", "Cat", "1st", "SS", "2nd"};
        for (int i = 0; i < codes.size(); ++i)
            if (w->PLRPopupMenu(i)->isEnabled())
                choosePositions(QStringList(i, QString()) << codes.at(i));
        click(w, "POSSavePushButton");
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QVERIFY(!w->PLRPopupMenu(4)->isEnabled());
        choose(w, "POSGameDatePopupMenu", kGame2);
        choose(w, "POSGameDatePopupMenu", kGame1);
        QCOMPARE(testing::positionRows(*w),
                 (QStringList{"Ann=Pit2", "Cy=Cat", "Bob=1st", "Cy=SS", nameless}));
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(rowsOf(ids[1], "Position", "INGtxt0"), QStringList{"1st"});
        QCOMPARE(other.column(testing::withIds("select INGtxt0 as v from Position where Gameid = ?"
                                               " and Playerid is "
                                                   + id + " order by rowid",
                                               ids),
                              {game1}),
                 withRows ? QStringList{"Pit"} : QStringList());

        check("PositonsSingleCheckBox");
        choose(w, "PositionstatDatePopupMenu", kGame1);
        click(w, "PositionStatsPushButton");
        QCOMPARE(statsLines(),
                 (QStringList{"Ann/1/1", "Cy/1/1", "Bob/1/1", "Cy/1/1", withRows ? "/1/2" : "/0/0"}));
        QCOMPARE(env->takeMessages(), QStringList());
    }

    // Positions and Batting Order show game 1; the coach chooses positions
    // for Cy's first listing and for Bob, and drags Cy's first row to the
    // top of inning 1, saving neither. On Game Setup he takes Cy's first
    // listing out of the game, or moves it last, and saves the players.
    // Each choice stays with its listing, each row where it was dragged:
    // taken out, they go with it; moved, they follow it. Both pages then
    // save without a refusal.
    void pageStateFollowsItsListing_data()
    {
        QTest::addColumn<bool>("putBack");          // moved last rather than taken out
        QTest::addColumn<QStringList>("positions"); // the Positions page after the players' Save
        QTest::addColumn<QStringList>("order");     // inning 1 of the Batting Order page
        QTest::addColumn<QStringList>("cyStored");  // INGtxt0 of Cy's Position rows, in table order
        QTest::addColumn<QStringList>("cyPlaces");  // BO0 of his BattingOrder rows
        QTest::newRow("taken out") << false << QStringList{"Ann=", "Bob=1st", "Cy=SS"}
                                   << QStringList{"Ann", "Bob", "Cy"} << QStringList{"SS"}
                                   << QStringList{"2"};
        QTest::newRow("moved last") << true << QStringList{"Ann=", "Bob=1st", "Cy=SS", "Cy=Pit"}
                                    << QStringList{"Cy", "Ann", "Bob", "Cy"} << QStringList{"SS", "Pit"}
                                    << QStringList{"3", "0"};
    }
    void pageStateFollowsItsListing()
    {
        QFETCH(bool, putBack);
        choose(w, "POSGameDatePopupMenu", kGame1);
        choosePositions({"", "Pit", "1st"});
        choose(w, "PLRGameDatePopupMenu", kGame1);
        QCOMPARE(listNames(w->BOListBox(1)), (QStringList{"Ann", "Cy", "Bob", "Cy"}));
        w->BOListBox(1)->moveRows({1}, 0);

        choose(w, "PLRGameSelectionPopupMenu", kGame1);
        QCOMPARE(listNames(list("PLRSelectionListBox")), (QStringList{"Ann", "Cy", "Bob", "Cy"}));
        moveListing("PLRSelectionListBox", 1);
        if (putBack)
            moveListing("PLRMasterListBox", 0);
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env->takeMessages(), QStringList());

        QTEST(testing::positionRows(*w), "positions");
        QTEST(listNames(w->BOListBox(1)), "order");
        click(w, "POSSavePushButton");
        click(w, "PLRSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QTEST(rowsOf(ids[2], "Position", "INGtxt0"), "cyStored");
        QTEST(rowsOf(ids[2], "BattingOrder", "BO0"), "cyPlaces");
        QCOMPARE(rowsOf(ids[1], "Position", "INGtxt0"), QStringList{"1st"});
    }
};

QTEST_MAIN(ListingPagesTest)
#include "listing_pages_test.moc"

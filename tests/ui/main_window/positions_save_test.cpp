// What a lineup page's Save writes, driven through the window: a Positions
// save writes only the popups the coach changed (a listing's rows past it
// and NULLs stay as stored), decides on the game's rows as stored at the
// save (a row another program gave a shown player refuses, a deleted player
// gets no row, a row the save makes is never taken for one it read), and a
// save after another program deleted every player the page shows stores
// and leaves the page empty.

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

const QString kTeam = QStringLiteral("Harbor Herons");
const QString kGame1 = QStringLiteral("2019-05-04 10:00:00");
const QString kGame2 = QStringLiteral("2019-05-11 10:00:00");

using testing::choose;
using testing::click;
using testing::listNames;

} // namespace

class PositionsSaveTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT

    MainWindow* w = nullptr;
    testing::OtherProgram other;
    QList<qint64> ids; // Ethan, Noah, Mia, Leo (%1..%4)
    qint64 game1 = 0;  // Ethan, Noah, Ethan, as an older program listed them
    qint64 game2 = 0;  // Mia, Leo

    void otherProgram(const QStringList& statements)
    {
        const QString failed = other.run(statements, ids, {{"%g1", game1}, {"%g2", game2}});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    // `column` of a player's Position rows of a game (game 1 unless named),
    // in table order ("-": NULL).
    QStringList rowsOf(qint64 player, const QString& column, qint64 game = 0)
    {
        return other.column(
            QStringLiteral("select %1 as v from Position where Gameid = ? and Playerid = ? order by rowid")
                .arg(column),
            {game ? game : game1, player});
    }
    void setPosition(int row, const QString& code)
    {
        ui::PopupMenu* p = w->PLRPopupMenu(row);
        p->setListIndex(p->findText(code));
    }
    // Column `inning` (1..) of the overview grid, row by row.
    QStringList gridColumn(int inning) const
    {
        QStringList out;
        auto* grid = w->control<ui::ListBox>("PositonsListBox");
        for (int i = 0; i < grid->rowCount(); ++i)
            out << grid->cell(i, inning);
        return out;
    }

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        ids = testing::addTeam(db(), kTeam, 6, {"Ethan", "Noah", "Mia", "Leo"}); // all 19 positions in use
        game1 = testing::addGame(db(), kTeam, kGame1);
        game2 = testing::addGame(db(), kTeam, kGame2);
        QVERIFY(testing::setAttendance(db(), game1, ids.mid(0, 2)));
        QVERIFY(testing::setAttendance(db(), game2, ids.mid(2, 2)));
        // Ethan listed again; his Position rows in innings 1 and 2: Cat and
        // Pit (his first listing's), SS and 2nd (his last's), LF and RF (past
        // his last listing: no page shows it). Every other position NULL.
        const char* const kPair = "ING0, INGtxt0, ING1, INGtxt1";
        for (const char* statement : {
                 "insert into Attendance(Gameid, Playerid) values(%5, %1)",
                 "update Position set (%6) = (1, 'Cat', 2, 'Pit') where Playerid = %1",
                 "insert into Position(Gameid, Playerid, %6) values(%5, %1, 7, 'SS', 5, '2nd')",
                 "insert into Position(Gameid, Playerid, %6) values(%5, %1, 16, 'LF', 8, 'RF')",
             })
            QVERIFY(db().exec(testing::withIds(QString::fromLatin1(statement), ids + QList<qint64>{game1})
                                  .replace(QLatin1String("%6"), QLatin1String(kPair))));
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

    // Noah given a position in inning 1, then in inning 2: Ethan's rows stay
    // as stored, the one past his last listing included, and the page shows
    // what is stored. His last listing given a position writes it into his
    // rows past it as well.
    void positionsLeftAsShownStayAsStored()
    {
        choose(w, "POSGameDatePopupMenu", kGame1);
        QCOMPARE(testing::positionRows(*w), (QStringList{"Ethan=Cat", "Noah=", "Ethan=SS"}));
        setPosition(1, QStringLiteral("1st"));
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(rowsOf(ids[0], "INGtxt0"), (QStringList{"Cat", "SS", "LF"}));
        QCOMPARE(rowsOf(ids[0], "ING0"), (QStringList{"1", "7", "16"}));
        QCOMPARE(rowsOf(ids[1], "INGtxt0"), QStringList{"1st"});
        QCOMPARE(testing::positionRows(*w), (QStringList{"Ethan=Cat", "Noah=1st", "Ethan=SS"}));
        QCOMPARE(gridColumn(1), (QStringList{"Cat", "1st", "SS"}));

        choose(w, "POSInningPopupMenu", QStringLiteral("2"));
        QCOMPARE(testing::positionRows(*w), (QStringList{"Ethan=Pit", "Noah=", "Ethan=2nd"}));
        setPosition(1, QStringLiteral("3rd"));
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(rowsOf(ids[0], "INGtxt1"), (QStringList{"Pit", "2nd", "RF"}));
        QCOMPARE(rowsOf(ids[0], "ING1"), (QStringList{"2", "5", "8"}));
        QCOMPARE(rowsOf(ids[0], "INGtxt0"), (QStringList{"Cat", "SS", "LF"}));
        QCOMPARE(gridColumn(2), (QStringList{"Pit", "3rd", "2nd"}));

        // A position chosen for his last listing goes into every row of it.
        setPosition(2, QStringLiteral("CF"));
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(rowsOf(ids[0], "INGtxt1"), (QStringList{"Pit", "CF", "CF"}));
        QCOMPARE(rowsOf(ids[0], "ING1"), (QStringList{"2", "12", "12"}));
        QCOMPARE(testing::positionRows(*w), (QStringList{"Ethan=Pit", "Noah=3rd", "Ethan=CF"}));
    }

    // An inning never saved, saved unchanged, or with a popup chosen and set
    // back to what it showed: every row keeps its NULLs, nothing is written.
    void unchangedInningStaysNull_data()
    {
        QTest::addColumn<bool>("choseAndSetBack");
        QTest::newRow("left as shown") << false;
        QTest::newRow("chosen, then set back") << true;
    }
    void unchangedInningStaysNull()
    {
        QFETCH(bool, choseAndSetBack);
        choose(w, "POSGameDatePopupMenu", kGame1);
        choose(w, "POSInningPopupMenu", QStringLiteral("3"));
        QCOMPARE(testing::positionRows(*w), (QStringList{"Ethan=", "Noah=", "Ethan="}));
        if (choseAndSetBack) {
            setPosition(0, QStringLiteral("Pit"));
            w->PLRPopupMenu(0)->setListIndex(-1);
        }
        const QStringList before = other.everyRow();
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(other.everyRow(), before);
        QCOMPARE(other.column("select count(*) as v from Position where Gameid = ? and typeof(ING2) = 'null'"
                              " and typeof(INGtxt2) = 'null'",
                              {game1}),
                 QStringList{"4"});
        QCOMPARE(testing::positionRows(*w), (QStringList{"Ethan=", "Noah=", "Ethan="}));
    }

    // After the page read game 2, another program gives Mia a second
    // Position row beside the one read. Whichever popup the coach changed,
    // Save refuses and stores nothing (it never leaves her listing at two
    // positions), and choosing another inning decides alike.
    void rowGivenToAShownPlayerRefuses_data()
    {
        QTest::addColumn<int>("changed"); // the row the coach changed
        QTest::addColumn<bool>("save");   // Save, or inning 2 chosen
        QTest::newRow("her own position, Save") << 0 << true;
        QTest::newRow("another player's, Save") << 1 << true;
        QTest::newRow("her own position, inning 2") << 0 << false;
        QTest::newRow("another player's, inning 2") << 1 << false;
    }
    void rowGivenToAShownPlayerRefuses()
    {
        QFETCH(int, changed);
        QFETCH(bool, save);
        choose(w, "POSGameDatePopupMenu", kGame2);
        setPosition(changed, QStringLiteral("Cat"));
        otherProgram({"insert into Position(Gameid, Playerid, ING0, INGtxt0) values(%g2, %3, 2, 'Pit')"});
        const QStringList before = other.everyRow();

        if (save)
            click(w, "POSSavePushButton");
        else
            choose(w, "POSInningPopupMenu", QStringLiteral("2"));
        QCOMPARE(env->takeMessages(),
                 QStringList{save ? lineup::msg::rowsChanged() : lineup::msg::inningNotShown()});
        QCOMPARE(other.everyRow(), before);
        QCOMPARE(w->control<ui::PopupMenu>("POSInningPopupMenu")->text(), QStringLiteral("1"));
        // The game chosen again shows what is stored, and saves.
        choose(w, "POSGameDatePopupMenu", kGame2);
        setPosition(1, QStringLiteral("Cat"));
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(rowsOf(ids[3], "INGtxt0", game2), QStringList{"Cat"});
    }

    // Another program deletes Mia (her Player row and Position rows) and
    // leaves her listing. Save leaves her out; a position chosen for her
    // again and saved makes no row for a player who no longer exists, and
    // the page shows none.
    void noRowIsMadeForADeletedPlayer()
    {
        choose(w, "POSGameDatePopupMenu", kGame2);
        setPosition(0, QStringLiteral("Cat"));
        otherProgram({"delete from Position where Playerid = %3", "delete from Player where rowid = %3"});
        for (int save = 0; save < 2; ++save) {
            click(w, "POSSavePushButton");
            QCOMPARE(env->takeMessages(), QStringList());
            QCOMPARE(rowsOf(ids[2], "INGtxt0", game2), QStringList());
            QCOMPARE(w->PLRPopupMenu(0)->listIndex(), -1);
            QCOMPARE(gridColumn(1).value(0), QString());
            setPosition(0, QStringLiteral("Cat"));
        }
    }

    // Mia's listing has no Position row and Leo's row is the file's
    // newest. Another program deletes Leo as "Delete Player" does; the row
    // made for Mia's position takes the number his row had, and the save
    // never takes it for his: Mia's position is stored, Leo leaves the page,
    // and the next Save stores too.
    void rowMadeIsNeverTakenForARowThatWent()
    {
        otherProgram(
            {"delete from Position where Gameid = %g2 and Playerid = %3",
             "update Position set rowid = (select max(rowid) + 1 from Position) where Playerid = %4"});
        const QString newest = other.column("select max(rowid) as v from Position", {}).value(0);
        choose(w, "POSGameDatePopupMenu", kGame2);
        setPosition(0, QStringLiteral("Cat"));
        QStringList deleteLeo;
        for (const char* table : {"Attendance", "BattingOrder", "Position", "BattingStats"})
            deleteLeo << QStringLiteral("delete from %1 where Playerid = %4").arg(QLatin1String(table));
        otherProgram(deleteLeo << "delete from Player where rowid = %4");

        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(other.column("select rowid as v from Position where Playerid = ?", {ids[2]}),
                 QStringList{newest});
        QCOMPARE(rowsOf(ids[2], "INGtxt0", game2), QStringList{"Cat"});
        QCOMPARE(testing::positionRows(*w), QStringList{"Mia=Cat"});
        QCOMPARE(gridColumn(1), QStringList{"Cat"});
        setPosition(0, QStringLiteral("SS"));
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(rowsOf(ids[2], "INGtxt0", game2), QStringList{"SS"});
    }

    // Another program deletes both players game 2 lists (their Player rows,
    // listings and rows) after the page read it, the coach's work on the
    // page unsaved: Save stores what is left (nothing), says nothing, and the
    // page drops them both, as it drops one. On Positions, another inning
    // chosen first shows without a word as well.
    void everyShownPlayerDeletedLeavesThePageEmpty_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("otherInning");
        QTest::newRow("Batting Order") << "Batting Order" << false;
        QTest::newRow("Positions") << "Positions" << false;
        QTest::newRow("Positions, another inning chosen first") << "Positions" << true;
    }
    void everyShownPlayerDeletedLeavesThePageEmpty()
    {
        QFETCH(QString, page);
        QFETCH(bool, otherInning);
        const bool order = page == "Batting Order";
        const char* popupName = order ? "PLRGameDatePopupMenu" : "POSGameDatePopupMenu";
        const auto shown = [&] {
            if (order)
                return listNames(w->BOListBox(1)) + QStringList{"/"} + listNames(w->BOListBox(2));
            return testing::positionRows(*w) + QStringList{"/"} + gridColumn(0);
        };
        choose(w, popupName, kGame2);
        if (order)
            w->BOListBox(1)->moveRows({1}, 0); // Leo to the top
        else
            setPosition(0, QStringLiteral("Cat")); // Mia
        QStringList deleteBoth;
        for (const char* table : {"Attendance", "BattingOrder", "Position", "BattingStats"})
            deleteBoth
                << QStringLiteral("delete from %1 where Playerid in (%3, %4)").arg(QLatin1String(table));
        otherProgram(deleteBoth << "delete from Player where rowid in (%3, %4)");
        if (otherInning) {
            choose(w, "POSInningPopupMenu", QStringLiteral("2"));
            QCOMPARE(env->takeMessages(), QStringList());
        }
        const QStringList before = other.everyRow();
        click(w, order ? "PLRSavePushButton" : "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(other.everyRow(), before);
        QCOMPARE(shown(), QStringList{"/"});

        // Saved again, and the game chosen again: the same.
        click(w, order ? "PLRSavePushButton" : "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        choose(w, popupName, kGame1);
        choose(w, popupName, kGame2);
        QCOMPARE(shown(), QStringList{"/"});
    }
};

QTEST_MAIN(PositionsSaveTest)
#include "positions_save_test.moc"

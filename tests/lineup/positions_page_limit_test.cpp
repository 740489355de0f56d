// A game with more playing players than the Positions page has rows.

#include "app/module1.h"
#include "data/database.h"
#include "games/game_header_model.h"
#include "games/games_model.h"
#include "lineup/lineup_messages.h"
#include "lineup/lineup_printouts.h"
#include "print/recording_canvas.h"
#include "support/controls.h"
#include "support/fixtures.h"
#include "support/test_env.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

#include <QLabel>
#include <QtTest>

class PositionsPageLimitTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT

private slots:
    void init() { QVERIFY(openDatabase()); }
    void cleanup()
    {
        delete w;
        closeDatabase();
    }

    void playersPastTheLastRowAreNamedOnce_data();
    void playersPastTheLastRowAreNamedOnce();
    void rowLeavingAfterASaveShowsTheNextListing();
    void listingMovingUpShowsItsPositionsAsStoredNow_data();
    void listingMovingUpShowsItsPositionsAsStoredNow();

private:
    MainWindow* w = nullptr;

    // "Player 1" .. "Player `count`".
    static QStringList playerNames(int count)
    {
        QStringList names;
        for (int i = 1; i <= count; ++i)
            names << QStringLiteral("Player %1").arg(i);
        return names;
    }
    // The team "Tigers" of `names` and its one game, played by the first
    // `playing` of them; their rowids.
    QList<qint64> addTeamAndGame(const QStringList& names, qsizetype playing)
    {
        const QList<qint64> ids = testing::addTeam(db(), QStringLiteral("Tigers"), 3, names);
        const qint64 game =
            testing::addGame(db(), QStringLiteral("Tigers"), QStringLiteral("2010-05-01 18:30:00"));
        if (!testing::setAttendance(db(), game, ids.mid(0, playing)))
            return {};
        return ids;
    }
    // The team opened in a new main window, its game chosen on "Positions".
    void openPositions()
    {
        w = new MainWindow;
        QVERIFY(w->loadTeam(QStringLiteral("Tigers")));
        db().close();
        Module1::Checkbit = 1;
        w->findChild<ui::PopupMenu*>("POSGameDatePopupMenu")->setListIndex(0);
    }
    // Another program runs `statements` on the file, then deletes `players`
    // as "Delete Player" does: their Player rows, listings and rows.
    void otherProgram(const QString& file, const QList<QPair<QString, QVariantList>>& statements,
                      const QList<qint64>& players)
    {
        data::Database other(file);
        QVERIFY(other.connect());
        for (const auto& [sql, values] : statements)
            QVERIFY(other.exec(sql, values));
        for (qint64 id : players) {
            for (const char* table : {"Attendance", "BattingOrder", "Position", "BattingStats"})
                QVERIFY(other.exec(
                    QStringLiteral("delete from %1 where Playerid = ?").arg(QLatin1String(table)), {id}));
            QVERIFY(other.exec(QStringLiteral("delete from Player where rowid = ?"), {id}));
        }
    }
    void setPosition(int row, const QString& code)
    {
        ui::PopupMenu* popup = w->PLRPopupMenu(row);
        popup->setListIndex(popup->findText(code));
    }
};

void PositionsPageLimitTest::playersPastTheLastRowAreNamedOnce_data()
{
    QTest::addColumn<int>("playing");
    QTest::newRow("20: all shown") << 20;
    QTest::newRow("21: one left out") << 21;
    QTest::newRow("23: three left out") << 23;
}

// The page shows the first twenty players and, when the game is chosen,
// says once which players it cannot show and that the fielding chart lists
// them with their stored positions, as it does; choosing an inning says
// nothing more.
void PositionsPageLimitTest::playersPastTheLastRowAreNamedOnce()
{
    QFETCH(int, playing);
    const QStringList names = playerNames(25);
    const QList<qint64> ids = addTeamAndGame(names, playing);
    QVERIFY(!ids.isEmpty());
    const QString last = names.at(playing - 1);
    QVERIFY(db().exec("update Position set INGtxt0 = 'Cat' where Playerid = ?", {ids.at(playing - 1)}));

    // What the fielding chart draws on the last player's row.
    const auto chosen =
        games::findGame(db(), QStringLiteral("Tigers"), QStringLiteral("2010-05-01 18:30:00"));
    QVERIFY(chosen);
    const auto chart = lineup::readFieldingChart(db(), QStringLiteral("Tigers"), games::gameHeader(*chosen));
    QVERIFY(chart);
    print::RecordingCanvas page;
    lineup::drawFieldingChart(page, *chart);
    const print::DrawOp* name = nullptr;
    for (const print::DrawOp& op : page.ops())
        if (op.kind == print::DrawOp::Kind::Text && op.text == last)
            name = &op;
    QVERIFY(name);
    bool codeDrawn = false;
    for (const print::DrawOp& op : page.ops())
        codeDrawn = codeDrawn
            || (op.kind == print::DrawOp::Kind::Text && op.text == QLatin1String("Cat")
                && op.page == name->page && op.from.y() == name->from.y());
    QVERIFY(codeDrawn);

    openPositions();
    const QStringList said = env->takeMessages();
    if (playing <= 20) {
        QCOMPARE(said, QStringList());
    } else {
        QCOMPARE(said, QStringList{lineup::msg::playersNotShown(20, names.mid(20, playing - 20))});
        QVERIFY(said.first().contains(names.at(playing - 1)));
        QVERIFY(!said.first().contains(QStringLiteral("Player 20,")));
        // The chart prints the left-out player's stored position: so says the note.
        QVERIFY(said.first().contains(QStringLiteral("with their stored positions")));
        QVERIFY(!said.first().contains(QStringLiteral("without positions")));
    }
    QCOMPARE(w->findChild<ui::ListBox*>("PositonsListBox")->rowCount(), 20);
    QCOMPARE(w->PLRStaticText(19)->text(), names.at(19));

    w->findChild<ui::PopupMenu*>("POSInningPopupMenu")->setListIndex(1);
    QCOMPARE(env->takeMessages(), QStringList());
}

// A game of 22 listings; another program deletes the third player (his
// Player row, listing and rows) after the page read it. Save stores the
// others and the page then shows the first twenty listings as stored: the
// 21st moves up into the last row, with its stored positions, and a
// position chosen there is saved.
void PositionsPageLimitTest::rowLeavingAfterASaveShowsTheNextListing()
{
    const QStringList names = playerNames(22);
    const QList<qint64> ids = addTeamAndGame(names, names.size());
    QVERIFY(!ids.isEmpty());
    QVERIFY(db().exec("update Position set ING0 = 7, INGtxt0 = 'SS', INGtxt1 = 'Out' where Playerid = ?",
                      {ids.at(20)}));
    const QString file = db().file();
    openPositions();
    QCOMPARE(env->takeMessages(), QStringList{lineup::msg::playersNotShown(20, names.mid(20))});

    setPosition(0, QStringLiteral("Cat"));
    otherProgram(file, {}, {ids.at(2)});
    testing::click(w, "POSSavePushButton");
    QCOMPARE(env->takeMessages(), QStringList());

    auto* grid = w->findChild<ui::ListBox*>("PositonsListBox");
    QStringList shown = names.mid(0, 21);
    shown.removeAt(2);
    QCOMPARE(grid->rowCount(), 20);
    QStringList gridNames;
    for (int i = 0; i < grid->rowCount(); ++i)
        gridNames << grid->cell(i, 0);
    QCOMPARE(gridNames, shown);
    QCOMPARE(w->PLRStaticText(19)->text(), QStringLiteral("Player 21"));
    QVERIFY(!w->PLRStaticText(19)->isHidden());
    QVERIFY(!w->PLRPopupMenu(19)->isHidden());
    QCOMPARE(w->PLRPopupMenu(19)->text(), QStringLiteral("SS"));
    QCOMPARE(grid->cell(19, 1), QStringLiteral("SS"));
    QCOMPARE(grid->cell(19, 2), QStringLiteral("Out"));
    QCOMPARE(w->PLRPopupMenu(0)->text(), QStringLiteral("Cat"));

    // His position chosen there is his to save.
    setPosition(19, QStringLiteral("LF"));
    testing::click(w, "POSSavePushButton");
    QCOMPARE(env->takeMessages(), QStringList());
    QCOMPARE(testing::countRows("select count(*) from Position where Playerid = ? and INGtxt0 = 'LF'"
                                " and ING0 = 16",
                                {ids.at(20)}),
             1);
    QCOMPARE(grid->cell(19, 1), QStringLiteral("LF"));
    QCOMPARE(testing::countRows("select count(*) from Position where Playerid = ? and INGtxt0 = 'Cat'",
                                {ids.at(0)}),
             1);
}

void PositionsPageLimitTest::listingMovingUpShowsItsPositionsAsStoredNow_data()
{
    QTest::addColumn<int>("deleted");      // the first players another program deletes
    QTest::addColumn<bool>("rowless");     // the 21st had no Position row when the page read the game
    QTest::addColumn<bool>("otherInning"); // inning 2 chosen instead of Save
    QTest::addColumn<bool>("renamed");     // the other program renames the 21st too
    QTest::newRow("the first player deleted") << 1 << false << false << false;
    QTest::newRow("every shown player deleted") << 20 << false << false << false;
    QTest::newRow("the first player deleted, a row made for the 21st") << 1 << true << false << false;
    QTest::newRow("every shown player deleted, a row made for the 21st") << 20 << true << false << false;
    QTest::newRow("a row made for the 21st, inning 2 chosen") << 1 << true << true << false;
    QTest::newRow("the first player deleted, the 21st renamed") << 1 << false << false << true;
    QTest::newRow("the 21st renamed, without a row, inning 2 chosen") << 1 << true << true << true;
}

// A game of 21 listings, the 21st on the bench ("Out") in inning 1, past
// the page's rows, or without a Position row at all. After the page read
// it, another program gives him SS (in a row made for him, when he had
// none), perhaps renames him, and deletes the first players (their Player
// rows, listings and rows). The coach's Save, or another inning chosen,
// then shows the 21st moving up with SS and his name, as stored now, not as
// first read; and the next Save, which changes another row or none, stores
// without a word.
void PositionsPageLimitTest::listingMovingUpShowsItsPositionsAsStoredNow()
{
    QFETCH(int, deleted);
    QFETCH(bool, rowless);
    QFETCH(bool, otherInning);
    QFETCH(bool, renamed);
    const QStringList names = playerNames(21);
    const QList<qint64> ids = addTeamAndGame(names, names.size());
    QVERIFY(!ids.isEmpty());
    QVERIFY(db().exec(rowless ? "delete from Position where Playerid = ?"
                              : "update Position set ING0 = 19, INGtxt0 = 'Out' where Playerid = ?",
                      {ids.at(20)}));
    const QString file = db().file();
    openPositions();
    QCOMPARE(env->takeMessages(), QStringList{lineup::msg::playersNotShown(20, {names.last()})});

    setPosition(1, QStringLiteral("Cat"));
    QList<QPair<QString, QVariantList>> change{
        {rowless ? "insert into Position(Gameid, Playerid, ING0, INGtxt0) select Gameid, Playerid, 7,"
                   " 'SS' from Attendance where Playerid = ?"
                 : "update Position set ING0 = 7, INGtxt0 = 'SS' where Playerid = ?",
         {ids.at(20)}}};
    if (renamed)
        change.append({"update Player set PlayerName = 'Player Twenty-One' where rowid = ?", {ids.at(20)}});
    otherProgram(file, change, ids.mid(0, deleted));
    if (otherInning)
        testing::choose(w, "POSInningPopupMenu", QStringLiteral("2"));
    else
        testing::click(w, "POSSavePushButton");
    QCOMPARE(env->takeMessages(), QStringList());
    auto* grid = w->findChild<ui::ListBox*>("PositonsListBox");
    const int last = 20 - deleted;
    QCOMPARE(grid->rowCount(), last + 1);
    const QString nameNow = renamed ? QStringLiteral("Player Twenty-One") : names.last();
    QCOMPARE(w->PLRStaticText(last)->text(), nameNow);
    QCOMPARE(grid->cell(last, 0), nameNow);
    QCOMPARE(w->PLRPopupMenu(last)->text(), otherInning ? QString() : QStringLiteral("SS"));
    QCOMPARE(grid->cell(last, 1), QStringLiteral("SS"));

    // The next Save, another row changed (or none): stored, his SS kept.
    const QString column = otherInning ? QStringLiteral("INGtxt1") : QStringLiteral("INGtxt0");
    testing::click(w, "POSSavePushButton");
    QCOMPARE(env->takeMessages(), QStringList());
    setPosition(0, QStringLiteral("LF"));
    testing::click(w, "POSSavePushButton");
    QCOMPARE(env->takeMessages(), QStringList());
    const qint64 firstShown = ids.at(deleted);
    QCOMPARE(testing::countRows(
                 QStringLiteral("select count(*) from Position where Playerid = ? and %1 = 'LF'").arg(column),
                 {firstShown}),
             1);
    if (firstShown != ids.at(20))
        QCOMPARE(testing::countRows("select count(*) from Position where Playerid = ? and INGtxt0 = 'SS'",
                                    {ids.at(20)}),
                 1);
    QCOMPARE(testing::countRows("select count(*) from Position where Playerid = ?", {ids.at(20)}), 1);
}

QTEST_MAIN(PositionsPageLimitTest)
#include "positions_page_limit_test.moc"

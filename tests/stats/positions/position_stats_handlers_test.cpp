/*
 * Drives the position-stats tab of the main window as a user would: pressing Stats and Print,
 * ticking the Single Game and Complete Season boxes, choosing games in the popup and clicking
 * headings. It then reads the list box's cells, headings and widths back. Each test starts from a
 * fresh TestEnv and season file, with the Tigers loaded and tab 5 shown, and env->messages
 * collects the messages shown. The print test replaces the print dialog with a hook that returns a
 * recording canvas, and cleanup clears that hook. After each press the tests also check that
 * Module1::db() is closed.
 */
#include "app/module1.h"
#include "data/database.h"
#include "data/paths.h"
#include "print/recording_canvas.h"
#include "support/position_fixture.h"
#include "support/test_env.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"
#include "ui/print_job.h"

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

#include <memory>

namespace {

using Cells = QList<QStringList>;

// These are the season rows on screen. The third column is the sum of the position cells including
// Out, for example Ann 4 + 3 + 1 + 2 = 10.
const Cells kTigersSeason{{"Ann", "3", "10", "4", "3", "1", "2"},
                          {"Bob", "2", "12", "0", "0", "10", "2"},
                          {"Cal", "0", "0", "0", "0", "0", "0"},
                          {"Dee", "2", "4", "1", "1", "1", "1"}};
// These are the rows for the first game in the popup, in attendance order. Cal did not attend, so
// he has no row.
const Cells kTigersFirstGame{{"Ann", "1", "5", "2", "1", "1", "1"},
                             {"Bob", "1", "6", "0", "0", "6", "0"},
                             {"Dee", "1", "4", "1", "1", "1", "1"}};

} // namespace

class PositionStatsHandlersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TestEnv> env;
    // Built in init and deleted in cleanup.
    MainWindow* w = nullptr;
    // makeSeasonFile fills in the fixture's ids, such as g1, the game that the delete statements
    // remove.
    fixture::Season season;

    // Controls are looked up under their designed object names, spelled as they stand.
    ui::ListBox* list() const { return w->findChild<ui::ListBox*>("PositionStatListBox"); }
    ui::PopupMenu* popup() const { return w->findChild<ui::PopupMenu*>("PositionstatDatePopupMenu"); }
    QCheckBox* box(const char* name) const { return w->findChild<QCheckBox*>(QLatin1String(name)); }
    void click(const char* name) { w->findChild<QPushButton*>(QLatin1String(name))->click(); }
    // loadTeam runs while a data::Connection on Module1::db() is held. A failed connect or load is
    // recorded against the running test.
    void open(const QString& team)
    {
        data::Connection connection(Module1::db());
        QVERIFY(connection);
        QVERIFY(w->loadTeam(team));
    }
    // Collects the rows in the list's current order, so it reflects any sort.
    Cells cells() const
    {
        Cells out;
        for (int r = 0; r < list()->rowCount(); ++r)
            out << list()->rowCells(r);
        return out;
    }
    QStringList headings() const
    {
        QStringList out;
        for (int c = 0; c < list()->columnCount(); ++c)
            out << list()->headerItem()->text(c);
        return out;
    }
    QList<int> widths() const
    {
        QList<int> out;
        for (int c = 0; c < list()->columnCount(); ++c)
            out << list()->columnWidth(c);
        return out;
    }

private slots:
    // A fresh TestEnv and season file for each test keep the deletes and dropped tables of one
    // test from reaching the next.
    void init()
    {
        env = std::make_unique<testing::TestEnv>();
        QVERIFY(fixture::makeSeasonFile(&season));
        w = mainWindow();
        open("Tigers");
        w->tabBar()->setCurrentIndex(5);
        w->show();
    }
    void cleanup()
    {
        // The hook is cleared so that one set by the print test does not outlive it. The window is
        // deleted before the TestEnv it was built under.
        ui::setPrintDialogHook({});
        delete w;
        env.reset();
    }

    // "Stats" with "Complete Season": one column per position in use, each
    // number centred, every player of the team counted over all his games.
    void seasonTable()
    {
        click("PositionStatsPushButton");
        QCOMPARE(env->messages, QStringList());
        // The press leaves the database closed again.
        QVERIFY(!Module1::db().isOpen());
        QCOMPARE(headings(), (QStringList{"Player Name", "Games", "#Ings", "Cat", "Pit", "SS", "Out"}));
        QCOMPARE(widths(), (QList<int>{110, 60, 60, 30, 30, 30, 30}));
        QCOMPARE(cells(), kTigersSeason);
        // Every number column from 1 on is centred; the first row stands for all.
        for (int c = 1; c < list()->columnCount(); ++c)
            QCOMPARE(list()->topLevelItem(0)->textAlignment(c) & Qt::AlignHorizontal_Mask,
                     int(Qt::AlignHCenter));

        // Pressed again: the same rows, once each.
        click("PositionStatsPushButton");
        // A second press replaces the rows rather than adding to them.
        QCOMPARE(cells(), kTigersSeason);
    }

    // A heading click sorts numbers by value ("#Ings": 0, 4, 10, 12, where
    // text order would give 0, 10, 12, 4) and names by text.
    void sortsByValue_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QStringList>("names");
        // One click sorts ascending and a second descending. For #Ings the order is by value: 0,
        // 4, 10, 12.
        QTest::newRow("#Ings") << 2 << 1 << QStringList{"Cal", "Dee", "Ann", "Bob"};
        QTest::newRow("#Ings, descending") << 2 << 2 << QStringList{"Bob", "Ann", "Dee", "Cal"};
        QTest::newRow("Player Name, descending") << 0 << 2 << QStringList{"Dee", "Cal", "Bob", "Ann"};
    }
    void sortsByValue()
    {
        QFETCH(int, column);
        QFETCH(int, clicks);
        click("PositionStatsPushButton");
        QHeaderView* header = list()->header();
        // Clicks 5 px inside the heading's left edge, halfway down the header, once per wanted
        // click.
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
        // headingIndex reports the column last sorted on.
        QCOMPARE(list()->headingIndex(), column);
        QStringList names;
        for (int r = 0; r < list()->rowCount(); ++r)
            names << list()->cell(r, 0);
        QTEST(names, "names");
    }

    // With "Complete Season" off, the game chosen in the popup, in
    // attendance order, whether "Single Game" is on or not.
    void singleGame_data()
    {
        QTest::addColumn<bool>("singleOn");
        QTest::newRow("Single Game on") << true;
        QTest::newRow("both boxes off") << false;
    }
    void singleGame()
    {
        QFETCH(bool, singleOn);
        // One click ticks Single Game, and Complete Season stays unticked. A second click unticks
        // Single Game again, yet the game chosen in the popup is still used.
        box("PositonsSingleCheckBox")->click();
        if (!singleOn)
            box("PositonsSingleCheckBox")->click();
        QVERIFY(!box("PostionsCompleteCheckBox")->isChecked());
        // Index 0 is the game whose rows are kTigersFirstGame.
        popup()->setListIndex(0);
        click("PositionStatsPushButton");
        QCOMPARE(env->messages, QStringList());
        QCOMPARE(cells(), kTigersFirstGame);
        QCOMPARE(headings().size(), 7);

        // Another game; nothing saved for its positions.
        popup()->setListIndex(2);
        click("PositionStatsPushButton");
        QCOMPARE(cells(),
                 (Cells{{"Ann", "1", "0", "0", "0", "0", "0"}, {"Dee", "1", "0", "0", "0", "0", "0"}}));
    }

    // No game chosen: the message, and the list emptied with the columns of
    // the last table.
    void noGameChosen()
    {
        // A first press fills the season table, so its seven columns are what stay after the
        // failed press.
        click("PositionStatsPushButton");
        // Unticking Complete Season with Single Game off disables the popup, leaving no game
        // chosen.
        box("PostionsCompleteCheckBox")->click();
        QVERIFY(!popup()->isEnabled());
        click("PositionStatsPushButton");
        QCOMPARE(env->messages, QStringList{"Please select a Date to view"});
        QCOMPARE(list()->rowCount(), 0);
        QCOMPARE(headings().size(), 7);
        QVERIFY(!Module1::db().isOpen());
    }

    // A game gone since the popup was filled: said, the games listed anew,
    // no row, and no statement with a missing game.
    void gameGone()
    {
        box("PositonsSingleCheckBox")->click();
        popup()->setListIndex(0);
        {
            // A second connection deletes the chosen game behind the window, after the popup was
            // filled.
            data::Database db(data::Paths::databaseFile());
            QVERIFY(db.connect());
            QVERIFY(db.exec("delete from Games where rowid = ?", {season.g1}));
        }
        click("PositionStatsPushButton");
        QCOMPARE(env->messages, QStringList{games::gameChangedSinceListedMessage()});
        QCOMPARE(list()->rowCount(), 0);
        // The popup is listed anew, with no entry chosen.
        QCOMPARE(popup()->listIndex(), -1);
    }

    // The columns follow the team: fewer positions, fewer columns.
    void followsTheOpenedTeam()
    {
        click("PositionStatsPushButton");
        QCOMPARE(list()->columnCount(), 7);
        // The Lions use two positions, so the same press now builds five columns.
        open("Lions");
        click("PositionStatsPushButton");
        QCOMPARE(headings(), (QStringList{"Player Name", "Games", "#Ings", "Cat", "Pit"}));
        QCOMPARE(widths(), (QList<int>{110, 60, 60, 30, 30}));
        QCOMPARE(cells(), (Cells{{"Leo", "1", "9", "5", "4"}}));
    }

    // No database, or a statement that fails: the page's message, and
    // nothing of the last press left on screen for what is stored.
    void failureEmptiesTheTable_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        // A read can fail in two ways: there is no file to connect to, or a statement fails on the
        // missing Position table.
        QTest::newRow("no database") << "no file"
                                     << "Could not connect to Baseball file";
        QTest::newRow("statement fails") << "no Position table"
                                         << "Could not read the statistics from Baseball file";
    }
    void failureEmptiesTheTable()
    {
        QFETCH(QString, failure);
        QFETCH(QString, message);
        // A first, good press puts rows on screen that the failing press must then clear.
        click("PositionStatsPushButton");
        if (failure == "no file") {
            QVERIFY(QFile::remove(data::Paths::databaseFile()));
        } else {
            data::Database db(data::Paths::databaseFile());
            QVERIFY(db.connect());
            QVERIFY(db.exec("drop table Position"));
        }
        click("PositionStatsPushButton");
        QCOMPARE(env->messages, QStringList{message});
        QCOMPARE(cells(), Cells());
        QVERIFY(!Module1::db().isOpen());
    }

    // "Print": the dialog first; "Single Game" alone decides the page.
    void print_data()
    {
        QTest::addColumn<QString>("setup"); // what the user did before "Print"
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("mustShow"); // a text of the page; empty: nothing drawn

        // Cal attended no game, so his name appears only on a season page. The "Location: North
        // Park" line appears only on the one-game page.
        QTest::newRow("season") << "" << true << QStringList() << "Cal";
        QTest::newRow("both boxes off: season") << "complete off" << true << QStringList() << "Cal";
        QTest::newRow("one game") << "single, game" << true << QStringList() << "Location: North Park";
        // With Single Game on and no game chosen, the dialog still opens first, then the message
        // appears and nothing is drawn.
        QTest::newRow("single game, none chosen")
            << "single" << true << QStringList{"Please select a Date to Print"} << "";
        QTest::newRow("game gone") << "single, game, gone" << true
                                   << QStringList{games::gameChangedSinceListedMessage()} << "";
        // When cancelled, the hook returns nullptr, so no message is shown and no ops are
        // recorded.
        QTest::newRow("cancelled") << "" << false << QStringList() << "";
        QTest::newRow("no database") << "no file" << true
                                     << QStringList{"Could not connect to KorvathData file"} << "";
    }
    void print()
    {
        QFETCH(QString, setup);
        QFETCH(bool, confirm);
        QFETCH(QStringList, messages);
        QFETCH(QString, mustShow);

        // Setup words are matched with contains, so "single, game, gone" takes three steps: the
        // box, then the game, then the game deleted.
        if (setup.contains("complete off"))
            box("PostionsCompleteCheckBox")->click();
        if (setup.contains("single"))
            box("PositonsSingleCheckBox")->click();
        if (setup.contains("game"))
            popup()->setListIndex(0);
        if (setup.contains("gone")) {
            data::Database db(data::Paths::databaseFile());
            QVERIFY(db.connect());
            QVERIFY(db.exec("delete from Games where rowid = ?", {season.g1}));
        }
        if (setup.contains("no file"))
            QVERIFY(QFile::remove(data::Paths::databaseFile()));

        int dialogs = 0;
        QStringList saidBeforeDialog;
        std::shared_ptr<const QList<print::DrawOp>> ops;
        // Stands in for the print dialog. It counts how often it opens, records the messages shown
        // up to that moment, then either cancels with nullptr or hands over a recording canvas.
        ui::setPrintDialogHook([&](const QString&) -> std::unique_ptr<print::PageCanvas> {
            ++dialogs;
            saidBeforeDialog = env->messages;
            if (!confirm)
                return nullptr;
            auto canvas = std::make_unique<print::RecordingCanvas>();
            // The shared list of ops outlives the canvas, whose ownership passes to the caller
            // through the returned unique_ptr.
            ops = canvas->sharedOps();
            return canvas;
        });
        click("PrintPosStatsPushButton");

        QCOMPARE(dialogs, 1);
        QCOMPARE(saidBeforeDialog, QStringList()); // the dialog comes first
        QCOMPARE(env->messages, messages);
        QVERIFY(!Module1::db().isOpen());
        // No canvas handed over means nothing was drawn.
        const QStringList drawn = ops ? print::describe(*ops) : QStringList();
        if (mustShow.isEmpty()) {
            QCOMPARE(drawn, QStringList());
            return;
        }
        // Every page drawn here starts with the Tigers title op.
        QCOMPARE(drawn.value(0), QString("text 35,50 \"Tigers Position Stats\" Helvetica 30 bold underline"));
        // Quotes around mustShow make it match a whole drawn text rather than part of one.
        QVERIFY(drawn.join('\n').contains('"' + mustShow + '"'));
    }
};

QTEST_MAIN(PositionStatsHandlersTest)
#include "position_stats_handlers_test.moc"

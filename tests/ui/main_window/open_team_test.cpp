/*
 * Tests MainWindow::loadTeam directly, without the Open button. Each case writes teams, players
 * and games into a new file through Module1's connection, which stays open from init to cleanup,
 * then loads a team into a QuietWindow and checks every game popup, the games list and the player
 * popup. The cases also check that loading selects nothing, removes every trace of a team loaded
 * before, keeps the user's new-game entry, and leaves the window as it was when loading fails.
 * Across all cases, QuietWindow's count proves that loading runs none of the overridden Change or
 * Action handlers.
 */
#include "app/module1.h"
#include "data/database.h"
#include "support/controls.h"
#include "support/fixtures.h"
#include "support/test_env.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Counts the Change handlers that a refill must not run.
class QuietWindow : public MainWindow {
public:
    // Each of the twelve overrides only adds one here, so a value above zero after loadTeam means
    // that filling a popup or setting a check box ran one of these handlers.
    int changes = 0;
    void PLRGameSelectionPopupMenu_Change() override { ++changes; }
    void PLRGameDatePopupMenu_Change() override { ++changes; }
    void POSGameDatePopupMenu_Change() override { ++changes; }
    void BTGGameDatePopupMenu_Change() override { ++changes; }
    void PositionGameLoadPopupMenu_Change() override { ++changes; }
    void CNTPopupMenu_Change() override { ++changes; }
    void POSInningPopupMenu_Change() override { ++changes; }
    void SingleGameCheckBox_Action() override { ++changes; }
    void AllGamesCheckBox_Action() override { ++changes; }
    void MultiInningCheckBox_Action() override { ++changes; }
    void PostionsCompleteCheckBox_Action() override { ++changes; }
    void PositonsSingleCheckBox_Action() override { ++changes; }
};

} // namespace

class OpenTeamTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void gamesEarliestFirstEverywhere();
    void playersInTableOrderWithIds();
    void apostropheInTeamName();
    void secondTeamLeavesNothingOfTheFirst();
    void unreadableDatabaseChangesNothing();

private:
    testing::TestEnv* m_env = nullptr;
    // A QuietWindow of its own, made anew in each init, so the handler count covers only the loads
    // that this case makes.
    QuietWindow* w = nullptr;
};

void OpenTeamTest::init()
{
    m_env = new testing::TestEnv;
    QVERIFY(testing::createDatabase());
    QVERIFY(Module1::db().connect());
    w = new QuietWindow;
}

void OpenTeamTest::cleanup()
{
    delete w;
    Module1::db().close();
    delete m_env;
}

void OpenTeamTest::gamesEarliestFirstEverywhere()
{
    testing::addTeam(Module1::db(), QStringLiteral("Tigers"), 6, {QStringLiteral("Ann")});
    const qint64 late = testing::addGame(Module1::db(), QStringLiteral("Tigers"),
                                         QStringLiteral("2011-06-03 18:30:00"), QStringLiteral("Bears"));
    const qint64 early = testing::addGame(Module1::db(), QStringLiteral("Tigers"),
                                          QStringLiteral("2010-04-20 09:05:00"), QStringLiteral("Owls"));
    const qint64 twinA = testing::addGame(Module1::db(), QStringLiteral("Tigers"),
                                          QStringLiteral("2010-05-01 18:30:00"), QStringLiteral("Cats"));
    const qint64 twinB = testing::addGame(Module1::db(), QStringLiteral("Tigers"),
                                          QStringLiteral("2010-05-01 18:30:00"), QStringLiteral("Dogs"));
    // A game of a team that was never added. No popup may list it, because loadTeam reads only the
    // named team's games.
    testing::addGame(Module1::db(), QStringLiteral("Lions"), QStringLiteral("2010-01-01 10:00:00"),
                     QStringLiteral("Other team's"));

    QVERIFY(w->loadTeam(QStringLiteral("Tigers")));
    QCOMPARE(Module1::currentTeam(), QStringLiteral("Tigers"));
    // The twins share a date and time and keep the order they were added in, twinA before twinB.
    // For example, early (2010-04-20) is row 0 and is tagged with its own id, although it was
    // added second.
    const QStringList expected{"2010-04-20 09:05:00", "2010-05-01 18:30:00", "2010-05-01 18:30:00",
                               "2011-06-03 18:30:00"};
    const QVariantList ids{early, twinA, twinB, late};
    // Every popup that gameDatePopupNames names must hold the same four entries, tagged with the
    // game ids in the same order, with nothing chosen.
    for (const char* name : MainWindow::gameDatePopupNames()) {
        auto* popup = w->control<ui::PopupMenu>(name);
        QVERIFY2(popup, name);
        QCOMPARE(testing::popupRows(popup), expected);
        QCOMPARE(popup->listIndex(), -1);
        for (int i = 0; i < ids.size(); ++i)
            QCOMPARE(popup->rowTag(i).toLongLong(), ids[i].toLongLong());
    }
    auto* list = w->control<ui::ListBox>("GamesListBox");
    QCOMPARE(list->rowCount(), 4);
    QCOMPARE(list->listIndex(), -1);
    for (int i = 0; i < ids.size(); ++i)
        QCOMPARE(list->cell(i, 3), QString::number(ids[i].toLongLong()));
    QCOMPARE(list->cell(0, 5), QStringLiteral("Owls"));
    QCOMPARE(list->cell(2, 5), QStringLiteral("Dogs"));
    // Row 3 is the late game. Home and Field 1 were not passed to addGame, yet the row shows them.
    QCOMPARE(list->cell(3, 4), QStringLiteral("Home"));
    QCOMPARE(list->cell(3, 6), QStringLiteral("Field 1"));
    // Column 1 is a sort key that orders the rows by date and time.
    for (int i = 1; i < 4; ++i)
        QVERIFY(list->cell(i - 1, 1).toLongLong() <= list->cell(i, 1).toLongLong());
    // The twins may tie on the key, which is why the loop above allows equal values, but rows 0
    // and 1 fall on different days and must differ strictly.
    QVERIFY(list->cell(0, 1).toLongLong() < list->cell(1, 1).toLongLong());
    QVERIFY(list->isColumnHidden(1));
    QVERIFY(list->isColumnHidden(3));
    QCOMPARE(w->changes, 0);

    // Opening the same team again gives the same rows.
    QVERIFY(w->loadTeam(QStringLiteral("Tigers")));
    QCOMPARE(list->rowCount(), 4);
    QCOMPARE(testing::popupRows(w->control<ui::PopupMenu>("ResultsGameDatePopupMenu")), expected);
    QCOMPARE(w->changes, 0);
}

void OpenTeamTest::playersInTableOrderWithIds()
{
    const QList<qint64> ids =
        testing::addTeam(Module1::db(), QStringLiteral("Tigers"), 6,
                         {QStringLiteral("Zed"), QStringLiteral("Ann"), QStringLiteral("Ann")});
    testing::addTeam(Module1::db(), QStringLiteral("Lions"), 6, {QStringLiteral("Leo")});
    QVERIFY(w->loadTeam(QStringLiteral("Tigers")));
    auto* players = w->control<ui::PopupMenu>("CNTPopupMenu");
    // Players keep the table's order instead of being sorted by name. Both players named Ann stay,
    // each tagged with its own id.
    QCOMPARE(testing::popupRows(players), (QStringList{"Zed", "Ann", "Ann"}));
    QCOMPARE(players->listIndex(), -1);
    for (int i = 0; i < ids.size(); ++i)
        QCOMPARE(players->rowTag(i).toLongLong(), ids[i]);

    // A team without players or games leaves the selector and lists empty.
    testing::addTeam(Module1::db(), QStringLiteral("Empty"), 6, {});
    // Loading a team with no players and no games must empty the controls that the Tigers filled.
    QVERIFY(w->loadTeam(QStringLiteral("Empty")));
    QCOMPARE(players->count(), 0);
    QCOMPARE(w->control<ui::ListBox>("GamesListBox")->rowCount(), 0);
    QCOMPARE(w->control<ui::PopupMenu>("PLRGameDatePopupMenu")->count(), 0);
    QCOMPARE(w->changes, 0);
}

void OpenTeamTest::apostropheInTeamName()
{
    // The single quotes must reach the queries unchanged. Finding one player and one game shows
    // that both lookups matched the name.
    const QString team = QStringLiteral("O'Malley's Nine");
    testing::addTeam(Module1::db(), team, 6, {QStringLiteral("Pat")});
    testing::addGame(Module1::db(), team, QStringLiteral("2010-05-01 18:30:00"), QStringLiteral("Bears"));
    QVERIFY(w->loadTeam(team));
    QCOMPARE(testing::popupRows(w->control<ui::PopupMenu>("CNTPopupMenu")), QStringList{"Pat"});
    QCOMPARE(w->control<ui::ListBox>("GamesListBox")->rowCount(), 1);
}

void OpenTeamTest::secondTeamLeavesNothingOfTheFirst()
{
    testing::addTeam(Module1::db(), QStringLiteral("A"), 6, {QStringLiteral("Ann")});
    testing::addTeam(Module1::db(), QStringLiteral("B"), 6, {QStringLiteral("Bob")});
    testing::addGame(Module1::db(), QStringLiteral("A"), QStringLiteral("2010-05-01 18:30:00"),
                     QStringLiteral("Bears"));
    QVERIFY(w->loadTeam(QStringLiteral("A")));

    // What the pages' handlers show while team A is worked on.
    const QStringList row{QStringLiteral("Ann"), QStringLiteral("1")};
    w->control<QLabel>("CNTStaticText")->setText(QStringLiteral("Ann"));
    w->control<QLineEdit>("JerseyEditField")->setText(QStringLiteral("12"));
    w->control<QLineEdit>("CNT2ndEmailEditField")->setText(QStringLiteral("a@b.c"));
    w->control<ui::ListBox>("PLRMasterListBox")->addRow(row);
    w->control<ui::ListBox>("PLRSelectionListBox")->addRow(row);
    // All nine batting-order lists are filled, shown and enabled here. After the load, each one
    // must be hidden and disabled again.
    for (int i = 1; i <= 9; ++i) {
        w->BOListBox(i)->addRow(row);
        w->BOListBox(i)->show();
        w->BOListBox(i)->setEnabled(true);
    }
    w->control<QPushButton>("PLRSavePushButton")->show();
    w->control<QPushButton>("PrintBOPushButton")->show();
    w->control<QCheckBox>("MultiInningCheckBox")->setChecked(true);
    w->PLRStaticText(0)->setText(QStringLiteral("Ann"));
    w->PLRStaticText(0)->show();
    w->PLRPopupMenu(0)->addRow(QStringLiteral("Cat"));
    w->PLRPopupMenu(0)->show();
    w->control<ui::PopupMenu>("POSInningPopupMenu")->addRow(QStringLiteral("1"));
    w->control<ui::ListBox>("PositonsListBox")->addRow(row);
    w->control<ui::ListBox>("PositonsListBox")->show();
    w->control<QPushButton>("POSSavePushButton")->show();
    w->control<ui::PopupMenu>("BTGPlayerPopupMenu")->addRow(QStringLiteral("Ann"));
    w->control<QLineEdit>("HRstatsEditField")->setText(QStringLiteral("3"));
    w->control<ui::ListBox>("BTGStatsListBox")->addRow(row);
    w->control<QCheckBox>("SingleGameCheckBox")->setChecked(true);
    w->control<ui::ListBox>("PositionStatListBox")->addRow(row);
    w->control<ui::ListBox>("ResultsListBox")->addRow(row);
    // Sorting sets the list's heading index, which the loop below expects back at -1 after the
    // load.
    w->control<ui::ListBox>("ResultsListBox")->sortByColumn(2, Qt::DescendingOrder);
    w->control<QLineEdit>("ResultsOurScoreEditField")->setText(QStringLiteral("7"));
    // The new-game entry is the user's, not the team's.
    w->control<ui::PopupMenu>("MonthPopupMenu")->setListIndex(4);
    w->control<QLineEdit>("OpponentEditField")->setText(QStringLiteral("Bears"));
    // Setting the check boxes above may already have run counted handlers. Resetting here makes
    // the final count belong to the second load alone.
    w->changes = 0;

    QVERIFY(w->loadTeam(QStringLiteral("B")));
    QCOMPARE(Module1::currentTeam(), QStringLiteral("B"));
    QCOMPARE(testing::popupRows(w->control<ui::PopupMenu>("CNTPopupMenu")), QStringList{"Bob"});
    QCOMPARE(w->control<ui::ListBox>("GamesListBox")->rowCount(), 0);
    for (const char* name : MainWindow::gameDatePopupNames())
        QCOMPARE(w->control<ui::PopupMenu>(name)->count(), 0);
    // Nothing of team A anywhere: no list holds a row, no field a text.
    for (ui::ListBox* list : w->findChildren<ui::ListBox*>()) {
        QVERIFY2(list->rowCount() == 0, qPrintable(list->objectName()));
        QVERIFY2(list->headingIndex() == -1, qPrintable(list->objectName()));
    }
    QCOMPARE(w->control<QLabel>("CNTStaticText")->text(), QStringLiteral("Player Name"));
    for (QLineEdit* field : w->findChildren<QLineEdit*>()) {
        // OpponentEditField belongs to the user's new-game entry and keeps its text. Other fields
        // may show 0 as a cleared count.
        if (field->objectName() != QLatin1String("OpponentEditField"))
            QVERIFY2(field->text().isEmpty() || field->text() == QLatin1String("0"),
                     qPrintable(field->objectName()));
    }
    QCOMPARE(w->control<ui::PopupMenu>("BTGPlayerPopupMenu")->count(), 0);
    QCOMPARE(w->control<ui::PopupMenu>("POSInningPopupMenu")->count(), 0);
    // Controls that a loaded game shows are hidden again, as when the window was made.
    for (int i = 1; i <= 9; ++i) {
        QVERIFY(w->BOListBox(i)->isHidden());
        QVERIFY(!w->BOListBox(i)->isEnabled());
    }
    QVERIFY(w->control<QPushButton>("PLRSavePushButton")->isHidden());
    QVERIFY(w->control<QPushButton>("PrintBOPushButton")->isHidden());
    QVERIFY(!w->control<QCheckBox>("MultiInningCheckBox")->isChecked());
    QVERIFY(!w->control<QCheckBox>("SingleGameCheckBox")->isChecked());
    QVERIFY(w->PLRStaticText(0)->isHidden());
    // The label goes back to its text from when the window was made, and not just to empty.
    QCOMPARE(w->PLRStaticText(0)->text(), QStringLiteral("Label:"));
    QCOMPARE(w->PLRPopupMenu(0)->count(), 0);
    QVERIFY(w->control<QWidget>("PositonsListBox")->isHidden());
    QVERIFY(w->control<QWidget>("POSSavePushButton")->isHidden());
    QCOMPARE(w->changes, 0);
    // The entry keeps what the user chose.
    QCOMPARE(w->control<ui::PopupMenu>("MonthPopupMenu")->text(), QStringLiteral("05"));
    QCOMPARE(w->control<QLineEdit>("OpponentEditField")->text(), QStringLiteral("Bears"));
}

void OpenTeamTest::unreadableDatabaseChangesNothing()
{
    testing::addTeam(Module1::db(), QStringLiteral("A"), 6, {QStringLiteral("Ann")});
    testing::addGame(Module1::db(), QStringLiteral("A"), QStringLiteral("2010-05-01 18:30:00"),
                     QStringLiteral("Bears"));
    QVERIFY(w->loadTeam(QStringLiteral("A")));
    w->control<QLabel>("CNTStaticText")->setText(QStringLiteral("Ann"));

    // Dropping Games makes the load of B fail, so it returns false. Team A stays current, with its
    // game row, its player and the typed name, which shows that a failed load changes nothing on
    // the window.
    QVERIFY(Module1::db().exec(QStringLiteral("drop table Games")));
    QVERIFY(!w->loadTeam(QStringLiteral("B")));
    QCOMPARE(Module1::currentTeam(), QStringLiteral("A"));
    QCOMPARE(w->control<ui::ListBox>("GamesListBox")->rowCount(), 1);
    QCOMPARE(testing::popupRows(w->control<ui::PopupMenu>("CNTPopupMenu")), QStringList{"Ann"});
    QCOMPARE(w->control<QLabel>("CNTStaticText")->text(), QStringLiteral("Ann"));
}

QTEST_MAIN(OpenTeamTest)
#include "open_team_test.moc"

// One coach's season through the real windows, from an empty Documents
// folder: make a team, open it, schedule games, choose who plays, edit a
// player's card, record a score, print the schedule, and delete the team.
// Each step goes through the buttons and popups the coach uses, so the
// seams between the windows are exercised together.

#include "app/delete_team_window.h"
#include "app/launch.h"
#include "app/module1.h"
#include "app/team_mgr_window.h"
#include "app/team_setup_window.h"
#include "data/database.h"
#include "data/paths.h"
#include "print/recording_canvas.h"
#include "support/controls.h"
#include "support/fixtures.h"
#include "support/test_env.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"
#include "ui/print_job.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Sets `text` directly in the line edit named `field` under `root`; the test fails with that name
// when no such child exists.
void type(const QWidget* root, const char* field, const QString& text)
{
    auto* f = root->findChild<QLineEdit*>(QLatin1String(field));
    QVERIFY2(f, field);
    f->setText(text);
}

using testing::choose;
using testing::click;

} // namespace

class CoachSeasonTest : public QObject {
    Q_OBJECT
private slots:
    void aWholeSeason()
    {
        // takeMessages() is compared with an empty list after each step, so every step must pass
        // without a message.
        testing::TestEnv env;
        // The apostrophe in the team's name, as in Sam's, goes through setup, the database and the
        // printed title checked below.
        const QString team = QStringLiteral("O'Neil Tigers");
        // The current year serves both as the year popup's choice and in the game date text
        // expected from the popups.
        const int year = QDate::currentDate().year();

        // First start: an empty list and no message.
        app::launch();
        app::Event_Open();
        // Start-up alone makes the data folder, before any team exists.
        QVERIFY(QDir(data::Paths::dataFolder()).exists());
        app::TeamMgrWindow* manager = app::teamMgrWindow();
        QVERIFY(manager->isVisible());
        QCOMPARE(manager->teamsListBox()->rowCount(), 0);
        QVERIFY(!mainWindow()->isVisible());

        // A new team in three steps.
        click(manager, "AddTeamPushButton");
        app::TeamSetupWindow* setup = app::teamSetupWindow();
        QVERIFY(setup->isVisible());
        type(setup, "TeamNameEditField", team);
        // Three players and six innings; the three player names below fill exactly that many
        // fields.
        type(setup, "NumPlayersEditField", QStringLiteral("3"));
        type(setup, "NumInningsEditField", QStringLiteral("6"));
        click(setup, "TeamNamePushButton");
        const QStringList names = {QStringLiteral("Sam O'Brien"), QStringLiteral("Alex Lee"),
                                   QStringLiteral("Chris Day")};
        // playerName counts from 1, so the names go into fields 1 to 3.
        for (int i = 0; i < names.size(); ++i)
            setup->playerName(i + 1)->setText(names.at(i));
        click(setup, "SubmitNamesPushButton");
        for (int i : {0, 1, 3, 18})
            setup->positionCheckBox(i)->setChecked(true);
        click(setup, "PositionPushButton");
        // The team is made only once positions are submitted; then it is listed, under its name in
        // column 0.
        QCOMPARE(env.takeMessages(), QStringList());
        QCOMPARE(manager->teamsListBox()->rowCount(), 1);
        QCOMPARE(manager->teamsListBox()->cell(0, 0), team);

        // Open it.
        manager->teamsListBox()->setListIndex(0);
        click(manager, "OpenTeamPushButton");
        MainWindow* w = mainWindow();
        QVERIFY(w->isVisible());
        QCOMPARE(Module1::currentTeam(), team);
        // The card popup holds one row per player entered.
        QCOMPARE(w->findChild<ui::PopupMenu*>("CNTPopupMenu")->count(), 3);

        // Two games, the later one entered first.
        auto submitGame = [&](const char* month, const char* day, const char* hour, const QString& opponent) {
            // Each part of the game's date is chosen in its own popup, the rest typed, then the
            // game button submits it.
            choose(w, "MonthPopupMenu", QString::fromLatin1(month));
            choose(w, "DayPopupMenu", QString::fromLatin1(day));
            choose(w, "YearPopupMenu", QString::number(year));
            choose(w, "HourPopupMenu", QString::fromLatin1(hour));
            choose(w, "MinutePopupMenu", QStringLiteral("30"));
            type(w, "OpponentEditField", opponent);
            type(w, "LocationEditField", QStringLiteral("Memorial Park"));
            click(w, "GamePushButton");
        };
        submitGame("05", "09", "10", QStringLiteral("Eagles"));
        submitGame("04", "18", "18", QStringLiteral("Hawks"));
        QCOMPARE(env.takeMessages(), QStringList());
        auto* games = w->findChild<ui::ListBox*>("GamesListBox");
        QCOMPARE(games->rowCount(), 2);
        // Column 5 holds the opponent: the Hawks game, entered second, is in row 0 because it
        // falls earlier.
        QCOMPARE(games->cell(0, 5), QStringLiteral("Hawks"));
        QCOMPARE(games->cell(1, 5), QStringLiteral("Eagles"));
        // The text the game-date popups show, built from the month 04, day 18, hour 18 and minute
        // 30 chosen above, with seconds.
        const QString firstGame = QStringLiteral("%1-04-18 18:30:00").arg(year);
        // All four game-date popups are refilled with both games, earliest first, and end with
        // nothing chosen, as PopupMenu::refill leaves index -1.
        for (const char* popup : {"PLRGameSelectionPopupMenu", "ResultsGameDatePopupMenu",
                                  "BTGGameDatePopupMenu", "POSGameDatePopupMenu"}) {
            auto* p = w->findChild<ui::PopupMenu*>(QLatin1String(popup));
            QCOMPARE(p->count(), 2);
            QCOMPARE(p->itemText(0), firstGame);
            QCOMPARE(p->listIndex(), -1);
        }

        // Everybody plays the first game.
        choose(w, "PLRGameSelectionPopupMenu", firstGame);
        auto* notPlaying = w->findChild<ui::ListBox*>("PLRMasterListBox");
        QCOMPARE(notPlaying->rowCount(), 3);
        // All rows are selected so that one click of the add button moves every player into the
        // selection list.
        for (int i = 0; i < notPlaying->rowCount(); ++i)
            notPlaying->topLevelItem(i)->setSelected(true);
        click(w, "PLRAddPushButton");
        QCOMPARE(w->findChild<ui::ListBox*>("PLRSelectionListBox")->rowCount(), 3);
        click(w, "PLRSelectionPushButton");
        QCOMPARE(env.takeMessages(), QStringList());
        // Saving the selection writes one row per player into each of these four tables.
        for (const char* table : {"Attendance", "BattingOrder", "Position", "BattingStats"})
            QCOMPARE(
                testing::countRows(QStringLiteral("select count(*) as n from %1").arg(QLatin1String(table))),
                3);

        // A jersey number on Sam's card survives choosing him again.
        choose(w, "CNTPopupMenu", names.at(0));
        type(w, "JerseyEditField", QStringLiteral("12"));
        click(w, "CNTSavePushButton");
        choose(w, "CNTPopupMenu", names.at(1));
        choose(w, "CNTPopupMenu", names.at(0));
        QCOMPARE(w->findChild<QLineEdit*>("JerseyEditField")->text(), QStringLiteral("12"));
        QCOMPARE(env.takeMessages(), QStringList());

        // A 10 to 9 win.
        choose(w, "ResultsGameDatePopupMenu", firstGame);
        type(w, "ResultsOurScoreEditField", QStringLiteral("10"));
        type(w, "ResultsThemScoreEditField", QStringLiteral("9"));
        click(w, "ResultsSavePushButton");
        click(w, "ResultsLoadPushButton");
        auto* results = w->findChild<ui::ListBox*>("ResultsListBox");
        QStringList outcomes;
        for (int i = 0; i < results->rowCount(); ++i)
            outcomes << results->cell(i, 5);
        QVERIFY2(outcomes.contains(QStringLiteral("Win")), qPrintable(outcomes.join(',')));
        QCOMPARE(env.takeMessages(), QStringList());

        // The season schedule, on a recording page instead of a printer.
        std::shared_ptr<const QList<print::DrawOp>> ops;
        ui::setPrintDialogHook([&](const QString&) -> std::unique_ptr<print::PageCanvas> {
            auto page = std::make_unique<print::RecordingCanvas>();
            ops = page->sharedOps();
            return page;
        });
        click(w, "PrintSeasonPushButton");
        // An empty hook puts the real print dialog back for whatever runs after this test.
        ui::setPrintDialogHook({});
        QVERIFY(ops);
        const QString drawn = print::describe(*ops).join('\n');
        QVERIFY2(drawn.contains(team + QStringLiteral(" Season Schedule")), qPrintable(drawn));
        // In the drawn schedule the earlier game (Hawks) comes before the later one (Eagles).
        QVERIFY(drawn.indexOf(QStringLiteral("Hawks")) < drawn.indexOf(QStringLiteral("Eagles")));

        // End of season: the team goes, with every row of it.
        manager->teamsListBox()->setListIndex(0);
        click(manager, "DeleteTeamPushButton");
        click(app::deleteTeamWindow(), "PushButton2");
        QCOMPARE(env.takeMessages(), QStringList());
        QCOMPARE(manager->teamsListBox()->rowCount(), 0);
        // Deleting the open team hides the main window, and every table is emptied, not only
        // MainSetup.
        QVERIFY(!w->isVisible());
        for (const char* table : {"MainSetup", "Games", "Attendance", "Results", "Player", "BattingOrder",
                                  "Position", "PositionSelected", "BattingStats"})
            QCOMPARE(
                testing::countRows(QStringLiteral("select count(*) as n from %1").arg(QLatin1String(table))),
                0);
    }
};

// QTEST_MAIN builds the test program's main, with an application object for the widgets the test
// drives.
QTEST_MAIN(CoachSeasonTest)
#include "coach_season_test.moc"

// A game or a player chosen while his rows cannot be read: the file held by
// another program (no connection opens), or a table another program has
// made unreadable. One click reads once and says so once; the page then
// holds nothing its action could take for stored data, and that action says
// so; the same game or player chosen again, once the file can be read,
// reads him, and the coach's work after that read stays when he chooses
// him once more.

#include "app/default_picture.h"
#include "app/module1.h"
#include "data/database.h"
#include "data/paths.h"
#include "games/game_messages.h"
#include "lineup/lineup_messages.h"
#include "players/delete_player_window.h"
#include "players/photo_codec.h"
#include "players/player_card_ui.h"
#include "players/player_messages.h"
#include "print/recording_canvas.h"
#include "stats/batting/batting_messages.h"
#include "stats/positions/position_messages.h"
#include "support/controls.h"
#include "support/file_lock.h"
#include "support/fixtures.h"
#include "support/other_program.h"
#include "support/photo_tags.h"
#include "support/test_env.h"
#include "ui/image_well.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"
#include "ui/print_job.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <functional>
#include <optional>

namespace {

const QString kTeam = QStringLiteral("Riverside Tigers");
const QString kGame1 = QStringLiteral("2026-04-11 10:00:00");
const QString kGame2 = QStringLiteral("2026-04-18 10:00:00");

using testing::choose;
using testing::click;
using testing::listNames;

} // namespace

class FailedReadTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT

    MainWindow* w = nullptr;
    testing::OtherProgram other;
    // Ann, Bo Li, Cy, Sam (%1..%4). Game 1 lists Ann, Bo Li and Cy and is
    // stored won 9-8; Cy lives in Elm.
    QList<qint64> ids;
    qint64 game1 = 0;

    QLineEdit* field(const char* name) const { return w->control<QLineEdit>(name); }
    void otherProgram(const QStringList& statements)
    {
        const QString failed = other.run(statements, ids, {{"%g1", game1}});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    // What the file holds of a row: the column "v" of `sql` for `id`.
    QString stored(const QString& sql, qint64 id) { return other.column(sql, {id}).join(QLatin1Char(',')); }

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        ids = testing::addTeam(db(), kTeam, 6, {"Ann", "Bo Li", "Cy", "Sam"}, 7);
        game1 = testing::addGame(db(), kTeam, kGame1);
        QVERIFY(testing::addGame(db(), kTeam, kGame2) > 0);
        QVERIFY(testing::setAttendance(db(), game1, ids.mid(0, 3)));
        QVERIFY(db().exec(QStringLiteral("update Results set OurScore = 9, ThemScore = 8, WinLoss = 'Win'"
                                         " where Gameid = ?"),
                          {game1}));
        QVERIFY(db().exec(QStringLiteral("update Player set City = 'Elm' where rowid = ?"), {ids[2]}));
        other.setFile(db().file());
        w = mainWindow();
        QVERIFY(w->loadTeam(kTeam));
        db().close();
        Module1::Checkbit = 1; // as "Open" leaves it
    }
    void cleanup()
    {
        ui::setPrintDialogHook({});
        delete players::deletePlayerWindow();
        delete w;
        closeDatabase();
    }

    // Each page: the game (or player) chosen while the file is locked, or
    // while the table his rows, or the game itself, are read from cannot be
    // read.
    void sameChoiceReadsAfterAFailedRead_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("table"); // made unreadable; "" for the file locked
        QTest::addColumn<QString>("failed");
        QTest::addColumn<QString>("notRead"); // what the page's action says before the read
        QTest::newRow("Game Setup, file locked")
            << "setup"
            << "" << games::msg::noConnectionAttendanceLoad() << games::msg::attendanceNotLoaded();
        QTest::newRow("Game Setup, Attendance unreadable")
            << "setup"
            << "Attendance" << games::msg::readFailed() << games::msg::attendanceNotLoaded();
        QTest::newRow("Game Setup, Games unreadable")
            << "setup"
            << "Games" << games::msg::readFailed() << games::msg::attendanceNotLoaded();
        QTest::newRow("Game Results, file locked")
            << "results"
            << "" << games::msg::noConnection() << games::msg::gameNotRead();
        QTest::newRow("Game Results, Games unreadable")
            << "results"
            << "Games" << games::msg::readFailed() << games::msg::gameNotRead();
        QTest::newRow("Batting Order, file locked")
            << "order"
            << "" << lineup::msg::noConnectionBattingLoad() << lineup::msg::battingOrderNotRead();
        QTest::newRow("Batting Order, Games unreadable")
            << "order"
            << "Games" << lineup::msg::readFailed() << lineup::msg::battingOrderNotRead();
        QTest::newRow("Positions, Games unreadable")
            << "positions"
            << "Games" << lineup::msg::readFailed() << lineup::msg::positionsNotRead();
        QTest::newRow("Positions, file locked")
            << "positions"
            << "" << lineup::msg::noConnectionPositionsLoad() << lineup::msg::positionsNotRead();
        QTest::newRow("Positions, its game list, file locked")
            << "positions list"
            << "" << lineup::msg::noConnectionPositionsLoad() << lineup::msg::positionsNotRead();
        // Either popup of the page chosen again reads what the other failed to.
        QTest::newRow("Positions, its game list, file locked, first popup chosen again")
            << "positions list, then first"
            << "" << lineup::msg::noConnectionPositionsLoad() << lineup::msg::positionsNotRead();
        QTest::newRow("Positions, its game list, Games unreadable")
            << "positions list"
            << "Games" << lineup::msg::readFailed() << lineup::msg::positionsNotRead();
        QTest::newRow("Batting Stats, Games unreadable")
            << "batting"
            << "Games" << stats::msg::battingReadFailed() << stats::msg::selectGameAndPlayer();
        QTest::newRow("Batting Stats, file locked")
            << "batting"
            << "" << stats::msg::noConnection() << stats::msg::selectGameAndPlayer();
        QTest::newRow("player card, file locked")
            << "card"
            << "" << players::msg::cannotConnectLoad() << players::msg::cardNotRead();
        QTest::newRow("player card, Player unreadable")
            << "card"
            << "Player" << players::msg::cannotReadPlayer() << players::msg::cardNotRead();
        QTest::newRow("Delete Player window, file locked")
            << "delete"
            << "" << players::msg::cannotConnectLoad() << players::msg::cardNotRead();
    }
    void sameChoiceReadsAfterAFailedRead()
    {
        QFETCH(QString, page);
        QFETCH(QString, table);
        QFETCH(QString, failed);
        QFETCH(QString, notRead);
        // Per page: its popup and choice, what it shows once read, an
        // unsaved change of the coach's, and its action with what that
        // action stored.
        const char* popupName = "PLRGameSelectionPopupMenu";
        QString choice = kGame1;
        std::function<QStringList()> shown = [&] {
            return listNames(w->control<ui::ListBox>("PLRSelectionListBox"));
        };
        std::function<void()> arrange = [&] {
            ui::ListBox* playing = w->control<ui::ListBox>("PLRSelectionListBox");
            playing->clearSelection();
            playing->topLevelItem(0)->setSelected(true);
            click(w, "PLRRemovePushButton");
        };
        std::function<void()> act = [&] { click(w, "PLRSelectionPushButton"); };
        QString storedSql = QStringLiteral("select count(*) as v from Attendance where Gameid = ?");
        qint64 storedId = game1;
        QStringList read{"Ann", "Bo Li", "Cy"};
        QString after = QStringLiteral("2");
        if (page == "results") {
            popupName = "ResultsGameDatePopupMenu";
            shown = [&] {
                return QStringList{field("ResultsOurScoreEditField")->text(),
                                   field("ResultsThemScoreEditField")->text()};
            };
            arrange = [&] {
                field("ResultsOurScoreEditField")->setText(QStringLiteral("4"));
                field("ResultsThemScoreEditField")->setText(QStringLiteral("2"));
            };
            act = [&] { click(w, "ResultsSavePushButton"); };
            storedSql =
                QStringLiteral("select OurScore || '-' || ThemScore as v from Results where Gameid = ?");
            read = {"0", "0"}; // the page reads the game, not its score
            after = QStringLiteral("4-2");
        } else if (page == "order") {
            popupName = "PLRGameDatePopupMenu";
            choose(w, popupName, kGame2); // the page's Save shown
            shown = [&] { return listNames(w->BOListBox(1)); };
            arrange = [&] { w->BOListBox(1)->moveRows({2}, 0); }; // Cy to the top
            act = [&] { click(w, "PLRSavePushButton"); };
            storedSql = QStringLiteral("select p.PlayerName as v from BattingOrder b join Player p"
                                       " on p.rowid = b.Playerid where b.Gameid = ? order by b.BO0, b.rowid");
            after = QStringLiteral("Cy,Ann,Bo Li");
        } else if (page.startsWith("positions")) {
            // The page saves the game its first popup shows: its game list
            // chosen the same game after that.
            if (page.startsWith("positions list")) {
                popupName = "PositionGameLoadPopupMenu";
                choose(w, "POSGameDatePopupMenu", kGame1);
            } else {
                popupName = "POSGameDatePopupMenu";
            }
            shown = [&] { return testing::positionRows(*w); };
            arrange = [&] {
                ui::PopupMenu* ann = w->PLRPopupMenu(0);
                ann->setListIndex(ann->findText(QStringLiteral("Pit")));
            };
            act = [&] { click(w, "POSSavePushButton"); };
            storedSql = QStringLiteral("select INGtxt0 as v from Position where Playerid = ?");
            storedId = ids[0];
            read = {"Ann=", "Bo Li=", "Cy="};
            after = QStringLiteral("Pit");
        } else if (page == "batting") {
            popupName = "BTGGameDatePopupMenu";
            shown = [&] {
                auto* player = w->control<ui::PopupMenu>("BTGPlayerPopupMenu");
                return testing::popupRows(player) << player->text() << field("HRstatsEditField")->text();
            };
            arrange = [&] {
                choose(w, "BTGPlayerPopupMenu", QStringLiteral("Cy"));
                field("HRstatsEditField")->setText(QStringLiteral("4"));
            };
            act = [&] { click(w, "BTGSubmitPushButton"); };
            storedSql = QStringLiteral("select HRstat as v from BattingStats where Playerid = ?");
            storedId = ids[2];
            read = {"Ann", "Bo Li", "Cy", "", "0"};
            after = QStringLiteral("4");
        } else if (page == "card" || page == "delete") {
            popupName = "CNTPopupMenu";
            choice = QStringLiteral("Cy");
            shown = [&] { return QStringList{field("CNTCityEditField")->text()}; };
            arrange = [&] { field("CNTCityEditField")->setText(QStringLiteral("Oak")); };
            storedSql = QStringLiteral("select ifnull(max(City), 'gone') as v from Player where rowid = ?");
            storedId = ids[2];
            read = {"Elm"};
            after = page == "card" ? QStringLiteral("Oak") : QStringLiteral("gone");
            if (page == "card") {
                act = [&] { click(w, "CNTSavePushButton"); };
            } else {
                act = [&] {
                    click(w, "PLRDeletePushButton");
                    if (env->messages.isEmpty())
                        click(players::deletePlayerWindow(), "DeletePushButton");
                };
            }
        }

        // One click while the rows cannot be read: one message.
        if (table.isEmpty()) {
            testing::FileLock lock(data::Paths::databaseFile());
            QVERIFY(lock.locked());
            choose(w, popupName, choice);
        } else {
            otherProgram({QStringLiteral("alter table %1 rename to Unread").arg(table)});
            choose(w, popupName, choice);
            otherProgram({QStringLiteral("alter table Unread rename to %1").arg(table)});
        }
        QCOMPARE(env->takeMessages(), QStringList{failed});

        // Nothing read is nothing the action can take for the game or player
        // (for the other popup, straight after the failure: the page's
        // remedy alone makes it read).
        if (!page.endsWith("then first")) {
            const QStringList untouched = other.everyRow();
            act();
            QCOMPARE(env->takeMessages(), QStringList{notRead});
            QCOMPARE(other.everyRow(), untouched);
        }

        // The same choice reads it now, once.
        if (page.endsWith("then first"))
            popupName = "POSGameDatePopupMenu";
        choose(w, popupName, choice);
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(shown(), read);

        // That read ended the wait: chosen once more, the coach's change stays.
        arrange();
        const QStringList arranged = shown();
        choose(w, popupName, choice);
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(shown(), arranged);
        act();
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(stored(storedSql, storedId), after);
    }

    // Cy's card shown (his city, his photo), then Ann chosen while the file
    // is held by another program, or her row cannot be read: the card shows
    // nothing of Cy under her name (no label, empty fields, the default
    // picture). "Save Changes" and "Delete" say that the card was not read
    // and change nothing; Ann chosen again reads her, and her card saves.
    void cardShowsNobodyAfterAFailedRead_data()
    {
        QTest::addColumn<bool>("locked"); // else the Player table cannot be read
        QTest::addColumn<QString>("failed");
        QTest::newRow("file held by another program") << true << players::msg::cannotConnectLoad();
        QTest::newRow("Player unreadable") << false << players::msg::cannotReadPlayer();
    }
    void cardShowsNobodyAfterAFailedRead()
    {
        QFETCH(bool, locked);
        QFETCH(QString, failed);
        const QByteArray photo = players::encodePhoto(testing::fourColours({60, 40}));
        {
            data::Database photos(data::Paths::databaseFile());
            QVERIFY(photos.connect());
            QVERIFY(photos.exec(QStringLiteral("update Player set PlayerPic = ? where rowid = ?"),
                                {photo, ids[2]}));
        }
        auto* label = w->control<QLabel>("CNTStaticText");
        auto* well = w->control<ui::ImageWell>("PLRImageWell");
        choose(w, "CNTPopupMenu", QStringLiteral("Cy"));
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(label->text(), QStringLiteral("Cy"));
        QCOMPARE(field("CNTCityEditField")->text(), QStringLiteral("Elm"));
        QCOMPARE(well->image().size(), QSize(60, 40));

        const QStringList untouched = other.everyRow();
        {
            std::optional<testing::FileLock> lock;
            if (locked) {
                lock.emplace(data::Paths::databaseFile());
                QVERIFY(lock->locked());
            } else {
                otherProgram({QStringLiteral("alter table Player rename to Unread")});
            }
            choose(w, "CNTPopupMenu", QStringLiteral("Ann"));
            QCOMPARE(env->takeMessages(), QStringList{failed});
            QCOMPARE(w->control<ui::PopupMenu>("CNTPopupMenu")->text(), QStringLiteral("Ann"));
            QCOMPARE(label->text(), QString());
            for (const QString& name : players::cardFieldNames())
                QVERIFY2(field(qPrintable(name))->text().isEmpty(), qPrintable(name));
            QCOMPARE(well->image(), app::DRDP());
            QCOMPARE(players::loadedPlayer(w), 0);
            click(w, "CNTSavePushButton");
            QCOMPARE(env->takeMessages(), QStringList{players::msg::cardNotRead()});
            click(w, "PLRDeletePushButton");
            QCOMPARE(env->takeMessages(), QStringList{players::msg::cardNotRead()});
        }
        if (!locked)
            otherProgram({QStringLiteral("alter table Unread rename to Player")});
        QCOMPARE(other.everyRow(), untouched);

        choose(w, "CNTPopupMenu", QStringLiteral("Ann"));
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(label->text(), QStringLiteral("Ann"));
        QCOMPARE(players::loadedPlayer(w), ids[0]);
        field("CNTCityEditField")->setText(QStringLiteral("Oak"));
        click(w, "CNTSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(stored(QStringLiteral("select City as v from Player where rowid = ?"), ids[0]),
                 QStringLiteral("Oak"));
        QCOMPARE(stored(QStringLiteral("select ifnull(City, '-') as v from Player where rowid = ?"), ids[2]),
                 QStringLiteral("Elm"));
    }

    // The statistics tables and the printouts of a chosen game read it as
    // every page does: a failed read (of the game's row, of its rows, or of
    // the file) is said once with the page's own text, leaves nothing on
    // show that was read before, prints no sheet, and the button pressed
    // again reads the game.
    void reportsOfAChosenGameSayAFailedRead_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("table"); // made unreadable
        QTest::addColumn<QString>("failed");
        const QString batting = stats::msg::battingReadFailed();
        const QString positions = stats::msg::statisticsReadFailed();
        QTest::newRow("Batting Stats table, Games unreadable") << "BTGStatsPushButton" << "Games" << batting;
        QTest::newRow("Batting Stats table, its rows unreadable")
            << "BTGStatsPushButton" << "BattingStats" << batting;
        QTest::newRow("Position Stats table, Games unreadable")
            << "PositionStatsPushButton" << "Games" << positions;
        QTest::newRow("Position Stats table, its rows unreadable")
            << "PositionStatsPushButton" << "Position" << positions;
        QTest::newRow("Batting Order printout, Games unreadable")
            << "PrintBOPushButton" << "Games" << lineup::msg::readFailed();
        QTest::newRow("fielding chart, Games unreadable")
            << "PrintPositionPushButton" << "Games" << lineup::msg::readFailed();
        QTest::newRow("Batting Stats printout, Games unreadable")
            << "PrintBatStatsPushButton" << "Games" << batting;
        QTest::newRow("Position Stats printout, Games unreadable")
            << "PrintPosStatsPushButton" << "Games" << positions;
    }
    void reportsOfAChosenGameSayAFailedRead()
    {
        QFETCH(QString, button);
        QFETCH(QString, table);
        QFETCH(QString, failed);
        // Each report of game 1 chosen on its page, and what it shows.
        struct Report {
            const char* single; // the "Single Game" box, or null for a page's own game
            const char* popup;
            const char* list; // the table it fills, or null for a printout
        };
        const QHash<QString, Report> reports{
            {"BTGStatsPushButton", {"SingleGameCheckBox", "STSGameDatePopupMenu", "BTGStatsListBox"}},
            {"PositionStatsPushButton",
             {"PositonsSingleCheckBox", "PositionstatDatePopupMenu", "PositionStatListBox"}},
            {"PrintBOPushButton", {nullptr, "PLRGameDatePopupMenu", nullptr}},
            {"PrintPositionPushButton", {nullptr, "POSGameDatePopupMenu", nullptr}},
            {"PrintBatStatsPushButton", {"SingleGameCheckBox", "STSGameDatePopupMenu", nullptr}},
            {"PrintPosStatsPushButton", {"PositonsSingleCheckBox", "PositionstatDatePopupMenu", nullptr}},
        };
        const Report report = reports.value(button);
        QVERIFY(report.popup);
        if (report.single) {
            auto* single = w->control<QCheckBox>(report.single);
            single->click();
            QVERIFY(single->isChecked());
        }
        choose(w, report.popup, kGame1);
        env->takeMessages();
        // What a press shows: the table's player names, or whether a sheet
        // was drawn (the canvas drew something before it was let go).
        const auto press = [&]() -> QStringList {
            if (report.list) {
                click(w, qPrintable(button));
                return listNames(w->control<ui::ListBox>(report.list));
            }
            bool drawn = false;
            ui::setPrintDialogHook([&](const QString&) -> std::unique_ptr<print::PageCanvas> {
                struct Canvas : print::RecordingCanvas {
                    bool* drawn;
                    ~Canvas() override { *drawn = !ops().isEmpty(); }
                };
                auto canvas = std::make_unique<Canvas>();
                canvas->drawn = &drawn;
                return canvas;
            });
            click(w, qPrintable(button));
            return {drawn ? QStringLiteral("printed") : QStringLiteral("nothing")};
        };
        const QStringList read = press();
        QCOMPARE(env->takeMessages(), QStringList());
        QVERIFY(!read.isEmpty() && read != QStringList{"nothing"});

        otherProgram({QStringLiteral("alter table %1 rename to Unread").arg(table)});
        QCOMPARE(press(), report.list ? QStringList() : QStringList{"nothing"});
        otherProgram({QStringLiteral("alter table Unread rename to %1").arg(table)});
        QCOMPARE(env->takeMessages(), QStringList{failed});
        // The same game is still chosen, and pressed again it is read.
        QCOMPARE(w->control<ui::PopupMenu>(report.popup)->text(), kGame1);
        QCOMPARE(press(), read);
        QCOMPARE(env->takeMessages(), QStringList());
    }
};

QTEST_MAIN(FailedReadTest)
#include "failed_read_test.moc"

#include "app/module1.h"
#include "data/database.h"
#include "data/game_date.h"
#include "games/games_model.h"
#include "support/fixtures.h"
#include "support/test_env.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

const QString kTeam = QStringLiteral("Eagles");

} // namespace

class GameResultsHandlersTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT
private:
    MainWindow* w = nullptr;
    QList<qint64> games;

    ui::PopupMenu* popup() const { return w->findChild<ui::PopupMenu*>("ResultsGameDatePopupMenu"); }
    QLineEdit* ours() const { return w->findChild<QLineEdit*>("ResultsOurScoreEditField"); }
    QLineEdit* theirs() const { return w->findChild<QLineEdit*>("ResultsThemScoreEditField"); }
    ui::ListBox* list() const { return w->findChild<ui::ListBox*>("ResultsListBox"); }
    void click(const char* name) { w->findChild<QPushButton*>(QLatin1String(name))->click(); }

    void save(int game, const QString& our, const QString& their)
    {
        popup()->setListIndex(game);
        ours()->setText(our);
        theirs()->setText(their);
        click("ResultsSavePushButton");
    }
    QStringList column(int c) const
    {
        QStringList out;
        for (int i = 0; i < list()->rowCount(); ++i)
            out << list()->cell(i, c);
        return out;
    }

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        testing::addTeam(db(), kTeam, 6, {});
        // Added out of date order; "5/10" and "5/2" sort the wrong way as text.
        const int y = QDate::currentDate().year();
        games.clear();
        for (auto [month, day, opponent] : {std::tuple{5, 10, "Tenth"}, {5, 2, "Second"}, {6, 1, "June"}}) {
            qint64 id = 0;
            QCOMPARE(games::addGame(db(), kTeam, {y, month, day, 18, 0, "Home", opponent, {}}, &id),
                     data::Result::done());
            games << id;
        }
        Module1::setCurrentTeam(kTeam);
        w = mainWindow();
        w->RebuildGameList(); // popup rows: Second, Tenth, June
        db().close();
    }
    void cleanup()
    {
        delete w;
        closeDatabase();
    }

    void scoresReadBackAndSortByValue()
    {
        save(1, "10", "9");
        QCOMPARE(ours()->text() + theirs()->text(), QStringLiteral("00"));
        save(0, "3", "5");
        save(2, "4", "4");
        QVERIFY(env->messages.isEmpty());
        QCOMPARE(list()->rowCount(), 0); // shown after the next load only

        click("ResultsLoadPushButton");
        QCOMPARE(column(2), (QStringList{"Tenth", "Second", "June"})); // the order games were added
        QCOMPARE(column(3), (QStringList{"10", "3", "4"}));
        QCOMPARE(column(4), (QStringList{"9", "5", "4"}));
        QCOMPARE(column(5), (QStringList{"Win", "Loss", "Tie"}));
        QCOMPARE(list()->listIndex(), -1);

        list()->sortByColumn(3, Qt::AscendingOrder);
        QCOMPARE(column(3), (QStringList{"3", "4", "10"}));
        list()->sortByColumn(4, Qt::DescendingOrder);
        QCOMPARE(column(4), (QStringList{"9", "5", "4"}));
        list()->sortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(column(2), (QStringList{"Second", "Tenth", "June"}));
        list()->sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(column(2), (QStringList{"June", "Tenth", "Second"}));
        list()->sortByColumn(5, Qt::AscendingOrder); // by text
        QCOMPARE(column(5), (QStringList{"Loss", "Tie", "Win"}));

        // Saving again keeps only the second score.
        save(1, "1", "2");
        click("ResultsLoadPushButton");
        QCOMPARE(column(5), (QStringList{"Loss", "Loss", "Tie"}));
    }

    // After a save the fields read "0" again; pressing "Save" once more (a
    // double click, or later without typing) must not store that 0-0 over
    // the score just saved.
    void saveAgainKeepsTheStoredScore()
    {
        save(1, "10", "9");
        QCOMPARE(ours()->text() + theirs()->text(), QStringLiteral("00"));
        QCOMPARE(popup()->text(), QString());
        QCOMPARE(popup()->count(), 3);
        click("ResultsSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList{"Select a Game Date and enter all Scores."});
        click("ResultsLoadPushButton");
        QCOMPARE(column(3), (QStringList{"10", "", ""}));
        QCOMPARE(column(4), (QStringList{"9", "", ""}));
        QCOMPARE(column(5), (QStringList{"Win", "", ""}));
    }

    // Another copy of the program changed the chosen game before "Save":
    // replaced it by a game at the same date and time that got its rowid, or
    // edited it. Nothing is stored, the typed scores stay, and the page says
    // why.
    void saveWritesOnlyTheGameChosen_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("replaced at the same date and time") << "replace";
        QTest::newRow("opponent changed") << "update Games set Opponent = 'Lions' where rowid = ?";
        QTest::newRow("home or visitor changed")
            << "update Games set HomeVisitor = 'Visitor' where rowid = ?";
    }
    void saveWritesOnlyTheGameChosen()
    {
        QFETCH(QString, change);
        ours()->setText("7");
        theirs()->setText("2");
        popup()->setListIndex(2); // June, the game added last: its rowid is the highest
        const qint64 june = popup()->tag().toLongLong();
        QCOMPARE(june, games[2]);
        {
            data::Database other(db().file());
            QVERIFY(other.connect());
            if (change == "replace")
                QCOMPARE(testing::replaceGame(other, june, popup()->text(), "Lions"), june);
            else
                QVERIFY(other.exec(change, {june}));
        }
        click("ResultsSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList{games::gameChangedMessage()});
        QCOMPARE(ours()->text() + theirs()->text(), QStringLiteral("72"));
        QCOMPARE(popup()->listIndex(), 2);
        QCOMPARE(
            testing::countRows(QStringLiteral("select count(*) from Results where OurScore is not null")), 0);
    }

    void refusedSaves_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("our");
        QTest::addColumn<QString>("their");
        QTest::addColumn<QString>("message");
        QTest::newRow("no game") << -1 << "3"
                                 << "2"
                                 << "Select a Game Date and enter all Scores.";
        QTest::newRow("empty score") << 0 << "3"
                                     << ""
                                     << "Select a Game Date and enter all Scores.";
        QTest::newRow("not a number") << 0 << "3"
                                      << "1.5"
                                      << "Scores must be whole numbers.";
        // Chosen after another copy of the program deleted it: the user is
        // told, the games are listed anew, and no game is left to save for.
        QTest::newRow("game gone") << 2 << "3"
                                   << "2" << games::gameChangedSinceListedMessage();
        QTest::newRow("team gone") << 1 << "3"
                                   << "2"
                                   << "This Team no longer exists. Nothing was saved.";
    }
    void refusedSaves()
    {
        QFETCH(int, game);
        QFETCH(QString, our);
        QFETCH(QString, their);
        QFETCH(QString, message);
        const bool gone = QByteArray(QTest::currentDataTag()) == "game gone";
        if (gone) {
            // The game went without the popup being refilled.
            QVERIFY(Module1::db().connect());
            QCOMPARE(games::deleteGame(Module1::db(),
                                       testing::gameRef(Module1::db(), popup()->rowTag(game).toLongLong())),
                     data::Result::done());
            Module1::db().close();
        }
        if (message.contains("Team")) {
            // Another copy of the program deleted the team's MainSetup row.
            QVERIFY(Module1::db().connect());
            QVERIFY(Module1::db().exec(QStringLiteral("delete from MainSetup")));
            Module1::db().close();
        }
        save(game, our, their);
        QCOMPARE(
            env->takeMessages(),
            (gone ? QStringList{message, "Select a Game Date and enter all Scores."} : QStringList{message}));
        QCOMPARE(ours()->text(), our);
        QCOMPARE(theirs()->text(), their);
        click("ResultsLoadPushButton");
        QVERIFY(column(5).join("").isEmpty());
    }
};

QTEST_MAIN(GameResultsHandlersTest)
#include "game_results_handlers_test.moc"

// A game with more playing players than the Positions page has rows.

#include "app/module1.h"
#include "data/database.h"
#include "games/game_header_model.h"
#include "games/games_model.h"
#include "lineup/lineup_messages.h"
#include "lineup/lineup_printouts.h"
#include "print/recording_canvas.h"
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

private:
    MainWindow* w = nullptr;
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
    QStringList names;
    for (int i = 1; i <= 25; ++i)
        names << QStringLiteral("Player %1").arg(i);
    const QList<qint64> ids = testing::addTeam(db(), QStringLiteral("Tigers"), 3, names);
    const qint64 game =
        testing::addGame(db(), QStringLiteral("Tigers"), QStringLiteral("2010-05-01 18:30:00"));
    QVERIFY(testing::setAttendance(db(), game, ids.mid(0, playing)));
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

    w = new MainWindow;
    QVERIFY(w->loadTeam(QStringLiteral("Tigers")));
    db().close();
    Module1::Checkbit = 1;

    w->findChild<ui::PopupMenu*>("POSGameDatePopupMenu")->setListIndex(0);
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

QTEST_MAIN(PositionsPageLimitTest)
#include "positions_page_limit_test.moc"

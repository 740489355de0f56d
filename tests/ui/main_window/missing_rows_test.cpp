// An older team file: a game stored without a date, and a game that lists
// players without a Position row of theirs (one never given one, one listed
// twice with a single row). The dateless game prints like any other game;
// a position chosen for a listing without a row is stored in a row made for
// it, saved again without a refusal, and a row another program gives that
// listing meanwhile still refuses the save.

#include "app/module1.h"
#include "data/database.h"
#include "lineup/lineup_messages.h"
#include "print/recording_canvas.h"
#include "support/controls.h"
#include "support/fixtures.h"
#include "support/other_program.h"
#include "support/test_env.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"
#include "ui/print_job.h"

#include <QCheckBox>
#include <QtTest>

namespace {

const QString kTeam = QStringLiteral("Hillside Hawks");
const QString kGame1 = QStringLiteral("2019-05-04 10:00:00");

using testing::choose;
using testing::click;

} // namespace

class MissingRowsTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT

    MainWindow* w = nullptr;
    testing::OtherProgram other;
    // Ann, Bob, Cy (%1..%3). Game 1 lists Ann, Bob, Cy and Cy again; Bob has
    // no Position row in it, Cy one. The two games without a date (GameDate
    // NULL and "") list Ann and Cy.
    QList<qint64> ids;
    qint64 game1 = 0;
    qint64 dateNull = 0;
    qint64 dateEmpty = 0;

    ui::PopupMenu* popup(const char* name) const { return w->control<ui::PopupMenu>(name); }

    void otherProgram(const QStringList& statements)
    {
        const QString failed = other.run(statements, ids, {{"%g1", game1}});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    // A column of game 1's Position rows of a player, in table order ("-"
    // for NULL).
    QStringList positions(qint64 player, const QString& column)
    {
        return other.column(QStringLiteral("select %1 as v from Position where Gameid = ? and Playerid = ?"
                                           " order by rowid")
                                .arg(column),
                            {game1, player});
    }
    // Chooses the game with rowid `game` in a game-date popup, as the user does.
    void chooseGame(const char* name, qint64 game)
    {
        ui::PopupMenu* p = popup(name);
        int row = -1;
        for (int i = 0; i < p->listCount(); ++i)
            if (p->rowTag(i).toLongLong() == game)
                row = i;
        QVERIFY(row >= 0);
        p->setListIndex(row);
        Q_EMIT p->activated(row);
    }
    void setPositions(const QStringList& codes)
    {
        for (int i = 0; i < codes.size(); ++i) {
            ui::PopupMenu* p = w->PLRPopupMenu(i);
            p->setListIndex(codes.at(i).isEmpty() ? -1 : p->findText(codes.at(i)));
        }
    }

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        ids = testing::addTeam(db(), kTeam, 7, {"Ann", "Bob", "Cy"}, 7);
        game1 = testing::addGame(db(), kTeam, kGame1);
        dateNull = testing::addGame(db(), kTeam, "", "Owls", "Field 9");
        dateEmpty = testing::addGame(db(), kTeam, "", "Owls", "Field 9");
        QVERIFY(db().exec("update Games set GameDate = NULL where rowid = ?", {dateNull}));
        QVERIFY(testing::setAttendance(db(), game1, {ids[0], ids[1], ids[2]}));
        for (qint64 game : {dateNull, dateEmpty})
            QVERIFY(testing::setAttendance(db(), game, {ids[0], ids[2]}));
        for (const char* statement : {
                 "delete from Position where Playerid = %2",
                 "insert into Attendance(Gameid, Playerid) values(%4, %3)",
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

    // A game stored without a date is chosen like any other: each of its
    // single-game printouts is drawn, its header with an empty date.
    void datelessGamePrints_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("popup");
        QTest::addColumn<QString>("singleGame"); // the check box that makes it one game's, if any
        QTest::addColumn<bool>("nullDate");      // GameDate NULL, otherwise ""
        const struct {
            const char* button;
            const char* popup;
            const char* singleGame;
        } printouts[] = {
            {"PrintBOPushButton", "PLRGameDatePopupMenu", ""},
            {"PrintPositionPushButton", "POSGameDatePopupMenu", ""},
            {"PrintBatStatsPushButton", "STSGameDatePopupMenu", "SingleGameCheckBox"},
            {"PrintPosStatsPushButton", "PositionstatDatePopupMenu", "PositonsSingleCheckBox"},
        };
        for (const auto& p : printouts)
            for (const bool nullDate : {true, false})
                QTest::addRow("%s, GameDate %s", p.button, nullDate ? "NULL" : "empty")
                    << p.button << p.popup << p.singleGame << nullDate;
    }
    void datelessGamePrints()
    {
        QFETCH(QString, button);
        QFETCH(QString, popup);
        QFETCH(QString, singleGame);
        QFETCH(bool, nullDate);
        if (!singleGame.isEmpty()) {
            auto* box = w->control<QCheckBox>(singleGame.toLatin1().constData());
            QVERIFY(box && !box->isChecked());
            box->click();
        }
        chooseGame(popup.toLatin1().constData(), nullDate ? dateNull : dateEmpty);
        QCOMPARE(this->popup(popup.toLatin1().constData())->text(), QString());
        env->takeMessages();

        std::shared_ptr<const QList<print::DrawOp>> ops;
        ui::setPrintDialogHook([&](const QString&) -> std::unique_ptr<print::PageCanvas> {
            auto page = std::make_unique<print::RecordingCanvas>();
            ops = page->sharedOps();
            return page;
        });
        click(w, button.toLatin1().constData());

        QCOMPARE(env->takeMessages(), QStringList());
        QVERIFY(!Module1::db().isOpen());
        QVERIFY(ops);
        QStringList texts;
        for (const print::DrawOp& op : *ops)
            if (op.kind == print::DrawOp::Kind::Text)
                texts << op.text.trimmed();
        QVERIFY2(texts.contains("Game Date:"), qPrintable(texts.join('|')));
        QVERIFY(texts.contains("Game Time:"));
        QVERIFY(texts.contains("Location: Field 9"));
        QVERIFY(texts.contains("Opponent: Owls"));
        QVERIFY(texts.contains("Cy"));
    }

    // Game 1's Positions page: Bob's listing and Cy's second listing have
    // no Position row. A position chosen for either is stored in a row made
    // for that listing, and later saves (another inning, the same inning
    // again) write that row: no refusal, no row made twice. A listing left
    // without a position gets no row.
    void positionOfAListingWithoutARow()
    {
        chooseGame("POSGameDatePopupMenu", game1);
        QCOMPARE(testing::positionRows(*w), (QStringList{"Ann=", "Bob=", "Cy=", "Cy="}));
        setPositions({"Cat", "Pit"});
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(positions(ids[1], "INGtxt0"), QStringList{"Pit"});
        // Cy's row left as shown stays NULL; none made for his second listing.
        QCOMPARE(positions(ids[2], "INGtxt0"), QStringList{"-"});

        setPositions({"Cat", "SS", "1st", "2nd"});
        click(w, "POSSavePushButton");
        click(w, "POSSavePushButton"); // pressed twice
        choose(w, "POSInningPopupMenu", QStringLiteral("2"));
        setPositions({"Pit", "Cat", "3rd", "1st"});
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(positions(ids[1], "INGtxt0 || '/' || INGtxt1"), QStringList{"SS/Cat"});
        QCOMPARE(positions(ids[2], "INGtxt0 || '/' || INGtxt1"), (QStringList{"1st/3rd", "2nd/1st"}));

        // The game read again shows each listing's own row.
        choose(w, "POSInningPopupMenu", QStringLiteral("1"));
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(testing::positionRows(*w), (QStringList{"Ann=Cat", "Bob=SS", "Cy=1st", "Cy=2nd"}));
        chooseGame("POSGameDatePopupMenu", dateNull);
        chooseGame("POSGameDatePopupMenu", game1);
        QCOMPARE(testing::positionRows(*w), (QStringList{"Ann=Cat", "Bob=SS", "Cy=1st", "Cy=2nd"}));
    }

    // Another program gives a listing without a row a row of its own, or
    // changes the row a save made, between the page's read and its save:
    // the save refuses and stores nothing; the game chosen again reads it
    // anew, and the save stores.
    void anotherProgramStillRefuses_data()
    {
        QTest::addColumn<bool>("savedFirst"); // a save made Bob's row before the change
        QTest::addColumn<QStringList>("change");
        QTest::newRow("a row given to the player without one")
            << false << QStringList{"insert into Position(Gameid, Playerid) values(%g1, %2)"};
        QTest::newRow("a row given to the player listed twice with one")
            << false << QStringList{"insert into Position(Gameid, Playerid) values(%g1, %3)"};
        QTest::newRow("the row a save made, changed")
            << true << QStringList{"update Position set INGtxt5 = 'SS' where Playerid = %2"};
    }
    void anotherProgramStillRefuses()
    {
        QFETCH(bool, savedFirst);
        QFETCH(QStringList, change);
        chooseGame("POSGameDatePopupMenu", game1);
        if (savedFirst) {
            setPositions({"", "Pit"});
            click(w, "POSSavePushButton");
            QCOMPARE(env->takeMessages(), QStringList());
        }
        setPositions({"Cat", "SS", "1st", "2nd"});
        otherProgram(change);
        const QStringList before = other.everyRow();
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList{lineup::msg::rowsChanged()});
        QCOMPARE(other.everyRow(), before);

        chooseGame("POSGameDatePopupMenu", game1);
        setPositions({"Cat", "SS", "1st", "2nd"});
        click(w, "POSSavePushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(positions(ids[1], "INGtxt0"), QStringList{"SS"});
        QCOMPARE(positions(ids[2], "INGtxt0"), (QStringList{"1st", "2nd"}));
    }
};

QTEST_MAIN(MissingRowsTest)
#include "missing_rows_test.moc"

#include "app/module1.h"
#include "data/database.h"
#include "data/paths.h"
#include "games/games_model.h"
#include "print/recording_canvas.h"
#include "stats/batting/batting_messages.h"
#include "support/controls.h"
#include "support/file_lock.h"
#include "support/fixtures.h"
#include "support/test_env.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"
#include "ui/print_job.h"

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <limits>

namespace {

const QStringList& kFields = testing::kBattingCountFields;

const QString kNoConnection = QStringLiteral("Could not connect to Baseball file");
const QString kSelectBoth = QStringLiteral("Please select a Game and Player");

} // namespace

// The Tigers: Ann, Bob, a second Ann and Cy. The first game (earliest, popup
// row 0) is played by Bob, Ann and the second Ann; the second game by Ann.
class BattingStatsHandlersTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT
private:
    MainWindow* w = nullptr;
    qint64 ann = 0, bob = 0, ann2 = 0, cy = 0, game1 = 0, game2 = 0;

    template <class T> T* get(const QString& name) const { return w->findChild<T*>(name); }
    ui::PopupMenu* gamePopup() const { return get<ui::PopupMenu>("BTGGameDatePopupMenu"); }
    ui::PopupMenu* playerPopup() const { return get<ui::PopupMenu>("BTGPlayerPopupMenu"); }
    ui::PopupMenu* reportPopup() const { return get<ui::PopupMenu>("STSGameDatePopupMenu"); }
    ui::ListBox* table() const { return get<ui::ListBox>("BTGStatsListBox"); }
    void click(const char* name) { get<QPushButton>(QLatin1String(name))->click(); }
    void check(const char* name, bool on)
    {
        auto* box = get<QCheckBox>(QLatin1String(name));
        if (box->isChecked() != on)
            box->click();
    }

    QString fields() const
    {
        QStringList out;
        for (const QString& f : kFields)
            out << get<QLineEdit>(f)->text();
        return out.join(' ');
    }
    void type(const QString& line)
    {
        const QStringList parts = line.split(' ');
        for (int i = 0; i < kFields.size(); ++i)
            get<QLineEdit>(kFields[i])->setText(parts.at(i));
    }
    // Types into a count field as the user does (the field's text edited,
    // not set by the program).
    void typeInto(const QString& field, const QString& text)
    {
        auto* edit = get<QLineEdit>(field);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QCOMPARE(edit->text(), text);
    }
    QStringList column(int c) const
    {
        QStringList out;
        for (int r = 0; r < table()->rowCount(); ++r)
            out << table()->cell(r, c);
        return out;
    }
    QString stored(qint64 game, qint64 player)
    {
        data::Database db(data::Paths::databaseFile());
        if (!db.connect())
            return "no database";
        const auto row = db.selectOne("select * from BattingStats where Gameid = ? and Playerid = ?"
                                      " order by rowid",
                                      {game, player});
        if (!row)
            return "no row";
        QStringList out;
        for (const char* c : {"Outstat", "OneBstat", "TwoBstat", "ThreeBstat", "HRstat", "Rstat", "RBIstat",
                              "BBstat", "HBPstat", "SFstat", "SOstat", "SBstat", "CSstat"})
            out << (row->isNull(c) ? "-" : row->text(c));
        return out.join(' ');
    }
    void loseDatabaseFile()
    {
        Module1::db().close();
        QVERIFY(QFile::remove(data::Paths::databaseFile()));
    }

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        const QList<qint64> ids = testing::addTeam(db(), "Tigers", 6, {"Ann", "Bob", "Ann", "Cy"});
        ann = ids[0], bob = ids[1], ann2 = ids[2], cy = ids[3];
        game2 = testing::addGame(db(), "Tigers", "2026-05-08 18:30:00");
        game1 = testing::addGame(db(), "Tigers", "2026-05-01 18:30:00");
        QVERIFY(testing::setAttendance(db(), game1, {bob, ann, ann2}));
        QVERIFY(testing::setAttendance(db(), game2, {ann}));
        Module1::setCurrentTeam("Tigers");
        w = mainWindow();
        w->RebuildGameList();
        db().close();
    }
    void cleanup()
    {
        ui::setPrintDialogHook({});
        delete w;
        closeDatabase();
    }

    // Each player of the game keeps his own line, also when two share a name.
    void lineRoundTrip()
    {
        gamePopup()->setListIndex(0);
        QCOMPARE(playerPopup()->listCount(), 3);
        QCOMPARE(playerPopup()->list(1), QStringLiteral("Ann"));
        QCOMPARE(playerPopup()->list(2), QStringLiteral("Ann"));
        QCOMPARE(playerPopup()->listIndex(), -1);

        playerPopup()->setListIndex(2);
        type("007 1  2 0 0 0 1 0 0 0 0 0");
        click("BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(stored(game1, ann2), QStringLiteral("7 1 0 2 0 0 0 1 0 0 0 0 0"));
        QCOMPARE(stored(game1, ann), QStringLiteral("- - - - - - - - - - - - -"));
        // A save empties the fields and the player choice, and keeps the game.
        QCOMPARE(fields(), QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0 0"));
        QCOMPARE(playerPopup()->listIndex(), -1);
        QCOMPARE(gamePopup()->listIndex(), 0);

        playerPopup()->setListIndex(1);
        click("BTGLoadPushButton");
        QCOMPARE(fields(), QString(12, ' ')); // never submitted: thirteen empty fields
        playerPopup()->setListIndex(2);
        click("BTGLoadPushButton");
        QCOMPARE(fields(), QStringLiteral("7 1 0 2 0 0 0 1 0 0 0 0 0"));
        click("BTGSubmitPushButton");
        QCOMPARE(stored(game1, ann2), QStringLiteral("7 1 0 2 0 0 0 1 0 0 0 0 0"));

        // Another game lists its own players; the fields keep what they show.
        type("1 1 1 1 1 1 1 1 1 1 1 1 1");
        gamePopup()->setListIndex(1);
        QCOMPARE(playerPopup()->listCount(), 1);
        QCOMPARE(playerPopup()->rowTag(0).toLongLong(), ann);
        QCOMPARE(fields(), QStringLiteral("1 1 1 1 1 1 1 1 1 1 1 1 1"));
        QVERIFY(env->messages.isEmpty());
        QVERIFY(!Module1::db().isOpen());
    }

    void entryRefusals_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("player");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("change"); // what happens before the press
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("fieldsKept");
        QTest::addColumn<bool>("playerKept");

        const QString notSaved = "The batting line was not saved: the Player has no line in this Game. "
                                 "Choose the Game again to list its Players.";
        const QString changed = games::gameChangedMessage();
        for (const char* button : {"BTGLoadPushButton", "BTGSubmitPushButton"}) {
            QTest::addRow("%s: no game", button) << -1 << -1 << button << "" << kSelectBoth << true << true;
            QTest::addRow("%s: no player", button) << 0 << -1 << button << "" << kSelectBoth << true << true;
        }
        // A failed Load lets the player go: the fields are not his line.
        QTest::newRow("load: no database") << 0 << 1 << "BTGLoadPushButton"
                                           << "no database"
                                           << "Could not connect to Baseball File" << true << false;
        QTest::newRow("submit: no database") << 0 << 1 << "BTGSubmitPushButton"
                                             << "no database" << kNoConnection << true << true;
        // The attendance was saved again without the chosen player.
        QTest::newRow("submit: line gone") << 0 << 1 << "BTGSubmitPushButton"
                                           << "player dropped" << notSaved << true << true;
        QTest::newRow("submit: game deleted") << 0 << 1 << "BTGSubmitPushButton"
                                              << "game deleted" << changed << true << true;
        // Another copy of the program deleted the game and added one that got
        // its rowid, with the same players: nothing is written into it.
        QTest::newRow("submit: game replaced") << 0 << 1 << "BTGSubmitPushButton"
                                               << "game replaced" << changed << true << true;
        // The same with the new game at the very date and time shown: only
        // its opponent tells it from the game whose players the popup lists,
        // with or without a Load. A line loaded went with its game: its
        // fields go back to "0", so that nothing of it is submitted
        // elsewhere.
        QTest::newRow("submit: game replaced in place")
            << 0 << 1 << "BTGSubmitPushButton"
            << "game replaced in place" << changed << true << true;
        QTest::newRow("submit: loaded game replaced in place")
            << 0 << 1 << "BTGSubmitPushButton"
            << "loaded, game replaced in place" << changed << false << true;
        // A line that cannot be found is said to be gone; nothing of it is
        // left to submit (the fields back to "0", no player chosen).
        QTest::newRow("load: line gone")
            << 0 << 1 << "BTGLoadPushButton"
            << "player dropped" << stats::msg::lineGoneOnLoad() << false << false;
        QTest::newRow("load: game deleted")
            << 0 << 1 << "BTGLoadPushButton"
            << "game deleted" << stats::msg::lineGoneOnLoad() << false << false;
    }
    void entryRefusals()
    {
        QFETCH(int, game);
        QFETCH(int, player);
        QFETCH(QString, button);
        QFETCH(QString, change);
        QFETCH(QString, message);
        QFETCH(bool, fieldsKept);
        QFETCH(bool, playerKept);

        gamePopup()->setListIndex(game);
        playerPopup()->setListIndex(player);
        type("3 0 0 0 0 0 0 1 0 0 0 0 0");
        if (change == "no database") {
            loseDatabaseFile();
        } else if (change == "loaded, game replaced in place" || change == "game replaced in place") {
            if (change.startsWith("loaded")) {
                click("BTGLoadPushButton");
                type("3 0 0 0 0 0 0 1 0 0 0 0 0");
            }
            data::Database db(data::Paths::databaseFile());
            QVERIFY(db.connect());
            QCOMPARE(testing::replaceGame(db, game1, "2026-05-01 18:30:00", "Lions"), game1);
            QVERIFY(testing::setAttendance(db, game1, {bob, ann, ann2}));
        } else if (change == "game replaced") {
            data::Database db(data::Paths::databaseFile());
            QVERIFY(db.connect());
            QCOMPARE(testing::replaceGame(db, game1, "2026-05-03 18:30:00"), game1);
            QVERIFY(testing::setAttendance(db, game1, {bob, ann, ann2}));
        } else if (change == "player dropped" || change == "game deleted") {
            data::Database db(data::Paths::databaseFile());
            QVERIFY(db.connect());
            QVERIFY(change == "player dropped" ? testing::setAttendance(db, game1, {bob, ann2})
                                               : db.exec("delete from Games where rowid = ?", {game1}));
        }
        get<QPushButton>(button)->click();

        QCOMPARE(env->takeMessages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(fields(),
                 fieldsKept ? QStringLiteral("3 0 0 0 0 0 0 1 0 0 0 0 0")
                            : QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0 0"));
        QCOMPARE(playerPopup()->listIndex(), playerKept ? player : -1);
        QCOMPARE(gamePopup()->listIndex(), game);
        QVERIFY(!Module1::db().isOpen());
        if (change != "no database") { // nothing stored
            QCOMPARE(stored(game1, ann),
                     change == "player dropped" ? QStringLiteral("no row")
                                                : QStringLiteral("- - - - - - - - - - - - -"));
            QCOMPARE(stored(game1, bob), QStringLiteral("- - - - - - - - - - - - -"));
        }
    }

    // A stored count its three-digit field cannot show whole (another tool
    // stored it) is never stored back shortened: Load names it and leaves
    // its field empty; Submit keeps it unless a new value is typed.
    void countsTheFieldsCannotShow_data()
    {
        QTest::addColumn<QVariant>("value"); // HRstat, as another tool stored it
        QTest::addColumn<bool>("shown");
        QTest::newRow("999") << QVariant(999) << true;
        QTest::newRow("1000") << QVariant(1000) << false;
        QTest::newRow("2^62") << QVariant(Q_INT64_C(4611686018427387904)) << false;
        QTest::newRow("-3") << QVariant(-3) << false;
        QTest::newRow("text Inf") << QVariant(QStringLiteral("Inf")) << false;
        QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity()) << false;
        QTest::newRow("fraction") << QVariant(2.5) << false;
        QTest::newRow("text") << QVariant(QStringLiteral("two")) << false;
    }
    void countsTheFieldsCannotShow()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, shown);
        auto storedHr = [this] {
            data::Database db(data::Paths::databaseFile());
            const auto row = db.connect()
                ? db.selectOne("select quote(HRstat) as v, RBIstat from BattingStats"
                               " where Gameid = ? and Playerid = ?",
                               {game1, ann2})
                : std::nullopt;
            return row ? row->text("v") + " " + row->text("RBIstat") : QStringLiteral("no row");
        };
        {
            data::Database db(data::Paths::databaseFile());
            QVERIFY(db.connect());
            QVERIFY(db.exec(QStringLiteral("update BattingStats set HRstat = ?, RBIstat = 4 where Gameid = ?"
                                           " and Playerid = ?"),
                            {value, game1, ann2}));
        }
        const QString before = storedHr();
        auto load = [this] {
            gamePopup()->setListIndex(0);
            playerPopup()->setListIndex(2);
            click("BTGLoadPushButton");
        };
        const QString hrField = "HRstatsEditField";

        // Load, then Submit unchanged (the other fields typed over).
        load();
        QCOMPARE(env->takeMessages(),
                 shown ? QStringList() : QStringList{stats::msg::countsNotShown({"HR"})});
        QCOMPARE(get<QLineEdit>(hrField)->text(), shown ? value.toString() : QString());
        get<QLineEdit>("RBIstatsEditField")->setText("5");
        click("BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(storedHr(), before.section(' ', 0, 0) + " 5");

        // A value typed into the field replaces the stored one.
        load();
        env->takeMessages();
        typeInto(hrField, "12");
        click("BTGSubmitPushButton");
        QCOMPARE(storedHr(), QStringLiteral("12 5"));

        // The field left empty, submitted for another player, keeps his
        // stored count, and the first player's line is not touched.
        if (!shown) {
            QVERIFY(Module1::db().connect());
            QVERIFY(Module1::db().exec(QStringLiteral("update BattingStats set HRstat = ? where Gameid = ?"),
                                       {value, game1}));
            Module1::db().close();
            load();
            env->takeMessages();
            const QString bobHr = stored(game1, bob).section(' ', 4, 4);
            playerPopup()->setListIndex(0); // Bob
            click("BTGSubmitPushButton");
            QCOMPARE(stored(game1, bob).section(' ', 4, 4), bobHr);
            QCOMPARE(storedHr(), before.section(' ', 0, 0) + " 5");
        }
    }

    // A field Load left empty because its stored count cannot be shown
    // keeps that count, for whichever line Submit writes, until the user
    // types into it: choosing another game, then a game and player again,
    // does not let it go. A Submit that stored the line resets the fields
    // and lets it go.
    void countsLoadCouldNotShowAreKeptUntilTyped_data()
    {
        QTest::addColumn<int>("player"); // the row of the player popup Submit writes for
        QTest::addColumn<QString>("typedHr");
        QTest::addColumn<QString>("expected"); // his line after Submit
        QTest::newRow("the line loaded") << 2 << ""
                                         << "2 0 0 0 1000 0 -3 0 0 0 0 0 0";
        QTest::newRow("typed into a kept field") << 2 << "12"
                                                 << "2 0 0 0 12 0 -3 0 0 0 0 0 0";
        QTest::newRow("another player's line") << 0 << ""
                                               << "2 0 0 0 7 0 - 0 0 0 0 0 0";
    }
    void countsLoadCouldNotShowAreKeptUntilTyped()
    {
        QFETCH(int, player);
        QFETCH(QString, typedHr);
        QFETCH(QString, expected);
        {
            data::Database db(data::Paths::databaseFile());
            QVERIFY(db.connect());
            QVERIFY(db.exec("update BattingStats set Outstat = 2, HRstat = 1000, RBIstat = -3"
                            " where Gameid = ? and Playerid = ?",
                            {game1, ann2}));
            QVERIFY(db.exec("update BattingStats set HRstat = 7 where Gameid = ? and Playerid = ?",
                            {game1, bob}));
        }
        gamePopup()->setListIndex(0);
        playerPopup()->setListIndex(2);
        click("BTGLoadPushButton");
        QCOMPARE(env->takeMessages(), QStringList{stats::msg::countsNotShown({"HR", "RBI"})});
        QCOMPARE(fields(), QStringLiteral("2") + QString(12, ' ')); // never submitted: empty

        gamePopup()->setListIndex(1);
        gamePopup()->setListIndex(0);
        playerPopup()->setListIndex(player);
        if (!typedHr.isEmpty())
            typeInto("HRstatsEditField", typedHr);
        click("BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(stored(game1, playerPopup()->rowTag(player).toLongLong()), expected);
        QCOMPARE(fields(), QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0 0"));

        // The fields reset by Submit keep nothing.
        playerPopup()->setListIndex(player);
        click("BTGSubmitPushButton");
        QCOMPARE(stored(game1, playerPopup()->rowTag(player).toLongLong()),
                 QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0 0"));
    }

    // Ann's line loaded, Bob chosen, then a Load that fails: the fields still
    // show Ann's line, so Bob is no longer chosen, and Submit asks for a
    // player instead of storing Ann's line as his.
    void failedLoadLetsThePlayerGo_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("file locked") << "locked"
                                     << "Could not connect to Baseball File";
        QTest::newRow("read fails") << "no table"
                                    << "Could not read the batting stats from Baseball file";
    }
    void failedLoadLetsThePlayerGo()
    {
        QFETCH(QString, failure);
        QFETCH(QString, message);
        gamePopup()->setListIndex(0);
        playerPopup()->setListIndex(1);
        type("3 1 0 0 0 0 0 1 0 0 0 0 0");
        click("BTGSubmitPushButton");
        playerPopup()->setListIndex(1);
        click("BTGLoadPushButton");
        QCOMPARE(fields(), QStringLiteral("3 1 0 0 0 0 0 1 0 0 0 0 0"));

        playerPopup()->setListIndex(0); // Bob
        const QString file = data::Paths::databaseFile();
        {
            std::optional<testing::FileLock> lock;
            if (failure == "locked") {
                lock.emplace(file);
                QVERIFY(lock->locked());
            } else {
                data::Database db(file);
                QVERIFY(db.connect() && db.exec("alter table BattingStats rename to Away"));
            }
            click("BTGLoadPushButton");
        }
        if (failure != "locked") {
            data::Database db(file);
            QVERIFY(db.connect() && db.exec("alter table Away rename to BattingStats"));
        }
        QCOMPARE(env->takeMessages(), QStringList{message});
        QCOMPARE(playerPopup()->listIndex(), -1);
        click("BTGSubmitPushButton");
        QCOMPARE(env->takeMessages(), QStringList{kSelectBoth});
        QCOMPARE(stored(game1, bob), QStringLiteral("- - - - - - - - - - - - -"));
        QCOMPARE(stored(game1, ann), QStringLiteral("3 1 0 0 0 0 0 1 0 0 0 0 0"));
    }

    void gameChangeWithoutDatabase()
    {
        gamePopup()->setListIndex(0);
        QCOMPARE(playerPopup()->listCount(), 3);
        loseDatabaseFile();
        gamePopup()->setListIndex(1);
        QCOMPARE(env->takeMessages(), QStringList{kNoConnection});
        QCOMPARE(playerPopup()->listCount(), 0);
    }

    void seasonAndGameTables()
    {
        data::Database& db = Module1::db();
        QVERIFY(db.connect());
        QVERIFY(db.exec("update BattingStats set Outstat = 2, OneBstat = 1 where Gameid = ? and Playerid = ?",
                        {game1, ann}));
        QVERIFY(
            db.exec("update BattingStats set HRstat = 1 where Gameid = ? and Playerid = ?", {game2, ann}));
        QVERIFY(db.exec("update BattingStats set Outstat = 3, BBstat = 1 where Gameid = ? and Playerid = ?",
                        {game1, bob}));
        db.close();

        // At start "Complete Season" is checked: the season, every player.
        click("BTGStatsPushButton");
        QCOMPARE(column(0), (QStringList{"Ann", "Bob", "Ann", "Cy"}));
        QCOMPARE(column(1), (QStringList{"2", "1", "1", "0"}));
        QCOMPARE(table()->rowCells(0).mid(2),
                 (QStringList{"4", "2", "2", "1", "0", "0", "1",    "0",    "0",     "0",
                              "0", "0", "0", "0", "0", "5", ".500", ".500", "1.250", "1.750"}));
        QCOMPARE(column(5), (QStringList{"1", "0", "0", "0"})); // 1B: unsubmitted games add 0
        QCOMPARE(table()->topLevelItem(0)->textAlignment(1) & Qt::AlignHorizontal_Mask,
                 int(Qt::AlignHCenter));
        QCOMPARE(table()->topLevelItem(0)->textAlignment(20) & Qt::AlignHorizontal_Mask,
                 int(Qt::AlignHCenter));
        QVERIFY(!(table()->topLevelItem(0)->textAlignment(21) & Qt::AlignHCenter));
        QVERIFY(!(table()->topLevelItem(0)->textAlignment(0) & Qt::AlignHCenter));

        // Pressed twice, the same rows once.
        click("BTGStatsPushButton");
        QCOMPARE(table()->rowCount(), 4);

        // One game: its players in attendance order, empty cells where nothing was submitted.
        check("SingleGameCheckBox", true);
        reportPopup()->setListIndex(0);
        click("BTGStatsPushButton");
        QCOMPARE(column(0), (QStringList{"Bob", "Ann", "Ann"}));
        QCOMPARE(column(1), (QStringList{"1", "1", "1"}));
        QCOMPARE(column(3), (QStringList{"3", "2", ""}));            // OUT
        QCOMPARE(column(2), (QStringList{"3", "3", "0"}));           // AB
        QCOMPARE(column(19), (QStringList{".250", ".333", ".000"})); // OBP
        QVERIFY(env->messages.isEmpty());

        // Neither box checked: still the game chosen in the popup.
        check("SingleGameCheckBox", false);
        reportPopup()->setListIndex(1);
        click("BTGStatsPushButton");
        QCOMPARE(column(0), (QStringList{"Ann"}));
        QVERIFY(!Module1::db().isOpen());
    }

    void tableRefusals()
    {
        click("BTGStatsPushButton");
        QCOMPARE(table()->rowCount(), 4);
        // A connect failure leaves nothing read before on screen.
        const QString file = data::Paths::databaseFile();
        QVERIFY(QFile::rename(file, file + ".away"));
        click("BTGStatsPushButton");
        QCOMPARE(env->takeMessages(), QStringList{kNoConnection});
        QCOMPARE(table()->rowCount(), 0);
        QVERIFY(QFile::rename(file + ".away", file));
        // A single game without a chosen game.
        check("SingleGameCheckBox", true);
        click("BTGStatsPushButton");
        QCOMPARE(env->takeMessages(), QStringList{"Please select a Date to view"});
        QCOMPARE(table()->rowCount(), 0);
        // A game deleted since the popup was filled: an empty table, and the
        // games listed anew.
        reportPopup()->setListIndex(0);
        {
            data::Database db(data::Paths::databaseFile());
            QVERIFY(db.connect());
            QVERIFY(db.exec("delete from Games where rowid = ?", {game1}));
        }
        click("BTGStatsPushButton");
        QCOMPARE(env->takeMessages(), QStringList{games::gameChangedSinceListedMessage()});
        QCOMPARE(table()->rowCount(), 0);
        // A statement that fails: the page's own message, and nothing read
        // before left on screen.
        check("AllGamesCheckBox", true);
        click("BTGStatsPushButton");
        QCOMPARE(table()->rowCount(), 4);
        {
            data::Database db(data::Paths::databaseFile());
            QVERIFY(db.connect());
            QVERIFY(db.exec("drop table BattingStats"));
        }
        click("BTGStatsPushButton");
        QCOMPARE(env->takeMessages(), QStringList{"Could not read the batting stats from Baseball file"});
        QCOMPARE(table()->rowCount(), 0);
        QVERIFY(!Module1::db().isOpen());
    }

    void numberColumnsSortByValue_data()
    {
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<QStringList>("ascending"); // the names, in order
        // Ann: ten home runs; Bob: a single in four at-bats; Cy never played.
        QTest::newRow("AB") << 2 << QStringList{"Cy", "Bob", "Ann"};   // 0 4 10 ("10" < "4" as text)
        QTest::newRow("TB") << 17 << QStringList{"Cy", "Bob", "Ann"};  // 0 1 40
        QTest::newRow("BA") << 18 << QStringList{"Cy", "Bob", "Ann"};  // .000 .250 1.000
        QTest::newRow("SLG") << 20 << QStringList{"Cy", "Bob", "Ann"}; // .000 .250 4.000
        QTest::newRow("Player Name") << 0 << QStringList{"Ann", "Bob", "Cy"};
    }
    void numberColumnsSortByValue()
    {
        QFETCH(int, sortColumn);
        QFETCH(QStringList, ascending);
        {
            data::Database db(data::Paths::databaseFile());
            QVERIFY(db.connect());
            QVERIFY(db.exec("update BattingStats set HRstat = 10 where Gameid = ? and Playerid = ?",
                            {game1, ann}));
            QVERIFY(
                db.exec("update BattingStats set Outstat = 3, OneBstat = 1 where Gameid = ? and Playerid = ?",
                        {game1, bob}));
            QVERIFY(db.exec("delete from Player where rowid = ?", {ann2}));
        }
        click("BTGStatsPushButton");
        QCOMPARE(column(0), (QStringList{"Ann", "Bob", "Cy"}));
        // As clicks on the heading do: ascending, then descending.
        emit table()->header()->sectionClicked(sortColumn);
        QCOMPARE(column(0), ascending);
        emit table()->header()->sectionClicked(sortColumn);
        QCOMPARE(column(0), (QStringList{ascending[2], ascending[1], ascending[0]}));
    }

    // The printout reads the boxes and the popup as "Stats" does, and draws
    // the same texts as the table shows.
    void printout_data()
    {
        QTest::addColumn<bool>("single");
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("names"); // drawn rows; empty list: nothing drawn
        QTest::newRow("season") << false << -1 << "" << QStringList()
                                << QStringList{"Ann", "Bob", "Ann", "Cy"};
        QTest::newRow("season with a game chosen")
            << false << 0 << "" << QStringList() << QStringList{"Ann", "Bob", "Ann", "Cy"};
        QTest::newRow("one game") << true << 0 << "" << QStringList() << QStringList{"Bob", "Ann", "Ann"};
        QTest::newRow("no game chosen")
            << true << -1 << "" << QStringList{"Please select a Date to Print"} << QStringList();
        QTest::newRow("game deleted")
            << true << 0 << "game deleted" << QStringList{games::gameChangedSinceListedMessage()} << QStringList();
        QTest::newRow("no database") << true << 0 << "no database"
                                     << QStringList{"Could not connect to KorvathData file"} << QStringList();
        QTest::newRow("cancelled") << true << -1 << "cancel" << QStringList() << QStringList();
    }
    void printout()
    {
        QFETCH(bool, single);
        QFETCH(int, game);
        QFETCH(QString, change);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, names);

        {
            data::Database db(data::Paths::databaseFile());
            QVERIFY(db.connect());
            QVERIFY(db.exec("update BattingStats set Outstat = 3, BBstat = 1 where Playerid = ?", {bob}));
            if (change == "game deleted")
                QVERIFY(db.exec("delete from Games where rowid = ?", {game1}));
        }
        if (change == "no database")
            loseDatabaseFile();
        check("SingleGameCheckBox", single);
        reportPopup()->setListIndex(game);
        // What the table shows for the same choice (read before anything is lost).
        QList<QStringList> shown;
        if (!names.isEmpty()) {
            check("AllGamesCheckBox", !single);
            click("BTGStatsPushButton");
            for (int r = 0; r < table()->rowCount(); ++r)
                shown << table()->rowCells(r);
        }

        std::shared_ptr<const QList<print::DrawOp>> ops;
        int dialogs = 0;
        ui::setPrintDialogHook([&](const QString&) -> std::unique_ptr<print::PageCanvas> {
            ++dialogs;
            if (change == "cancel")
                return nullptr;
            auto page = std::make_unique<print::RecordingCanvas>();
            ops = page->sharedOps();
            return page;
        });
        click("PrintBatStatsPushButton");

        QCOMPARE(dialogs, 1);
        QCOMPARE(env->takeMessages(), messages);
        QVERIFY(!Module1::db().isOpen());
        if (names.isEmpty()) {
            QVERIFY(!ops || ops->isEmpty());
            return;
        }
        QVERIFY(ops);
        QCOMPARE(ops->first().text, QStringLiteral("Tigers Batting Stats"));
        // Row k's texts at baseline H + 25 + 20k, in column order, skipping empty cells.
        const double first = single ? 175 : 135;
        QCOMPARE(shown.size(), names.size());
        for (int k = 0; k < names.size(); ++k) {
            QStringList drawn;
            for (const print::DrawOp& op : *ops)
                if (op.kind == print::DrawOp::Kind::Text && op.from.y() == first + 20 * k)
                    drawn << op.text;
            QStringList cells = shown.at(k);
            cells.removeAll(QString());
            QCOMPARE(drawn, cells);
            QCOMPARE(drawn.first(), names.at(k));
        }
    }
};

QTEST_MAIN(BattingStatsHandlersTest)
#include "batting_stats_handlers_test.moc"

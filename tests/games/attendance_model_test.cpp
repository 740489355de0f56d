#include "data/database.h"
#include "games/attendance_model.h"
#include "games/games_model.h"
#include "support/fixtures.h"
#include "support/test_env.h"

#include <QtTest>

using games::PlayerEntry;

namespace {

const QStringList kRosterTables = {QStringLiteral("Attendance"), QStringLiteral("BattingOrder"),
                                   QStringLiteral("Position"), QStringLiteral("BattingStats")};

// The game's rows of one table, in table order, as "player:value" texts.
QStringList rowsOf(data::Database& db, const QString& table, qint64 game, const QString& column)
{
    QStringList out;
    const auto rows = db.select(
        QStringLiteral("select Playerid, %1 as v from %2 where Gameid = ? order by rowid").arg(column, table),
        {game});
    for (const data::Row& r : rows.value_or(data::Rows{}))
        out << QStringLiteral("%1:%2")
                   .arg(r.integer(QStringLiteral("Playerid")))
                   .arg(r.text(QStringLiteral("v")));
    return out;
}

// The column each table's later page fills in (Attendance has none).
QString payloadColumn(const QString& table)
{
    if (table == QLatin1String("BattingOrder"))
        return QStringLiteral("BO0");
    if (table == QLatin1String("Position"))
        return QStringLiteral("INGtxt0");
    if (table == QLatin1String("BattingStats"))
        return QStringLiteral("Outstat");
    return QStringLiteral("Playerid");
}

// Entries written as "id" (named "P<id>"), "id:" (no name) or "id:name",
// separated by blanks.
QList<PlayerEntry> entries(const QString& text)
{
    QList<PlayerEntry> out;
    for (const QString& token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype colon = token.indexOf(QLatin1Char(':'));
        const qint64 id = token.left(colon).toLongLong();
        out.append({id, colon < 0 ? QStringLiteral("P%1").arg(id) : token.mid(colon + 1)});
    }
    return out;
}

// The entries without their listings: the players the lists show.
QList<PlayerEntry> players(QList<PlayerEntry> list)
{
    for (PlayerEntry& p : list)
        p.listing = 0;
    return list;
}

} // namespace

class AttendanceModelTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT
private:
    QList<qint64> ids;
    qint64 game1 = 0, game2 = 0;

    // Players as the lists show them now.
    QList<PlayerEntry> shown(const QList<qint64>& players) { return testing::shownPlayers(db(), players); }

    // The lineup, positions and batting lines pages fill the rows of a game.
    void fillIn(qint64 game)
    {
        for (const QString& t : kRosterTables.mid(1))
            QVERIFY(db().exec(
                QStringLiteral("update %1 set %2 = Playerid * 10 where Gameid = ?").arg(t, payloadColumn(t)),
                {game}));
    }

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        QStringList names;
        for (int i = 0; i < 24; ++i)
            names << QStringLiteral("Player %1").arg(i);
        names[3] = names[4] = QStringLiteral("Sam"); // two players of one name
        ids = testing::addTeam(db(), QStringLiteral("Eagles"), 6, names);
        testing::addTeam(db(), QStringLiteral("Hawks"), 6, {QStringLiteral("Other")});
        const games::GameInput g{2026, 4, 1, 18, 0, QStringLiteral("Home"), {}, {}};
        QCOMPARE(games::addGame(db(), QStringLiteral("Eagles"), g, &game1), data::Result::done());
        QCOMPARE(games::addGame(db(), QStringLiteral("Eagles"), g, &game2), data::Result::done());
    }
    void cleanup() { closeDatabase(); }

    void neverSavedGameListsWholeTeam()
    {
        const auto a = games::loadAttendance(db(), QStringLiteral("Eagles"), game1);
        QVERIFY(a);
        QVERIFY(a->playing.isEmpty());
        QCOMPARE(a->notPlaying.size(), 24);
        for (int i = 0; i < 24; ++i)
            QCOMPARE(a->notPlaying.at(i).id, ids.at(i));
    }

    void savingAgainKeepsWhatStillPlays()
    {
        // Game 2 has its own roster, filled in; it must come through untouched.
        QVERIFY(games::saveAttendance(db(), testing::gameRef(db(), game2), shown({ids[0], ids[1]})));
        fillIn(game2);
        QHash<QString, QStringList> game2Before;
        for (const QString& t : kRosterTables)
            game2Before[t] = rowsOf(db(), t, game2, payloadColumn(t));

        // More than twenty players, one of the two Sams among them.
        QList<qint64> playing = ids.mid(0, 22);
        playing.removeOne(ids[4]);
        QVERIFY(games::saveAttendance(db(), testing::gameRef(db(), game1), shown(playing)));
        auto a = games::loadAttendance(db(), QStringLiteral("Eagles"), game1);
        QVERIFY(a);
        QCOMPARE(a->playing.size(), 21);
        for (int i = 0; i < playing.size(); ++i)
            QCOMPARE(a->playing.at(i).id, playing.at(i));
        QCOMPARE(a->notPlaying,
                 (QList<PlayerEntry>{{ids[4], QStringLiteral("Sam")},
                                     {ids[22], QStringLiteral("Player 22")},
                                     {ids[23], QStringLiteral("Player 23")}}));
        fillIn(game1);

        // Take player 1 off, put player 23 on, move player 5 to the top:
        // Attendance holds the list's order; in the other tables each row
        // left stays where it was, and player 23's new row comes last.
        QList<qint64> rowsLeft = playing;
        rowsLeft.removeOne(ids[1]);
        rowsLeft.append(ids[23]);
        playing.removeOne(ids[1]);
        playing.removeOne(ids[5]);
        playing.prepend(ids[5]);
        playing.append(ids[23]);
        QVERIFY(games::saveAttendance(db(), testing::gameRef(db(), game1), shown(playing)));
        for (const QString& t : kRosterTables) {
            QStringList expected;
            for (qint64 p : t == QLatin1String("Attendance") ? playing : rowsLeft) {
                const bool isNew = p == ids[23];
                const QString v = t == QLatin1String("Attendance") ? QString::number(p)
                    : isNew                                        ? QString()
                                                                   : QString::number(p * 10);
                expected << QStringLiteral("%1:%2").arg(p).arg(v);
            }
            QCOMPARE(rowsOf(db(), t, game1, payloadColumn(t)), expected);
            QCOMPARE(rowsOf(db(), t, game2, payloadColumn(t)), game2Before[t]);
        }
        a = games::loadAttendance(db(), QStringLiteral("Eagles"), game1);
        QCOMPARE(a->playing.first().id, ids[5]);
        QCOMPARE(a->playing.last().id, ids[23]);

        // Saving the same list again changes nothing.
        QHash<QString, QStringList> once;
        for (const QString& t : kRosterTables)
            once[t] = rowsOf(db(), t, game1, payloadColumn(t));
        QVERIFY(games::saveAttendance(db(), testing::gameRef(db(), game1), shown(playing)));
        for (const QString& t : kRosterTables)
            QCOMPARE(rowsOf(db(), t, game1, payloadColumn(t)), once[t]);

        // An empty list leaves the game without roster rows.
        QVERIFY(games::saveAttendance(db(), testing::gameRef(db(), game1), shown({})));
        for (const QString& t : kRosterTables) {
            QVERIFY(rowsOf(db(), t, game1, payloadColumn(t)).isEmpty());
            QCOMPARE(rowsOf(db(), t, game2, payloadColumn(t)), game2Before[t]);
        }
    }

    void goneAttendeeShownAndKept()
    {
        QVERIFY(games::saveAttendance(db(), testing::gameRef(db(), game1), shown({ids[0], ids[1]})));
        const QList<PlayerEntry> before = shown({ids[0], ids[1], ids[2]});
        QVERIFY(db().exec(QStringLiteral("delete from Player where rowid = ?"), {ids[1]}));
        const auto a = games::loadAttendance(db(), QStringLiteral("Eagles"), game1);
        QCOMPARE(players(a->playing),
                 (QList<PlayerEntry>{{ids[0], QStringLiteral("Player 0")}, {ids[1], QString()}}));
        QCOMPARE(a->notPlaying.size(), 22);

        // Lists loaded before he was deleted name him: nothing is saved.
        QCOMPARE(games::saveAttendance(db(), testing::gameRef(db(), game1), before),
                 data::Result::refused(games::playerChangedMessage(), data::Result::Reason::PlayerChanged));
        QCOMPARE(rowsOf(db(), QStringLiteral("BattingStats"), game1, QStringLiteral("Playerid")).size(), 2);
        // Lists loaded since show him without a name: his rows stay as they
        // are, whatever else changes. The save tells what is stored as a new
        // read would.
        games::GameAttendance stored;
        QVERIFY(games::saveAttendance(db(), testing::gameRef(db(), game1), a->playing + shown({ids[2]}),
                                      &stored, nullptr, &a->listings));
        for (const QString& t : kRosterTables)
            QCOMPARE(rowsOf(db(), t, game1, QStringLiteral("Playerid")),
                     (QStringList{QStringLiteral("%1:%1").arg(ids[0]), QStringLiteral("%1:%1").arg(ids[1]),
                                  QStringLiteral("%1:%1").arg(ids[2])}));
        const auto now = games::loadAttendance(db(), QStringLiteral("Eagles"), game1);
        QCOMPARE(stored.playing, now->playing);
        QCOMPARE(stored.notPlaying, now->notPlaying);
        QCOMPARE(stored.listings, now->listings);
        QCOMPARE(stored.notPlaying.size(), 21);
    }

    // Another copy of the program deleted a player shown in the lists, and
    // a new player, of another team or of this one, got his rowid: "Save"
    // adds neither, and stores nothing.
    void reusedPlayerRowIdIsNotThePlayerShown_data()
    {
        QTest::addColumn<QString>("team");
        QTest::newRow("another team's player") << "Hawks";
        QTest::newRow("a new player of the team") << "Eagles";
    }
    void reusedPlayerRowIdIsNotThePlayerShown()
    {
        QFETCH(QString, team);
        QVERIFY(games::saveAttendance(db(), testing::gameRef(db(), game1), shown({ids[0]})));
        const auto loaded = games::loadAttendance(db(), QStringLiteral("Eagles"), game1);
        QVERIFY(loaded);
        const PlayerEntry last = loaded->notPlaying.last();
        QCOMPARE(last.id, ids[23]);
        QVERIFY(db().exec(QStringLiteral("delete from Player where rowid = ?"), {last.id}));
        QVERIFY(db().exec(
            QStringLiteral("insert into Player(rowid, TeamName, PlayerName) values(?, ?, 'Newcomer')"),
            {last.id, team}));

        QCOMPARE(games::saveAttendance(db(), testing::gameRef(db(), game1), loaded->playing + QList{last}),
                 data::Result::refused(games::playerChangedMessage(), data::Result::Reason::PlayerChanged));
        for (const QString& t : kRosterTables)
            QCOMPARE(rowsOf(db(), t, game1, QStringLiteral("Playerid")),
                     QStringList{QStringLiteral("%1:%1").arg(ids[0])});

        // Saved from lists loaded afresh, the newcomer plays only for his own team.
        const auto again = games::loadAttendance(db(), QStringLiteral("Eagles"), game1);
        QCOMPARE(again->notPlaying.contains(PlayerEntry{last.id, QStringLiteral("Newcomer")}),
                 team == QLatin1String("Eagles"));
    }

    // A roster row whose rowid now names another team's player shows
    // without a name, as a gone player's, and stays as it is.
    void rosterRowOfAnotherTeamsPlayerShowsNoName()
    {
        const qint64 other =
            testing::countRows(db(), QStringLiteral("select rowid from Player where TeamName = 'Hawks'"));
        QVERIFY(db().exec(QStringLiteral("insert into Attendance(Gameid, Playerid) values(?, ?)"),
                          {game1, other}));
        const auto a = games::loadAttendance(db(), QStringLiteral("Eagles"), game1);
        QCOMPARE(players(a->playing), (QList<PlayerEntry>{{other, QString()}}));
        QVERIFY(games::saveAttendance(db(), testing::gameRef(db(), game1), a->playing, nullptr, nullptr,
                                      &a->listings));
        QCOMPARE(rowsOf(db(), QStringLiteral("Attendance"), game1, QStringLiteral("Playerid")),
                 QStringList{QStringLiteral("%1:%1").arg(other)});
    }

    // The lists brought up to what is stored after a change made elsewhere
    // in the window keep what the user moved and has not saved.
    void keepArrangement_data()
    {
        QTest::addColumn<QString>("storedPlaying");
        QTest::addColumn<QString>("storedNot");
        QTest::addColumn<QString>("shownPlaying");
        QTest::addColumn<QString>("shownNot");
        QTest::addColumn<QString>("wantPlaying");
        QTest::addColumn<QString>("wantNot");
        // clang-format off
        //                                   stored: playing, not   the page shows      kept
        QTest::newRow("as saved")            << "3 1 2" << "4"   << "3 1 2" << "4" << "3 1 2" << "4";
        QTest::newRow("moves kept, new player not playing")
                                             << "1 2 3" << "4 5" << "1 3 4" << "2" << "1 3 4" << "2 5";
        QTest::newRow("deleted player gone") << "1 3"   << "4"   << "3 1 2" << "4" << "3 1"   << "4";
        QTest::newRow("renamed: as stored")  << "1 2:Bo" << ""   << "2 1"   << ""  << "1 2:Bo" << "";
        QTest::newRow("stored twice")        << "1 1 2" << ""    << "2 1"   << ""  << "2 1 1" << "";
        QTest::newRow("row without a name")  << "7: 1"  << "2"   << "1 7:"  << "2" << "1 7:"  << "2";
        QTest::newRow("nothing stored")      << ""      << ""    << "1 2"   << "3" << ""      << "";
        // clang-format on
    }
    void keepArrangement()
    {
        QFETCH(QString, storedPlaying);
        QFETCH(QString, storedNot);
        QFETCH(QString, shownPlaying);
        QFETCH(QString, shownNot);
        QFETCH(QString, wantPlaying);
        QFETCH(QString, wantNot);
        const games::GameAttendance kept = games::keepArrangement(
            {entries(storedPlaying), entries(storedNot), {}}, {entries(shownPlaying), entries(shownNot), {}});
        QCOMPARE(kept.playing, entries(wantPlaying));
        QCOMPARE(kept.notPlaying, entries(wantNot));
    }

    // "Save" of the lists as loaded for a game of an older file: Player 1
    // plays between Players 0 and 2, with rows as `stored` makes them; then
    // another program changes something or not (`change`). Each
    // statement's placeholders are the game and Player 1, or Player 1
    // alone. Nothing changed since the load: the lists are stored and every
    // row of the game kept as it was, whoever it names (a player gone, no
    // whole number, NULL), and saved again the same. Something changed:
    // refused, nothing written.
    void saveComparesAsRead_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("expected"); // "kept" or "refused"
        const QString again =
            QStringLiteral("insert into %1 select * from %1 where Gameid = :game and Playerid = :player");
        // clang-format off
        QTest::newRow("as the program stores it") << "" << "" << "kept";
        QTest::newRow("name NULL") << "update Player set PlayerName = NULL where rowid = :player" << "" << "kept";
        QTest::newRow("name empty") << "update Player set PlayerName = '' where rowid = :player" << "" << "kept";
        QTest::newRow("player deleted long ago") << "delete from Player where rowid = :player" << "" << "kept";
        QTest::newRow("listed twice")
            << QStringList{again.arg("Attendance"), again.arg("BattingOrder"), again.arg("Position"),
                           again.arg("BattingStats")}.join("; ")
            << "" << "kept";
        QTest::newRow("listed twice, one line") << again.arg("Attendance") << "" << "kept";
        QTest::newRow("listed once, two lines") << again.arg("BattingStats") << "" << "kept";
        QTest::newRow("a line of no whole player id, before his")
            << "insert into BattingStats(rowid, Gameid, Playerid) values(-1, :game, :player - 0.5)" << ""
            << "kept";
        QTest::newRow("listed as no whole player id")
            << "insert into Attendance(Gameid, Playerid) values(:game, :player + 0.5)" << "" << "kept";
        QTest::newRow("listed as NULL") << "insert into Attendance(Gameid, Playerid) values(:game, NULL)" << ""
                                        << "kept";
        QTest::newRow("rows of a player deleted long ago, not listed")
            << "insert into BattingStats(Gameid, Playerid) values(:game, :player + 1000); "
               "insert into Position(Gameid, Playerid) values(:game, :player + 1000)"
            << "" << "kept";
        QTest::newRow("game stored oddly")
            << "update Games set GameDate = '2026-4-1 6:00', Opponent = NULL, Location = NULL, HomeVisitor = "
               "NULL where rowid = :game"
            << "" << "kept";
        QTest::newRow("deleted since") << "" << "delete from Player where rowid = :player" << "refused";
        QTest::newRow("name NULL, named since")
            << "update Player set PlayerName = NULL where rowid = :player"
            << "update Player set PlayerName = 'Bo' where rowid = :player" << "refused";
        QTest::newRow("deleted long ago, rowid to a new player since")
            << "delete from Player where rowid = :player"
            << "insert into Player(rowid, TeamName, PlayerName) values(:player, 'Eagles', 'Newcomer')" << "refused";
        // clang-format on
    }
    void saveComparesAsRead()
    {
        QFETCH(QString, stored);
        QFETCH(QString, change);
        QFETCH(QString, expected);
        const qint64 subject = ids[1];
        auto run = [&](const QString& statements) {
            for (const QString& statement : statements.split(QStringLiteral("; "), Qt::SkipEmptyParts))
                QVERIFY(testing::execFor(db(), statement, game1, subject));
        };
        QVERIFY(games::saveAttendance(db(), testing::gameRef(db(), game1), shown({ids[0], subject, ids[2]})));
        run(stored);
        // Each row of the later pages marked by its own rowid.
        for (const QString& t : kRosterTables.mid(1))
            QVERIFY(db().exec(
                QStringLiteral("update %1 set %2 = rowid where Gameid = ?").arg(t, payloadColumn(t)),
                {game1}));
        // The game's rows as "table player:mark", Playerid as stored.
        auto rowsNow = [&] {
            QStringList all;
            for (const QString& t : kRosterTables) {
                const auto rows =
                    db().select(QStringLiteral("select Playerid, %1 as v from %2 where Gameid = ?")
                                    .arg(payloadColumn(t), t),
                                {game1});
                for (const data::Row& r : rows.value_or(data::Rows{}))
                    all << QStringLiteral("%1 %2:%3")
                               .arg(t, r.text(QStringLiteral("Playerid")), r.text(QStringLiteral("v")));
            }
            all.sort();
            return all;
        };
        const QStringList before = rowsNow();

        // The game as its popup item finds it, and the lists as loaded for it.
        const auto listed = games::listGames(db(), QStringLiteral("Eagles"));
        QVERIFY(listed);
        const auto game = std::find_if(listed->games.cbegin(), listed->games.cend(),
                                       [&](const games::GameRef& g) { return g.id == game1; });
        QVERIFY(game != listed->games.cend());
        const auto loaded = games::loadAttendance(db(), QStringLiteral("Eagles"), game1);
        QVERIFY(loaded);

        run(change);
        const QStringList changed = testing::everyRow(db());
        games::GameAttendance now;
        const data::Result saved =
            games::saveAttendance(db(), *game, loaded->playing, &now, nullptr, &loaded->listings);
        if (expected == QLatin1String("refused")) {
            QCOMPARE(
                saved,
                data::Result::refused(games::playerChangedMessage(), data::Result::Reason::PlayerChanged));
            QCOMPARE(testing::everyRow(db()), changed);
            return;
        }
        QCOMPARE(saved, data::Result::done());
        QCOMPARE(rowsNow(), before);
        // The lists show what a new load reads, and a second save stores.
        const auto reread = games::loadAttendance(db(), QStringLiteral("Eagles"), game1);
        QCOMPARE(now.playing, reread->playing);
        QCOMPARE(now.notPlaying, reread->notPlaying);
        QCOMPARE(now.listings, reread->listings);
        QCOMPARE(games::saveAttendance(db(), *game, now.playing, nullptr, nullptr, &now.listings),
                 data::Result::done());
        QCOMPARE(rowsNow(), before);
    }

    void failedSaveStoresNothing()
    {
        QVERIFY(games::saveAttendance(db(), testing::gameRef(db(), game1), shown({ids[0], ids[1]})));
        fillIn(game1);
        QVERIFY(db().exec(QStringLiteral("drop table BattingStats")));
        QCOMPARE(games::saveAttendance(db(), testing::gameRef(db(), game1), shown({ids[2]})).kind(),
                 data::Result::Kind::Failed);
        QCOMPARE(rowsOf(db(), QStringLiteral("Attendance"), game1, QStringLiteral("Playerid")),
                 (QStringList{QStringLiteral("%1:%1").arg(ids[0]), QStringLiteral("%1:%1").arg(ids[1])}));
        QCOMPARE(rowsOf(db(), QStringLiteral("BattingOrder"), game1, QStringLiteral("BO0")),
                 (QStringList{QStringLiteral("%1:%2").arg(ids[0]).arg(ids[0] * 10),
                              QStringLiteral("%1:%2").arg(ids[1]).arg(ids[1] * 10)}));
    }
};

QTEST_GUILESS_MAIN(AttendanceModelTest)
#include "attendance_model_test.moc"

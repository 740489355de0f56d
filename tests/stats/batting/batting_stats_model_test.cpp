#include "data/database.h"
#include "stats/batting/batting_average_summary.h"
#include "stats/batting/batting_messages.h"
#include "stats/batting/batting_stats_model.h"
#include "support/fixtures.h"
#include "support/test_env.h"

#include <QDir>
#include <QtTest>

#include <limits>

namespace {

using stats::BattingCountTexts;

// OUT 1B 2B 3B HR R RBI BB HBP SF SO SB CS, blank-separated.
BattingCountTexts texts(const QString& line)
{
    BattingCountTexts out;
    const QStringList parts = line.split(' ');
    for (int i = 0; i < stats::kBattingCounts && i < parts.size(); ++i)
        out[std::size_t(i)] = parts.at(i);
    return out;
}

QStringList names(const QList<stats::BattingRow>& rows)
{
    QStringList out;
    for (const stats::BattingRow& r : rows)
        out << r.name;
    return out;
}

} // namespace

// Two teams; the Tigers have two players named Ann. Game 1 is played by
// Bob, Ann (first) and Ann (second), in that order; game 2 by the first Ann
// alone; the Lions' game by their own Ann.
class BattingStatsModelTest : public QObject, testing::OwnConnectionFixture {
    Q_OBJECT
private:
    qint64 ann = 0, bob = 0, ann2 = 0, cy = 0, lionAnn = 0;
    qint64 game1 = 0, game2 = 0, lionsGame = 0, emptyGame = 0;

    // A line of a game as the player popup lists it: its player's rowid and
    // stored name, and the player's k-th row of the game (0 when he has none).
    stats::GamePlayer listed(qint64 game, qint64 player, int k = 0)
    {
        const auto name = db->selectOne("select PlayerName from Player where rowid = ?", {player});
        const auto row = db->selectOne("select rowid from BattingStats where Gameid = ? and Playerid = ?"
                                       " order by rowid limit 1 offset ?",
                                       {game, player, k});
        return {player, name ? name->text("PlayerName") : QString(), false, row ? row->integer("rowid") : 0};
    }
    // `players` with the game's rows of a whole Playerid, in row order.
    QList<stats::GamePlayer> withRows(QList<stats::GamePlayer> players, qint64 game)
    {
        const auto rows = db->select("select rowid from BattingStats where Gameid = ?"
                                     " and typeof(Playerid) = 'integer' order by rowid",
                                     {game});
        for (int i = 0; rows && i < players.size() && i < rows->size(); ++i)
            players[i].row = rows->at(i).integer("rowid");
        return players;
    }
    void submit(qint64 game, qint64 player, const QString& line)
    {
        QCOMPARE(stats::submitBattingLine(*db, testing::gameRef(*db, game), listed(game, player),
                                          stats::countsToStore(texts(line), {})),
                 data::Result::done());
    }
    QString stored(qint64 game, qint64 player)
    {
        const auto rows = db->select("select * from BattingStats where Gameid = ? and Playerid = ?"
                                     " order by rowid",
                                     {game, player});
        QStringList out;
        for (const data::Row& r : *rows) {
            QStringList counts;
            for (const QString& c : stats::battingCountColumns())
                counts << (r.isNull(c) ? "-" : r.text(c));
            out << counts.join(' ');
        }
        return out.join(" | ");
    }

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        const QList<qint64> tigers = testing::addTeam(*db, "Tigers", 6, {"Ann", "Bob", "Ann", "Cy"});
        ann = tigers[0], bob = tigers[1], ann2 = tigers[2], cy = tigers[3];
        lionAnn = testing::addTeam(*db, "Lions", 6, {"Ann"}).first();
        game1 = testing::addGame(*db, "Tigers", "2026-05-01 18:30:00");
        game2 = testing::addGame(*db, "Tigers", "2026-05-08 18:30:00");
        emptyGame = testing::addGame(*db, "Tigers", "2026-05-15 18:30:00");
        lionsGame = testing::addGame(*db, "Lions", "2026-05-01 18:30:00");
        QVERIFY(testing::setAttendance(*db, game1, {bob, ann, ann2}));
        QVERIFY(testing::setAttendance(*db, game2, {ann}));
        QVERIFY(testing::setAttendance(*db, lionsGame, {lionAnn}));
    }
    void cleanup() { closeDatabase(); }

    void seasonSumsEveryGameOfEveryPlayer()
    {
        submit(game1, ann, "2 1 0 0 0 1 0 0 0 0 0 0 0");
        submit(game1, ann2, "0 0 0 0 1 1 1 0 0 0 0 0 0");
        submit(game2, ann, "1 0 1 0 0 0 2 1 0 0 1 1 0");
        submit(lionsGame, lionAnn, "0 5 0 0 0 0 0 0 0 0 0 0 0");

        const auto rows = stats::readSeasonBatting(*db, "Tigers");
        QVERIFY(rows);
        // Every player of the team in the order added, the one who never played too.
        QCOMPARE(names(*rows), (QStringList{"Ann", "Bob", "Ann", "Cy"}));
        QCOMPARE(rows->at(0).playerId, ann);
        QCOMPARE(rows->at(2).playerId, ann2);
        QCOMPARE(rows->at(0).cells(),
                 QStringList({"Ann", "2", "6", "3", "2", "1", "1", "0",    "0",    "1",    "2",
                              "1",   "0", "0", "1", "1", "0", "3", ".333", ".429", ".500", ".929"}));
        // Bob's game was never submitted: one game, every count 0.
        QCOMPARE(rows->at(1).cells(),
                 QStringList({"Bob", "1", "0", "0", "0", "0", "0", "0",    "0",    "0",    "0",
                              "0",   "0", "0", "0", "0", "0", "0", ".000", ".000", ".000", ".000"}));
        QCOMPARE(rows->at(2).cells().mid(1, 3), QStringList({"1", "1", "0"}));
        QCOMPARE(rows->at(2).cells().at(17), QStringLiteral("4"));
        QCOMPARE(rows->at(3).cells().mid(1, 3), QStringList({"0", "0", "0"}));

        const auto none = stats::readSeasonBatting(*db, "Nobody");
        QVERIFY(none && none->isEmpty());
    }

    void gameShowsStoredCountsInAttendanceOrder()
    {
        submit(game1, ann, "3 0 0 0 0 0 0 1 0 0 0 0 0");
        const auto rows = stats::readGameBatting(*db, game1);
        QVERIFY(rows);
        QCOMPARE(names(*rows), (QStringList{"Bob", "Ann", "Ann"}));
        QCOMPARE(rows->at(1).playerId, ann);
        // Never submitted: empty count cells, yet AB, H and TB 0 and rates .000.
        QCOMPARE(rows->at(0).cells(),
                 QStringList({"Bob", "1", "0", "", "0", "", "",  "",     "",     "",     "",
                              "",    "",  "",  "", "",  "", "0", ".000", ".000", ".000", ".000"}));
        QCOMPARE(rows->at(1).cells(),
                 QStringList({"Ann", "1", "3", "3", "0", "0", "0", "0",    "0",    "0",    "0",
                              "1",   "0", "0", "0", "0", "0", "0", ".000", ".250", ".000", ".250"}));

        for (qint64 game : {emptyGame, qint64(999)}) {
            const auto empty = stats::readGameBatting(*db, game);
            QVERIFY(empty && empty->isEmpty());
        }
    }

    void playersOfAGameKeepTheirOwnIds()
    {
        const auto players = stats::readGamePlayers(*db, game1);
        QVERIFY(players);
        QCOMPARE(*players, withRows({{bob, "Bob"}, {ann, "Ann"}, {ann2, "Ann"}}, game1));
        const auto none = stats::readGamePlayers(*db, emptyGame);
        QVERIFY(none && none->isEmpty());

        // Lines of an older file: a player deleted since, another team's
        // player, a player entered twice, and ids that name nobody.
        QVERIFY(db->exec("delete from Player where rowid = ?", {cy}));
        const QVariantList odd{cy, lionAnn, bob, QVariant(), 2.5, QStringLiteral("2x"), ann};
        for (const QVariant& id : odd)
            QVERIFY(db->exec("insert into BattingStats(Gameid, Playerid) values(?, ?)", {game2, id}));
        QCOMPARE(
            *stats::readGamePlayers(*db, game2),
            withRows({{ann, "Ann"}, {cy, "", true}, {lionAnn, "", true}, {bob, "Bob"}, {ann, "Ann"}}, game2));
    }

    void submitAndLoadRoundTrip()
    {
        // Typed counts are whole numbers: "007" is 7 and an empty field 0.
        submit(game1, ann2, "007 1  2 0 0 0 0 0 0 0 999 0");
        QCOMPARE(stored(game1, ann2), QStringLiteral("7 1 0 2 0 0 0 0 0 0 0 999 0"));
        QCOMPARE(testing::countRows(*db,
                                    "select count(*) from BattingStats where Gameid = ? and"
                                    " Playerid = ? and typeof(Outstat) = 'integer'"
                                    " and typeof(TwoBstat) = 'integer'",
                                    {game1, ann2}),
                 1);
        // The other Ann of the same game is not touched.
        QCOMPARE(stored(game1, ann), QStringLiteral("- - - - - - - - - - - - -"));

        const auto line = stats::loadStoredLine(*db, game1, listed(game1, ann2));
        QVERIFY(line);
        const BattingCountTexts* loaded = &line->counts;
        QCOMPARE(*loaded, texts("7 1 0 2 0 0 0 0 0 0 0 999 0"));
        // Loaded and submitted again, the line stays as it was.
        submit(game1, ann2, QStringList(loaded->begin(), loaded->end()).join(' '));
        QCOMPARE(stored(game1, ann2), QStringLiteral("7 1 0 2 0 0 0 0 0 0 0 999 0"));

        // Never submitted, or no line in that game at all: thirteen empty fields.
        QCOMPARE(stats::loadStoredLine(*db, game1, listed(game1, ann))->counts, BattingCountTexts{});
        QCOMPARE(stats::loadStoredLine(*db, game2, listed(game2, bob))->counts, BattingCountTexts{});
    }

    // Another copy of the program deleted the player the popup lists, and
    // his rowid went to a new player who plays the game: nothing is written
    // into the new player's line. Likewise once he was renamed.
    void submitWritesOnlyThePlayerListed_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("rowid to a new player of the team")
            << "delete from Player where rowid = ?; insert into Player(rowid, TeamName, PlayerName) "
               "values(?, 'Tigers', 'Newcomer')";
        QTest::newRow("rowid to another team's player of that name")
            << "delete from Player where rowid = ?; insert into Player(rowid, TeamName, PlayerName) "
               "values(?, 'Lions', 'Ann')";
        QTest::newRow("renamed") << "update Player set PlayerName = 'Anna' where rowid = ?";
    }
    void submitWritesOnlyThePlayerListed()
    {
        QFETCH(QString, change);
        const stats::GamePlayer shown = listed(game1, ann2);
        for (const QString& statement : change.split(QStringLiteral("; ")))
            QVERIFY(db->exec(statement, {ann2}));
        const auto line = stats::countsToStore(texts("1 1 1 1 1 1 1 1 1 1 1 1 1"), {});
        QCOMPARE(stats::submitBattingLine(*db, testing::gameRef(*db, game1), shown, line),
                 data::Result::refused(games::playerChangedMessage(), data::Result::Reason::PlayerChanged));
        QCOMPARE(stored(game1, ann2), QStringLiteral("- - - - - - - - - - - - -"));
    }

    // "Submit" after "Load" of the second Ann's line of game 1, her counts
    // and her player row as an older file may hold them (`held`, written
    // before "Load"), and what another program did between "Load" and
    // "Submit" (`change`). Typed: SB 9; a count its field cannot show is
    // kept as stored.
    void submitAfterLoadComparesAsRead_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("refusal"); // empty: stored
        const QString playerChanged = games::playerChangedMessage();
        const QString lineChanged = stats::msg::lineChanged();
        const QString line = "update BattingStats set %1 where Gameid = :game and Playerid = :player";
        // clang-format off
        QTest::newRow("never submitted") << "" << "" << "";
        QTest::newRow("counts as text")
            << line.arg("Outstat = '3x', OneBstat = '', TwoBstat = ' 7'") << "" << "";
        QTest::newRow("fractions") << line.arg("HRstat = 5.5, Rstat = -0.25") << "" << "";
        QTest::newRow("huge counts")
            << line.arg("RBIstat = 9223372036854775807, BBstat = 1e300, HBPstat = 123456789") << "" << "";
        QTest::newRow("bytes") << line.arg("SFstat = x'00ff'") << "" << "";
        QTest::newRow("name NULL") << "update Player set PlayerName = NULL where rowid = :player" << "" << "";
        QTest::newRow("name empty") << "update Player set PlayerName = '' where rowid = :player" << "" << "";
        QTest::newRow("player deleted long ago") << "delete from Player where rowid = :player" << "" << "";
        QTest::newRow("another team's player")
            << "update Player set TeamName = 'Lions' where rowid = :player" << "" << "";
        QTest::newRow("entered twice")
            << "insert into BattingStats(Gameid, Playerid, Outstat, CSstat) values(:game, :player, 4, 'x')" << ""
            << "";
        QTest::newRow("a NULL count set since") << "" << line.arg("Outstat = 0") << lineChanged;
        QTest::newRow("a text count changed since")
            << line.arg("Outstat = '3x'") << line.arg("Outstat = '3y'") << lineChanged;
        QTest::newRow("a fraction changed since")
            << line.arg("HRstat = 5.5") << line.arg("HRstat = 5.25") << lineChanged;
        // Deleted and written anew: "Load" cannot read it again.
        QTest::newRow("line in a new row since")
            << "" << "update BattingStats set rowid = rowid + 100 where Gameid = :game and Playerid = :player"
            << stats::msg::lineGone();
        QTest::newRow("deleted since") << "" << "delete from Player where rowid = :player" << playerChanged;
        QTest::newRow("name NULL, named since")
            << "update Player set PlayerName = NULL where rowid = :player"
            << "update Player set PlayerName = 'Bo' where rowid = :player" << playerChanged;
        QTest::newRow("deleted long ago, rowid to a new player since")
            << "delete from Player where rowid = :player"
            << "insert into Player(rowid, TeamName, PlayerName) values(:player, 'Tigers', '')" << playerChanged;
        QTest::newRow("another team's player, moved to the team since")
            << "update Player set TeamName = 'Lions' where rowid = :player"
            << "update Player set TeamName = 'Tigers' where rowid = :player" << playerChanged;
        // clang-format on
    }
    void submitAfterLoadComparesAsRead()
    {
        QFETCH(QString, held);
        QFETCH(QString, change);
        QFETCH(QString, refusal);
        auto run = [this](const QString& statement) {
            if (!statement.isEmpty())
                QVERIFY(testing::execFor(*db, statement, game1, ann2));
        };
        run(held);

        // Chosen in the player popup, then loaded.
        const auto players = stats::readGamePlayers(*db, game1);
        QVERIFY(players);
        const auto chosen = std::find_if(players->cbegin(), players->cend(),
                                         [this](const stats::GamePlayer& p) { return p.playerId == ann2; });
        QVERIFY(chosen != players->cend());
        const auto loaded = stats::loadStoredLine(*db, game1, *chosen);
        QVERIFY(loaded && loaded->rowId > 0);
        const stats::LoadedBattingLine shown = stats::showBattingLine(loaded->counts);
        BattingCountTexts typed = shown.shown;
        typed[stats::SB] = "9";
        stats::KeptCounts kept = shown.hidden;
        kept[stats::SB] = false;

        run(change);
        const QString before = stored(game1, ann2);
        const data::Result result = stats::submitBattingLine(*db, testing::gameRef(*db, game1), *chosen,
                                                             stats::countsToStore(typed, kept), &*loaded);
        if (!refusal.isEmpty()) {
            const data::Result::Reason reason = refusal == stats::msg::lineChanged()
                ? data::Result::Reason::LineChanged
                : refusal == stats::msg::lineGone() ? data::Result::Reason::LineGone
                                                    : data::Result::Reason::PlayerChanged;
            QCOMPARE(result, data::Result::refused(refusal, reason));
            QCOMPARE(stored(game1, ann2), before);
            return;
        }
        QCOMPARE(result, data::Result::done());
        // A count shown is stored as typed (0 for an empty field), one its
        // field could not show stays exactly as stored, SB is 9 in the line
        // loaded alone (her first, when she has two).
        const auto now = stats::loadStoredLine(*db, game1, *chosen);
        QVERIFY(now);
        for (std::size_t i = 0; i < now->values.size(); ++i)
            QCOMPARE(now->values[i],
                     i == stats::SB ? QVariant(qint64(9))
                         : kept[i]  ? loaded->values[i]
                                    : QVariant(qint64(stats::countFromText(typed[i]))));
        QCOMPARE(testing::countRows(*db,
                                    "select count(*) from BattingStats where Gameid = ? and Playerid = ?"
                                    " and SBstat is 9",
                                    {game1, ann2}),
                 1);
    }

    void submitWithoutOrWithSeveralLines()
    {
        const auto line = stats::countsToStore(texts("1 1 1 1 1 1 1 1 1 1 1 1 1"), {});
        // Bob did not play game 2: nothing stored anywhere.
        const qint64 before =
            testing::countRows(*db, "select count(*) from BattingStats where Outstat is not null");
        QCOMPARE(stats::submitBattingLine(*db, testing::gameRef(*db, game2), listed(game2, bob), line),
                 data::Result::notFound());
        QCOMPARE(testing::countRows(*db, "select count(*) from BattingStats where Outstat is not null"),
                 before);

        // A player with two lines in one game (a file of an older
        // installation): each entry reads and writes its own row.
        QVERIFY(
            db->exec("insert into BattingStats(Gameid, Playerid, Outstat) values(?, ?, 4)", {game2, ann}));
        const stats::GamePlayer second = listed(game2, ann, 1);
        QCOMPARE(stats::loadStoredLine(*db, game2, second)->counts, texts("4"));
        QCOMPARE(stats::submitBattingLine(*db, testing::gameRef(*db, game2), second, line),
                 data::Result::done());
        QCOMPARE(stored(game2, ann), QStringLiteral("- - - - - - - - - - - - - | 1 1 1 1 1 1 1 1 1 1 1 1 1"));

        // Another program deletes that row and gives its rowid to a line of
        // Bob's: it is no longer the entry's, so nothing loads and nothing is
        // written into it, refused as gone (Ann still has her first line);
        // loaded so, the entry is refused as changed once a line of Ann's
        // got the rowid again.
        const games::GameRef game = testing::gameRef(*db, game2);
        const QString reuse = "insert into BattingStats(rowid, Gameid, Playerid) values(?, ?, ?)";
        QVERIFY(db->exec("delete from BattingStats where rowid = ?", {second.row}));
        QVERIFY(db->exec(reuse, {second.row, game2, bob}));
        const auto none = stats::loadStoredLine(*db, game2, second);
        QVERIFY(none);
        QCOMPARE(*none, stats::StoredLine{});
        QCOMPARE(stats::submitBattingLine(*db, game, second, line),
                 data::Result::refused(stats::msg::lineGone(), data::Result::Reason::LineGone));
        QCOMPARE(stats::submitBattingLine(*db, game, second, line, &*none),
                 data::Result::refused(stats::msg::lineGone(), data::Result::Reason::LineGone));
        QCOMPARE(stored(game2, bob), QStringLiteral("- - - - - - - - - - - - -"));
        QVERIFY(db->exec("delete from BattingStats where rowid = ?", {second.row}));
        QVERIFY(db->exec(reuse, {second.row, game2, ann}));
        QCOMPARE(stats::submitBattingLine(*db, game, second, line, &*none),
                 data::Result::refused(stats::msg::lineChanged(), data::Result::Reason::LineChanged));
        QCOMPARE(stored(game2, ann), QStringLiteral("- - - - - - - - - - - - - | - - - - - - - - - - - - -"));
    }

    // Counts stored by another tool may be any 64-bit value: sums and
    // figures neither fail nor wrap round, and are shown clamped to the
    // 64-bit range. Ann plays game 1 and game 2; the count is stored in both.
    void hugeCounts_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("cell");     // the count's cell in a table row
        QTest::addColumn<qint64>("value"); // stored in both of Ann's games
        QTest::addColumn<QString>("seasonCount");
        QTest::addColumn<QStringList>("seasonFigures"); // AB H TB BA
        QTest::addColumn<QStringList>("gameFigures");   // AB H TB BA of game 1

        const qint64 max = std::numeric_limits<qint64>::max();
        const QString maxText = QString::number(max);
        QTest::newRow("2^31 singles") << "OneBstat" << 5 << (qint64(1) << 31) << "4294967296"
                                      << QStringList{"4294967296", "4294967296", "4294967296", "1.000"}
                                      << QStringList{"2147483648", "2147483648", "2147483648", "1.000"};
        QTest::newRow("2^31 outs") << "Outstat" << 3 << (qint64(1) << 31) << "4294967296"
                                   << QStringList{"4294967296", "0", "0", ".000"}
                                   << QStringList{"2147483648", "0", "0", ".000"};
        // Two halves of 2^63 sum past the 64-bit range.
        QTest::newRow("2^62 home runs")
            << "HRstat" << 8 << (qint64(1) << 62) << maxText
            << QStringList{maxText, maxText, maxText, "1.000"}
            << QStringList{"4611686018427387904", "4611686018427387904", maxText, "1.000"};
        QTest::newRow("largest strike-outs")
            << "SOstat" << 14 << max << maxText << QStringList{maxText, "0", "0", ".000"}
            << QStringList{maxText, "0", "0", ".000"};
    }
    void hugeCounts()
    {
        QFETCH(QString, column);
        QFETCH(int, cell);
        QFETCH(qint64, value);
        QFETCH(QString, seasonCount);
        QFETCH(QStringList, seasonFigures);
        QFETCH(QStringList, gameFigures);
        QVERIFY(db->exec(QStringLiteral("update BattingStats set %1 = ? where Playerid = ?").arg(column),
                         {value, ann}));
        // AB, H, TB and BA
        auto figures = [](const QStringList& cells) {
            return QStringList{cells.at(2), cells.at(4), cells.at(17), cells.at(18)};
        };

        const auto season = stats::readSeasonBatting(*db, "Tigers");
        QVERIFY(season);
        QCOMPARE(season->first().cells().at(cell), seasonCount);
        QCOMPARE(figures(season->first().cells()), seasonFigures);
        const auto game = stats::readGameBatting(*db, game1);
        QVERIFY(game);
        QCOMPARE(game->at(1).cells().at(cell), QString::number(value));
        QCOMPARE(figures(game->at(1).cells()), gameFigures);
        const auto averages = stats::readBattingAverages(*db, "Tigers");
        QVERIFY(averages);
        QCOMPARE(averages->first().value, seasonFigures.last());
    }

    void countsFromTypedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("three digits") << "999" << 999;
        QTest::newRow("blank around") << " 12 " << 12;
    }
    void countsFromTypedText()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QCOMPARE(stats::countFromText(text), count);
    }

    // Load shows each count its three-digit field shows whole, and hides
    // the others; Submit keeps a count whose field is marked kept, and
    // stores the text of every other field.
    void hiddenCountsAreKept()
    {
        // 2B, RBI and CS cannot be shown; OUT and 1B were never submitted.
        const stats::LoadedBattingLine loaded =
            stats::showBattingLine(texts("  1000 0 0 999 -3 0 0 0 0 0 abc"));
        const BattingCountTexts shown = texts("   0 0 999  0 0 0 0 0 ");
        QCOMPARE(loaded.shown, shown);
        QCOMPARE(stats::hiddenCountHeadings(loaded), (QStringList{"2B", "RBI", "CS"}));

        auto counts = stats::countsToStore(shown, loaded.hidden);
        QVERIFY(!counts[stats::TwoB] && !counts[stats::RBI] && !counts[stats::CS]);
        QCOMPARE(counts[stats::Out].value_or(-1), 0); // never submitted: stored as 0
        QCOMPARE(counts[stats::R].value_or(-1), 999);
        // 2B typed into: no longer kept.
        stats::KeptCounts kept = loaded.hidden;
        kept[stats::TwoB] = false;
        counts = stats::countsToStore(texts("  7 0 0 999  0 0 0 0 0 "), kept);
        QCOMPARE(counts[stats::TwoB].value_or(-1), 7);
        QVERIFY(!counts[stats::RBI]);
        QCOMPARE(stats::countsToStore(shown, {})[stats::CS].value_or(-1), 0);
    }

    void databaseFailuresAreReported()
    {
        QDir().mkpath(env->documents() + "/other");
        data::Database bare(env->documents() + "/other/empty");
        QVERIFY(bare.create()); // no tables
        QVERIFY(!stats::readSeasonBatting(bare, "Tigers"));
        QVERIFY(!stats::readGameBatting(bare, game1));
        QVERIFY(!stats::readGamePlayers(bare, game1));
        QVERIFY(!stats::loadStoredLine(bare, game1, {ann, "Ann", false, 1}));
        QCOMPARE(stats::submitBattingLine(bare, testing::gameRef(*db, game1), {ann, "Ann"}, {}).kind(),
                 data::Result::Kind::Failed);
    }

    void tableColumns()
    {
        const QStringList& h = stats::battingTableHeadings();
        QCOMPARE(h.size(), stats::kBattingTableColumns);
        QCOMPARE(h.first(), QStringLiteral("Player Name"));
        QCOMPARE(h.at(stats::SlgColumn), QStringLiteral("SLG"));
        QCOMPARE(h.at(stats::OpsColumn), QStringLiteral("OPS"));
        // "Games" to "SLG" centred; "Player Name" and "OPS" not.
        for (int c = 0; c < stats::kBattingTableColumns; ++c)
            QCOMPARE(stats::isCentredBattingColumn(c), c >= 1 && c <= 20);
    }
};

QTEST_GUILESS_MAIN(BattingStatsModelTest)
#include "batting_stats_model_test.moc"

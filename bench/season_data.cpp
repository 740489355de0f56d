/*
 * Generates a season database file for the benchmark. makeSeasonFile creates the tables, then the
 * small teams with the large team placed among them, then fills each team with games. Writer does
 * the writing: every team is created before any games are added. addGames prepares the per-player
 * inserts once, adds all of a team's games in one transaction, and releases the statements before
 * committing. One random engine with a fixed seed draws the games' entry order, the scores and the
 * batting stats, and Writer::error keeps the first failure.
 */
#include "season_data.h"

#include "app/team_model.h"
#include "data/database.h"
#include "data/game_date.h"
#include "data/position_codes.h"
#include "data/schema.h"
#include "games/results_model.h"

#include <QDate>
#include <QList>

#include <algorithm>
#include <optional>
#include <random>

namespace bench {

namespace {

const char* const kFirstNames[] = {
    "Alex", "Ben",  "Carlos", "Dylan", "Eli",  "Finn",   "Gabriel", "Henry", "Isaac", "Jonah",
    "Kai",  "Liam", "Mateo",  "Noah",  "Owen", "Parker", "Quinn",   "Ryan",  "Sam",   "Tyler",
};
const char* const kLastNames[] = {
    "Anderson", "Brooks", "Castillo", "Donovan", "Ellis",  "Fischer",  "Garcia",  "Hughes",
    "Ito",      "Jensen", "Kowalski", "Lambert", "Moreno", "Nakamura", "O'Brien", "Patel",
};
const char* const kOpponents[] = {
    "Bears",    "Cardinals", "Eagles",  "Falcons", "Hawks",  "Lions",
    "Mustangs", "Panthers",  "Rangers", "Sharks",  "Tigers", "Wolves",
};
const char* const kFields[] = {
    "Memorial Park Field 1", "Memorial Park Field 2", "Riverside Diamond",
    "North High School",     "Lincoln Elementary",    "Westside Complex",
};

// Nine innings per game; each batting-order and position row holds one value per inning.
constexpr int kInnings = 9;
constexpr int kGamesPerSeason = 100;
constexpr int kFirstSeason = 2016;

// Builds count names starting from salt: k picks the first name by k mod 20 and the last name by
// (k/20 + k) mod 16, so for salt 5 the first player takes the sixth first name and the sixth last
// name. Within any 20 consecutive players the first names all differ.
QStringList playerNames(int count, int salt)
{
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const int k = i + salt;
        names << QStringLiteral("%1 %2").arg(
            QLatin1String(kFirstNames[k % std::size(kFirstNames)]),
            QLatin1String(kLastNames[(k / std::size(kFirstNames) + k) % std::size(kLastNames)]));
        if (i >= int(std::size(kFirstNames))) // names of a team stay distinct
            names.last() += QStringLiteral(" Jr.");
    }
    return names;
}

// A game's date text: distinct for every index, seasons of 100 games from
// April on, evening and morning games alternating.
QString gameDate(int index, int firstSeason)
{
    // Example: index 150 with first season 2016 is season 1, game 50 of it, so 2017-04-01 plus 50
    // days gives 21 May 2017; 50 is even, so the game is at 18:30. Odd games fall at 10:00.
    const int season = index / kGamesPerSeason;
    const int inSeason = index % kGamesPerSeason;
    const QDate day = QDate(firstSeason + season, 4, 1).addDays(inSeason);
    const bool evening = inSeason % 2 == 0;
    return *data::gameDateText(day.year(), day.month(), day.day(), evening ? 18 : 10, evening ? 30 : 0);
}

class Writer {
public:
    Writer(data::Database& db)
        : m_db(db)
        , m_random(20240501)
    {
    }

    QString error;

    bool createTeam(const QString& name, int players)
    {
        app::NewTeam team;
        team.name = name;
        team.innings = kInnings;
        // The salt is the name's hash mod 97, so each roster's names start at an offset from 0 to
        // 96 derived from the team name; every roster entry is marked used.
        team.players = playerNames(players, int(qHash(name) % 97));
        team.used.fill(true);
        if (!app::createTeam(m_db, team))
            return fail(QStringLiteral("could not create team %1").arg(name));
        return true;
    }

    // The team's games, each with every per-game row; in one transaction.
    bool addGames(const QString& team, int games, int attending, int firstSeason)
    {
        // Reads the roster's row ids in insert order. attending is then clamped to the roster
        // size, so asking for more players than exist puts all of them in every game.
        const auto rows =
            m_db.select(QStringLiteral("select rowid from Player where TeamName = ? order by rowid"), {team});
        if (!rows)
            return fail(QStringLiteral("could not read the players of %1").arg(team));
        QList<qint64> players;
        for (const data::Row& r : *rows)
            players << r.integer(QStringLiteral("rowid"));
        attending = std::min<int>(attending, int(players.size()));

        // Coaches enter a season's games in no particular order.
        QList<int> order(games);
        // Games are entered in a shuffled order within each block of 100: for 250 games, 0–99,
        // 100–199 and 200–249 are shuffled separately, so row ids do not follow dates while each
        // season's games stay together.
        for (int i = 0; i < games; ++i)
            order[i] = i;
        for (int start = 0; start < games; start += kGamesPerSeason) {
            const int end = std::min(games, start + kGamesPerSeason);
            std::shuffle(order.begin() + start, order.begin() + end, m_random);
        }

        // One transaction holds all of the team's games; on any failure the function returns
        // before the commit.
        data::Transaction tx(m_db);
        if (!tx.active())
            return fail(QStringLiteral("no transaction"));
        // The per-player statements, prepared once for all the team's games.
        m_attendance = m_db.prepare(QStringLiteral("insert into Attendance(Gameid, Playerid) values(?, ?)"));
        m_order =
            m_db.prepare(QStringLiteral("insert into BattingOrder(Gameid, Playerid, BO0, BO1, BO2, BO3, "
                                        "BO4, BO5, BO6, BO7, BO8) values(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        m_position = m_db.prepare(
            QStringLiteral("insert into Position(Gameid, Playerid, ING0, INGtxt0, ING1, INGtxt1, "
                           "ING2, INGtxt2, ING3, INGtxt3, ING4, INGtxt4, ING5, INGtxt5, ING6, "
                           "INGtxt6, ING7, INGtxt7, ING8, INGtxt8) "
                           "values(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        m_line = m_db.prepare(QStringLiteral("insert into BattingStats(Gameid, Playerid, Outstat, OneBstat, "
                                             "TwoBstat, ThreeBstat, HRstat, Rstat, RBIstat, BBstat, HBPstat, "
                                             "SFstat, SOstat, SBstat, CSstat) "
                                             "values(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        if (!m_attendance || !m_order || !m_position || !m_line)
            return fail(QStringLiteral("could not prepare the inserts"));
        for (int g : std::as_const(order)) {
            if (!addGame(team, g, firstSeason, players, attending))
                return false;
        }
        // The statements are released before the commit; the next team's call prepares them again.
        m_attendance.reset();
        m_order.reset();
        m_position.reset();
        m_line.reset();
        if (!tx.commit())
            return fail(QStringLiteral("commit failed: %1").arg(m_db.lastError()));
        return true;
    }

private:
    // Keeps only the first error, with the database's last error appended in parentheses when
    // there is one, and returns false so callers can return its result.
    bool fail(const QString& what)
    {
        if (error.isEmpty())
            error = what
                + (m_db.lastError().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(m_db.lastError()));
        return false;
    }

    // Draws uniformly from 0 to max inclusive: roll(12) gives 0 to 12.
    int roll(int max) { return std::uniform_int_distribution<int>(0, max)(m_random); }

    bool addGame(const QString& team, int index, int firstSeason, const QList<qint64>& players, int attending)
    {
        // The statements of adding a game, of saving its attendance, its
        // batting order, positions, batting lines and score.
        const QString opponent = QLatin1String(kOpponents[index % std::size(kOpponents)]);
        // Opponents cycle every 12 games, and the field changes every third game, so indexes 0–2
        // share one; odd indexes are away games.
        const QString field = QLatin1String(kFields[(index / 3) % std::size(kFields)]);
        const QString homeVisitor = index % 2 ? QStringLiteral("Visitor") : QStringLiteral("Home");
        if (!m_db.exec(
                QStringLiteral("insert into Games(GameDate, Location, Opponent, HomeVisitor, TeamName) "
                               "values(?, ?, ?, ?, ?)"),
                {gameDate(index, firstSeason), field, opponent, homeVisitor, team}))
            return fail(QStringLiteral("insert into Games"));
        const qint64 game = m_db.lastInsertId();
        const int ours = roll(12);
        const int theirs = roll(12);
        if (!m_db.exec(QStringLiteral("insert into Results(Gameid, OurScore, ThemScore, WinLoss, TeamName) "
                                      "values(?, ?, ?, ?, ?)"),
                       {game, ours, theirs, games::winLoss(ours, theirs), team}))
            return fail(QStringLiteral("insert into Results"));

        // A window of the roster that moves from game to game.
        const int first = int((index * 7) % players.size());
        for (int j = 0; j < attending; ++j) {
            const qint64 player = players.at((first + j) % players.size());
            if (!m_attendance->exec({game, player}))
                return fail(QStringLiteral("insert into Attendance"));

            QVariantList order{game, player};
            // Each inning shifts the order by one: player j gets (j + k) mod attending in inning
            // k.
            for (int k = 0; k < kInnings; ++k)
                order << (j + k) % attending;
            if (!m_order->exec(order))
                return fail(QStringLiteral("insert into BattingOrder"));

            // Eighteen fielding codes go round the players; the rest sit out.
            QVariantList position{game, player};
            for (int k = 0; k < kInnings; ++k) {
                // max(attending, 19) gives the cycle at least 19 values, and anything from 18 up
                // is capped at 18. With 60 attending, the values 18 to 59 all become 18; j = k =
                // index = 0 stores 1 and positionCode(0).
                const int code = std::min((j + k + index) % std::max(attending, 19), 18);
                position << code + 1 << data::positionCode(code);
            }
            if (!m_position->exec(position))
                return fail(QStringLiteral("insert into Position"));

            QVariantList line{game, player};
            // Thirteen stats per line: the first two (Outstat and OneBstat) are 0 to 3, the others
            // 0 or 1.
            for (int s = 0; s < 13; ++s)
                line << roll(s < 2 ? 3 : 1);
            if (!m_line->exec(line))
                return fail(QStringLiteral("insert into BattingStats"));
        }
        return true;
    }

    data::Database& m_db;
    std::mt19937 m_random;
    std::optional<data::Statement> m_attendance;
    std::optional<data::Statement> m_order;
    std::optional<data::Statement> m_position;
    std::optional<data::Statement> m_line;
};

} // namespace

QString largeTeam() { return QStringLiteral("Riverside Large Season"); }

QString makeSeasonFile(const QString& file, const SeasonShape& shape)
{
    data::Database db(file);
    // Returns the first error as text; an empty string means the file was written.
    if (!db.create())
        return QStringLiteral("could not create %1: %2").arg(file, db.lastError());
    if (!data::createSchema(db))
        return QStringLiteral("could not create the tables: %1").arg(db.lastError());

    Writer writer(db);
    QStringList small;
    for (int t = 0; t < shape.smallTeams; ++t)
        small << QStringLiteral("Small Team %1").arg(t + 1, 2, 10, QLatin1Char('0'));
    // The large team sits in the middle of the others, in every table.
    const int half = int(small.size()) / 2;
    QStringList teams = small.mid(0, half);
    teams << largeTeam() << small.mid(half);

    // All rosters are created before any games are written.
    for (const QString& team : std::as_const(teams)) {
        const bool large = team == largeTeam();
        if (!writer.createTeam(team, large ? shape.players : shape.smallPlayers))
            return writer.error;
    }
    for (const QString& team : std::as_const(teams)) {
        const bool large = team == largeTeam();
        // Small teams get smallGames games, with every player attending, starting five seasons
        // after the large team's first.
        const bool ok = large ? writer.addGames(team, shape.games, shape.attending, kFirstSeason)
                              : writer.addGames(team, shape.smallGames, shape.smallPlayers, kFirstSeason + 5);
        if (!ok)
            return writer.error;
    }
    return {};
}

} // namespace bench

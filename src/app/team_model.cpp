#include "app/team_model.h"

#include "app/module1.h"
#include "data/connection.h"
#include "data/database.h"
#include "data/position_codes.h"
#include "data/schema.h"
#include "data/team_setup.h"
#include "players/player_model.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace app {

namespace {

// A count typed or pasted into a number field: plain decimal digits only.
std::optional<int> parseCount(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    int n = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = std::min(n * 10 + (c.unicode() - u'0'), 100000);
    }
    return n;
}

// A failed statement: its cause is logged here, where it happened.
data::Result failed(data::Database& db, const char* what)
{
    return data::Result::failed(QStringLiteral("teams: ") + QLatin1String(what), db.lastError());
}

} // namespace

std::optional<QStringList> listTeams(data::Database& db)
{
    auto rows = db.select(QStringLiteral("select TeamName from MainSetup order by rowid"));
    if (!rows)
        return std::nullopt;
    QStringList teams;
    teams.reserve(rows->size());
    for (const data::Row& row : *rows)
        teams.append(row.text(QStringLiteral("TeamName")));
    return teams;
}

std::optional<bool> teamExists(data::Database& db, const QString& name)
{
    // A name stored with blanks around it by an older version is the same team.
    auto rows = db.select(QStringLiteral("select TeamName from MainSetup"));
    if (!rows)
        return std::nullopt;
    const QString wanted = name.trimmed();
    for (const data::Row& row : *rows) {
        if (row.text(QStringLiteral("TeamName")).trimmed() == wanted)
            return true;
    }
    return false;
}

QString checkTeamBasics(const QString& name, const QString& players, const QString& innings, TeamBasics& out)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || players.isEmpty() || innings.isEmpty())
        return msg::FillInAllBoxes;
    if (data::holdsLineBreak(trimmed))
        return msg::NameHasLineBreak;
    const std::optional<int> nPlayers = parseCount(players);
    const std::optional<int> nInnings = parseCount(innings);
    if (!nPlayers)
        return msg::PlayersNotANumber;
    if (*nPlayers > kMaxPlayers)
        return msg::TooManyPlayers;
    if (nInnings && *nInnings > data::kInnings)
        return msg::TooManyInnings;
    if (!nInnings || *nInnings < 1)
        return msg::InningsOutOfRange;
    out = TeamBasics{trimmed, *nPlayers, *nInnings};
    return {};
}

QString checkPlayerNames(const QStringList& names, QStringList& out)
{
    QStringList trimmed;
    for (const QString& n : names)
        trimmed.append(n.trimmed());
    for (const QString& n : trimmed) {
        if (n.isEmpty())
            return msg::FillInPlayerNames;
    }
    for (const QString& n : trimmed) {
        if (data::holdsLineBreak(n))
            return msg::NameHasLineBreak;
    }
    QSet<QString> seen;
    for (const QString& n : trimmed) {
        if (seen.contains(n))
            return msg::DuplicatePlayer + n;
        seen.insert(n);
    }
    out = trimmed;
    return {};
}

bool numberKeyRefused(const QString& key, const QString& fieldText)
{
    if (key.size() == 1) {
        const char16_t c = key.at(0).unicode();
        if (c == 8 || c == 13 || c == 9)
            return false;
    }
    if (fieldText.size() < 2)
        return !Module1::checkKey(key);
    return true;
}

data::Result createTeam(data::Database& db, const NewTeam& team)
{
    data::Transaction tx(db);
    if (!tx.active())
        return failed(db, "creating a team: no transaction");
    const std::optional<bool> exists = teamExists(db, team.name);
    if (!exists)
        return failed(db, "creating a team: looking for the name");
    if (*exists)
        return data::Result::refused(msg::TeamExists);
    if (!db.exec(QStringLiteral("Insert into MainSetup(NumInnings, TeamName, BBVersion) values(?, ?, 132)"),
                 {team.innings, team.name}))
        return failed(db, "creating a team");
    // Each player, in member order, gets a number no row of the file names
    // and no Player row has (players::insertPlayer: above
    // highestPlayerNumber, or a free one), so that no row an older program
    // left becomes theirs.
    std::optional<qint64> highest = players::highestPlayerNumber(db);
    if (!highest)
        return failed(db, "creating a team: looking for free player numbers");
    for (const QString& player : team.players) {
        if (players::insertPlayer(db, team.name, player, *highest) == 0)
            return failed(db, "creating a team's players");
    }
    for (int i = 0; i < kPositionCount; ++i) {
        const QString used = team.used[std::size_t(i)] ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        if (!db.exec(QStringLiteral(
                         "Insert into PositionSelected(TeamName, AllPosition, BeingUsed) values(?, ?, ?)"),
                     {team.name, data::positionCode(i), used}))
            return failed(db, "creating a team's positions");
    }
    return tx.commit() ? data::Result::done() : failed(db, "creating a team: commit");
}

data::Result deleteTeam(data::Database& db, const QString& name)
{
    static const QStringList statements = {
        // The per-game rows go first: they are found through the team's games.
        QStringLiteral("delete from Attendance where Gameid in (select rowid from Games where TeamName = ?)"),
        QStringLiteral(
            "delete from BattingOrder where Gameid in (select rowid from Games where TeamName = ?)"),
        QStringLiteral("delete from Position where Gameid in (select rowid from Games where TeamName = ?)"),
        QStringLiteral(
            "delete from BattingStats where Gameid in (select rowid from Games where TeamName = ?)"),
        QStringLiteral("delete from Games where TeamName = ?"),
        QStringLiteral("delete from Results where TeamName = ?"),
        QStringLiteral("delete from Player where TeamName = ?"),
        QStringLiteral("delete from PositionSelected where TeamName = ?"),
        QStringLiteral("delete from MainSetup where TeamName = ?"),
    };
    data::Transaction tx(db);
    if (!tx.active())
        return failed(db, "deleting a team: no transaction");
    for (const QString& sql : statements) {
        if (!db.exec(sql, {name}))
            return data::Result::failed(sql, db.lastError());
    }
    return tx.commit() ? data::Result::done() : failed(db, "deleting a team: commit");
}

data::Result prepareDatabaseFile(data::Database& db)
{
    // A connection left open (start-up leaves one) is closed first, so that
    // the guards below make their own and close it.
    db.close();
    if (!QFileInfo::exists(db.file())) {
        data::Connection created(db, data::Connection::Open::CreateFile);
        if (!created || !data::createSchema(db))
            return data::Result::failed(QStringLiteral("cannot create the database file"), db.lastError());
        return data::Result::done();
    }
    data::Connection connection(db);
    // A file that cannot be read (damaged, no database, locked) is never
    // written to: tables made over it would destroy what it holds.
    if (!connection)
        return data::Result::refused(msg::FileUnreadable);
    return data::createMissingTables(db);
}

} // namespace app

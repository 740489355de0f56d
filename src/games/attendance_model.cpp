#include "games/attendance_model.h"

#include "data/database.h"
#include "data/team_guard.h"
#include "games/games_model.h"
#include "games/listing_pairing.h"
#include "games/row_plan.h"

#include <QHash>
#include <QSet>

namespace games {

QStringList attendanceListRow(const PlayerEntry& player)
{
    QStringList cells(attendanceList::kColumnCount);
    cells[attendanceList::kName] = player.name;
    if (player.id > 0)
        cells[attendanceList::kPlayerId] = QString::number(player.id);
    if (player.listing > 0)
        cells[attendanceList::kListing] = QString::number(player.listing);
    return cells;
}

std::optional<PlayerEntry> attendanceListEntry(const QStringList& cells)
{
    const auto cell = [&cells](int column) {
        return column < cells.size() ? rowIdFromText(cells.at(column)) : std::nullopt;
    };
    const std::optional<qint64> id = cell(attendanceList::kPlayerId);
    const std::optional<qint64> listing = cell(attendanceList::kListing);
    if (!id && !listing)
        return std::nullopt;
    return PlayerEntry{id.value_or(0), cells.value(attendanceList::kName), listing.value_or(0)};
}

namespace {

// The game's Attendance rows, each with the player of `team` it names.
std::optional<QList<Listing>> readListings(data::Database& db, const QString& team, qint64 gameId)
{
    const auto rows =
        db.select(QStringLiteral("select a.rowid as RowId, a.Playerid as Playerid, p.rowid as PlayerRow, "
                                 "p.PlayerName as PlayerName from Attendance a "
                                 "left join Player p on p.rowid = " TM_NAMED_PLAYER_SQL("a.Playerid") " "
                                 "and p.TeamName = ? "
                                 "where a.Gameid = ? order by a.rowid"),
                  {team, gameId});
    if (!rows)
        return std::nullopt;
    QList<Listing> out;
    out.reserve(rows->size());
    for (const data::Row& r : *rows) {
        const bool ofTeam = !r.isNull(QStringLiteral("PlayerRow"));
        out.append({r.integer(QStringLiteral("RowId")), r.stored(QStringLiteral("Playerid")), ofTeam,
                    ofTeam ? r.text(QStringLiteral("PlayerName")) : QString()});
    }
    return out;
}

PlayerEntry listingEntry(const Listing& l) { return {wholePlayerId(l.playerId), l.name, l.row}; }

} // namespace

bool Listing::operator==(const Listing& other) const
{
    return row == other.row && storedIdKey(playerId) == storedIdKey(other.playerId) && ofTeam == other.ofTeam
        && name == other.name;
}

std::optional<GameAttendance> loadAttendance(data::Database& db, const QString& team, qint64 gameId)
{
    auto listings = readListings(db, team, gameId);
    if (!listings)
        return std::nullopt;
    const auto players = db.select(
        QStringLiteral("select rowid, PlayerName, rowid in "
                       "(select " TM_NAMED_PLAYER_SQL("Playerid") " from Attendance "
                       "where Gameid = ? and Playerid is not null) as Plays "
                       "from Player where TeamName = ? order by rowid"),
        {gameId, team});
    if (!players)
        return std::nullopt;

    GameAttendance out;
    for (const data::Row& r : *players)
        if (r.integer(QStringLiteral("Plays")) == 0)
            out.notPlaying.append({r.integer(QStringLiteral("rowid")), r.text(QStringLiteral("PlayerName"))});
    out.playing.reserve(listings->size());
    for (const Listing& l : std::as_const(*listings))
        out.playing.append(listingEntry(l));
    out.listings = std::move(*listings);
    return out;
}

bool listingsFollow(const QList<Listing>& loaded, const QList<Listing>& now, qint64 deletedPlayer,
                    qint64 addedPlayer)
{
    qsizetype n = 0;
    for (const Listing& l : loaded) {
        if (deletedPlayer != 0 && wholePlayerId(l.playerId) == deletedPlayer)
            continue;
        if (n == now.size())
            return false;
        const Listing& o = now.at(n++);
        const bool added =
            addedPlayer != 0 && !l.ofTeam && o.ofTeam && wholePlayerId(o.playerId) == addedPlayer;
        if (o.row != l.row || storedIdKey(o.playerId) != storedIdKey(l.playerId)
            || (!added && (o.ofTeam != l.ofTeam || o.name != l.name)))
            return false;
    }
    return n == now.size();
}

GameAttendance keepArrangement(const GameAttendance& stored, const GameAttendance& shown)
{
    // Each stored entry, with the list it is stored in, is taken once.
    struct Stored {
        const PlayerEntry* entry;
        bool playing;
        bool taken = false;
    };
    QList<Stored> left;
    left.reserve(stored.playing.size() + stored.notPlaying.size());
    for (const PlayerEntry& p : stored.playing)
        left.append({&p, true});
    for (const PlayerEntry& p : stored.notPlaying)
        left.append({&p, false});
    auto take = [&left](const PlayerEntry& p) {
        for (Stored& s : left)
            if (!s.taken && *s.entry == p) {
                s.taken = true;
                return true;
            }
        return false;
    };

    GameAttendance out;
    out.listings = stored.listings;
    for (const PlayerEntry& p : shown.playing)
        if (take(p))
            out.playing.append(p);
    for (const PlayerEntry& p : shown.notPlaying)
        if (take(p))
            out.notPlaying.append(p);
    for (const Stored& s : std::as_const(left))
        if (!s.taken)
            (s.playing ? out.playing : out.notPlaying).append(*s.entry);
    return out;
}

namespace {
// The statements of the save, written out for each of a game's four
// per-player tables. The game's rows are found with one pass over the table
// (it has no index); every other statement goes by rowid.
struct RosterTable {
    const char* gameRows;  // the game's rows, oldest first (RowId, Playerid; the others whole)
    const char* copyRow;   // a copy of one row, appended
    const char* newRow;    // an empty row for a player
    const char* removeRow; // one row, by rowid
};
const RosterTable kAttendanceTable = {
    "select rowid as RowId, Playerid from Attendance where Gameid = ? order by rowid",
    "insert into Attendance select * from Attendance where rowid = ?",
    "insert into Attendance(Gameid, Playerid) values(?, ?)", "delete from Attendance where rowid = ?"};
const RosterTable kPlayerTables[] = {
    {"select t.rowid as RowId, t.*, p.rowid as PlayerRow, p.PlayerName as PlayerName from BattingOrder t"
     " left join Player p on p.rowid = " TM_NAMED_PLAYER_SQL("t.Playerid")
     " where t.Gameid = ? order by t.rowid",
     "insert into BattingOrder select * from BattingOrder where rowid = ?",
     "insert into BattingOrder(Gameid, Playerid) values(?, ?)", "delete from BattingOrder where rowid = ?"},
    {"select t.rowid as RowId, t.*, p.rowid as PlayerRow, p.PlayerName as PlayerName from Position t"
     " left join Player p on p.rowid = " TM_NAMED_PLAYER_SQL("t.Playerid")
     " where t.Gameid = ? order by t.rowid",
     "insert into Position select * from Position where rowid = ?",
     "insert into Position(Gameid, Playerid) values(?, ?)", "delete from Position where rowid = ?"},
    {"select t.rowid as RowId, t.*, p.PlayerName as PlayerName from BattingStats t"
     " left join Player p on p.rowid = " TM_NAMED_PLAYER_SQL("t.Playerid")
     " where t.Gameid = ? order by t.rowid",
     "insert into BattingStats select * from BattingStats where rowid = ?",
     "insert into BattingStats(Gameid, Playerid) values(?, ?)", "delete from BattingStats where rowid = ?"},
};

// The statements of one table's save, each prepared when first needed: a
// save that changes little runs few.
class TableWriter {
public:
    TableWriter(data::Database& db, const RosterTable& table, qint64 gameId)
        : m_db(db)
        , m_table(table)
        , m_gameId(gameId)
    {
    }
    QString lastError() const { return m_error; }

    // Carries out `plan` (games/row_plan.h): appends its new rows in turn, a
    // copy of a row or an empty one, then deletes the rows it removes; every
    // other row stays as it is. Gives each new row's rowid, in the plan's
    // order; nullopt when a statement failed.
    std::optional<QList<qint64>> carryOut(const RowPlan& plan)
    {
        QList<qint64> added;
        added.reserve(plan.added.size());
        for (const RowPlan::NewRow& r : plan.added) {
            const qint64 row = r.copyOf ? insert(m_copy, m_table.copyRow, {r.copyOf})
                                        : insert(m_add, m_table.newRow, {m_gameId, r.player});
            if (!row)
                return std::nullopt;
            added.append(row);
        }
        for (qint64 row : plan.removed)
            if (!run(m_remove, m_table.removeRow, {row}))
                return std::nullopt;
        return added;
    }

private:
    bool run(std::optional<data::Statement>& statement, const char* sql, const QVariantList& values)
    {
        if (!statement)
            statement = m_db.prepare(QString::fromLatin1(sql));
        const bool ok = statement && statement->exec(values);
        if (!ok)
            m_error = statement ? statement->lastError() : m_db.lastError();
        return ok;
    }
    qint64 insert(std::optional<data::Statement>& statement, const char* sql, const QVariantList& values)
    {
        return run(statement, sql, values) ? statement->lastInsertId() : 0;
    }
    data::Database& m_db;
    const RosterTable& m_table;
    qint64 m_gameId;
    std::optional<data::Statement> m_copy;
    std::optional<data::Statement> m_add;
    std::optional<data::Statement> m_remove;
    QString m_error;
};

data::Result writeFailed(const TableWriter& writer)
{
    return data::Result::failed(QStringLiteral("attendance: cannot write a row"), writer.lastError());
}

// Saves one of BattingOrder, Position and BattingStats for the game: reads
// its rows once and writes what planRows plans for them, nothing else.
// `kept` receives, for each row that stays with its own listing, its rowid
// before and after; a row given to another listing is not in it.
data::Result saveRosterTable(data::Database& db, const RosterTable& table, qint64 gameId,
                             const QList<Listing>& listings, const QList<ListPlace>& places,
                             data::Rows* replaced, QHash<qint64, qint64>* kept)
{
    auto old = db.select(QString::fromLatin1(table.gameRows), {gameId});
    if (!old)
        return data::Result::failed(QStringLiteral("attendance: cannot read the game's rows"),
                                    db.lastError());
    QList<StoredRow> rows;
    rows.reserve(old->size());
    for (const data::Row& r : *old)
        rows.append({r.integer(QStringLiteral("RowId")), r.stored(QStringLiteral("Playerid"))});
    QList<QVariant> listingPlayers;
    listingPlayers.reserve(listings.size());
    for (const Listing& l : listings)
        listingPlayers.append(l.playerId);
    const RowPlan plan = planRows(listingPlayers, rows, places);

    TableWriter writer(db, table, gameId);
    const std::optional<QList<qint64>> added = writer.carryOut(plan);
    if (!added)
        return writeFailed(writer);
    if (kept) {
        for (qint64 row : plan.kept)
            kept->insert(row, row);
        for (int i = 0; i < plan.added.size(); ++i)
            if (plan.added.at(i).ownListing)
                kept->insert(plan.added.at(i).copyOf, added->at(i));
    }
    if (replaced)
        *replaced = std::move(*old);
    return data::Result::done();
}

// The entries of the list matched with the game's listings: an entry with a
// listing is that one (nullopt when the game has no such listing, or it is
// shown twice); one without takes the first listing of its player that no
// entry shows, if any.
std::optional<QList<ListPlace>> matchListings(const QList<Listing>& listings,
                                              const QList<PlayerEntry>& playing)
{
    QList<ListPlace> places(playing.size());
    QList<bool> shown(listings.size(), false);
    for (int e = 0; e < playing.size(); ++e) {
        if (playing.at(e).listing == 0)
            continue;
        const auto it = std::find_if(listings.cbegin(), listings.cend(),
                                     [&](const Listing& l) { return l.row == playing.at(e).listing; });
        const int i = int(it - listings.cbegin());
        if (it == listings.cend() || shown.at(i))
            return std::nullopt;
        shown[i] = true;
        places[e].listing = i;
    }
    for (int e = 0; e < playing.size(); ++e) {
        if (playing.at(e).listing != 0)
            continue;
        places[e].player = QVariant(playing.at(e).id);
        for (int i = 0; i < listings.size(); ++i)
            if (!shown.at(i) && playing.at(e).id > 0
                && wholePlayerId(listings.at(i).playerId) == playing.at(e).id) {
                shown[i] = true;
                places[e].listing = i;
                break;
            }
    }
    return places;
}
} // namespace

data::Result saveAttendance(data::Database& db, const GameRef& game, const QList<PlayerEntry>& playing,
                            GameAttendance* stored, ReplacedRows* replaced, const QList<Listing>* loaded)
{
    data::Transaction tx(db);
    if (!tx.active())
        return data::Result::failed(QStringLiteral("attendance: cannot begin"), db.lastError());
    // The game must still be the one whose lists were loaded, and its team
    // must still be there: rows for a game or team deleted meanwhile would
    // belong to nothing, and another game that got its rowid is not this one.
    if (const data::Result same = requireGame(db, game); !same)
        return same;
    if (const data::Result team = data::requireTeam(db, game.team); !team)
        return team;
    const auto players =
        db.select(QStringLiteral("select rowid, PlayerName from Player where TeamName = ? order by rowid"),
                  {game.team});
    const auto listings = readListings(db, game.team, game.id);
    if (!players || !listings)
        return data::Result::failed(QStringLiteral("attendance: cannot read the players"), db.lastError());
    // The game's players must be those the lists were loaded with: another
    // program may have saved them anew, or deleted a player and given his
    // rowid to a new one, of this team or another.
    if (loaded && *loaded != *listings)
        return data::Result::refused(playerChangedMessage(), data::Result::Reason::PlayerChanged);
    QList<PlayerEntry> team;
    QHash<qint64, QString> teamPlayers;
    team.reserve(players->size());
    for (const data::Row& r : *players) {
        team.append({r.integer(QStringLiteral("rowid")), r.text(QStringLiteral("PlayerName"))});
        teamPlayers.insert(team.last().id, team.last().name);
    }
    const std::optional<QList<ListPlace>> matched = matchListings(*listings, playing);
    if (!matched)
        return data::Result::refused(playerChangedMessage(), data::Result::Reason::PlayerChanged);
    QList<ListPlace> places;
    for (int e = 0; e < playing.size(); ++e) {
        const PlayerEntry& entry = playing.at(e);
        const ListPlace& place = matched->at(e);
        if (place.listing >= 0) {
            // A listing shows the player it names now (a NULL name reads as
            // the empty one); one that names no player of the team shows none.
            if (listings->at(place.listing).name != entry.name)
                return data::Result::refused(playerChangedMessage(), data::Result::Reason::PlayerChanged);
        } else {
            // A player added must still be that player of the team. An entry
            // without a name and without a listing has no player to store.
            const auto row = teamPlayers.constFind(entry.id);
            const bool ofTeam = row != teamPlayers.cend();
            if (ofTeam ? *row != entry.name : !entry.name.isEmpty())
                return data::Result::refused(playerChangedMessage(), data::Result::Reason::PlayerChanged);
            if (!ofTeam)
                continue;
        }
        places.append(place);
    }

    // Attendance: each place one row, its listing's or a new one, in list
    // order.
    ReplacedRows before;
    QList<Listing> now;
    QList<qint64> listingRows;
    now.reserve(places.size());
    listingRows.reserve(listings->size());
    for (const Listing& l : std::as_const(*listings))
        listingRows.append(l.row);
    for (const ListPlace& place : std::as_const(places)) {
        if (place.listing >= 0) {
            now.append(listings->at(place.listing));
        } else {
            const qint64 id = place.player.toLongLong();
            now.append(Listing{0, place.player, true, teamPlayers.value(id)});
        }
    }
    const RowPlan plan = planListings(listingRows, places);
    TableWriter attendance(db, kAttendanceTable, game.id);
    const std::optional<QList<qint64>> added = attendance.carryOut(plan);
    if (!added)
        return writeFailed(attendance);
    for (qint64 row : plan.kept)
        before.kept.listings.insert(row, row);
    for (int i = 0; i < plan.added.size(); ++i) {
        const RowPlan::NewRow& r = plan.added.at(i);
        if (r.copyOf)
            before.kept.listings.insert(r.copyOf, added->at(i));
        now[r.place].row = added->at(i);
    }

    data::Rows* const rowsOf[] = {&before.battingOrder, &before.positions, &before.battingStats};
    QHash<qint64, qint64>* const keptOf[] = {&before.kept.battingOrder, &before.kept.positions,
                                             &before.kept.battingStats};
    for (std::size_t t = 0; t < std::size(kPlayerTables); ++t)
        if (const data::Result saved =
                saveRosterTable(db, kPlayerTables[t], game.id, *listings, places, rowsOf[t], keptOf[t]);
            !saved)
            return saved;
    if (!tx.commit())
        return data::Result::failed(QStringLiteral("attendance: cannot commit"), db.lastError());
    if (stored) {
        QSet<qint64> plays;
        for (const Listing& l : std::as_const(now))
            if (const qint64 id = wholePlayerId(l.playerId))
                plays.insert(id);
        stored->playing.clear();
        for (const Listing& l : std::as_const(now))
            stored->playing.append(listingEntry(l));
        stored->notPlaying.clear();
        for (const PlayerEntry& p : std::as_const(team))
            if (!plays.contains(p.id))
                stored->notPlaying.append(p);
        stored->listings = std::move(now);
    }
    if (replaced)
        *replaced = std::move(before);
    return data::Result::done();
}

} // namespace games

#include "games/attendance_model.h"

#include "data/database.h"
#include "data/team_guard.h"
#include "games/games_model.h"
#include "games/listing_pairing.h"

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
    return row == other.row && playerKey(playerId) == playerKey(other.playerId) && ofTeam == other.ofTeam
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
        if (o.row != l.row || playerKey(o.playerId) != playerKey(l.playerId)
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

// One entry of the list as the save stores it: a listing of the game (its
// index in the game's listings), or a player added.
struct Place {
    int listing = -1;  // index into the listings; -1: added
    qint64 player = 0; // the player added
};

// One row of a game as a save puts it in its place: a row kept (its rowid)
// or a new empty row for a player.
struct Slot {
    qint64 row = 0;  // 0: a new row
    QVariant player; // the new row's Playerid, as stored
};

// The statements of one table's rewrite, each prepared when first needed:
// a save that changes little runs few.
class TableWriter {
public:
    TableWriter(data::Database& db, const RosterTable& table, qint64 gameId)
        : m_db(db)
        , m_table(table)
        , m_gameId(gameId)
    {
    }
    // Each insert gives the new row's rowid, 0 when the statement failed.
    qint64 copy(qint64 row) { return insert(m_copy, m_table.copyRow, {row}); }
    qint64 add(const QVariant& player) { return insert(m_add, m_table.newRow, {m_gameId, player}); }
    bool remove(qint64 row) { return run(m_remove, m_table.removeRow, {row}); }
    QString lastError() const { return m_error; }

    // Puts the game's rows of the table in the order of `slots`: the longest
    // run of slots from the first that are rows already in rowid order stays
    // where it is; every later slot is appended in turn, a copy of its row or
    // a new one; then the rows copied and `removed` are deleted. Rows of the
    // game in neither stay as they are. Gives each slot's rowid now, nullopt
    // when a statement failed.
    std::optional<QList<qint64>> putInOrder(const QList<Slot>& slots, const QList<qint64>& removed)
    {
        QList<qint64> now;
        now.reserve(slots.size());
        qint64 last = 0;
        while (now.size() < slots.size() && slots.at(now.size()).row > last)
            now.append(last = slots.at(now.size()).row);
        QList<qint64> copied;
        for (qsizetype i = now.size(); i < slots.size(); ++i) {
            const Slot& slot = slots.at(i);
            const qint64 row = slot.row ? copy(slot.row) : add(slot.player);
            if (!row)
                return std::nullopt;
            if (slot.row)
                copied.append(slot.row);
            now.append(row);
        }
        for (const QList<qint64>* rows : {static_cast<const QList<qint64>*>(&copied), &removed})
            for (qint64 row : *rows)
                if (!remove(row))
                    return std::nullopt;
        return now;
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

// Rewrites one of BattingOrder, Position and BattingStats for the game, its
// rows paired with the listings by pairRows. Each listing kept keeps its own
// row wherever it now stands; the rows past a player's last listing go with
// his last listing in the list. A player's listing kept without a row takes
// the row of one of his listings taken out, as far as they had rows; the
// other rows of listings taken out are removed. A player added takes the
// rows that name him and no listing, or a new empty row. A player's listing
// without a row that stands before one of his with rows gets an empty row,
// so that his k-th row stays his k-th listing's. The rows are copied in list
// order after every row of the table, then the rows they were copied from,
// and those removed, are deleted; rows that name no listed player stay.
// `kept` receives, for each row kept with its own listing, its rowid before
// and after; a row given to another listing is not in it.
data::Result saveRosterTable(data::Database& db, const RosterTable& table, qint64 gameId,
                             const QList<Listing>& listings, const QList<Place>& places, data::Rows* replaced,
                             QHash<qint64, qint64>* kept)
{
    auto old = db.select(QString::fromLatin1(table.gameRows), {gameId});
    if (!old)
        return data::Result::failed(QStringLiteral("attendance: cannot read the game's rows"),
                                    db.lastError());
    QList<QVariant> rowPlayers;
    QList<qint64> rowIds;
    rowPlayers.reserve(old->size());
    rowIds.reserve(old->size());
    for (const data::Row& r : *old) {
        rowPlayers.append(r.stored(QStringLiteral("Playerid")));
        rowIds.append(r.integer(QStringLiteral("RowId")));
    }
    QList<QVariant> listingPlayers;
    listingPlayers.reserve(listings.size());
    for (const Listing& l : listings)
        listingPlayers.append(l.playerId);
    const RowPairing pairing = pairRows(listingPlayers, rowPlayers);

    // What each place takes: its listing's own row (the first it owns), or a
    // row of the player's listings taken out; the player's last place also
    // the rows past his last listing.
    struct Taken {
        QList<int> rows;     // indices into the game's rows
        QList<bool> ownRows; // per row: it stays with the listing that owned it
        QString key;         // the player
    };
    QList<Taken> taken(places.size());
    QList<bool> placed(listings.size(), false);
    QHash<QString, int> lastPlace;
    for (int p = 0; p < places.size(); ++p) {
        const Place& place = places.at(p);
        taken[p].key =
            playerKey(place.listing >= 0 ? listings.at(place.listing).playerId : QVariant(place.player));
        lastPlace[taken.at(p).key] = p;
        if (place.listing >= 0) {
            placed[place.listing] = true;
            if (const QList<int>& own = pairing.ofListing.at(place.listing); !own.isEmpty()) {
                taken[p].rows.append(own.first());
                taken[p].ownRows.append(true);
            }
        }
    }
    // The rows of listings taken out, and those past a player's last listing.
    QHash<QString, QList<int>> freed;
    QHash<QString, int> past; // the player's listing owning rows past his last one
    for (int i = 0; i < listings.size(); ++i) {
        const QList<int>& own = pairing.ofListing.at(i);
        const QString key = playerKey(listingPlayers.at(i));
        if (!placed.at(i) && !own.isEmpty())
            freed[key].append(own.first());
        if (own.size() > 1)
            past.insert(key, i);
    }
    for (int p = 0; p < places.size(); ++p) {
        Taken& t = taken[p];
        const int listing = places.at(p).listing;
        if (t.rows.isEmpty() && listing >= 0) {
            if (auto it = freed.find(t.key); it != freed.end() && !it->isEmpty()) {
                t.rows.append(it->takeFirst());
                t.ownRows.append(false);
            }
        }
        if (lastPlace.value(t.key) == p && past.contains(t.key)) {
            const int owner = past.value(t.key);
            const QList<int> rows = pairing.ofListing.at(owner).mid(1);
            t.rows.append(rows);
            t.ownRows.append(QList<bool>(rows.size(), owner == listing));
        }
    }
    // A player added takes the rows that name him and no listing (all his
    // rows, as no listing names him), with his first place.
    QHash<QString, QList<int>> unlisted;
    for (int r = 0; r < rowIds.size(); ++r)
        if (pairing.listingOfRow.at(r) < 0)
            unlisted[playerKey(rowPlayers.at(r))].append(r);
    for (int p = 0; p < places.size(); ++p)
        if (places.at(p).listing < 0 && taken.at(p).rows.isEmpty()) {
            const QList<int> rows = unlisted.take(taken.at(p).key);
            taken[p].rows = rows;
            taken[p].ownRows = QList<bool>(rows.size(), false);
        }
    // Whether a later place of the same player has rows: then this one, if it
    // has none, needs an empty row of its own.
    QHash<QString, int> lastWithRows;
    for (int p = 0; p < places.size(); ++p)
        if (!taken.at(p).rows.isEmpty())
            lastWithRows[taken.at(p).key] = p;

    QList<Slot> slots;
    QList<bool> own; // per slot: a row that stays with its own listing
    QSet<qint64> placedRows;
    for (int p = 0; p < places.size(); ++p) {
        const Taken& t = taken.at(p);
        const Place& place = places.at(p);
        if (t.rows.isEmpty()) {
            // An added player's new row; a kept listing's empty row only
            // where a later listing of his has rows.
            if (place.listing < 0 || lastWithRows.value(t.key, -1) > p) {
                slots.append(Slot{
                    0, place.listing >= 0 ? listings.at(place.listing).playerId : QVariant(place.player)});
                own.append(false);
            }
            continue;
        }
        for (int i = 0; i < t.rows.size(); ++i) {
            slots.append(Slot{rowIds.at(t.rows.at(i)), {}});
            own.append(t.ownRows.at(i));
            placedRows.insert(rowIds.at(t.rows.at(i)));
        }
    }
    // The rows of listings no slot holds go.
    QList<qint64> removed;
    for (int r = 0; r < rowIds.size(); ++r)
        if (pairing.listingOfRow.at(r) >= 0 && !placedRows.contains(rowIds.at(r)))
            removed.append(rowIds.at(r));

    TableWriter writer(db, table, gameId);
    const std::optional<QList<qint64>> now = writer.putInOrder(slots, removed);
    if (!now)
        return writeFailed(writer);
    if (kept)
        for (int i = 0; i < slots.size(); ++i)
            if (own.at(i))
                kept->insert(slots.at(i).row, now->at(i));
    if (replaced)
        *replaced = std::move(*old);
    return data::Result::done();
}

// The entries of the list matched with the game's listings: an entry with a
// listing is that one (nullopt when the game has no such listing, or it is
// shown twice); one without takes the first listing of its player that no
// entry shows, if any.
std::optional<QList<Place>> matchListings(const QList<Listing>& listings, const QList<PlayerEntry>& playing)
{
    QList<Place> places(playing.size());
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
        places[e].player = playing.at(e).id;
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
        return data::Result::refused(playerChangedMessage());
    QList<PlayerEntry> team;
    QHash<qint64, QString> teamPlayers;
    team.reserve(players->size());
    for (const data::Row& r : *players) {
        team.append({r.integer(QStringLiteral("rowid")), r.text(QStringLiteral("PlayerName"))});
        teamPlayers.insert(team.last().id, team.last().name);
    }
    const std::optional<QList<Place>> matched = matchListings(*listings, playing);
    if (!matched)
        return data::Result::refused(playerChangedMessage());
    QList<Place> places;
    for (int e = 0; e < playing.size(); ++e) {
        const PlayerEntry& entry = playing.at(e);
        const Place& place = matched->at(e);
        if (place.listing >= 0) {
            // A listing shows the player it names now (a NULL name reads as
            // the empty one); one that names no player of the team shows none.
            if (listings->at(place.listing).name != entry.name)
                return data::Result::refused(playerChangedMessage());
        } else {
            // A player added must still be that player of the team. An entry
            // without a name and without a listing has no player to store.
            const auto row = teamPlayers.constFind(entry.id);
            const bool ofTeam = row != teamPlayers.cend();
            if (ofTeam ? *row != entry.name : !entry.name.isEmpty())
                return data::Result::refused(playerChangedMessage());
            if (!ofTeam)
                continue;
        }
        places.append(place);
    }

    // Attendance: each place one row, its listing's or a new one.
    ReplacedRows before;
    QList<Slot> slots;
    QList<Listing> now;
    slots.reserve(places.size());
    now.reserve(places.size());
    QSet<qint64> keptListings;
    for (const Place& place : std::as_const(places)) {
        if (place.listing >= 0) {
            slots.append(Slot{listings->at(place.listing).row, {}});
            now.append(listings->at(place.listing));
            keptListings.insert(now.last().row);
        } else {
            slots.append(Slot{0, place.player});
            now.append(Listing{0, place.player, true, teamPlayers.value(place.player)});
        }
    }
    QList<qint64> takenOut;
    for (const Listing& l : std::as_const(*listings))
        if (!keptListings.contains(l.row))
            takenOut.append(l.row);
    TableWriter attendance(db, kAttendanceTable, game.id);
    const std::optional<QList<qint64>> rows = attendance.putInOrder(slots, takenOut);
    if (!rows)
        return writeFailed(attendance);
    for (int i = 0; i < slots.size(); ++i) {
        now[i].row = rows->at(i);
        if (slots.at(i).row)
            before.kept.listings.insert(slots.at(i).row, rows->at(i));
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

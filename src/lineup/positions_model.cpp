#include "lineup/positions_model.h"

#include "data/database.h"
#include "data/position_codes.h"
#include "games/games_model.h"
#include "games/listing_pairing.h"
#include "lineup/gone_rows.h"
#include "lineup/lineup_messages.h"

#include <QSet>

#include <algorithm>

namespace lineup {

namespace {

// The column pairs of innings 1..9.
const char* const kEntryColumns[kInnings] = {"ING0", "ING1", "ING2", "ING3", "ING4",
                                             "ING5", "ING6", "ING7", "ING8"};
const char* const kCodeColumns[kInnings] = {"INGtxt0", "INGtxt1", "INGtxt2", "INGtxt3", "INGtxt4",
                                            "INGtxt5", "INGtxt6", "INGtxt7", "INGtxt8"};

// The Position rows of a game as a page reads them (storedPositionRows),
// before their where clause.
const QString kPositionRowColumns =
    QStringLiteral("select s.rowid as RowId, s.Playerid as Playerid, p.rowid as PlayerRow,"
                   " p.PlayerName as PlayerName,"
                   " s.ING0 as ING0, s.INGtxt0 as INGtxt0, s.ING1 as ING1, s.INGtxt1 as INGtxt1,"
                   " s.ING2 as ING2, s.INGtxt2 as INGtxt2, s.ING3 as ING3, s.INGtxt3 as INGtxt3,"
                   " s.ING4 as ING4, s.INGtxt4 as INGtxt4, s.ING5 as ING5, s.INGtxt5 as INGtxt5,"
                   " s.ING6 as ING6, s.INGtxt6 as INGtxt6, s.ING7 as ING7, s.INGtxt7 as INGtxt7,"
                   " s.ING8 as ING8, s.INGtxt8 as INGtxt8"
                   " from Position s left join Player p on p.rowid = ")
    + games::namedPlayerSql("s.Playerid");

// A read of a game's Position rows: each row's index by its rowid, and how
// many rows each player has in it.
struct RowIndex {
    QHash<qint64, qsizetype> byRowId;
    QHash<qint64, qint64> rowsOf;
    explicit RowIndex(const StoredPositions& rows)
    {
        byRowId.reserve(rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            byRowId.insert(rows.at(i).rowId, i);
            ++rowsOf[rows.at(i).playerId];
        }
    }
};

// The Playerids as stored of a game's listings and of its Position rows, in
// table order, as games::pairRows pairs them.
QList<QVariant> storedPlayers(const PageListings& listings)
{
    QList<QVariant> players;
    players.reserve(listings.size());
    for (const PageListing& listing : listings)
        players << listing.stored;
    return players;
}
QList<QVariant> storedPlayers(const StoredPositions& rows)
{
    QList<QVariant> players;
    players.reserve(rows.size());
    for (const StoredPositionRow& row : rows)
        players << row.player.id;
    return players;
}

// Adds a Position row of `playerId` to game `gameId`, holding `chosen` (when
// given) in inning `inning` (0..8) and NULL in every other column; the row
// as stored, read back by its rowid, or nullopt when a statement failed.
std::optional<StoredPositionRow> addPositionRow(data::Database& db, qint64 gameId, qint64 playerId,
                                                int inning, const std::optional<InningPosition>& chosen)
{
    if (!db.exec(QStringLiteral("insert into Position(Gameid, Playerid) values(?, ?)"), {gameId, playerId}))
        return std::nullopt;
    const qint64 rowId = db.lastInsertId();
    // The column names are the inning's, which the caller checked to lie in 0..8.
    if (chosen
        && !db.exec(QStringLiteral("update Position set %1 = ?, %2 = ? where rowid = ?")
                        .arg(QLatin1String(kEntryColumns[inning]), QLatin1String(kCodeColumns[inning])),
                    {chosen->entry, chosen->code, rowId}))
        return std::nullopt;
    const std::optional<data::Rows> rows =
        db.select(kPositionRowColumns + QStringLiteral(" where s.rowid = ?"), {rowId});
    if (!rows || rows->size() != 1)
        return std::nullopt;
    return storedPositionRows(*rows).first();
}

} // namespace

StoredPositions storedPositionRows(const data::Rows& rows)
{
    StoredPositions out;
    out.reserve(rows.size());
    for (const data::Row& row : rows) {
        StoredPositionRow stored{row.integer(QStringLiteral("RowId")),
                                 games::wholePlayerId(row.stored(QStringLiteral("Playerid"))),
                                 row.text(QStringLiteral("PlayerName")),
                                 {},
                                 {},
                                 {},
                                 RowPlayer::from(row)};
        for (int k = 0; k < kInnings; ++k) {
            const QString entry = QString::fromLatin1(kEntryColumns[k]);
            const QString code = QString::fromLatin1(kCodeColumns[k]);
            stored.entries[k] = row.stored(entry);
            stored.codes[k] = row.stored(code);
            stored.innings[k] = {int(row.integer(entry)), row.text(code)};
        }
        out.append(std::move(stored));
    }
    return out;
}

std::optional<StoredPositions> readPositionRows(data::Database& db, qint64 gameId)
{
    const std::optional<data::Rows> rows =
        db.select(kPositionRowColumns + QStringLiteral(" where s.Gameid = ? order by s.rowid"), {gameId});
    if (!rows)
        return std::nullopt;
    return storedPositionRows(*rows);
}

std::optional<QList<PlayerPositions>> readPlayerPositions(data::Database& db, qint64 gameId,
                                                          StoredPositions* read, PageListings* listingsRead)
{
    std::optional<PageListings> listings = readPageListings(db, gameId);
    if (!listings)
        return std::nullopt;
    const auto rows = readPositionRows(db, gameId);
    if (!rows)
        return std::nullopt;
    const games::RowPairing pairing = games::pairRows(storedPlayers(*listings), storedPlayers(*rows));

    QList<PlayerPositions> players;
    players.reserve(listings->size());
    for (qsizetype i = 0; i < listings->size(); ++i) {
        const PageListing& listing = listings->at(i);
        PlayerPositions player;
        player.playerId = listing.playerId;
        player.name = listing.name;
        player.listing = listing.row;
        const QList<int>& own = pairing.ofListing.at(i);
        for (int r : own)
            player.rowIds << rows->at(r).rowId;
        if (!own.isEmpty())
            player.innings = rows->at(own.first()).innings;
        players.append(std::move(player));
    }
    if (read)
        *read = std::move(*rows);
    if (listingsRead)
        *listingsRead = std::move(*listings);
    return players;
}

std::optional<GamePositions> loadPositions(data::Database& db, const QString& team, qint64 gameId)
{
    const std::optional<int> innings = readNumInnings(db, team);
    if (!innings)
        return std::nullopt;
    std::optional<QStringList> inUse = data::readPositionsInUse(db, team);
    if (!inUse)
        return std::nullopt;
    StoredPositions rows;
    PageListings listings;
    std::optional<QList<PlayerPositions>> players = readPlayerPositions(db, gameId, &rows, &listings);
    if (!players)
        return std::nullopt;
    return GamePositions{*innings, std::move(*inUse), std::move(*players), std::move(rows),
                         std::move(listings)};
}

int popupIndexFor(const InningPosition& stored, const QStringList& positionsInUse)
{
    if (stored.entry >= 1 && stored.entry <= positionsInUse.size())
        return stored.entry - 1;
    if (stored.code.isEmpty())
        return -1;
    return int(positionsInUse.indexOf(stored.code));
}

QHash<qint64, QList<qint64>> rowsOfListings(const PageListings& listings, const StoredPositions& rows)
{
    const games::RowPairing pairing = games::pairRows(storedPlayers(listings), storedPlayers(rows));
    QHash<qint64, QList<qint64>> out;
    out.reserve(listings.size());
    for (qsizetype l = 0; l < listings.size(); ++l) {
        QList<qint64>& own = out[listings.at(l).row];
        for (int r : pairing.ofListing.at(l))
            own << rows.at(r).rowId;
    }
    return out;
}

namespace {

data::Result rowsChanged()
{
    return data::Result::refused(msg::rowsChanged(), data::Result::Reason::RowsChanged);
}

// Who decides on the game's rows as stored now: a save, or the inning
// change, which shows the positions stored now and so minds only which
// rows there are and whose they are.
enum class Decision { Save, InningChange };

// What a save of an inning writes, decided before anything is written.
struct InningPlan {
    // A row the page read and the pair a changed popup puts into it.
    QList<QPair<qint64, InningPosition>> writes;
    // The rows to make, in order: the player and the pair of the inning
    // (none for an empty row that only keeps his rows paired with his
    // listings).
    QList<QPair<qint64, std::optional<InningPosition>>> made;
};

// The position a row's popup shows, as the save stores it: no entry is 0
// and empty text, never NULL.
InningPosition chosen(const PositionChoice& row)
{
    return {row.entry, row.code.isNull() ? QStringLiteral("") : row.code};
}

// The one place that decides, on the game's Position rows and listings as
// stored now (`now`, `listings`), which rows a save of the page's `rows`
// (read as `loaded`) may write; nullopt when it is refused. `deleted` holds
// the shown players whose Player row is gone.
//  - A row of a shown player that the page did not read as his (one another
//    program made or gave him) refuses: a save never leaves a listing at
//    two positions.
//  - Each row a page row holds must still be as read (for the inning change
//    its player alone); a row gone refuses, unless it went with its deleted
//    player (gone_rows.h).
//  - A changed popup's pair goes into every row its listing holds; a popup
//    left as shown writes nothing.
//  - A save makes a row for a listing without one whose popup was set to a
//    position, and an empty row for each earlier listing of his without
//    one, so the rows pair with the listings as shown; none for a player
//    whose Player row is gone, or whom the game no longer lists.
// As everything is decided on one read, a row the save makes is never taken
// for one the page read.
std::optional<InningPlan> planInning(const StoredPositions& loaded, const StoredPositions& now,
                                     const PageListings& listings, const QList<PositionChoice>& rows,
                                     const QSet<qint64>& deleted, Decision decision)
{
    const RowIndex read(loaded);
    const RowIndex stored(now);
    QHash<qint64, qint64> held; // the rows of each shown player the page's rows hold
    for (const PositionChoice& row : rows)
        if (row.playerId > 0)
            held[row.playerId] += row.rowIds.size();
    for (const StoredPositionRow& row : now) {
        if (!held.contains(row.playerId))
            continue;
        const auto before = read.byRowId.constFind(row.rowId);
        if (before == read.byRowId.cend() || loaded.at(*before).playerId != row.playerId)
            return std::nullopt;
    }

    InningPlan plan;
    QList<qsizetype> rowless; // the page rows of a listing without a row
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const PositionChoice& row = rows.at(i);
        if (row.playerId <= 0)
            continue; // names no player: never written
        if (row.rowIds.isEmpty())
            rowless << i;
        for (qint64 rowId : row.rowIds) {
            const auto before = read.byRowId.constFind(rowId);
            if (before == read.byRowId.cend() || loaded.at(*before).playerId != row.playerId)
                return std::nullopt; // not a row the page read
            const auto after = stored.byRowId.constFind(rowId);
            if (after == stored.byRowId.cend()) {
                if (!goneWithPlayer(row.playerId, deleted))
                    return std::nullopt; // gone while its player stays
                continue;
            }
            const StoredPositionRow& was = loaded.at(*before);
            const StoredPositionRow& is = now.at(*after);
            if (decision == Decision::Save ? !(is == was) : is.player != was.player)
                return std::nullopt;
            if (!row.leftAsShown)
                plan.writes.append({rowId, chosen(row)});
        }
    }
    if (decision == Decision::InningChange)
        return plan;

    const QList<QVariant> listingPlayers = storedPlayers(listings);
    QList<QVariant> rowPlayers = storedPlayers(now); // the rows stored now, and those to make
    for (qsizetype i : std::as_const(rowless)) {
        const PositionChoice& row = rows.at(i);
        const InningPosition position = chosen(row);
        if (row.leftAsShown || position.entry <= 0 || deleted.contains(row.playerId))
            continue;
        const auto his = [&row](const QVariant& id) { return games::wholePlayerId(id) == row.playerId; };
        const qsizetype at = std::find_if(listings.cbegin(), listings.cend(),
                                          [&row](const PageListing& l) { return l.row == row.listing; })
            - listings.cbegin();
        if (at == listings.size() || listings.at(at).playerId != row.playerId) {
            if (std::any_of(listingPlayers.cbegin(), listingPlayers.cend(), his))
                return std::nullopt; // his listing changed while the game lists him
            continue;                // another program took him out of the game: no row to make
        }
        if (read.rowsOf.value(row.playerId) > held.value(row.playerId))
            return std::nullopt; // the page's rows lack a row of his that was read
        const games::RowPairing pairing = games::pairRows(listingPlayers, rowPlayers);
        if (!pairing.ofListing.at(at).isEmpty())
            return std::nullopt; // it has a row the page did not hold
        // His earlier listings without a row get an empty one first, so
        // that the row made pairs with this listing.
        const int rank = pairing.rankOfListing.at(at);
        for (qsizetype k = std::count_if(rowPlayers.cbegin(), rowPlayers.cend(), his); k <= rank; ++k) {
            plan.made.append({row.playerId, k == rank ? std::optional(position) : std::nullopt});
            rowPlayers << QVariant(row.playerId);
        }
    }
    return plan;
}

// The players of the page's rows.
QSet<qint64> shownPlayers(const QList<PositionChoice>& rows)
{
    QSet<qint64> players;
    for (const PositionChoice& row : rows)
        if (row.playerId > 0)
            players.insert(row.playerId);
    return players;
}

// Writes inning `inning` of the page's `rows` in the caller's transaction,
// as planInning decides on the game's rows read now and `listings` (the
// game's listings as stored now); when done, `saved` holds the game's rows
// as now stored, those written and made included.
data::Result writeInning(data::Database& db, const games::GameRef& game, int inning,
                         const StoredPositions& loaded, const QList<PositionChoice>& rows,
                         const PageListings& listings, SavedInning& saved)
{
    const auto lookUpFailed = [&db] {
        return data::Result::failed(QStringLiteral("positions: cannot look up a row"), db.lastError());
    };
    std::optional<StoredPositions> now = readPositionRows(db, game.id);
    if (!now)
        return lookUpFailed();
    const std::optional<QSet<qint64>> deleted = deletedPlayers(db, shownPlayers(rows));
    if (!deleted)
        return lookUpFailed();
    const std::optional<InningPlan> plan = planInning(loaded, *now, listings, rows, *deleted, Decision::Save);
    if (!plan)
        return rowsChanged();

    if (!plan->writes.isEmpty()) {
        // The columns are the inning's, which the caller checked to lie in
        // 0..8. Only column names are built here.
        std::optional<data::Statement> set =
            db.prepare(QStringLiteral("update Position set %1 = ?, %2 = ? where rowid = ? and Gameid = ?")
                           .arg(QLatin1String(kEntryColumns[inning]), QLatin1String(kCodeColumns[inning])));
        if (!set)
            return data::Result::failed(QStringLiteral("positions: cannot prepare"), db.lastError());
        const RowIndex index(*now);
        for (const auto& [rowId, position] : plan->writes) {
            if (!set->exec({position.entry, position.code, rowId, game.id}) || set->rowsAffected() != 1)
                return data::Result::failed(QStringLiteral("positions: update failed"), set->lastError());
            StoredPositionRow& row = (*now)[index.byRowId.value(rowId)];
            row.entries[inning] = qint64(position.entry);
            row.codes[inning] = position.code;
            row.innings[inning] = position;
        }
    }
    for (const auto& [playerId, position] : plan->made) {
        const std::optional<StoredPositionRow> added =
            addPositionRow(db, game.id, playerId, inning, position);
        if (!added)
            return data::Result::failed(QStringLiteral("positions: cannot add a row"), db.lastError());
        now->append(*added); // numbered above every row: still in table order
    }
    saved.rows = std::move(*now);
    saved.listings = listings;
    return data::Result::done();
}

} // namespace

data::Result savePositions(data::Database& db, const games::GameRef& game, int inning,
                           const StoredPositions& loaded, const QList<PositionChoice>& rows,
                           const PageListings* listings, SavedInning* saved)
{
    if (inning < 0 || inning >= kInnings)
        return data::Result::refused(QString());
    data::Transaction tx(db);
    if (!tx.active())
        return data::Result::failed(QStringLiteral("positions: no transaction"), db.lastError());
    if (const data::Result same = games::requireGame(db, game); !same)
        return same;
    PageListings listingsNow;
    if (listings) {
        if (const data::Result same = requireListings(db, game.id, *listings, &listingsNow); !same)
            return same;
    } else if (std::optional<PageListings> read = readPageListings(db, game.id)) {
        listingsNow = std::move(*read);
    } else {
        return data::Result::failed(QStringLiteral("positions: cannot read the listings"), db.lastError());
    }
    SavedInning out;
    if (const data::Result written = writeInning(db, game, inning, loaded, rows, listingsNow, out); !written)
        return written;
    if (!tx.commit())
        return data::Result::failed(QStringLiteral("positions: commit failed"), db.lastError());
    if (saved)
        *saved = std::move(out);
    return data::Result::done();
}

std::optional<InningRead> readInningAnew(data::Database& db, qint64 gameId, const StoredPositions& loaded,
                                         const PageListings& listings, const QList<PositionChoice>& rows)
{
    InningRead read;
    // The listings before the rows, as the page's load reads them.
    const std::optional<bool> listingsChanged = listingsChangedSince(db, gameId, listings, &read.listings);
    if (!listingsChanged)
        return std::nullopt;
    if (*listingsChanged) {
        read.changed = true;
        return read;
    }
    std::optional<StoredPositions> now = readPositionRows(db, gameId);
    if (!now)
        return std::nullopt;
    const std::optional<QSet<qint64>> deleted = deletedPlayers(db, shownPlayers(rows));
    if (!deleted)
        return std::nullopt;
    read.changed = !planInning(loaded, *now, read.listings, rows, *deleted, Decision::InningChange);
    read.rows = std::move(*now);
    return read;
}

std::optional<QString> duplicatePosition(const QList<PositionChoice>& rows)
{
    auto counts = [](const PositionChoice& row) {
        return row.playerId > 0 && row.entry > 0 && !row.code.isEmpty()
            && row.code != QLatin1String(data::kOut);
    };
    for (int a = 0; a < rows.size(); ++a) {
        if (!counts(rows[a]))
            continue;
        for (int b = 0; b < rows.size(); ++b) {
            if (a != b && rows[b].playerId > 0 && rows[a].entry == rows[b].entry)
                return rows[a].code;
        }
    }
    return std::nullopt;
}

} // namespace lineup

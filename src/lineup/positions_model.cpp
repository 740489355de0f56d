#include "lineup/positions_model.h"

#include "data/database.h"
#include "data/position_codes.h"
#include "games/games_model.h"
#include "games/listing_pairing.h"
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

// A game's listings and Position rows as stored: each one's rowid and its
// Playerid as stored, in rowid order.
struct GameRows {
    QList<qint64> listings;
    QList<QVariant> listingPlayers;
    QList<qint64> rows;
    QList<QVariant> rowPlayers;
};

std::optional<GameRows> readGameRows(data::Database& db, qint64 gameId)
{
    const std::optional<data::Rows> listings = db.select(
        QStringLiteral("select rowid as RowId, Playerid from Attendance where Gameid = ? order by rowid"),
        {gameId});
    const std::optional<data::Rows> rows = listings
        ? db.select(
            QStringLiteral("select rowid as RowId, Playerid from Position where Gameid = ? order by rowid"),
            {gameId})
        : std::nullopt;
    if (!rows)
        return std::nullopt;
    GameRows out;
    for (const data::Row& listing : *listings) {
        out.listings << listing.integer(QStringLiteral("RowId"));
        out.listingPlayers << listing.stored(QStringLiteral("Playerid"));
    }
    for (const data::Row& row : *rows) {
        out.rows << row.integer(QStringLiteral("RowId"));
        out.rowPlayers << row.stored(QStringLiteral("Playerid"));
    }
    return out;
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
    // The player's name only for a listing that names one: a fraction or a
    // text that holds no whole number names nobody.
    const std::optional<data::Rows> listings = db.select(
        QStringLiteral("select a.rowid as RowId, a.Playerid as Playerid, p.PlayerName as PlayerName"
                       " from Attendance a left join Player p on p.rowid = ")
            + games::namedPlayerSql("a.Playerid") + QStringLiteral(" where a.Gameid = ? order by a.rowid"),
        {gameId});
    if (!listings)
        return std::nullopt;
    const auto rows = readPositionRows(db, gameId);
    if (!rows)
        return std::nullopt;
    QList<QVariant> listingPlayers;
    listingPlayers.reserve(listings->size());
    for (const data::Row& listing : *listings)
        listingPlayers << listing.stored(QStringLiteral("Playerid"));
    QList<QVariant> rowPlayers;
    rowPlayers.reserve(rows->size());
    for (const StoredPositionRow& row : *rows)
        rowPlayers << row.player.id;
    const games::RowPairing pairing = games::pairRows(listingPlayers, rowPlayers);

    QList<PlayerPositions> players;
    players.reserve(listings->size());
    for (qsizetype i = 0; i < listings->size(); ++i) {
        const data::Row& listing = listings->at(i);
        PlayerPositions player;
        player.playerId = games::wholePlayerId(listingPlayers.at(i));
        if (player.playerId != 0)
            player.name = listing.text(QStringLiteral("PlayerName"));
        player.listing = listing.integer(QStringLiteral("RowId"));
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
        *listingsRead = pageListings(*listings);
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

bool keepsStoredPair(const InningPosition& stored, int shownIndex, int index, const QString& text)
{
    if (index != shownIndex)
        return false;
    const InningPosition written = index < 0 ? InningPosition{} : InningPosition{index + 1, text};
    return stored != written;
}

data::Result savePositions(data::Database& db, const games::GameRef& game, int inning,
                           const StoredPositions& loaded, const QList<PositionChoice>& rows,
                           QList<bool>* stored, StoredPositions* renewed, PageListings* listings)
{
    if (inning < 0 || inning >= kInnings)
        return data::Result::refused(QString());
    data::Transaction tx(db);
    if (!tx.active())
        return data::Result::failed(QStringLiteral("positions: no transaction"), db.lastError());
    if (const data::Result same = games::requireGame(db, game); !same)
        return same;
    PageListings listedNow;
    if (listings)
        if (const data::Result same = requireListings(db, game.id, *listings, &listedNow); !same)
            return same;
    // The columns are the inning's, checked above to lie in 0..8. A kept
    // pair is "written" as itself, which tells whether the row is still as
    // it was read. Only column names are built here.
    QStringList asRead;
    for (int k = 0; k < kInnings; ++k)
        asRead << QStringLiteral("%1 is ? and %2 is ?")
                      .arg(QLatin1String(kEntryColumns[k]), QLatin1String(kCodeColumns[k]));
    const QString where = QStringLiteral(" where rowid = ? and Gameid = ? and ")
        + rowPlayerCondition("Position") + QStringLiteral(" and ") + asRead.join(QStringLiteral(" and "));
    const QString entry = QString::fromLatin1(kEntryColumns[inning]);
    const QString code = QString::fromLatin1(kCodeColumns[inning]);
    std::optional<data::Statement> set =
        db.prepare(QStringLiteral("update Position set %1 = ?, %2 = ?").arg(entry, code) + where);
    std::optional<data::Statement> keep =
        db.prepare(QStringLiteral("update Position set %1 = %1").arg(entry) + where);
    if (!set || !keep)
        return data::Result::failed(QStringLiteral("positions: cannot prepare"), db.lastError());
    const RowIndex read(loaded);

    // How many rows of the game have that rowid or that player (nullopt when
    // the query failed).
    auto gameHolds = [&](qint64 rowId, qint64 playerId) -> std::optional<qint64> {
        const std::optional<data::Row> left = db.selectOne(
            QStringLiteral("select count(*) as n from Position where Gameid = ? and (rowid = ? or ")
                + games::namedPlayerSql("Playerid") + QStringLiteral(" = ?)"),
            {game.id, rowId, playerId});
        if (!left)
            return std::nullopt;
        return left->integer(QStringLiteral("n"));
    };
    auto lookUpFailed = [&] {
        return data::Result::failed(QStringLiteral("positions: cannot look up a row"), db.lastError());
    };
    // The rows of each player that the page's rows hold, and the page's row
    // of each listing.
    QHash<qint64, qint64> held;
    QHash<qint64, qsizetype> rowOfListing;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        held[rows.at(i).playerId] += rows.at(i).rowIds.size();
        if (rows.at(i).listing > 0)
            rowOfListing.insert(rows.at(i).listing, i);
    }
    // The game's listings and Position rows as stored now, read when a row
    // without Position rows is met (the rows this save makes appended), and
    // the players holding a row that the page did not read.
    std::optional<GameRows> gameNow;
    QSet<QString> givenSince;

    StoredPositions now = loaded;
    QSet<qint64> gone; // the rows that went with their player
    QList<bool> written(rows.size(), false);
    qsizetype listed = 0;
    bool found = false;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const PositionChoice& row = rows.at(i);
        if (row.playerId <= 0)
            continue;
        // No entry is stored as 0 and empty text, as an entry is: never NULL.
        const InningPosition chosen{row.entry, row.code.isNull() ? QStringLiteral("") : row.code};
        if (row.rowIds.isEmpty()) {
            // No Position row was read for this listing (its player had
            // none, or fewer than the times he is listed).
            if (!gameNow) {
                gameNow = readGameRows(db, game.id);
                if (!gameNow)
                    return lookUpFailed();
                for (qsizetype r = 0; r < gameNow->rows.size(); ++r)
                    if (!read.byRowId.contains(gameNow->rows.at(r)))
                        givenSince.insert(games::playerKey(gameNow->rowPlayers.at(r)));
            }
            // A row given to the player since was not read.
            const QString key = games::playerKey(QVariant(row.playerId));
            if (givenSince.contains(key))
                return data::Result::refused(msg::rowsChanged(), data::Result::Reason::RowsChanged);
            if (row.keepStored || chosen.entry <= 0)
                continue;
            // The position chosen is stored in a row made for the listing,
            // as the attendance save makes one for a player added: only
            // while the listing is still the game's, and `rows` hold every
            // row of his that was read (a row an earlier save made among
            // them).
            const qsizetype at = gameNow->listings.indexOf(row.listing);
            if (at < 0 || games::playerKey(gameNow->listingPlayers.at(at)) != key) {
                if (std::any_of(gameNow->listingPlayers.cbegin(), gameNow->listingPlayers.cend(),
                                [&key](const QVariant& id) { return games::playerKey(id) == key; }))
                    return data::Result::refused(msg::rowsChanged(), data::Result::Reason::RowsChanged);
                continue; // another program took him out of the game: no row to make
            }
            if (read.rowsOf.value(row.playerId) > held.value(row.playerId))
                return data::Result::refused(msg::rowsChanged(), data::Result::Reason::RowsChanged);
            const games::RowPairing pairing = games::pairRows(gameNow->listingPlayers, gameNow->rowPlayers);
            if (!pairing.ofListing.at(at).isEmpty())
                return data::Result::refused(msg::rowsChanged(), data::Result::Reason::RowsChanged); // it has a row the page did not hold
            // His rows pair with his listings in order: his earlier listings
            // without a row get theirs first, holding nothing, so that the
            // row made pairs with this listing.
            const qsizetype his =
                std::count_if(gameNow->rowPlayers.cbegin(), gameNow->rowPlayers.cend(),
                              [&key](const QVariant& id) { return games::playerKey(id) == key; });
            QList<qsizetype> listingsOfHis; // his listings, by rank
            for (qsizetype l = 0; l < gameNow->listings.size(); ++l)
                if (games::playerKey(gameNow->listingPlayers.at(l)) == key)
                    listingsOfHis << l;
            const int rank = pairing.rankOfListing.at(at);
            for (qsizetype k = his; k <= rank; ++k) {
                const std::optional<StoredPositionRow> added =
                    addPositionRow(db, game.id, row.playerId, inning,
                                   k == rank ? std::optional<InningPosition>(chosen) : std::nullopt);
                if (!added)
                    return data::Result::failed(QStringLiteral("positions: cannot add a row"),
                                                db.lastError());
                now.append(*added);
                gameNow->rows << added->rowId;
                gameNow->rowPlayers << added->player.id;
                const auto pageRow = rowOfListing.constFind(gameNow->listings.at(listingsOfHis.at(k)));
                if (pageRow != rowOfListing.cend())
                    written[*pageRow] = true;
            }
            continue;
        }
        for (qint64 rowId : row.rowIds) {
            ++listed;
            const auto at = read.byRowId.constFind(rowId);
            if (at == read.byRowId.cend() || loaded.at(*at).playerId != row.playerId)
                return data::Result::refused(msg::rowsChanged(), data::Result::Reason::RowsChanged); // not a row the page read
            const StoredPositionRow& before = loaded.at(*at);
            QVariantList values;
            if (!row.keepStored)
                values << chosen.entry << chosen.code;
            values << before.rowId << game.id;
            bindRowPlayer(values, before.player);
            for (int k = 0; k < kInnings; ++k)
                values << before.entries[k] << before.codes[k];
            data::Statement& update = row.keepStored ? *keep : *set;
            if (!update.exec(values))
                return data::Result::failed(QStringLiteral("positions: update failed"), update.lastError());
            if (update.rowsAffected() > 0) {
                written[i] = true;
                found = true;
                if (!row.keepStored) {
                    StoredPositionRow& after = now[*at];
                    after.entries[inning] = qint64(chosen.entry);
                    after.codes[inning] = chosen.code;
                    after.innings[inning] = chosen;
                }
                continue;
            }
            const std::optional<qint64> holds = gameHolds(rowId, row.playerId);
            if (!holds)
                return lookUpFailed();
            if (*holds > 0)
                return data::Result::refused(msg::rowsChanged(), data::Result::Reason::RowsChanged);
            gone.insert(rowId);
        }
    }
    if (listed > 0 && !found)
        return data::Result::refused(msg::rowsChanged(), data::Result::Reason::RowsChanged);
    set.reset();
    keep.reset();
    if (!tx.commit())
        return data::Result::failed(QStringLiteral("positions: commit failed"), db.lastError());
    if (stored)
        *stored = written;
    if (renewed) {
        now.removeIf([&gone](const StoredPositionRow& row) { return gone.contains(row.rowId); });
        *renewed = std::move(now);
    }
    if (listings)
        *listings = std::move(listedNow);
    return data::Result::done();
}

QList<qint64> madeRowIds(const QList<PositionChoice>& rows, const QList<bool>& stored,
                         const StoredPositions& renewed)
{
    QSet<qint64> held;
    for (const PositionChoice& row : rows)
        for (qint64 rowId : row.rowIds)
            held.insert(rowId);
    QList<qint64> made(rows.size(), 0);
    for (qsizetype i = 0; i < rows.size() && i < stored.size(); ++i) {
        const PositionChoice& row = rows.at(i);
        if (!stored.at(i) || !row.rowIds.isEmpty() || row.playerId <= 0)
            continue;
        for (const StoredPositionRow& candidate : renewed) {
            if (candidate.playerId == row.playerId && !held.contains(candidate.rowId)) {
                made[i] = candidate.rowId;
                held.insert(candidate.rowId);
                break;
            }
        }
    }
    return made;
}

bool positionRowsChanged(const StoredPositions& loaded, const StoredPositions& now,
                         const QList<PositionChoice>& rows)
{
    const RowIndex read(loaded);
    const RowIndex stored(now);
    qsizetype listed = 0;
    bool found = false;
    for (const PositionChoice& row : rows) {
        if (row.playerId <= 0)
            continue;
        if (row.rowIds.isEmpty()) {
            if (stored.rowsOf.value(row.playerId) > read.rowsOf.value(row.playerId))
                return true;
            continue;
        }
        for (qint64 rowId : row.rowIds) {
            ++listed;
            const auto before = read.byRowId.constFind(rowId);
            if (before == read.byRowId.cend() || loaded.at(*before).playerId != row.playerId)
                return true;
            if (const auto after = stored.byRowId.constFind(rowId); after != stored.byRowId.cend()) {
                if (now.at(*after).player != loaded.at(*before).player)
                    return true;
                found = true;
            } else if (stored.rowsOf.value(row.playerId) > 0) {
                return true; // gone while its player keeps rows
            }
        }
    }
    return listed > 0 && !found;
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

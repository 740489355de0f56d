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

namespace {

data::Result rowsChanged()
{
    return data::Result::refused(msg::rowsChanged(), data::Result::Reason::RowsChanged);
}

// One save of an inning (savePositions) in its caller's transaction, step
// by step: the statements prepared, each page row saved (a loaded row
// updated or checked, a row made for a listing without one, a row gone told
// apart from a changed one), the rows gone left out only with their deleted
// players, and the game's rows handed back as they are now stored. It holds
// its own copy of what the page read; its statements end with it.
class InningSave {
public:
    InningSave(data::Database& db, const games::GameRef& game, int inning, const StoredPositions& loaded,
               const QList<PositionChoice>& rows)
        : m_db(db)
        , m_game(game)
        , m_inning(inning)
        , m_loaded(loaded)
        , m_rows(rows)
        , m_read(loaded)
        , m_now(loaded)
        , m_gone(GoneRows::Table::Position, game.id)
        , m_rowIds(rows.size())
    {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            m_held[rows.at(i).playerId] += rows.at(i).rowIds.size();
            if (rows.at(i).listing > 0)
                m_rowOfListing.insert(rows.at(i).listing, i);
        }
    }

    // Writes the page's rows; when done, `saved` holds the game's rows as
    // now stored. Nothing of `saved` is set otherwise.
    data::Result run(SavedInning& saved)
    {
        if (const data::Result ready = prepare(); !ready)
            return ready;
        for (qsizetype i = 0; i < m_rows.size(); ++i)
            if (const data::Result done = saveRow(i); !done)
                return done;
        if (const data::Result left = m_gone.requireGoneWithPlayers(m_db); !left)
            return left;
        return handBack(saved);
    }

private:
    // Prepares the update of the inning's pair, written only while the row
    // holds every field as read, and the same check without a write.
    data::Result prepare()
    {
        // The columns are the inning's, which the caller checked to lie in
        // 0..8. Only column names are built here.
        QStringList asRead;
        for (int k = 0; k < kInnings; ++k)
            asRead << QStringLiteral("%1 is ? and %2 is ?")
                          .arg(QLatin1String(kEntryColumns[k]), QLatin1String(kCodeColumns[k]));
        const QString where = QStringLiteral(" where rowid = ? and Gameid = ? and ")
            + rowPlayerCondition("Position") + QStringLiteral(" and ") + asRead.join(QStringLiteral(" and "));
        m_stillAsRead = QStringLiteral("select count(*) as n from Position") + where;
        m_set = m_db.prepare(
            QStringLiteral("update Position set %1 = ?, %2 = ?")
                .arg(QLatin1String(kEntryColumns[m_inning]), QLatin1String(kCodeColumns[m_inning]))
            + where);
        if (!m_set)
            return data::Result::failed(QStringLiteral("positions: cannot prepare"), m_db.lastError());
        return data::Result::done();
    }

    // Saves page row `i`: each of its loaded rows, or a row for its listing
    // when it has none.
    data::Result saveRow(qsizetype i)
    {
        const PositionChoice& row = m_rows.at(i);
        if (row.playerId <= 0)
            return data::Result::done();
        if (row.rowIds.isEmpty())
            return makeRowFor(i);
        for (qint64 rowId : row.rowIds)
            if (const data::Result saved = updateLoadedRow(i, rowId); !saved)
                return saved;
        return data::Result::done();
    }

    // The position the row's popup shows, as the save stores it: no entry
    // is 0 and empty text, never NULL.
    static InningPosition chosen(const PositionChoice& row)
    {
        return {row.entry, row.code.isNull() ? QStringLiteral("") : row.code};
    }

    data::Result lookUpFailed() const
    {
        return data::Result::failed(QStringLiteral("positions: cannot look up a row"), m_db.lastError());
    }

    // Writes the popup's pair into loaded row `rowId` of page row `i`, or,
    // for a popup left as shown, only checks that the row is as read. A row
    // no longer as read is changed (refused) or gone (GoneRows).
    data::Result updateLoadedRow(qsizetype i, qint64 rowId)
    {
        const PositionChoice& row = m_rows.at(i);
        const auto at = m_read.byRowId.constFind(rowId);
        if (at == m_read.byRowId.cend() || m_loaded.at(*at).playerId != row.playerId)
            return rowsChanged(); // not a row the page read
        const StoredPositionRow& before = m_loaded.at(*at);
        QVariantList asRead{before.rowId, m_game.id};
        bindRowPlayer(asRead, before.player);
        for (int k = 0; k < kInnings; ++k)
            asRead << before.entries[k] << before.codes[k];

        bool stillAsRead = false;
        if (row.leftAsShown) {
            const std::optional<data::Row> same = m_db.selectOne(m_stillAsRead, asRead);
            if (!same)
                return lookUpFailed();
            stillAsRead = same->integer(QStringLiteral("n")) > 0;
        } else {
            const InningPosition position = chosen(row);
            if (!m_set->exec(QVariantList{position.entry, position.code} + asRead))
                return data::Result::failed(QStringLiteral("positions: update failed"), m_set->lastError());
            stillAsRead = m_set->rowsAffected() > 0;
            if (stillAsRead) {
                StoredPositionRow& after = m_now[*at];
                after.entries[m_inning] = qint64(position.entry);
                after.codes[m_inning] = position.code;
                after.innings[m_inning] = position;
            }
        }
        if (!stillAsRead)
            return m_gone.note(m_db, before.rowId, before.playerId);
        m_checked.insert(rowId);
        m_rowIds[i] << rowId;
        return data::Result::done();
    }

    // Page row `i` shows a listing without a Position row (its player had
    // none, or fewer than the times he is listed): a position set there is
    // stored in a row made for the listing, as the attendance save makes one
    // for a player added, while the listing is still the game's and `rows`
    // hold every row of his that was read.
    data::Result makeRowFor(qsizetype i)
    {
        const PositionChoice& row = m_rows.at(i);
        if (!m_gameNow) {
            m_gameNow = readGameRows(m_db, m_game.id);
            if (!m_gameNow)
                return lookUpFailed();
            for (qsizetype r = 0; r < m_gameNow->rows.size(); ++r)
                if (!m_read.byRowId.contains(m_gameNow->rows.at(r)))
                    m_givenSince.insert(games::playerKey(m_gameNow->rowPlayers.at(r)));
        }
        GameRows& now = *m_gameNow;
        // A row given to the player since was not read.
        const QString key = games::playerKey(QVariant(row.playerId));
        if (m_givenSince.contains(key))
            return rowsChanged();
        const InningPosition position = chosen(row);
        if (row.leftAsShown || position.entry <= 0)
            return data::Result::done();
        const qsizetype at = now.listings.indexOf(row.listing);
        if (at < 0 || games::playerKey(now.listingPlayers.at(at)) != key) {
            if (std::any_of(now.listingPlayers.cbegin(), now.listingPlayers.cend(),
                            [&key](const QVariant& id) { return games::playerKey(id) == key; }))
                return rowsChanged();
            return data::Result::done(); // another program took him out of the game: no row to make
        }
        if (m_read.rowsOf.value(row.playerId) > m_held.value(row.playerId))
            return rowsChanged();
        const games::RowPairing pairing = games::pairRows(now.listingPlayers, now.rowPlayers);
        if (!pairing.ofListing.at(at).isEmpty())
            return rowsChanged(); // it has a row the page did not hold
        // His rows pair with his listings in order: his earlier listings
        // without a row get theirs first, holding nothing, so that the row
        // made pairs with this listing.
        const qsizetype his =
            std::count_if(now.rowPlayers.cbegin(), now.rowPlayers.cend(),
                          [&key](const QVariant& id) { return games::playerKey(id) == key; });
        QList<qsizetype> listingsOfHis; // his listings, by rank
        for (qsizetype l = 0; l < now.listings.size(); ++l)
            if (games::playerKey(now.listingPlayers.at(l)) == key)
                listingsOfHis << l;
        const int rank = pairing.rankOfListing.at(at);
        for (qsizetype k = his; k <= rank; ++k) {
            const std::optional<StoredPositionRow> added =
                addPositionRow(m_db, m_game.id, row.playerId, m_inning,
                               k == rank ? std::optional<InningPosition>(position) : std::nullopt);
            if (!added)
                return data::Result::failed(QStringLiteral("positions: cannot add a row"), m_db.lastError());
            m_now.append(*added);
            m_checked.insert(added->rowId);
            now.rows << added->rowId;
            now.rowPlayers << added->player.id;
            const auto pageRow = m_rowOfListing.constFind(now.listings.at(listingsOfHis.at(k)));
            if (pageRow != m_rowOfListing.cend())
                m_rowIds[*pageRow] << added->rowId;
        }
        return data::Result::done();
    }

    // The game's rows as now stored: those written, checked or made as the
    // save left them, every other row read (`loaded`) read again by its
    // rowid (the rows of the listings past the page, the rows of no
    // listing), and the rows gone left out.
    data::Result handBack(SavedInning& saved)
    {
        QStringList others;
        for (const StoredPositionRow& row : std::as_const(m_now))
            if (!m_checked.contains(row.rowId) && !m_gone.contains(row.rowId))
                others << QString::number(row.rowId);
        QHash<qint64, StoredPositionRow> reread;
        if (!others.isEmpty()) {
            // The rowids go in as one bound value, a JSON array.
            const std::optional<data::Rows> rows = m_db.select(
                kPositionRowColumns
                    + QStringLiteral(" where s.rowid in (select value from json_each(?)) and s.Gameid = ?"),
                {QStringLiteral("[%1]").arg(others.join(QLatin1Char(','))), m_game.id});
            if (!rows)
                return lookUpFailed();
            for (StoredPositionRow& row : storedPositionRows(*rows))
                reread.insert(row.rowId, std::move(row));
        }
        StoredPositions now;
        now.reserve(m_now.size());
        for (const StoredPositionRow& row : std::as_const(m_now)) {
            if (m_checked.contains(row.rowId))
                now.append(row);
            else if (const auto it = reread.constFind(row.rowId); it != reread.cend())
                now.append(*it);
        }
        // A row that names no player is neither written nor checked: it
        // keeps those of its rows that were read again.
        for (qsizetype i = 0; i < m_rows.size(); ++i)
            if (m_rows.at(i).playerId <= 0)
                for (qint64 rowId : m_rows.at(i).rowIds)
                    if (reread.contains(rowId))
                        m_rowIds[i] << rowId;
        saved.rows = std::move(now);
        saved.rowIds = m_rowIds;
        return data::Result::done();
    }

    data::Database& m_db;
    const games::GameRef m_game;
    const int m_inning;
    const StoredPositions m_loaded;
    const QList<PositionChoice> m_rows;
    const RowIndex m_read;
    QHash<qint64, qint64> m_held;            // the rows of each player the page's rows hold
    QHash<qint64, qsizetype> m_rowOfListing; // the page's row of each listing
    QString m_stillAsRead;                   // counts a row that holds every field as read
    std::optional<data::Statement> m_set;    // writes the inning's pair into a row as read
    // The game's listings and Position rows as stored now, read when a row
    // without Position rows is met (the rows this save makes appended), and
    // the players holding a row that the page did not read.
    std::optional<GameRows> m_gameNow;
    QSet<QString> m_givenSince;
    StoredPositions m_now;         // `loaded` as written so far, the rows made appended
    QSet<qint64> m_checked;        // the rows written, checked as read or made
    GoneRows m_gone;               // the rows found gone
    QList<QList<qint64>> m_rowIds; // each page row's rows, as now stored
};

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
    SavedInning out;
    if (listings)
        if (const data::Result same = requireListings(db, game.id, *listings, &out.listings); !same)
            return same;
    if (const data::Result written = InningSave(db, game, inning, loaded, rows).run(out); !written)
        return written;
    if (!tx.commit())
        return data::Result::failed(QStringLiteral("positions: commit failed"), db.lastError());
    if (saved)
        *saved = std::move(out);
    return data::Result::done();
}

bool positionRowsChanged(const StoredPositions& loaded, const StoredPositions& now,
                         const QList<PositionChoice>& rows, const QSet<qint64>& deletedPlayers)
{
    const RowIndex read(loaded);
    const RowIndex stored(now);
    for (const PositionChoice& row : rows) {
        if (row.playerId <= 0)
            continue;
        if (row.rowIds.isEmpty()) {
            if (stored.rowsOf.value(row.playerId) > read.rowsOf.value(row.playerId))
                return true; // a row given to him since
            continue;
        }
        for (qint64 rowId : row.rowIds) {
            const auto before = read.byRowId.constFind(rowId);
            if (before == read.byRowId.cend() || loaded.at(*before).playerId != row.playerId)
                return true;
            if (const auto after = stored.byRowId.constFind(rowId); after != stored.byRowId.cend()) {
                if (now.at(*after).player != loaded.at(*before).player)
                    return true;
            } else if (!goneWithPlayer(row.playerId, deletedPlayers)) {
                return true; // gone while its player stays
            }
        }
    }
    return false;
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
    // The players of the rows shown that are gone: were they deleted?
    QSet<qint64> rowIdsNow;
    for (const StoredPositionRow& row : std::as_const(*now))
        rowIdsNow.insert(row.rowId);
    QSet<qint64> gone;
    for (const PositionChoice& row : rows)
        for (qint64 rowId : row.rowIds)
            if (!rowIdsNow.contains(rowId))
                gone.insert(row.playerId);
    const std::optional<QSet<qint64>> deleted = deletedPlayers(db, gone);
    if (!deleted)
        return std::nullopt;
    read.changed = positionRowsChanged(loaded, *now, rows, *deleted);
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

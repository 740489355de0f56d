#include "lineup/batting_order_model.h"

#include "data/database.h"
#include "games/attendance_model.h"
#include "games/games_model.h"
#include "games/listing_pairing.h"
#include "lineup/gone_rows.h"
#include "lineup/lineup_messages.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace lineup {

namespace {

// The place columns of innings 1..9.
const char* const kPlaceColumns[kInnings] = {"BO0", "BO1", "BO2", "BO3", "BO4", "BO5", "BO6", "BO7", "BO8"};

// A stored place; NULL (never saved) sorts after every number.
struct Place {
    bool stored = false;
    qint64 value = 0;
    bool operator<(const Place& other) const
    {
        if (stored != other.stored)
            return stored;
        return value < other.value;
    }
};

} // namespace

RowPlayer RowPlayer::from(const data::Row& row)
{
    return {row.stored(QStringLiteral("Playerid")), !row.isNull(QStringLiteral("PlayerRow")),
            row.stored(QStringLiteral("PlayerName"))};
}

bool RowPlayer::operator==(const RowPlayer& other) const
{
    return games::storedIdKey(id) == games::storedIdKey(other.id) && known == other.known
        && name == other.name;
}

QString rowPlayerCondition(const char* table)
{
    // The Playerid exactly as read, its type too (8 is not 8.0 as read);
    // the Player row looked up as the page's read joined it, by the player
    // the Playerid names; `is` compares NULL with NULL.
    const QString player = games::namedPlayerSql("%1.Playerid");
    return (QStringLiteral("Playerid is ? and typeof(Playerid) = ? and exists(select 1 from Player p where"
                           " p.rowid = ")
            + player + QStringLiteral(") = ? and (select p.PlayerName from Player p where p.rowid = ")
            + player + QStringLiteral(") is ?"))
        .arg(QLatin1String(table));
}

void bindRowPlayer(QVariantList& values, const RowPlayer& player)
{
    values << player.id << games::storedType(player.id) << qint64(player.known ? 1 : 0) << player.name;
}

bool PageListing::operator==(const PageListing& other) const
{
    return row == other.row && games::storedIdKey(stored) == games::storedIdKey(other.stored);
}

std::optional<PageListings> readPageListings(data::Database& db, qint64 gameId)
{
    // The player's name only for a listing that names one: a fraction or a
    // text that holds no whole number names nobody.
    static const QString sql =
        QStringLiteral("select a.rowid as RowId, a.Playerid as Playerid, p.PlayerName as PlayerName"
                       " from Attendance a left join Player p on p.rowid = ")
        + games::namedPlayerSql("a.Playerid") + QStringLiteral(" where a.Gameid = ? order by a.rowid");
    const std::optional<data::Rows> rows = db.select(sql, {gameId});
    if (!rows)
        return std::nullopt;
    return pageListings(*rows);
}

PageListings pageListings(const data::Rows& rows)
{
    PageListings out;
    out.reserve(rows.size());
    for (const data::Row& row : rows) {
        const QVariant stored = row.stored(QStringLiteral("Playerid"));
        const qint64 playerId = games::wholePlayerId(stored);
        out.append({row.integer(QStringLiteral("RowId")), playerId, stored,
                    playerId != 0 ? row.text(QStringLiteral("PlayerName")) : QString()});
    }
    return out;
}

PageListings pageListings(const QList<games::Listing>& listings)
{
    PageListings out;
    out.reserve(listings.size());
    for (const games::Listing& listing : listings)
        out.append({listing.row, games::wholePlayerId(listing.playerId), listing.playerId, listing.name});
    return out;
}

bool listingsChanged(const PageListings& loaded, const PageListings& now, const QSet<qint64>& deletedPlayers)
{
    QHash<qint64, const PageListing*> read;
    read.reserve(loaded.size());
    for (const PageListing& listing : loaded)
        read.insert(listing.row, &listing);
    QSet<qint64> rowsNow;
    QSet<QString> listedNow;
    rowsNow.reserve(now.size());
    for (const PageListing& listing : now) {
        const PageListing* before = read.value(listing.row);
        if (!before || !(*before == listing))
            return true; // added, or naming another player
        rowsNow.insert(listing.row);
        listedNow.insert(games::playerKey(listing.stored));
    }
    for (const PageListing& listing : loaded)
        if (!rowsNow.contains(listing.row)
            && (listedNow.contains(games::playerKey(listing.stored))
                || !goneWithPlayer(listing.playerId, deletedPlayers)))
            return true; // taken out, not gone with a player deleted
    return false;
}

std::optional<bool> listingsChangedSince(data::Database& db, qint64 gameId, const PageListings& loaded,
                                         PageListings* read)
{
    std::optional<PageListings> now = readPageListings(db, gameId);
    if (!now)
        return std::nullopt;
    // Whether the players of the listings gone still exist: looked up only
    // for the players whose listings went, none at all while they stand.
    QSet<qint64> rowsNow;
    for (const PageListing& listing : std::as_const(*now))
        rowsNow.insert(listing.row);
    QSet<qint64> gone;
    for (const PageListing& listing : loaded)
        if (!rowsNow.contains(listing.row))
            gone.insert(listing.playerId);
    const std::optional<QSet<qint64>> deleted = deletedPlayers(db, gone);
    if (!deleted)
        return std::nullopt;
    const bool changed = listingsChanged(loaded, *now, *deleted);
    if (read)
        *read = std::move(*now);
    return changed;
}

data::Result requireListings(data::Database& db, qint64 gameId, const PageListings& listings,
                             PageListings* now)
{
    const std::optional<bool> changed = listingsChangedSince(db, gameId, listings, now);
    if (!changed)
        return data::Result::failed(QStringLiteral("lineup: cannot read the game's listings"), db.lastError());
    return *changed ? data::Result::refused(msg::rowsChanged(), data::Result::Reason::RowsChanged) : data::Result::done();
}

StoredOrder storedOrderRows(const data::Rows& rows)
{
    StoredOrder out;
    out.reserve(rows.size());
    for (const data::Row& row : rows) {
        StoredOrderRow stored{row.integer(QStringLiteral("RowId")),
                              games::wholePlayerId(row.stored(QStringLiteral("Playerid"))),
                              row.text(QStringLiteral("PlayerName")),
                              {},
                              RowPlayer::from(row)};
        for (int k = 0; k < kInnings; ++k)
            stored.places[k] = row.stored(QString::fromLatin1(kPlaceColumns[k]));
        out.append(std::move(stored));
    }
    return out;
}

std::optional<GameBattingOrder> loadBattingOrder(data::Database& db, qint64 gameId)
{
    const std::optional<data::Rows> rows = db.select(
        QStringLiteral("select b.rowid as RowId, b.Playerid as Playerid, p.rowid as PlayerRow,"
                       " p.PlayerName as PlayerName, p.PlayerNumber as PlayerNumber,"
                       " b.BO0 as BO0, b.BO1 as BO1, b.BO2 as BO2, b.BO3 as BO3, b.BO4 as BO4,"
                       " b.BO5 as BO5, b.BO6 as BO6, b.BO7 as BO7, b.BO8 as BO8"
                       " from BattingOrder b left join Player p on p.rowid = ")
            + games::namedPlayerSql("b.Playerid") + QStringLiteral(" where b.Gameid = ? order by b.rowid"),
        {gameId});
    if (!rows)
        return std::nullopt;

    GameBattingOrder order;
    order.rows = storedOrderRows(*rows);
    QList<LineupPlayer> players;
    players.reserve(rows->size());
    for (qsizetype i = 0; i < rows->size(); ++i) {
        const StoredOrderRow& stored = order.rows.at(i);
        players.append(
            {stored.playerId, stored.name, rows->at(i).text(QStringLiteral("PlayerNumber")), stored.rowId});
    }

    QList<int> byPlace(players.size());
    QList<Place> places(players.size());
    for (int k = 0; k < kInnings; ++k) {
        const QString column = QString::fromLatin1(kPlaceColumns[k]);
        for (int i = 0; i < players.size(); ++i) {
            byPlace[i] = i;
            const data::Row& row = rows->at(i);
            places[i] = {!row.isNull(column), row.integer(column)};
        }
        // Stable: equal places keep table order.
        std::stable_sort(byPlace.begin(), byPlace.end(),
                         [&places](int a, int b) { return places[a] < places[b]; });
        order.innings[k].reserve(players.size());
        for (int i : byPlace)
            order.innings[k].append(players.at(i));
    }
    return order;
}

ListedOrder listedRows(const GameBattingOrder& order)
{
    ListedOrder rows;
    for (int k = 0; k < kInnings; ++k) {
        rows[k].reserve(order.innings[k].size());
        for (const LineupPlayer& player : order.innings[k])
            rows[k].append({player.rowId, player.playerId});
    }
    return rows;
}

namespace {

// One inning: the shown rows found among the stored ones, by rowid, then the
// stored rows not shown.
QList<LineupPlayer> keepShownOrder(const QList<LineupPlayer>& stored, const QList<ListedRow>& shown)
{
    QHash<qint64, qsizetype> byRowId;
    byRowId.reserve(stored.size());
    for (qsizetype j = 0; j < stored.size(); ++j)
        byRowId.insert(stored.at(j).rowId, j);
    QList<bool> taken(stored.size(), false);
    QList<LineupPlayer> out;
    out.reserve(stored.size());
    for (const ListedRow& row : shown) {
        const auto at = byRowId.constFind(row.rowId);
        if (at == byRowId.cend() || taken.at(*at) || stored.at(*at).playerId != row.playerId)
            continue;
        taken[*at] = true;
        out.append(stored.at(*at));
    }
    for (qsizetype j = 0; j < stored.size(); ++j)
        if (!taken.at(j))
            out.append(stored.at(j));
    return out;
}

// Where the rows a page shows stand after an attendance save: each rowid
// through `moved`; a row it does not hold where it was while `stored` has
// it and its player is one no listing named before the save (the save
// writes no row of no listing, not even one it gives to a player it lists),
// and left out otherwise.
class RowsNow {
public:
    RowsNow(const GameBattingOrder& stored, const QHash<qint64, qint64>* moved,
            const PageListings& listedBefore)
        : m_moved(moved)
    {
        if (!moved)
            return;
        QSet<QString> listed;
        for (const PageListing& listing : listedBefore)
            listed.insert(games::playerKey(listing.stored));
        for (const StoredOrderRow& row : stored.rows)
            if (!listed.contains(games::playerKey(row.player.id)))
                m_unlisted.insert(row.rowId);
    }

    QList<ListedRow> of(const QList<ListedRow>& rows) const
    {
        if (!m_moved)
            return rows;
        QList<ListedRow> out;
        out.reserve(rows.size());
        for (const ListedRow& row : rows) {
            if (const auto to = m_moved->constFind(row.rowId); to != m_moved->cend())
                out.append({*to, row.playerId});
            else if (m_unlisted.contains(row.rowId))
                out.append(row);
        }
        return out;
    }

private:
    const QHash<qint64, qint64>* m_moved;
    QSet<qint64> m_unlisted; // the stored rows of no listing before the save
};

} // namespace

GameBattingOrder keepArrangedOrder(const GameBattingOrder& stored, const ListedOrder& filled,
                                   const ListedOrder& shown, const QHash<qint64, qint64>* moved,
                                   const PageListings& listedBefore)
{
    const RowsNow now(stored, moved, listedBefore);
    GameBattingOrder out = stored;
    for (int k = 0; k < kInnings; ++k)
        if (shown[k] != filled[k])
            out.innings[k] = keepShownOrder(stored.innings[k], now.of(shown[k]));
    return out;
}

namespace {

// "update BattingOrder set BO0 = coalesce(?, BO0), ..., BO8 = coalesce(?, BO8)
// where rowid = ? and Gameid = ? and <its player as read> and BO0 is ? ...
// and BO8 is ?": a NULL value keeps a column as it is, and the row is written
// only while it holds what the page read.
QString setPlacesStatement()
{
    QStringList columns;
    QStringList loaded;
    for (int k = 0; k < kInnings; ++k) {
        columns << QStringLiteral("%1 = coalesce(?, %1)").arg(QLatin1String(kPlaceColumns[k]));
        loaded << QStringLiteral("%1 is ?").arg(QLatin1String(kPlaceColumns[k]));
    }
    return QStringLiteral("update BattingOrder set ") + columns.join(QStringLiteral(", "))
        + QStringLiteral(" where rowid = ? and Gameid = ? and ") + rowPlayerCondition("BattingOrder")
        + QStringLiteral(" and ") + loaded.join(QStringLiteral(" and "));
}

// A listed row with its place in each list (NULL where a list does not hold it).
struct PlacedRow {
    ListedRow row;
    QVariantList places;
};

QList<PlacedRow> placedRows(const ListedOrder& lists)
{
    QList<PlacedRow> rows;
    QHash<QPair<qint64, qint64>, qsizetype> index;
    for (int k = 0; k < kInnings; ++k) {
        for (int place = 0; place < lists[k].size(); ++place) {
            const ListedRow& listed = lists[k].at(place);
            const QPair<qint64, qint64> key{listed.rowId, listed.playerId};
            auto it = index.constFind(key);
            if (it == index.cend()) {
                it = index.insert(key, rows.size());
                rows.append({listed, QVariantList(kInnings)});
            }
            rows[*it].places[k] = qint64(place);
        }
    }
    return rows;
}

} // namespace

data::Result saveBattingOrder(data::Database& db, const games::GameRef& game, const StoredOrder& loaded,
                              const ListedOrder& lists, StoredOrder* stored, PageListings* listings)
{
    data::Transaction tx(db);
    if (!tx.active())
        return data::Result::failed(QStringLiteral("batting order: no transaction"), db.lastError());
    if (const data::Result same = games::requireGame(db, game); !same)
        return same;
    PageListings listedNow;
    if (listings)
        if (const data::Result same = requireListings(db, game.id, *listings, &listedNow); !same)
            return same;
    std::optional<data::Statement> update = db.prepare(setPlacesStatement());
    if (!update)
        return data::Result::failed(QStringLiteral("batting order: cannot prepare"), db.lastError());
    QHash<qint64, qsizetype> loadedRow;
    loadedRow.reserve(loaded.size());
    for (qsizetype i = 0; i < loaded.size(); ++i)
        loadedRow.insert(loaded.at(i).rowId, i);

    StoredOrder now = loaded;
    GoneRows gone(game.id);
    for (const PlacedRow& row : placedRows(lists)) {
        const auto at = loadedRow.constFind(row.row.rowId);
        if (at == loadedRow.cend() || loaded.at(*at).playerId != row.row.playerId)
            return data::Result::refused(msg::rowsChanged(), data::Result::Reason::RowsChanged); // not a row the page read
        const StoredOrderRow& before = loaded.at(*at);
        QVariantList values = row.places;
        values << before.rowId << game.id;
        bindRowPlayer(values, before.player);
        for (const QVariant& place : before.places)
            values << place;
        if (!update->exec(values))
            return data::Result::failed(QStringLiteral("batting order: update failed"), update->lastError());
        if (update->rowsAffected() > 0) {
            for (int k = 0; k < kInnings; ++k)
                if (!row.places.at(k).isNull())
                    now[*at].places[k] = row.places.at(k);
            continue;
        }
        // Not written: changed since the page read it, or gone.
        if (const data::Result noted = gone.note(db, before.rowId, before.playerId); !noted)
            return noted;
    }
    // Rows gone are left out only with their deleted players.
    if (const data::Result left = gone.requireGoneWithPlayers(db); !left)
        return left;
    update.reset();
    if (!tx.commit())
        return data::Result::failed(QStringLiteral("batting order: commit failed"), db.lastError());
    if (stored) {
        now.removeIf([&gone](const StoredOrderRow& row) { return gone.contains(row.rowId); });
        *stored = std::move(now);
    }
    if (listings)
        *listings = std::move(listedNow);
    return data::Result::done();
}

} // namespace lineup

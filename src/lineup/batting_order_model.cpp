#include "lineup/batting_order_model.h"

#include "data/database.h"

#include <algorithm>

namespace lineup {

namespace {

// The place columns of innings 1..9.
const char* const kPlaceColumns[kInnings] = {"BO0", "BO1", "BO2", "BO3", "BO4", "BO5", "BO6", "BO7", "BO8"};

// The save of one inning's column, for one player's row of the game.
const char* const kSetPlace[kInnings] = {
    "update BattingOrder set BO0 = ? where Gameid = ? and Playerid = ?",
    "update BattingOrder set BO1 = ? where Gameid = ? and Playerid = ?",
    "update BattingOrder set BO2 = ? where Gameid = ? and Playerid = ?",
    "update BattingOrder set BO3 = ? where Gameid = ? and Playerid = ?",
    "update BattingOrder set BO4 = ? where Gameid = ? and Playerid = ?",
    "update BattingOrder set BO5 = ? where Gameid = ? and Playerid = ?",
    "update BattingOrder set BO6 = ? where Gameid = ? and Playerid = ?",
    "update BattingOrder set BO7 = ? where Gameid = ? and Playerid = ?",
    "update BattingOrder set BO8 = ? where Gameid = ? and Playerid = ?",
};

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

std::optional<GameBattingOrder> loadBattingOrder(data::Database& db, qint64 gameId)
{
    const std::optional<data::Rows> rows =
        db.select(QStringLiteral("select b.Playerid as Playerid, p.PlayerName as PlayerName,"
                                 " p.PlayerNumber as PlayerNumber,"
                                 " b.BO0 as BO0, b.BO1 as BO1, b.BO2 as BO2, b.BO3 as BO3, b.BO4 as BO4,"
                                 " b.BO5 as BO5, b.BO6 as BO6, b.BO7 as BO7, b.BO8 as BO8"
                                 " from BattingOrder b left join Player p on p.rowid = b.Playerid"
                                 " where b.Gameid = ? order by b.rowid"),
                  {gameId});
    if (!rows)
        return std::nullopt;

    QList<LineupPlayer> players;
    players.reserve(rows->size());
    for (const data::Row& row : *rows)
        players.append({row.integer(QStringLiteral("Playerid")), row.text(QStringLiteral("PlayerName")),
                        row.text(QStringLiteral("PlayerNumber"))});

    GameBattingOrder order;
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

data::Result saveBattingOrder(data::Database& db, qint64 gameId,
                              const std::array<QList<qint64>, kInnings>& lists)
{
    data::Transaction tx(db);
    if (!tx.active())
        return data::Result::failed(QStringLiteral("batting order: no transaction"), db.lastError());
    for (int k = 0; k < kInnings; ++k) {
        if (lists[k].isEmpty())
            continue;
        std::optional<data::Statement> setPlace = db.prepare(QString::fromLatin1(kSetPlace[k]));
        if (!setPlace)
            return data::Result::failed(QStringLiteral("batting order: cannot prepare"), db.lastError());
        for (int place = 0; place < lists[k].size(); ++place) {
            const qint64 player = lists[k].at(place);
            if (player <= 0)
                continue;
            if (!setPlace->exec({place, gameId, player}))
                return data::Result::failed(QStringLiteral("batting order: update failed"),
                                            setPlace->lastError());
        }
    }
    if (!tx.commit())
        return data::Result::failed(QStringLiteral("batting order: commit failed"), db.lastError());
    return data::Result::done();
}

std::optional<int> readNumInnings(data::Database& db, const QString& team)
{
    const std::optional<data::Rows> rows = db.select(
        QStringLiteral("select NumInnings from MainSetup where TeamName = ? order by rowid limit 1"), {team});
    if (!rows)
        return std::nullopt;
    if (rows->isEmpty())
        return 0;
    return int(std::clamp<qint64>(rows->first().integer(QStringLiteral("NumInnings")), 0, kInnings));
}

} // namespace lineup

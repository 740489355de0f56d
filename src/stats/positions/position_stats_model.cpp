#include "stats/positions/position_stats_model.h"

#include "data/database.h"
#include "data/numeric_text.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace stats {

namespace {

const QString kOut = QStringLiteral("Out");

int clampInnings(int innings)
{
    return std::clamp(innings, 0, kMaxInnings);
}

// The names of the inning columns counted: INGtxt0 .. INGtxt<innings-1>.
// Built only from an innings count brought into 0..9.
QStringList inningColumns(int innings)
{
    QStringList names;
    for (int k = 0; k < clampInnings(innings); ++k)
        names << QStringLiteral("INGtxt%1").arg(k);
    return names;
}

// "select Playerid, INGtxt0, ... from Position where <condition> order by rowid"
QString positionRowsStatement(const QStringList& columns, const char* condition)
{
    QString sql = QStringLiteral("select Playerid");
    for (const QString& c : columns)
        sql += QStringLiteral(", ") + c;
    return sql + QStringLiteral(" from Position where ") + QLatin1String(condition)
        + QStringLiteral(" order by rowid");
}

// Each player's Position rows (their inning texts), by Playerid. Rows
// without a player id belong to nobody.
QHash<qint64, QList<QStringList>> rowsByPlayer(const data::Rows& rows, const QStringList& columns)
{
    const QString playerColumn = QStringLiteral("Playerid");
    QHash<qint64, QList<QStringList>> byPlayer;
    for (const data::Row& row : rows) {
        if (row.isNull(playerColumn))
            continue;
        QStringList texts;
        texts.reserve(columns.size());
        for (const QString& c : columns)
            texts << row.text(c);
        byPlayer[row.integer(playerColumn)].append(std::move(texts));
    }
    return byPlayer;
}

} // namespace

int inningsCount(const QString& numInnings)
{
    const double n = data::val(numInnings);
    if (!(n > 0))
        return 0;
    return n >= kMaxInnings ? kMaxInnings : static_cast<int>(std::floor(n));
}

int PositionCounts::positionTotal() const
{
    int total = 0;
    for (int c : atPosition)
        total += c;
    return total;
}

PositionCounts countPositions(const QList<QStringList>& rows, const QStringList& positions,
                              int innings)
{
    const int n = clampInnings(innings);
    QHash<QString, int> byCode;
    PositionCounts counts;
    counts.games = static_cast<int>(rows.size());
    for (const QStringList& row : rows) {
        const int last = std::min(n, static_cast<int>(row.size()));
        for (int k = 0; k < last; ++k) {
            const QString& text = row.at(k);
            if (text.isEmpty())
                continue;
            ++byCode[text];
            if (text != kOut)
                ++counts.inningsPlayed;
        }
    }
    counts.atPosition.reserve(positions.size());
    for (const QString& code : positions)
        counts.atPosition << byCode.value(code, 0);
    return counts;
}

QStringList positionTableHeadings(const QStringList& positions)
{
    return QStringList{QStringLiteral("Player Name"), QStringLiteral("Games"), QStringLiteral("#Ings")}
        + positions;
}

QString positionTableWidths(int positions)
{
    QString widths = QStringLiteral("110, 60, 60");
    for (int i = 0; i < positions; ++i)
        widths += QStringLiteral(", 30");
    return widths;
}

bool positionColumnSortsByValue(int column)
{
    return column != PositionNameColumn;
}

QStringList positionTableCells(const PositionLine& line)
{
    QStringList cells{line.name, QString::number(line.counts.games),
                      QString::number(line.counts.positionTotal())};
    for (int c : line.counts.atPosition)
        cells << QString::number(c);
    return cells;
}

std::optional<PositionSetup> readPositionSetup(data::Database& db, const QString& team)
{
    const auto setupRows = db.select(
        QStringLiteral("select TeamName, NumInnings from MainSetup where TeamName = ? order by rowid limit 1"),
        {team});
    if (!setupRows)
        return std::nullopt;
    const auto usedRows = db.select(
        QStringLiteral("select AllPosition from PositionSelected where BeingUsed = ? and TeamName = ?"
                       " order by rowid"),
        {QStringLiteral("TRUE"), team});
    if (!usedRows)
        return std::nullopt;

    PositionSetup setup;
    if (!setupRows->isEmpty()) {
        setup.teamName = setupRows->first().text(QStringLiteral("TeamName"));
        setup.innings = inningsCount(setupRows->first().text(QStringLiteral("NumInnings")));
    }
    setup.positions.reserve(usedRows->size());
    for (const data::Row& row : *usedRows)
        setup.positions << row.text(QStringLiteral("AllPosition"));
    return setup;
}

std::optional<QList<PositionLine>> readSeasonPositionLines(data::Database& db, const QString& team,
                                                           const PositionSetup& setup)
{
    const auto players = db.select(
        QStringLiteral("select rowid, PlayerName from Player where TeamName = ? order by rowid"), {team});
    if (!players)
        return std::nullopt;
    const QStringList columns = inningColumns(setup.innings);
    const auto rows = db.select(
        positionRowsStatement(columns, "Playerid in (select rowid from Player where TeamName = ?)"),
        {team});
    if (!rows)
        return std::nullopt;

    const QHash<qint64, QList<QStringList>> byPlayer = rowsByPlayer(*rows, columns);
    QList<PositionLine> lines;
    lines.reserve(players->size());
    for (const data::Row& p : *players) {
        const qint64 id = p.integer(QStringLiteral("rowid"));
        lines.append({id, p.text(QStringLiteral("PlayerName")),
                      countPositions(byPlayer.value(id), setup.positions, setup.innings)});
    }
    return lines;
}

std::optional<QList<PositionLine>> readGamePositionLines(data::Database& db, qint64 gameId,
                                                         const PositionSetup& setup)
{
    const auto attendees = db.select(
        QStringLiteral("select a.Playerid as Playerid, p.PlayerName as PlayerName from Attendance a"
                       " left join Player p on p.rowid = a.Playerid"
                       " where a.Gameid = ? order by a.rowid"),
        {gameId});
    if (!attendees)
        return std::nullopt;
    const QStringList columns = inningColumns(setup.innings);
    const auto rows = db.select(positionRowsStatement(columns, "Gameid = ?"), {gameId});
    if (!rows)
        return std::nullopt;

    const QHash<qint64, QList<QStringList>> byPlayer = rowsByPlayer(*rows, columns);
    QList<PositionLine> lines;
    lines.reserve(attendees->size());
    for (const data::Row& a : *attendees) {
        const bool known = !a.isNull(QStringLiteral("Playerid"));
        const qint64 id = known ? a.integer(QStringLiteral("Playerid")) : 0;
        lines.append({id, a.text(QStringLiteral("PlayerName")),
                      countPositions(known ? byPlayer.value(id) : QList<QStringList>(),
                                     setup.positions, setup.innings)});
    }
    return lines;
}

std::optional<PositionTable> readSeasonPositionTable(data::Database& db, const QString& team)
{
    auto setup = readPositionSetup(db, team);
    if (!setup)
        return std::nullopt;
    auto lines = readSeasonPositionLines(db, team, *setup);
    if (!lines)
        return std::nullopt;
    return PositionTable{std::move(*setup), std::move(*lines)};
}

std::optional<PositionTable> readGamePositionTable(data::Database& db, const QString& team,
                                                   std::optional<qint64> gameId)
{
    auto setup = readPositionSetup(db, team);
    if (!setup)
        return std::nullopt;
    if (!gameId)
        return PositionTable{std::move(*setup), {}};
    auto lines = readGamePositionLines(db, *gameId, *setup);
    if (!lines)
        return std::nullopt;
    return PositionTable{std::move(*setup), std::move(*lines)};
}

} // namespace stats

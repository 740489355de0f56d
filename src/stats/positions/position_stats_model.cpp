#include "stats/positions/position_stats_model.h"

#include "data/database.h"
#include "data/position_codes.h"
#include "data/team_setup.h"
#include "games/listing_pairing.h"
#include "lineup/positions_model.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <vector>

namespace stats {

namespace {

int clampInnings(int innings) { return std::clamp(innings, 0, data::kInnings); }

// Separates the inning texts of a row read as one text. Inning texts are
// position codes (or empty) and never hold it.
constexpr QChar kInningSeparator(0x1F);

// "select Playerid, coalesce(INGtxt0, '') || char(31) || ... as Innings
//  from Position where <condition> order by rowid": each row's inning texts
// 0 .. innings-1 as one text, NULL read as "". The column names are built
// only from an innings count brought into 0..9.
QString positionRowsStatement(int innings, const QString& condition)
{
    QStringList texts;
    for (int k = 0; k < clampInnings(innings); ++k)
        texts << QStringLiteral("coalesce(INGtxt%1, '')").arg(k);
    const QString joined =
        texts.isEmpty() ? QStringLiteral("''") : texts.join(QStringLiteral(" || char(31) || "));
    return QStringLiteral("select Playerid, ") + joined + QStringLiteral(" as Innings from Position where ")
        + condition + QStringLiteral(" order by rowid");
}

// Each player's Position rows (their inning texts), by the player their
// Playerid names (games::wholePlayerId), from the rows of
// positionRowsStatement(). Rows whose Playerid is no whole number belong to
// nobody.
QHash<qint64, QList<QStringList>> rowsByPlayer(const data::Rows& rows)
{
    const QString player = QStringLiteral("Playerid");
    const QString innings = QStringLiteral("Innings");
    QHash<qint64, QList<QStringList>> byPlayer;
    for (const data::Row& row : rows) {
        const qint64 id = games::wholePlayerId(row.stored(player));
        if (id == 0)
            continue;
        byPlayer[id].append(row.text(innings).split(kInningSeparator));
    }
    return byPlayer;
}

} // namespace

int PositionCounts::positionTotal() const
{
    int total = 0;
    for (int c : atPosition)
        total += c;
    return total;
}

namespace {

// One distinct inning text of a player and how often it was met. Texts of
// up to four characters (every position code) are told apart by their
// characters packed into one number.
struct Tally {
    QString text;
    quint64 key = 0;
    int count = 0;
};

quint64 packedKey(const QString& text)
{
    if (text.size() > 4)
        return 0;
    quint64 key = 0;
    for (QChar c : text)
        key = (key << 16) | c.unicode();
    return key;
}

bool sameText(const Tally& t, const QString& text, quint64 key)
{
    return t.text.size() == text.size() && t.key == key && (text.size() <= 4 || t.text == text);
}

} // namespace

PositionCounts countPositions(const QList<QStringList>& rows, const QStringList& positions, int innings)
{
    const int n = clampInnings(innings);
    // A player meets a handful of codes, so a short list searched from the
    // front beats hashing every text.
    std::vector<Tally> tally;
    PositionCounts counts;
    counts.games = static_cast<int>(rows.size());
    for (const QStringList& row : rows) {
        const int last = std::min(n, static_cast<int>(row.size()));
        for (int k = 0; k < last; ++k) {
            const QString& text = row.at(k);
            if (text.isEmpty())
                continue;
            const quint64 key = packedKey(text);
            auto it = std::find_if(tally.begin(), tally.end(),
                                   [&](const Tally& t) { return sameText(t, text, key); });
            if (it == tally.end())
                tally.push_back({text, key, 1});
            else
                ++it->count;
        }
    }
    for (const Tally& t : tally)
        if (t.text != QLatin1String(data::kOut))
            counts.inningsPlayed += t.count;
    counts.atPosition.reserve(positions.size());
    for (const QString& code : positions) {
        const quint64 key = packedKey(code);
        const auto it = std::find_if(tally.cbegin(), tally.cend(),
                                     [&](const Tally& t) { return sameText(t, code, key); });
        counts.atPosition << (it == tally.cend() ? 0 : it->count);
    }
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

bool positionColumnSortsByValue(int column) { return column != PositionNameColumn; }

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
    auto teamName = data::readTeamName(db, team);
    if (!teamName)
        return std::nullopt;
    const std::optional<int> innings = data::readNumInnings(db, team);
    if (!innings)
        return std::nullopt;
    auto positions = data::readPositionsInUse(db, team);
    if (!positions)
        return std::nullopt;
    return PositionSetup{std::move(*teamName), std::move(*positions), *innings};
}

std::optional<QList<PositionLine>> readSeasonPositionLines(data::Database& db, const QString& team,
                                                           const PositionSetup& setup)
{
    const auto players = db.select(
        QStringLiteral("select rowid, PlayerName from Player where TeamName = ? order by rowid"), {team});
    if (!players)
        return std::nullopt;
    const QString ofTeam = games::namedPlayerSql("Playerid")
        + QStringLiteral(" in (select rowid from Player where TeamName = ?)");
    const auto rows = db.select(positionRowsStatement(setup.innings, ofTeam), {team});
    if (!rows)
        return std::nullopt;

    const QHash<qint64, QList<QStringList>> byPlayer = rowsByPlayer(*rows);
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
    // The game's listings with their Position rows as the Positions page
    // pairs them: each row counted once, on its own listing's line.
    lineup::StoredPositions rows;
    const auto listings = lineup::readPlayerPositions(db, gameId, &rows);
    if (!listings)
        return std::nullopt;
    const int innings = clampInnings(setup.innings);
    const auto inningTexts = [innings](const lineup::StoredPositionRow& row) {
        QStringList texts;
        texts.reserve(innings);
        for (int k = 0; k < innings; ++k)
            texts << row.innings[k].code;
        return texts;
    };
    QHash<qint64, qsizetype> byRowId;
    byRowId.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        byRowId.insert(rows.at(i).rowId, i);

    QList<PositionLine> lines;
    lines.reserve(listings->size());
    for (const lineup::PlayerPositions& listing : *listings) {
        QList<QStringList> own;
        own.reserve(listing.rowIds.size());
        for (qint64 rowId : listing.rowIds)
            own << inningTexts(rows.at(byRowId.take(rowId)));
        lines.append({listing.playerId, listing.name, countPositions(own, setup.positions, setup.innings)});
    }
    // The rows of a player the game no longer lists count on a line of his
    // own, after the listings: no stored row of a player is left out.
    QList<qsizetype> firstRow; // each such player's first row
    QHash<qint64, QList<QStringList>> unlisted;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const lineup::StoredPositionRow& row = rows.at(i);
        if (row.playerId == 0 || !byRowId.contains(row.rowId))
            continue;
        if (!unlisted.contains(row.playerId))
            firstRow.append(i);
        unlisted[row.playerId] << inningTexts(row);
    }
    for (qsizetype i : std::as_const(firstRow)) {
        const lineup::StoredPositionRow& row = rows.at(i);
        lines.append({row.playerId, row.name,
                      countPositions(unlisted.value(row.playerId), setup.positions, setup.innings)});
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

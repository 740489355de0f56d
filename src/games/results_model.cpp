/*
 * Turns typed scores into stored results and reads them back for the Game Results page. parseScore
 * checks the typed text and winLoss derives the outcome from the two numbers. saveResult writes
 * both inside one transaction, after confirming the team and the game still stand. loadResults
 * reads a team's results joined to their games, and resultsListRow lays one of them out in the
 * list's columns.
 */
#include "games/results_model.h"

#include "data/database.h"
#include "data/game_date.h"
#include "data/team_guard.h"
#include "games/games_model.h"

#include <QRegularExpression>

namespace games {

QString winLoss(int ours, int theirs)
{
    // Only the two numbers are compared: 4 against 4 is a Tie, 5 against 3 a Win, 2 against 6 a
    // Loss.
    if (ours == theirs)
        return QStringLiteral("Tie");
    return theirs < ours ? QStringLiteral("Win") : QStringLiteral("Loss");
}

std::optional<int> parseScore(const QString& text)
{
    // At most nine digits keeps the value below the int limit, so toInt cannot overflow; 999999999
    // is the largest score accepted.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
    const QString t = text.trimmed();
    if (!digits.match(t).hasMatch())
        return std::nullopt;
    return t.toInt();
}

data::Result saveResult(data::Database& db, const GameRef& game, int ours, int theirs)
{
    const qint64 gameId = game.id;
    const QString& team = game.team;
    auto failed = [&db](const char* what) {
        return data::Result::failed(QStringLiteral("results: ") + QLatin1String(what), db.lastError());
    };
    data::Transaction tx(db);
    if (!tx.active())
        return failed("saving a score: no transaction");
    // Both checks run inside the open transaction, so the team and game they confirm are still the
    // ones in place when the write commits.
    if (const data::Result stored = data::requireTeam(db, team); !stored)
        return stored;
    // The game is still the one the page found (not gone, nor another game
    // that got its rowid).
    if (const data::Result same = requireGame(db, game); !same)
        return same;
    // The count only decides between update and insert; an update rewrites every Results row
    // carrying this Gameid.
    const auto existing =
        db.selectOne(QStringLiteral("select count(*) as n from Results where Gameid = ?"), {gameId});
    if (!existing)
        return failed("saving a score: looking for its row");
    const QString outcome = winLoss(ours, theirs);
    // Only the insert writes TeamName, taken from the GameRef, and that is the column loadResults
    // filters on.
    const bool ok = existing->integer(QStringLiteral("n")) > 0
        ? db.exec(
            QStringLiteral("update Results set OurScore = ?, ThemScore = ?, WinLoss = ? where Gameid = ?"),
            {ours, theirs, outcome, gameId})
        : db.exec(QStringLiteral("insert into Results(Gameid, OurScore, ThemScore, WinLoss, TeamName) "
                                 "values(?, ?, ?, ?, ?)"),
                  {gameId, ours, theirs, outcome, team});
    if (!ok)
        return failed("saving a score");
    // A return before this point leaves the transaction uncommitted, so no partial write is
    // committed.
    return tx.commit() ? data::Result::done() : failed("saving a score: commit");
}

QStringList resultsListRow(const ScoreRow& line)
{
    const auto when = data::parseGameDateText(line.dateText);
    QStringList cells(resultsList::kColumnCount);
    // An unreadable date keeps its stored text in the Date cell and gets the sort key "0" instead
    // of its UTC seconds.
    cells[resultsList::kDate] = when ? data::shortDate(when->date()) : line.dateText;
    cells[resultsList::kSortKey] = when ? QString::number(data::sortSeconds(*when)) : QStringLiteral("0");
    cells[resultsList::kOpponent] = line.opponent;
    cells[resultsList::kOurScore] = line.ourScore;
    cells[resultsList::kTheirScore] = line.theirScore;
    cells[resultsList::kWinLoss] = line.winLoss;
    return cells;
}

std::optional<QList<ScoreRow>> loadResults(data::Database& db, const QString& team)
{
    const auto rows =
        db.select(QStringLiteral("select r.Gameid as Gameid, g.GameDate as GameDate, g.Opponent as Opponent, "
                                 "r.OurScore as OurScore, r.ThemScore as ThemScore, r.WinLoss as WinLoss "
                                 "from Results r join Games g on g.rowid = r.Gameid "
                                 "where r.TeamName = ? order by r.rowid"),
                  {team});
    // A failed query gives nullopt, while a team with no results gives an empty list, so callers
    // can tell the two apart.
    if (!rows)
        return std::nullopt;
    QList<ScoreRow> out;
    out.reserve(rows->size());
    for (const data::Row& r : *rows) {
        ScoreRow line;
        line.gameId = r.integer(QStringLiteral("Gameid"));
        line.dateText = r.text(QStringLiteral("GameDate"));
        line.opponent = r.text(QStringLiteral("Opponent"));
        line.ourScore = r.text(QStringLiteral("OurScore"));
        line.theirScore = r.text(QStringLiteral("ThemScore"));
        line.winLoss = r.text(QStringLiteral("WinLoss"));
        out.append(line);
    }
    return out;
}

} // namespace games

/*
 * Counts a team's MainSetup rows to tell a write whether the team still exists, and holds the text
 * shown when it does not.
 */
#include "data/team_guard.h"

#include "data/database.h"

namespace data {

Result requireTeam(Database& db, const QString& team)
{
    const auto row =
        db.selectOne(QStringLiteral("select count(*) as n from MainSetup where TeamName = ?"), {team});
    if (!row)
        return Result::failed(QStringLiteral("cannot look up team %1").arg(team), db.lastError());
    // Any count above zero passes, so several rows under one name still count as present.
    if (row->integer(QStringLiteral("n")) == 0)
        return Result::refused(teamGoneMessage(), Result::Reason::TeamGone);
    return Result::done();
}

QString teamGoneMessage() { return QStringLiteral("This Team no longer exists. Nothing was saved."); }

} // namespace data

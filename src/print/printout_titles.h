#pragma once

#include <QString>

namespace print {

// What a printout is called. Its title is the team's name followed by the
// printout's suffix (each suffix begins with a blank); the title is drawn at
// the top of the page and names the print job.
namespace titles {
inline const QString SeasonSchedule = QStringLiteral(" Season Schedule");
inline const QString SeasonResults = QStringLiteral(" Season Results");
inline const QString BattingOrder = QStringLiteral(" Batting Order");
inline const QString GamePositions = QStringLiteral(" Game Positions");
inline const QString BattingStats = QStringLiteral(" Batting Stats");
inline const QString PositionStats = QStringLiteral(" Position Stats");
} // namespace titles

inline QString printoutTitle(const QString& team, const QString& suffix) { return team + suffix; }

// The name the print queue shows for a printout titled `title`: the title
// with every control character (a tab or line break stored in a name) as a
// blank.
QString jobName(const QString& title);

// The file name "Print to File" suggests for it: the job name as one safe
// file name ('/' as '-', no blanks at either end, no leading '.', at most
// 250 bytes of UTF-8) followed by ".pdf"; "print.pdf" when nothing is left.
QString jobFileName(const QString& title);

} // namespace print

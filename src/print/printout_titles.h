#pragma once

#include <QString>

class QDateTime;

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

// The title that names the job of a one-game printout titled `title` (the
// page still shows `title` alone): the title, a blank and the game's date,
// "yyyy-MM-dd", so that the printouts of two games are two jobs and two files;
// with `withTime` (another game falls on that day) the time follows as
// "HH.mm". The title alone when `game` is not valid.
QString gameJobTitle(const QString& title, const QDateTime& game, bool withTime = false);

// The name the print queue shows for a printout titled `title`: the title
// with every control character (a tab or line break stored in a name) as a
// blank, as printed texts draw them (printableText).
QString jobName(const QString& title);

// The file name "Print to File" suggests for it: the job name as one safe
// file name ('/' as '-', no blanks at either end, no leading '.', at most
// 250 bytes of UTF-8) followed by ".pdf"; "print.pdf" when nothing is left.
QString jobFileName(const QString& title);

} // namespace print

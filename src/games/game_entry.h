#pragma once

#include <QDate>
#include <QStringList>

namespace games {

// The rows of the date and time popups a game is entered with. Each row's
// text is its value, two digits (four for the year), in ascending order.
QStringList monthRows();  // "01" .. "12"
QStringList dayRows();    // "01" .. "31"
QStringList hourRows();   // "00" .. "23"
QStringList minuteRows(); // "00", "05" .. "55"
// Ten seasons: from six years before to three years after `currentYear`;
// the current year is row kCurrentYearRow.
inline constexpr int kYearsBefore = 6;
inline constexpr int kYearsAfter = 3;
inline constexpr int kCurrentYearRow = kYearsBefore;
QStringList yearRows(int currentYear = QDate::currentDate().year());

} // namespace games

#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace data {

// A game's date and time as stored in Games.GameDate and shown in every
// game-date popup: "yyyy-MM-dd HH:mm:ss", seconds always 00. No time zone is
// involved anywhere: the text is wall-clock time.

// Builds the text from the entry popups' values in one step; nullopt for an
// impossible date (31 February) or time, never rolled over.
std::optional<QString> gameDateText(int year, int month, int day, int hour, int minute);
QString gameDateText(const QDateTime& when);

// Reads a stored or shown text back (fixed positions: year 1-4, month 6-7,
// day 9-10, hour 12-13, minute 15-16, second 18-19); nullopt when it is not one.
std::optional<QDateTime> parseGameDateText(const QString& text);

// The forms the lists and printouts show, after the user's locale.
QString shortDate(const QDate& date);
QString shortTime(const QTime& time);

// A sort key: the date and time as seconds, counted in UTC so that no
// daylight-saving jump can reorder two games.
qint64 sortSeconds(const QDateTime& when);

} // namespace data

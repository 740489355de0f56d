#include "data/game_date.h"

#include <QLocale>
#include <QTimeZone>

namespace data {

std::optional<QString> gameDateText(int year, int month, int day, int hour, int minute)
{
    if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, 0))
        return std::nullopt;
    return gameDateText(QDateTime(QDate(year, month, day), QTime(hour, minute, 0), QTimeZone::utc()));
}

QString gameDateText(const QDateTime& when)
{
    return when.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ')
        + when.time().toString(QStringLiteral("HH:mm:ss"));
}

std::optional<QDateTime> parseGameDateText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() < 16)
        return std::nullopt;
    bool ok[6] = {};
    const int year = t.mid(0, 4).toInt(&ok[0]);
    const int month = t.mid(5, 2).toInt(&ok[1]);
    const int day = t.mid(8, 2).toInt(&ok[2]);
    const int hour = t.mid(11, 2).toInt(&ok[3]);
    const int minute = t.mid(14, 2).toInt(&ok[4]);
    int second = 0;
    ok[5] = true;
    if (t.size() >= 19)
        second = t.mid(17, 2).toInt(&ok[5]);
    for (bool b : ok)
        if (!b)
            return std::nullopt;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, QTimeZone::utc());
}

namespace {
// The user's locale; the bare "C" locale of a machine without locale settings
// reads like a program's, not a person's, so that one falls back to US English.
QLocale displayLocale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                           : locale;
}
} // namespace

QString shortDate(const QDate& date)
{
    return displayLocale().toString(date, QLocale::ShortFormat);
}

QString shortTime(const QTime& time)
{
    return displayLocale().toString(time, QLocale::ShortFormat);
}

qint64 sortSeconds(const QDateTime& when)
{
    return QDateTime(when.date(), when.time(), QTimeZone::utc()).toSecsSinceEpoch();
}

} // namespace data

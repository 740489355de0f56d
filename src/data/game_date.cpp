#include "data/game_date.h"

#include <QLocale>

namespace data {

namespace {
// Game times are wall-clock times: kept as UTC, where no zone or daylight
// saving applies. (Qt::UTC rather than a QTimeZone object: such a date
// and time costs no allocation, and lists build one per game.)
QDateTime wallClock(const QDate& date, const QTime& time) { return QDateTime(date, time, Qt::UTC); }
} // namespace

std::optional<QString> gameDateText(int year, int month, int day, int hour, int minute)
{
    if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, 0))
        return std::nullopt;
    return gameDateText(wallClock(QDate(year, month, day), QTime(hour, minute, 0)));
}

QString gameDateText(const QDateTime& when)
{
    // Written out digit by digit: lists and popups build one per game.
    const QDate d = when.date();
    const QTime t = when.time();
    if (!d.isValid() || !t.isValid() || d.year() < 0 || d.year() > 9999)
        return d.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ')
            + t.toString(QStringLiteral("HH:mm:ss"));
    char16_t text[19];
    auto put = [&text](int at, int value, int digits) {
        for (int k = digits - 1; k >= 0; --k, value /= 10)
            text[at + k] = char16_t(u'0' + value % 10);
    };
    int year = 0, month = 0, day = 0;
    d.getDate(&year, &month, &day); // once: each of year(), month(), day() works it out anew
    put(0, year, 4);
    text[4] = u'-';
    put(5, month, 2);
    text[7] = u'-';
    put(8, day, 2);
    text[10] = u' ';
    put(11, t.hour(), 2);
    text[13] = u':';
    put(14, t.minute(), 2);
    text[16] = u':';
    put(17, t.second(), 2);
    return QString(reinterpret_cast<const QChar*>(text), 19);
}

std::optional<QDateTime> parseGameDateText(const QString& text)
{
    const QStringView t = QStringView(text).trimmed();
    if (t.size() < 16)
        return std::nullopt;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Stored texts are plain digits at fixed places: read them directly.
    auto digits = [&t](qsizetype at, int count, int& out) {
        int value = 0;
        for (int k = 0; k < count; ++k) {
            const char16_t c = t[at + k].unicode();
            if (c < u'0' || c > u'9')
                return false;
            value = value * 10 + (c - u'0');
        }
        out = value;
        return true;
    };
    const bool plain = digits(0, 4, year) && digits(5, 2, month) && digits(8, 2, day) && digits(11, 2, hour)
        && digits(14, 2, minute) && (t.size() < 19 || digits(17, 2, second));
    if (!plain) {
        // Anything else the number reader takes (a sign, a blank) counts too.
        bool ok[6] = {};
        year = t.mid(0, 4).toInt(&ok[0]);
        month = t.mid(5, 2).toInt(&ok[1]);
        day = t.mid(8, 2).toInt(&ok[2]);
        hour = t.mid(11, 2).toInt(&ok[3]);
        minute = t.mid(14, 2).toInt(&ok[4]);
        second = 0;
        ok[5] = true;
        if (t.size() >= 19)
            second = t.mid(17, 2).toInt(&ok[5]);
        for (bool b : ok)
            if (!b)
                return std::nullopt;
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return wallClock(date, time);
}

namespace {

// The user's locale; the bare "C" locale of a machine without locale settings
// reads like a program's, not a person's, so that one falls back to US English.
QLocale displayLocale(const QLocale& locale)
{
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

// A short date or time format of the locale, read once: lists and printouts
// show one date and one time per game, and reading the locale's format anew
// for each costs more than all the rest of a row. Only formats of numbers
// and an AM/PM marker are kept; any other format is left to QLocale.
class NumericFormat {
public:
    NumericFormat() = default;
    explicit NumericFormat(const QString& format, const QLocale& locale)
    {
        m_amUpper = locale.amText().toUpper();
        m_pmUpper = locale.pmText().toUpper();
        m_amLower = locale.amText().toLower();
        m_pmLower = locale.pmText().toLower();
        m_usable = compile(format);
    }
    bool usable() const { return m_usable; }

    QString render(const QDate& date, const QTime& time) const
    {
        char16_t buffer[64];
        qsizetype n = 0;
        auto put = [&](QStringView text) {
            for (QChar c : text)
                if (n < qsizetype(std::size(buffer)))
                    buffer[n++] = c.unicode();
        };
        // A number of 0 to 9999, at least `width` digits.
        auto number = [&](int value, int width) {
            char16_t digits[4];
            int k = 0;
            do {
                digits[k++] = char16_t(u'0' + value % 10);
                value /= 10;
            } while (value > 0 && k < 4);
            for (int pad = k; pad < width; ++pad)
                put(u"0");
            while (k > 0)
                put(QStringView(&digits[--k], 1));
        };
        int year = 0, month = 0, day = 0;
        if (date.isValid())
            date.getDate(&year, &month, &day);
        for (const Token& t : m_tokens) {
            switch (t.kind) {
            case u'\0':
                put(t.literal);
                break;
            case u'd':
                number(day, t.width);
                break;
            case u'M':
                number(month, t.width);
                break;
            case u'y':
                number(t.width == 2 ? year % 100 : year, t.width);
                break;
            case u'H':
                number(time.hour(), t.width);
                break;
            case u'h': {
                int hour = time.hour();
                if (m_twelveHour)
                    hour = hour % 12 == 0 ? 12 : hour % 12;
                number(hour, t.width);
                break;
            }
            case u'm':
                number(time.minute(), t.width);
                break;
            case u's':
                number(time.second(), t.width);
                break;
            case u'A':
                put(time.hour() < 12 ? m_amUpper : m_pmUpper);
                break;
            case u'a':
                put(time.hour() < 12 ? m_amLower : m_pmLower);
                break;
            }
        }
        return QString(reinterpret_cast<const QChar*>(buffer), n);
    }

private:
    struct Token {
        char16_t kind; // 0: literal text
        int width = 1;
        QString literal;
    };

    bool compile(const QString& format)
    {
        for (qsizetype i = 0; i < format.size();) {
            const char16_t c = format.at(i).unicode();
            qsizetype repeat = 1;
            while (i + repeat < format.size() && format.at(i + repeat) == format.at(i))
                ++repeat;
            if (c == u'A' || c == u'a') {
                const char16_t marker = c == u'A' ? u'P' : u'p';
                if (repeat != 1 || i + 1 >= format.size() || format.at(i + 1) != QChar(marker))
                    return false;
                m_tokens.append(Token{c, 1, {}});
                m_twelveHour = true;
                i += 2;
                continue;
            }
            if (QStringView(u"dMyHhms").contains(QChar(c))) {
                if (c == u'y' ? (repeat != 2 && repeat != 4) : repeat > 2)
                    return false;
                m_tokens.append(Token{c, int(repeat), {}});
                i += repeat;
                continue;
            }
            // Any other letter, or quoted text, has a meaning of its own.
            if (QChar(c).isLetter() || c == u'\'')
                return false;
            m_tokens.append({u'\0', 1, QString(repeat, QChar(c))});
            i += repeat;
        }
        return true;
    }

    QList<Token> m_tokens;
    QString m_amUpper;
    QString m_pmUpper;
    QString m_amLower;
    QString m_pmLower;
    bool m_twelveHour = false;
    bool m_usable = false;
};

// The display locale and its two short formats, kept until the program's
// locale changes. A format is only used once it has written a set of dates
// and times exactly as QLocale writes them (the locale's own digits, for one).
struct ShortFormats {
    QLocale source;
    QLocale display;
    NumericFormat date;
    NumericFormat time;
    bool ready = false;
};

const ShortFormats& shortFormats()
{
    static ShortFormats formats;
    const QLocale current;
    if (formats.ready && formats.source == current)
        return formats;
    formats.source = current;
    formats.display = displayLocale(current);
    formats.date = NumericFormat(formats.display.dateFormat(QLocale::ShortFormat), formats.display);
    formats.time = NumericFormat(formats.display.timeFormat(QLocale::ShortFormat), formats.display);
    const QDate dates[] = {QDate(2005, 1, 2), QDate(2024, 12, 31), QDate(1999, 7, 14), QDate(2010, 10, 9)};
    const QTime times[] = {QTime(0, 5), QTime(9, 30), QTime(12, 0), QTime(13, 45), QTime(23, 59, 58)};
    for (const QDate& d : dates) {
        if (formats.date.usable()
            && formats.date.render(d, QTime()) != formats.display.toString(d, QLocale::ShortFormat))
            formats.date = NumericFormat();
    }
    for (const QTime& t : times) {
        if (formats.time.usable()
            && formats.time.render(QDate(), t) != formats.display.toString(t, QLocale::ShortFormat))
            formats.time = NumericFormat();
    }
    formats.ready = true;
    return formats;
}

} // namespace

QString shortDate(const QDate& date)
{
    const ShortFormats& f = shortFormats();
    return f.date.usable() && date.isValid() && date.year() > 0 && date.year() <= 9999
        ? f.date.render(date, QTime())
        : f.display.toString(date, QLocale::ShortFormat);
}

QString shortTime(const QTime& time)
{
    const ShortFormats& f = shortFormats();
    return f.time.usable() && time.isValid() ? f.time.render(QDate(), time)
                                             : f.display.toString(time, QLocale::ShortFormat);
}

qint64 sortSeconds(const QDateTime& when)
{
    const QDate date = when.date();
    const QTime time = when.time();
    if (!date.isValid() || !time.isValid())
        return wallClock(date, time).toSecsSinceEpoch();
    // Days since 1970-01-01 (Julian day 2440588), in UTC: no zone to consult.
    constexpr qint64 kEpochDay = 2440588;
    return (date.toJulianDay() - kEpochDay) * 86400 + time.msecsSinceStartOfDay() / 1000;
}

} // namespace data

/*
 * Decides which player a stored Playerid value names, and pairs a game's table rows with its
 * listings by that player. namedPlayer accepts an integer, a whole real or a text that is entirely
 * a decimal number, as numeric affinity reads it, and rejects everything else. playerKey builds
 * hash keys from it, and falls back to storedIdKey's type-and-value key for ids that name nobody.
 * pairRows groups the listings under each key in order, then gives each row the listing that
 * matches its count among that player's rows, clamping extra rows to his last listing.
 */
#include "games/listing_pairing.h"

#include <QHash>

#include <cmath>
#include <limits>
#include <optional>

namespace games {

namespace {

// The whole number a double is, nullopt for a fraction or one outside the
// 64-bit range (2^63 and past it, infinities, NaN).
std::optional<qint64> wholeNumber(double value)
{
    // 2^63 is exact as a double. The half-open range keeps the qint64 cast in range, and the
    // negated comparison also rejects NaN.
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (!(value >= -kLimit && value < kLimit) || std::trunc(value) != value)
        return std::nullopt;
    return qint64(value);
}

bool isSqlSpace(QChar c)
{
    // Only these six ASCII whitespace characters are trimmed around a number.
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// The number a text holds as the engine reads it when it gives a value
// numeric affinity: the whole text, spaces around it aside, an integer
// (kept whole while it fits 64 bits) or a real literal, in decimal; nullopt
// for any other text ('5x', '0x10', '', 'inf').
std::optional<QVariant> numberInText(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSqlSpace(text.at(begin)))
        ++begin;
    while (end > begin && isSqlSpace(text.at(end - 1)))
        --end;
    const QStringView number = QStringView(text).sliced(begin, end - begin);
    qsizetype i = 0;
    // Consumes a run of ASCII digits from i and returns how many it took.
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < number.size() && number.at(i) >= u'0' && number.at(i) <= u'9')
            ++i;
        return i - from;
    };
    if (i < number.size() && (number.at(i) == u'+' || number.at(i) == u'-'))
        ++i;
    // The digits before and after the point must total at least one, so "5." and ".5" pass, while
    // "." or "+" alone is refused.
    qsizetype mantissa = digits();
    bool whole = true;
    if (i < number.size() && number.at(i) == u'.') {
        ++i;
        mantissa += digits();
        whole = false;
    }
    if (mantissa == 0)
        return std::nullopt;
    if (i < number.size() && (number.at(i) == u'e' || number.at(i) == u'E')) {
        ++i;
        if (i < number.size() && (number.at(i) == u'+' || number.at(i) == u'-'))
            ++i;
        // An exponent needs at least one digit, so "1e" and "1e+" are refused.
        if (digits() == 0)
            return std::nullopt;
        whole = false;
    }
    // Any character left over rejects the whole text; for example, "5x" and "0x10" stop at "x".
    if (i != number.size())
        return std::nullopt;
    bool ok = false;
    if (whole) {
        const qint64 n = number.toLongLong(&ok);
        if (ok)
            return QVariant(n);
    }
    const double value = number.toDouble(&ok);
    return ok ? std::optional<QVariant>(value) : std::nullopt;
}

// The player a stored Playerid names, 0 included; nullopt for nobody.
std::optional<qint64> namedPlayer(const QVariant& id)
{
    // A null variant maps to UnknownType and takes the default branch, whatever its type.
    switch (id.isNull() ? QMetaType::UnknownType : QMetaType::Type(id.typeId())) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
        return id.toLongLong();
    case QMetaType::ULongLong:
        // An unsigned value past qint64's maximum names nobody rather than wrapping.
        return id.toULongLong() <= quint64(std::numeric_limits<qint64>::max())
            ? std::optional<qint64>(id.toLongLong())
            : std::nullopt;
    case QMetaType::Double:
        return wholeNumber(id.toDouble());
    case QMetaType::QString:
        // A text holding a number is judged as that number, so "5.0" names player 5 and "5.5"
        // names nobody.
        if (const std::optional<QVariant> number = numberInText(id.toString()))
            return namedPlayer(*number);
        return std::nullopt;
    default:
        return std::nullopt; // a blob names nobody
    }
}

} // namespace

qint64 wholePlayerId(const QVariant& id) { return namedPlayer(id).value_or(0); }

QString namedPlayerSql(const char* column)
{
    // Expands the macro with the placeholder %1, then substitutes the column name for every
    // occurrence.
    return QStringLiteral(TM_NAMED_PLAYER_SQL("%1")).arg(QLatin1String(column));
}

QString playerKey(const QVariant& id)
{
    // Keys of named players are "i" followed by digits or a sign, while storedIdKey's keys begin
    // with a type name such as "integer:", so the two never collide.
    if (const std::optional<qint64> player = namedPlayer(id))
        return QLatin1Char('i') + QString::number(*player);
    return storedIdKey(id);
}

QString storedType(const QVariant& id)
{
    // An invalid variant also counts as null.
    switch (!id.isValid() || id.isNull() ? QMetaType::UnknownType : QMetaType::Type(id.typeId())) {
    case QMetaType::UnknownType:
        return QStringLiteral("null");
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return QStringLiteral("integer");
    case QMetaType::Double:
        return QStringLiteral("real");
    case QMetaType::QByteArray:
        return QStringLiteral("blob");
    default:
        return QStringLiteral("text");
    }
}

QString storedIdKey(const QVariant& id)
{
    const QString type = storedType(id);
    if (type == QLatin1String("null"))
        return type;
    if (type == QLatin1String("integer"))
        return type + QLatin1Char(':') + QString::number(id.toLongLong());
    // 17 significant digits tell every double apart, so two different reals never share a key.
    if (type == QLatin1String("real"))
        return type + QLatin1Char(':') + QString::number(id.toDouble(), 'g', 17);
    // Blob bytes are hex-encoded so that any bytes form a text key.
    if (type == QLatin1String("blob"))
        return type + QLatin1Char(':') + QString::fromLatin1(id.toByteArray().toHex());
    return type + QLatin1Char(':') + id.toString();
}

RowPairing pairRows(const QList<QVariant>& listingPlayers, const QList<QVariant>& rowPlayers)
{
    RowPairing out;
    out.ofListing.resize(listingPlayers.size());
    out.rankOfListing.resize(listingPlayers.size());
    // Every row starts unpaired at -1 and keeps that value when no listing names its player.
    out.listingOfRow.fill(-1, rowPlayers.size());

    // Each player's listings, in rowid order.
    QHash<QString, QList<int>> listingsOf;
    listingsOf.reserve(listingPlayers.size());
    for (int i = 0; i < listingPlayers.size(); ++i) {
        // The rank is how many listings this player already had, so the second listing of player 5
        // gets rank 1.
        QList<int>& his = listingsOf[playerKey(listingPlayers.at(i))];
        out.rankOfListing[i] = int(his.size());
        his.append(i);
    }
    QHash<QString, int> rowsSoFar;
    for (int r = 0; r < rowPlayers.size(); ++r) {
        const QString key = playerKey(rowPlayers.at(r));
        const auto his = listingsOf.constFind(key);
        if (his == listingsOf.cend())
            continue;
        // k counts this player's rows so far, and std::min sends extra rows to his last listing.
        // For example, listings [5, 5] and rows [5, 5, 5] pair rows 0, 1 and 2 with listings 0, 1
        // and 1.
        const int k = rowsSoFar[key]++;
        const int listing = his->at(std::min<qsizetype>(k, his->size() - 1));
        out.listingOfRow[r] = listing;
        out.ofListing[listing].append(r);
    }
    return out;
}

} // namespace games

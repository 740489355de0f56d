#include "games/listing_pairing.h"

#include <QHash>

namespace games {

QString playerKey(const QVariant& id)
{
    if (!id.isValid() || id.isNull())
        return QStringLiteral("n");
    switch (id.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return QLatin1Char('i') + QString::number(id.toLongLong());
    case QMetaType::Double:
        return QLatin1Char('r') + QString::number(id.toDouble(), 'g', 17);
    case QMetaType::QByteArray:
        return QLatin1Char('b') + QString::fromLatin1(id.toByteArray().toHex());
    default:
        return QLatin1Char('t') + id.toString();
    }
}

qint64 wholePlayerId(const QVariant& id)
{
    switch (id.isNull() ? QMetaType::UnknownType : QMetaType::Type(id.typeId())) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return id.toLongLong();
    default:
        return 0;
    }
}

RowPairing pairRows(const QList<QVariant>& listingPlayers, const QList<QVariant>& rowPlayers)
{
    RowPairing out;
    out.ofListing.resize(listingPlayers.size());
    out.rankOfListing.resize(listingPlayers.size());
    out.listingOfRow.fill(-1, rowPlayers.size());

    // Each player's listings, in rowid order.
    QHash<QString, QList<int>> listingsOf;
    listingsOf.reserve(listingPlayers.size());
    for (int i = 0; i < listingPlayers.size(); ++i) {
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
        const int k = rowsSoFar[key]++;
        const int listing = his->at(std::min<qsizetype>(k, his->size() - 1));
        out.listingOfRow[r] = listing;
        out.ofListing[listing].append(r);
    }
    return out;
}

} // namespace games

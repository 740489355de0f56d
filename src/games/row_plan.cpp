#include "games/row_plan.h"

#include "games/listing_pairing.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <algorithm>

namespace games {

namespace {

constexpr int kNewRow = -1; // among a place's rows: a new empty row
constexpr int kNone = -2;   // a place's first row: none

} // namespace

RowPlan planRows(const QList<QVariant>& listingPlayers, const QList<StoredRow>& rows,
                 const QList<ListPlace>& places)
{
    QList<QVariant> rowPlayers;
    rowPlayers.reserve(rows.size());
    for (const StoredRow& r : rows)
        rowPlayers.append(r.player);
    const RowPairing pairing = pairRows(listingPlayers, rowPlayers);

    // Each place's player, each player's last place, and the listings the
    // list keeps.
    QList<QString> keyOf;
    keyOf.reserve(places.size());
    QHash<QString, int> lastPlace;
    QList<bool> placed(listingPlayers.size(), false);
    for (int p = 0; p < places.size(); ++p) {
        const int listing = places.at(p).listing;
        keyOf.append(playerKey(listing >= 0 ? listingPlayers.at(listing) : places.at(p).player));
        lastPlace.insert(keyOf.last(), p);
        if (listing >= 0)
            placed[listing] = true;
    }
    QSet<QString> listed;
    for (const QVariant& player : listingPlayers)
        listed.insert(playerKey(player));

    // The rows a player's places without a row of their own take, in
    // pairing order: those of his listings taken out, or, for a player no
    // listing names, his rows of the game. And the rows past a player's
    // last listing, when the list keeps it.
    QHash<QString, QList<int>> freed;
    for (int r = 0; r < rows.size(); ++r) {
        const int listing = pairing.listingOfRow.at(r);
        if (listing >= 0 ? !placed.at(listing) : lastPlace.contains(playerKey(rowPlayers.at(r))))
            freed[playerKey(rowPlayers.at(r))].append(r);
    }
    QHash<QString, QList<int>> past;
    for (int i = 0; i < listingPlayers.size(); ++i)
        if (placed.at(i) && pairing.ofListing.at(i).size() > 1)
            past.insert(playerKey(listingPlayers.at(i)), pairing.ofListing.at(i).mid(1));

    // The rows each place holds (indices into `rows`, or kNewRow), in the
    // order they are to pair: its first row, then (at the player's last
    // place) the rows past his last listing, or a player added's other rows,
    // in rowid order. The first row is its listing's own, else a row freed,
    // else an empty one for a player added, or for a listing when other rows
    // of the player come after it.
    QList<int> first(places.size(), kNone);
    QList<QList<int>> after(places.size());
    for (int p = 0; p < places.size(); ++p) {
        const QString& key = keyOf.at(p);
        const int listing = places.at(p).listing;
        if (listing >= 0 && !pairing.ofListing.at(listing).isEmpty())
            first[p] = pairing.ofListing.at(listing).first();
        else if (const auto it = freed.find(key); it != freed.end() && !it->isEmpty())
            first[p] = it->takeFirst();
        if (lastPlace.value(key) == p) {
            after[p] += past.take(key);
            if (!listed.contains(key))
                after[p] += freed.take(key);
        }
    }
    QList<QList<int>> held(places.size());
    QSet<QString> laterHolds;
    for (int p = int(places.size()) - 1; p >= 0; --p) {
        if (first.at(p) == kNone
            && (places.at(p).listing < 0 || !after.at(p).isEmpty() || laterHolds.contains(keyOf.at(p))))
            first[p] = kNewRow;
        if (first.at(p) != kNone)
            held[p].append(first.at(p));
        held[p] += after.at(p);
        if (!held.at(p).isEmpty())
            laterHolds.insert(keyOf.at(p));
    }

    // Each player's rows, in list order (each place's own row first), stay
    // while they rise; from the first that does not, every later row of his
    // is written anew, so that his rows pair with his places in order.
    RowPlan plan;
    QHash<QString, qint64> lastKept; // per player, the rowid of his last row kept in place
    QSet<QString> rewritten;         // players a row of whom was written anew
    QList<bool> taken(rows.size(), false);
    for (int p = 0; p < places.size(); ++p) {
        const QString& key = keyOf.at(p);
        const int listing = places.at(p).listing;
        for (int r : held.at(p)) {
            if (r == kNewRow) {
                plan.added.append(
                    {0, listing >= 0 ? listingPlayers.at(listing) : places.at(p).player, p, false});
                rewritten.insert(key);
                continue;
            }
            taken[r] = true;
            const qint64 row = rows.at(r).row;
            const bool own = listing >= 0 && pairing.listingOfRow.at(r) == listing;
            const auto last = lastKept.constFind(key);
            if (!rewritten.contains(key) && (last == lastKept.cend() || row > *last)) {
                lastKept.insert(key, row);
                if (own)
                    plan.kept.append(row);
            } else {
                plan.added.append({row, {}, p, own});
                plan.removed.append(row);
                rewritten.insert(key);
            }
        }
    }
    // The rows of listings that no place took go.
    for (int r = 0; r < rows.size(); ++r)
        if (!taken.at(r) && pairing.listingOfRow.at(r) >= 0)
            plan.removed.append(rows.at(r).row);
    std::sort(plan.removed.begin(), plan.removed.end());
    return plan;
}

RowPlan planListings(const QList<qint64>& listingRows, const QList<ListPlace>& places)
{
    RowPlan plan;
    QList<bool> placed(listingRows.size(), false);
    bool rising = true;
    for (int p = 0; p < places.size(); ++p) {
        const int listing = places.at(p).listing;
        if (listing < 0) {
            plan.added.append({0, places.at(p).player, p, false});
            rising = false;
            continue;
        }
        placed[listing] = true;
        const qint64 row = listingRows.at(listing);
        if (rising && (plan.kept.isEmpty() || row > plan.kept.last())) {
            plan.kept.append(row);
            continue;
        }
        plan.added.append({row, {}, p, true});
        plan.removed.append(row);
        rising = false;
    }
    for (int i = 0; i < listingRows.size(); ++i)
        if (!placed.at(i))
            plan.removed.append(listingRows.at(i));
    std::sort(plan.removed.begin(), plan.removed.end());
    return plan;
}

} // namespace games

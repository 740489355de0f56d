// Where a save of a game's players puts each row, against hand-worked cases:
// an unchanged list writes nothing however the rows stand; a listing taken
// out takes every row the pairing gives it, except those the player's
// remaining listings lack; a listing moved keeps its own row first, the
// rows past its player's last listing after his last place's own; each
// plan, carried out, pairs every place with the rows it was meant to hold.

#include "games/listing_pairing.h"
#include "games/row_plan.h"

#include <QtTest>

using games::ListPlace;
using games::RowPlan;
using games::StoredRow;

namespace {

// A stored Playerid: "5" a whole number, "5.5" a fraction.
QVariant playerId(const QString& text)
{
    return text.contains(QLatin1Char('.')) ? QVariant(text.toDouble()) : QVariant(text.toLongLong());
}

QStringList tokens(const QString& text) { return text.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// "5 6 5": the Playerid of each listing, in rowid order.
QList<QVariant> listingPlayers(const QString& text)
{
    QList<QVariant> out;
    for (const QString& t : tokens(text))
        out.append(playerId(t));
    return out;
}

// "1:5 2:6": each row's rowid and Playerid, in rowid order.
QList<StoredRow> storedRows(const QString& text)
{
    QList<StoredRow> out;
    for (const QString& t : tokens(text))
        out.append(
            {t.section(QLatin1Char(':'), 0, 0).toLongLong(), playerId(t.section(QLatin1Char(':'), 1))});
    return out;
}

// "b a +8": the list as saved, "a" for the first listing, "+8" for player 8
// added.
QList<ListPlace> places(const QString& text)
{
    QList<ListPlace> out;
    for (const QString& t : tokens(text))
        out.append(t.startsWith(QLatin1Char('+')) ? ListPlace{-1, playerId(t.mid(1))}
                                                  : ListPlace{t.at(0).unicode() - 'a', {}});
    return out;
}

QString joined(const QList<qint64>& rows)
{
    QStringList out;
    for (qint64 r : rows)
        out << QString::number(r);
    return out.join(QLatin1Char(' '));
}

// "c2* n5": a copy of row 2 that stays with its own listing, a new empty
// row for player 5.
QString added(const RowPlan& plan)
{
    QStringList out;
    for (const RowPlan::NewRow& r : plan.added)
        out << (r.copyOf ? QStringLiteral("c%1%2").arg(r.copyOf).arg(r.ownListing ? "*" : "")
                         : QLatin1Char('n') + r.player.toString());
    return out.join(QLatin1Char(' '));
}

// `rows` once `plan` is carried out: the rows kept where they were, then the
// new ones, each named by the row it copies ("n" for an empty one), with
// its Playerid.
struct After {
    QStringList names;
    QList<QVariant> players;
};
After carriedOut(const QList<StoredRow>& rows, const RowPlan& plan)
{
    After out;
    for (const StoredRow& r : rows)
        if (!plan.removed.contains(r.row)) {
            out.names << QString::number(r.row);
            out.players << r.player;
        }
    for (const RowPlan::NewRow& r : plan.added) {
        const auto copied =
            std::find_if(rows.cbegin(), rows.cend(), [&](const StoredRow& s) { return s.row == r.copyOf; });
        out.names << (r.copyOf ? QString::number(r.copyOf) : QStringLiteral("n"));
        out.players << (r.copyOf ? copied->player : r.player);
    }
    return out;
}

} // namespace

class RowPlanTest : public QObject {
    Q_OBJECT

private slots:
    void planRows_data()
    {
        QTest::addColumn<QString>("listings"); // Playerid of each listing
        QTest::addColumn<QString>("rows");     // rowid:Playerid of each row of the table
        QTest::addColumn<QString>("list");     // the list saved
        QTest::addColumn<QString>("kept");     // rows left in place with their own listing
        QTest::addColumn<QString>("added");    // rows written after every row
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("held"); // after the save, each place's rows as the pairing gives them
        // clang-format off
        QTest::newRow("unchanged")
            << "5 6 7" << "1:5 2:6 3:7" << "a b c" << "1 2 3" << "" << "" << "1|2|3";
        QTest::newRow("unchanged, rows in another order than the listings")
            << "5 6 7" << "1:7 2:6 3:5" << "a b c" << "3 2 1" << "" << "" << "3|2|1";
        QTest::newRow("unchanged, listed twice, rows past his last, interleaved")
            << "5 6 5" << "1:6 2:5 3:5 4:6 5:5" << "a b c" << "2 1 4 3 5" << "" << "" << "2|1 4|3 5";
        QTest::newRow("unchanged, fewer rows than listings")
            << "5 5 5" << "1:5" << "a b c" << "1" << "" << "" << "1||";
        QTest::newRow("one player out, one added")
            << "5 6 7" << "1:5 2:6 3:7" << "a c +8" << "1 3" << "n8" << "2" << "1|3|n";
        QTest::newRow("one player out, one added first: only their rows written")
            << "5 6 7" << "1:5 2:6 3:7" << "+8 a c" << "1 3" << "n8" << "2" << "n|1|3";
        QTest::newRow("last of two listings out, with the row past it")
            << "5 6 5" << "1:5 2:6 3:5 4:5" << "a b" << "1 2" << "" << "3 4" << "1|2";
        QTest::newRow("last of three listings out, with the row past it")
            << "5 5 5" << "1:5 2:5 3:5 4:5" << "a b" << "1 2" << "" << "3 4" << "1|2";
        QTest::newRow("first listing out")
            << "5 5 5" << "1:5 2:5 3:5 4:5" << "b c" << "2 3 4" << "" << "1" << "2|3 4";
        QTest::newRow("first listing out, its row to the listing lacking one")
            << "5 5 5" << "1:5 2:5" << "b c" << "2" << "c1" << "1" << "2|1";
        QTest::newRow("listing moved among other players: nothing written")
            << "5 6 5" << "1:5 2:6 3:5 4:5" << "b a c" << "2 1 3 4" << "" << "" << "2|1|3 4";
        QTest::newRow("last listing moved first: the row past it after his new last's own")
            << "5 5" << "1:5 2:5 3:5" << "b a" << "2" << "c1* c3" << "1 3" << "2|1 3";
        QTest::newRow("first listing put back last, after another player's: its own row first")
            << "5 6 5" << "1:5 2:6 3:5 4:5" << "b c a" << "2 3" << "c1* c4" << "1 4" << "2|3|1 4";
        QTest::newRow("all out, put back in reverse")
            << "5 5 5" << "1:5 2:5 3:5 4:5" << "c b a" << "3" << "c2* c1* c4" << "1 2 4" << "3|2|1 4";
        QTest::newRow("out and put back after another player")
            << "5 6" << "1:5 2:6" << "b a" << "2 1" << "" << "" << "2|1";
        QTest::newRow("a listing without a row before his with one gets an empty one")
            << "5 5" << "1:5" << "b a" << "" << "n5 c1*" << "1" << "n|1";
        QTest::newRow("player added takes his rows of no listing; others' stay")
            << "5" << "1:5 2:8 3:9 4:8" << "a +8" << "1" << "" << "" << "1|2 4";
        QTest::newRow("player added twice shares them")
            << "5" << "1:8 2:8 3:8" << "+8 a +8" << "" << "" << "" << "1||2 3";
        QTest::newRow("player added after his listing with a row past it: an empty row, then that one")
            << "5" << "1:5 2:5" << "a +5" << "1" << "n5 c2" << "2" << "1|n 2";
        QTest::newRow("player added without rows gets an empty one")
            << "5" << "1:5 2:9" << "a +8" << "1" << "n8" << "" << "1|n";
        QTest::newRow("5 and 5.5 are two players")
            << "5.5 5" << "1:5 2:5.5" << "b a" << "1 2" << "" << "" << "1|2";
        // clang-format on
    }
    void planRows()
    {
        QFETCH(QString, listings);
        QFETCH(QString, rows);
        QFETCH(QString, list);
        const QList<QVariant> players = listingPlayers(listings);
        const QList<StoredRow> stored = storedRows(rows);
        const QList<ListPlace> saved = places(list);
        const RowPlan plan = games::planRows(players, stored, saved);
        QTEST(joined(plan.kept), "kept");
        QTEST(added(plan), "added");
        QTEST(joined(plan.removed), "removed");

        // Carried out, the table pairs with the listings after the save (the
        // list's places, in order) as planned.
        QList<QVariant> placePlayers;
        for (const ListPlace& p : saved)
            placePlayers << (p.listing >= 0 ? players.at(p.listing) : p.player);
        const After after = carriedOut(stored, plan);
        const games::RowPairing pairing = games::pairRows(placePlayers, after.players);
        QStringList held;
        for (const QList<int>& own : pairing.ofListing) {
            QStringList names;
            for (int r : own)
                names << after.names.at(r);
            held << names.join(QLatin1Char(' '));
        }
        QTEST(held.join(QLatin1Char('|')), "held");
    }

    void planListings_data()
    {
        QTest::addColumn<QString>("list"); // of the listings at rowids 1, 2, 3
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("after"); // the game's rows in rowid order
        // clang-format off
        QTest::newRow("unchanged") << "a b c" << "1 2 3" << "" << "" << "1 2 3";
        QTest::newRow("one out, one added") << "a c +8" << "1 3" << "n8" << "2" << "1 3 n";
        QTest::newRow("the first put back last") << "b c a" << "2 3" << "c1*" << "1" << "2 3 1";
        QTest::newRow("the last moved to the top") << "c a b" << "3" << "c1* c2*" << "1 2" << "3 1 2";
        QTest::newRow("added in the middle") << "a +8 b c" << "1" << "n8 c2* c3*" << "2 3" << "1 n 2 3";
        // clang-format on
    }
    void planListings()
    {
        QFETCH(QString, list);
        const QList<StoredRow> stored{{1, 5}, {2, 6}, {3, 7}};
        const QList<ListPlace> saved = places(list);
        const RowPlan plan = games::planListings({1, 2, 3}, saved);
        QTEST(joined(plan.kept), "kept");
        QTEST(added(plan), "added");
        QTEST(joined(plan.removed), "removed");
        // Each new row is written for its place.
        for (const RowPlan::NewRow& r : plan.added)
            QCOMPARE(saved.at(r.place).listing < 0, r.copyOf == 0);
        QTEST(carriedOut(stored, plan).names.join(QLatin1Char(' ')), "after");
    }
};

QTEST_GUILESS_MAIN(RowPlanTest)
#include "row_plan_test.moc"

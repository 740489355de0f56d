// The one pairing of a game's rows with its listings, against hand-worked
// cases: a player's k-th row belongs to his k-th listing, rows past his last
// listing to his last, rows of a player no listing names to none; stored ids
// are told apart by type and never rounded.

#include "games/listing_pairing.h"

#include <QtTest>

class ListingPairingTest : public QObject {
    Q_OBJECT

private slots:
    void pairRows_data()
    {
        QTest::addColumn<QVariantList>("listings"); // Playerid of each listing
        QTest::addColumn<QVariantList>("rows");     // Playerid of each row
        QTest::addColumn<QList<int>>("listingOfRow");
        QTest::addColumn<QList<int>>("rankOfListing");
        const QVariant five = qlonglong(5);
        const QVariant six = qlonglong(6);
        QTest::newRow("each listed once")
            << QVariantList{five, six} << QVariantList{six, five} << QList<int>{1, 0} << QList<int>{0, 0};
        QTest::newRow("listed twice, one row: the first listing's")
            << QVariantList{five, six, five} << QVariantList{five, six} << QList<int>{0, 1}
            << QList<int>{0, 0, 1};
        QTest::newRow("listed twice, three rows: the last two the second listing's")
            << QVariantList{five, five} << QVariantList{five, five, five} << QList<int>{0, 1, 1}
            << QList<int>{0, 1};
        QTest::newRow("a row of a player not listed belongs to none")
            << QVariantList{five} << QVariantList{six, five} << QList<int>{-1, 0} << QList<int>{0};
        QTest::newRow("5, 5.5, '5' text and NULL are four players")
            << QVariantList{five, 5.5, QStringLiteral("5x"), QVariant()}
            << QVariantList{QVariant(), QStringLiteral("5x"), 5.5, five, 6.5} << QList<int>{3, 2, 1, 0, -1}
            << QList<int>{0, 0, 0, 0};
        QTest::newRow("no listings") << QVariantList{} << QVariantList{five} << QList<int>{-1}
                                     << QList<int>{};
    }
    void pairRows()
    {
        QFETCH(QVariantList, listings);
        QFETCH(QVariantList, rows);
        QFETCH(QList<int>, listingOfRow);
        const games::RowPairing pairing = games::pairRows(listings, rows);
        QCOMPARE(pairing.listingOfRow, listingOfRow);
        QTEST(pairing.rankOfListing, "rankOfListing");
        // ofListing is listingOfRow seen from the listings, oldest row first.
        QList<QList<int>> ofListing(listings.size());
        for (int r = 0; r < listingOfRow.size(); ++r)
            if (listingOfRow.at(r) >= 0)
                ofListing[listingOfRow.at(r)].append(r);
        QCOMPARE(pairing.ofListing, ofListing);
    }

    void wholePlayerId_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<qint64>("player");
        QTest::newRow("a whole number") << QVariant(qlonglong(7)) << qint64(7);
        QTest::newRow("a fraction") << QVariant(6.5) << qint64(0);
        QTest::newRow("a text") << QVariant(QStringLiteral("7")) << qint64(0);
        QTest::newRow("NULL") << QVariant() << qint64(0);
    }
    void wholePlayerId()
    {
        QFETCH(QVariant, stored);
        QTEST(games::wholePlayerId(stored), "player");
    }
};

QTEST_MAIN(ListingPairingTest)
#include "listing_pairing_test.moc"

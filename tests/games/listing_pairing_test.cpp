// The one pairing of a game's rows with its listings, against hand-worked
// cases: a player's k-th row belongs to his k-th listing, rows past his last
// listing to his last, rows of a player no listing names to none; a stored
// id names a player by one rule, the same in C++ and SQL, and is never
// rounded.

#include "data/database.h"
#include "games/listing_pairing.h"

#include <QTemporaryDir>
#include <QtTest>

#include <limits>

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
        QTest::newRow("5, 5.5, '5x' and NULL are four players")
            << QVariantList{five, 5.5, QStringLiteral("5x"), QVariant()}
            << QVariantList{QVariant(), QStringLiteral("5x"), 5.5, five, 6.5} << QList<int>{3, 2, 1, 0, -1}
            << QList<int>{0, 0, 0, 0};
        QTest::newRow("5, 5.0 and the text '5' are one player")
            << QVariantList{five, six} << QVariantList{QStringLiteral("5"), 5.0, six, five}
            << QList<int>{0, 0, 1, 0} << QList<int>{0, 0};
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

    // One rule for the player a stored Playerid names, in C++ and in SQL:
    // each value stored in a table made without declared types (as an older
    // program made some), read back as the program reads it, names the same
    // player through wholePlayerId as through namedPlayerSql, and that
    // player is the whole number a column of the declared type `integer`
    // stores for the value (nobody where it stores anything else).
    void oneRuleInCppAndSql_data()
    {
        QTest::addColumn<QVariant>("value"); // bound as it is
        QTest::addColumn<QString>("type");   // typeof() of the value stored
        QTest::addColumn<qint64>("player");  // 0: nobody
        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        const auto text = [](const char* t) { return QVariant(QString::fromUtf8(t)); };
        QTest::newRow("an integer") << QVariant(qint64(7)) << "integer" << qint64(7);
        QTest::newRow("a negative integer") << QVariant(qint64(-3)) << "integer" << qint64(-3);
        QTest::newRow("the largest integer") << QVariant(max) << "integer" << max;
        QTest::newRow("the smallest integer") << QVariant(min) << "integer" << min;
        QTest::newRow("a whole real") << QVariant(8.0) << "real" << qint64(8);
        QTest::newRow("a fraction") << QVariant(5.5) << "real" << qint64(0);
        QTest::newRow("a real past the range") << QVariant(1e20) << "real" << qint64(0);
        QTest::newRow("a real of 2^63") << QVariant(9223372036854775808.0) << "real" << qint64(0);
        QTest::newRow("a text") << text("5") << "text" << qint64(5);
        QTest::newRow("a text with blanks") << text(" 5 ") << "text" << qint64(5);
        QTest::newRow("a text with a tab and a line break") << text("\t5\n") << "text" << qint64(5);
        QTest::newRow("a text with leading zeros") << text("007") << "text" << qint64(7);
        QTest::newRow("a text with a sign") << text("+5") << "text" << qint64(5);
        QTest::newRow("a negative text") << text("-12") << "text" << qint64(-12);
        QTest::newRow("a text with a point") << text("5.0") << "text" << qint64(5);
        QTest::newRow("a text ending in a point") << text("5.") << "text" << qint64(5);
        QTest::newRow("a text with an exponent") << text("1e3") << "text" << qint64(1000);
        QTest::newRow("a text with a fraction and an exponent") << text(".5e1") << "text" << qint64(5);
        QTest::newRow("the largest integer as text") << text("9223372036854775807") << "text" << max;
        QTest::newRow("an integer text past doubles' precision")
            << text("9007199254740993") << "text" << qint64(9007199254740993);
        QTest::newRow("an integer text past the range") << text("9223372036854775808") << "text" << qint64(0);
        QTest::newRow("a text past the range") << text("1e20") << "text" << qint64(0);
        QTest::newRow("a fraction as text") << text("5.5") << "text" << qint64(0);
        QTest::newRow("a number and more") << text("5x") << "text" << qint64(0);
        QTest::newRow("two numbers") << text("5 6") << "text" << qint64(0);
        QTest::newRow("an exponent without digits") << text("5e") << "text" << qint64(0);
        QTest::newRow("a point alone") << text(".") << "text" << qint64(0);
        QTest::newRow("a hexadecimal text") << text("0x10") << "text" << qint64(0);
        QTest::newRow("an empty text") << text("") << "text" << qint64(0);
        QTest::newRow("another script's digit") << text("\u0665") << "text" << qint64(0);
        QTest::newRow("a blob") << QVariant(QByteArray("5")) << "blob" << qint64(0);
        QTest::newRow("NULL") << QVariant(QMetaType(QMetaType::LongLong)) << "null" << qint64(0);
    }
    void oneRuleInCppAndSql()
    {
        QFETCH(QVariant, value);
        QFETCH(qint64, player);
        QTemporaryDir dir;
        data::Database db(dir.filePath(QStringLiteral("rule")));
        QVERIFY(db.create());
        QVERIFY(db.exec(QStringLiteral("create table Typeless(Playerid)")));
        QVERIFY(db.exec(QStringLiteral("create table Declared(Playerid integer)")));
        QVERIFY(db.exec(QStringLiteral("insert into Typeless(Playerid) values(?)"), {value}));
        QVERIFY(db.exec(QStringLiteral("insert into Declared(Playerid) values(?)"), {value}));
        const auto row =
            db.selectOne(QStringLiteral("select t.Playerid as Playerid, typeof(t.Playerid) as type, ")
                         + games::namedPlayerSql("t.Playerid")
                         + QStringLiteral(" as Player, d.Playerid as Declared, typeof(d.Playerid)"
                                          " as DeclaredType from Typeless t, Declared d"));
        QVERIFY(row);
        QTEST(row->text(QStringLiteral("type")), "type");
        QCOMPARE(games::wholePlayerId(row->stored(QStringLiteral("Playerid"))), player);
        QCOMPARE(row->isNull(QStringLiteral("Player")) ? qint64(0) : row->integer(QStringLiteral("Player")),
                 player);
        // A player named is what the declared column holds, as an integer.
        QCOMPARE(row->text(QStringLiteral("DeclaredType")) == QLatin1String("integer")
                     ? row->integer(QStringLiteral("Declared"))
                     : qint64(0),
                 player);
        // Every form of his number is the one player of the pairing.
        if (player != 0)
            QCOMPARE(games::playerKey(row->stored(QStringLiteral("Playerid"))),
                     games::playerKey(QVariant(player)));
    }
};

QTEST_MAIN(ListingPairingTest)
#include "listing_pairing_test.moc"

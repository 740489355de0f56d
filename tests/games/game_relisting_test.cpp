#include "games/game_relisting.h"

#include <QtTest>

// Which row a game-date popup chooses again when the games are listed anew
// for another program's change: its game's row while that game is listed
// as its page loaded it (or as it was listed), none otherwise.
class GameRelistingTest : public QObject {
    Q_OBJECT

    static games::GameRef game(qint64 id, const QString& date,
                               const QString& opponent = QStringLiteral("Bears"))
    {
        return {.id = id,
                .team = QStringLiteral("Tigers"),
                .dateText = date,
                .location = QStringLiteral("Field 1"),
                .opponent = opponent,
                .homeVisitor = QStringLiteral("Home")};
    }

private slots:
    // Before: games 1 to 4. Listed anew: game 3 moved before game 2, game 4
    // gone, game 2 against `nowOpponent`. The page holds game `chosen` as it
    // loaded it, against `loadedOpponent` ("" for no game held).
    void keptGameChoice_data()
    {
        QTest::addColumn<QVariant>("chosen");
        QTest::addColumn<QString>("loadedOpponent");
        QTest::addColumn<QString>("nowOpponent");
        QTest::addColumn<int>("row");
        // clang-format off
        QTest::newRow("none chosen") << QVariant() << "" << "Bears" << -1;
        QTest::newRow("an item without a rowid") << QVariant(QString()) << "" << "Bears" << -1;
        QTest::newRow("stands as listed, one row down") << QVariant(2) << "" << "Bears" << 2;
        QTest::newRow("stands as the page loaded it") << QVariant(2) << "Bears" << "Bears" << 2;
        QTest::newRow("changed since listed") << QVariant(2) << "" << "Owls" << -1;
        QTest::newRow("changed since the page loaded it") << QVariant(2) << "Owls" << "Bears" << -1;
        QTest::newRow("as the page loaded it after it was listed") << QVariant(2) << "Owls" << "Owls" << 2;
        QTest::newRow("moved") << QVariant(3) << "" << "Bears" << -1;
        QTest::newRow("moved, held by its page") << QVariant(3) << "Bears" << "Bears" << -1;
        QTest::newRow("deleted") << QVariant(4) << "" << "Bears" << -1;
        QTest::newRow("a rowid never listed") << QVariant(9) << "" << "Bears" << -1;
        // clang-format on
    }
    void keptGameChoice()
    {
        QFETCH(QVariant, chosen);
        QFETCH(QString, loadedOpponent);
        QFETCH(QString, nowOpponent);
        QFETCH(int, row);
        const QList<games::GameRef> before{game(1, "2026-04-11 10:00:00"), game(2, "2026-04-18 10:00:00"),
                                           game(3, "2026-04-25 10:00:00"), game(4, "2026-05-02 10:00:00")};
        const QList<games::GameRef> after{game(1, "2026-04-11 10:00:00"), game(3, "2026-04-12 10:00:00"),
                                          game(2, "2026-04-18 10:00:00", nowOpponent)};
        const qint64 id = chosen.toLongLong();
        const games::GameRef loaded = game(id, before.value(id - 1).dateText, loadedOpponent);
        const bool held = !loadedOpponent.isEmpty();
        QCOMPARE(games::keptGameChoice(before, after, chosen, held ? &loaded : nullptr), row);
        // The page's game stands as it loaded it exactly when it keeps it.
        if (held)
            QCOMPARE(games::stillListed(after, loaded), row >= 0);
    }
};

QTEST_MAIN(GameRelistingTest)
#include "game_relisting_test.moc"

/*
 * Sets up and tears down what each test needs around the program's data layer. TestEnv points the
 * program's folders at a fresh temporary directory and records messages and beeps instead of
 * showing them. Each fixture then makes a new database file there and connects either the shared
 * connection or one of its own. addTeam fills the tables a test needs through whichever connection
 * it is handed.
 */
#include "support/test_env.h"

#include "app/module1.h"
#include "data/database.h"
#include "data/paths.h"
#include "data/position_codes.h"
#include "data/schema.h"
#include "ui/messages.h"

#include <QDir>

namespace testing {

TestEnv::TestEnv()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("Documents"));
    QDir(m_dir.path()).mkpath(QStringLiteral("Application"));
    data::Paths::setDocumentsFolder(documents());
    data::Paths::setApplicationFolder(applicationFolder());
    // The shared connection and Checkbit are reset so nothing from an earlier test carries into
    // this one.
    Module1::resetDb();
    Module1::Checkbit = 0;
    Module1::setCurrentTeam(QString());
    // Both hooks capture `this`, which is why the destructor clears them first, before this
    // TestEnv is gone.
    ui::setMessageHook([this](const QString& text) { messages.append(text); });
    ui::setBeepHook([this] { ++beeps; });
}

TestEnv::~TestEnv()
{
    ui::setMessageHook({});
    ui::setBeepHook({});
    Module1::resetDb();
    data::Paths::setDocumentsFolder(QString());
    data::Paths::setApplicationFolder(QString());
}

QString TestEnv::documents() const { return QDir(m_dir.path()).filePath(QStringLiteral("Documents")); }

QString TestEnv::applicationFolder() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("Application"));
}

QStringList TestEnv::takeMessages()
{
    QStringList out = messages;
    messages.clear();
    return out;
}

bool createDatabase()
{
    QDir().mkpath(data::Paths::dataFolder());
    data::Database db(data::Paths::databaseFile());
    if (!db.create())
        return false;
    const bool ok = data::createSchema(db);
    db.close();
    return ok;
}

data::Database& SharedConnectionFixture::db() { return Module1::db(); }

bool SharedConnectionFixture::openDatabase()
{
    env = std::make_unique<TestEnv>();
    // The TestEnv comes first so createDatabase() makes the file inside its temporary folders; &&
    // stops at the first step that fails.
    return createDatabase() && db().connect();
}

void SharedConnectionFixture::closeDatabase()
{
    db().close();
    env.reset();
}

bool OwnConnectionFixture::openDatabase()
{
    env = std::make_unique<TestEnv>();
    if (!createDatabase())
        return false;
    db = std::make_unique<data::Database>(data::Paths::databaseFile());
    return db->connect();
}

void OwnConnectionFixture::closeDatabase()
{
    db.reset();
    env.reset();
}

QList<qint64> addTeam(data::Database& db, const QString& team, int innings, const QStringList& players,
                      int usedPositions)
{
    QList<qint64> ids;
    // One transaction (when the caller has none open) keeps big fixtures fast.
    data::Transaction tx(db);
    db.exec(QStringLiteral("insert into MainSetup(NumInnings, TeamName, BBVersion) values(?, ?, 132)"),
            {innings, team});
    for (const QString& p : players) {
        db.exec(QStringLiteral("insert into Player(TeamName, PlayerName) values(?, ?)"), {team, p});
        ids.append(db.lastInsertId());
    }
    // Always nineteen rows, codes 0 to 18. With usedPositions 5, codes 0 to 4 are marked TRUE and
    // 5 to 18 FALSE.
    for (int i = 0; i < 19; ++i)
        db.exec(
            QStringLiteral("insert into PositionSelected(TeamName, AllPosition, BeingUsed) values(?, ?, ?)"),
            {team, data::positionCode(i),
             i < usedPositions ? QStringLiteral("TRUE") : QStringLiteral("FALSE")});
    if (tx.active())
        tx.commit();
    return ids;
}

} // namespace testing

/*
 * Keeps the state shared by the handlers in function-local statics: the database object, made on
 * first use, and the opened team's name, plus the Checkbit flag.
 */
#include "app/module1.h"

#include "data/database.h"
#include "data/paths.h"

#include <QRegularExpression>

#include <QCoreApplication>

#include <memory>

namespace Module1 {

int Checkbit = 0;

namespace {
std::unique_ptr<data::Database>& dbHolder()
{
    static std::unique_ptr<data::Database> db;
    return db;
}
QString& currentTeamHolder()
{
    static QString team;
    return team;
}
} // namespace

data::Database& db()
{
    auto& holder = dbHolder();
    if (!holder) {
        holder = std::make_unique<data::Database>(data::Paths::databaseFile());
        // The connection must go while Qt's SQL driver registry still exists,
        // that is before the application object is gone.
        static bool cleanupAdded = false;
        // Before an application object exists nothing is registered, and cleanupAdded stays false,
        // so the next call that makes a new object tries again.
        if (!cleanupAdded && QCoreApplication::instance()) {
            qAddPostRoutine(resetDb);
            cleanupAdded = true;
        }
    } else
        holder->setFile(data::Paths::databaseFile());
    return *holder;
}

void resetDb() { dbHolder().reset(); }

QString currentTeam() { return currentTeamHolder(); }

void setCurrentTeam(const QString& team) { currentTeamHolder() = team; }

bool checkKey(const QString& text)
{
    static const QRegularExpression digit(QStringLiteral("\\d"));
    // Matches anywhere in the text, so "a1" passes and "ab" does not.
    return digit.match(text).hasMatch();
}

} // namespace Module1

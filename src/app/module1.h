#pragma once

#include <QString>

namespace data {
class Database;
}

// The state that the handlers of all windows share.
namespace Module1 {

// The shared database object, pointed at the program's database file. Each
// data handler connects it, works, commits and closes it.
data::Database& db();
// Points the shared object at the database file again (after the Documents
// folder changed, for example in a test).
void resetDb();

// Keeps the inning selector's Change handler quiet while code changes its
// selection: the handler works only while this is 1.
extern int Checkbit;

// The team that "Open" loaded; empty before a team is opened and after that
// team is deleted.
QString currentTeam();
void setCurrentTeam(const QString& team);

// True when the text contains a decimal digit (the number fields' key test).
bool checkKey(const QString& text);

} // namespace Module1

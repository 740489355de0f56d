#pragma once

#include "data/result.h"

#include <QString>

namespace data {

class Database;

// Whether `team` still has its MainSetup row. Writes that add rows for a
// team call it inside their transaction, so nothing is added for a team that
// another copy of the program has deleted meanwhile: done while the row is
// there, refused with teamGoneMessage() when it is gone, failed when the
// query failed.
Result requireTeam(Database& db, const QString& team);

// What the user is told when the team of a write no longer exists.
QString teamGoneMessage();

} // namespace data

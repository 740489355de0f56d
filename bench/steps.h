#pragma once

// Building blocks for the steps of an action (bench.h).

#include "bench.h"

#include <QVariantList>

#include <optional>

class QSqlDatabase;

namespace bench {

// ---- Real runs ------------------------------------------------------------

// Selects the large team in the "Team Manager" list and presses "Open".
bool openLargeTeam(Context& ctx);

// Runs a printout's handler with the print dialog answered by a PDF file on
// letter paper (half-inch margins) in the scratch folder; fails when the
// program said anything or the file stayed empty.
Step printRun(void (MainWindow::*handler)());

// Fails (with the messages in Context::failure) when the program said
// anything since the step began.
bool quiet(Context& ctx);

// A control of any of the program's windows by name, "Name" or, for a member
// of a control array, "Name(index)".
QWidget* findControl(const QString& name);

// ---- Floors ---------------------------------------------------------------

// One query of a floor, with its values (they may depend on the run).
struct Query {
    QString sql;
    std::function<QVariantList(const Context&)> values;
};

// What a floor does, each run:
// - connects to the database file with bare QSqlDatabase, runs each query
//   and reads every column of every row, and closes;
// - puts the items the real run left in `controls` (popups and lists, named
//   as findControl() takes them; copied at the warm-up run) into plain hidden
//   QComboBox and QTreeWidget, emptied first, all at once;
// - when `printout` is set, draws the texts that printout draws (recorded at
//   the warm-up run) into a PDF with a bare QPdfWriter and QPainter.
struct FloorSpec {
    QList<Query> queries;
    QStringList controls;
    void (MainWindow::*printout)() = nullptr;
};
Step floor(FloorSpec floorDef);

// Query values of the common kinds.
QVariantList teamValue(const Context& ctx);

// ---- Floors of saves --------------------------------------------------------

// One statement of a save's floor, prepared once and run once for each list
// of values in `rows` (a select's first row is read).
struct Write {
    QString sql;
    QList<QVariantList> rows;
};

// What a save's floor writes in this run, given the open bare connection:
// the statements an optimal save of the same change needs. At the warm-up
// run (ctx.run 0, untimed) it may look up, through the connection, the rows
// it keeps writing to. nullopt (with Context::failure) when that failed.
using Writes = std::function<std::optional<QList<Write>>(QSqlDatabase& db, Context& ctx)>;

// A save's floor, each run: connects to the database file with bare
// QSqlDatabase, begins a transaction, runs the statements `writes` gives,
// commits, and closes.
Step saveFloor(Writes writes);

// Reads the first column of every row of `sql` with `values` on a bare
// connection opened for it; nullopt (with Context::failure) when it failed.
std::optional<QVariantList> column(Context& ctx, const QString& sql, const QVariantList& values);

// Reads through `db` the first column of every row of `sql` with `values`;
// nullopt (with Context::failure) when the query failed.
std::optional<QVariantList> column(QSqlDatabase& db, const QString& sql, const QVariantList& values,
                                   Context& ctx);

} // namespace bench

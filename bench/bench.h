#pragma once

// The benchmark's moving parts: what one timed action is, and what it gets to
// work with. The actions themselves are listed in actions.cpp.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class MainWindow;
namespace app {
class TeamMgrWindow;
}

namespace bench {

// What a step of an action works with. One context per generated file.
struct Context {
    MainWindow* window = nullptr;          // the real main window
    app::TeamMgrWindow* manager = nullptr; // the real "Team Manager" window
    QString team;                          // the large team
    QString databaseFile;
    int games = 0;        // of the large team
    int players = 0;      // of the large team
    int attending = 0;    // players in each of its games
    QString scratch;      // a temporary folder (PDFs)
    int run = 0;          // 0: the warm-up run, untimed; then 1, 2 ...
    QStringList messages; // what the program said since the step began
    QString failure;      // a step that returns false says here why
};

// A step returns false (and says why in Context::failure) when it failed.
using Step = std::function<bool(Context&)>;

// One timed action: `setup` once per file, untimed (open the team, choose a
// page ...); then, alternately, `run` (the real handler on the real windows)
// and `floor` (the same rows read by one set-based query with bare Qt SQL,
// the same items put into plain hidden Qt widgets, the same texts drawn by a
// bare QPdfWriter; for a save, the writes an optimal save of the same change
// needs), each several times. Run number 0 of both is a warm-up: it is not
// timed, and the floor takes its copy of the items and texts the run left
// (see steps.h).
struct Action {
    QString name;
    Step setup;
    Step run;
    Step floor;
    // When set, runs untimed before each `run`: for a save, changes what the
    // page shows, as the user would, so that every run stores a real change.
    Step prepare = {};
    // When set, runs untimed after each `run`: fails when the run did not
    // store what the page shows.
    Step check = {};
    // Also timed on the file of many players per game (see main.cpp).
    bool wideFile = false;
};

// Every action, in the order of the table.
QList<Action> actions();

} // namespace bench

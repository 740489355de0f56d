#pragma once

#include <QString>
#include <QStringList>

namespace bench {

// One start of a program, timed from just before it is spawned until it
// reports its first window on screen (ui/when_shown.h).
struct StartResult {
    bool ok = false;
    double ms = 0;   // spawn to window shown
    long peakKb = 0; // the process's peak resident memory
    QString failure;
};

// Starts `program` on the offscreen platform with the quit-when-shown probe
// set and its Documents folder redirected to `documents` (through
// XDG_CONFIG_HOME/user-dirs.dirs under `scratch`), and waits for it to end.
StartResult timeStart(const QString& program, const QString& documents, const QString& scratch);

} // namespace bench

/*
 * Starts a program under spawn_probe on the offscreen platform, with its configuration and
 * Documents folders redirected, and turns what arrives on the shared stdout pipe into one
 * StartResult. The probe prints "start" just before it spawns the program, and the program, which
 * inherits the same pipe, prints "shown" when its window appears, so the time reported is the gap
 * between those two lines. The parent reads the pipe until both processes have closed it or a
 * minute has passed. It then reaps the probe and parses "key value" lines into peak memory, status
 * and the time.
 */
#include "startup.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace bench {

namespace {

// Nanoseconds on the same clock spawn_probe prints, so the local deadline and the probe's "start"
// are comparable.
long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The environment of the child: ours, with the platform, the probe and the
// folders set.
std::vector<std::string> childEnvironment(const QString& configHome)
{
    // Any inherited entry starting with one of these prefixes is dropped, so each of the three
    // variables appears exactly once, with the value pushed below.
    const char* overridden[] = {"QT_QPA_PLATFORM=", "TEAMMANAGER_QUIT_WHEN_SHOWN=", "XDG_CONFIG_HOME="};
    std::vector<std::string> env;
    // rfind(prefix, 0) == 0 is a starts-with test, so "XDG_CONFIG_HOMEX=..." would not match, but
    // "XDG_CONFIG_HOME=..." would.
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        bool skip = false;
        for (const char* prefix : overridden)
            skip = skip || entry.rfind(prefix, 0) == 0;
        if (!skip)
            env.push_back(entry);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("TEAMMANAGER_QUIT_WHEN_SHOWN=1");
    // Points the child at the folder holding the user-dirs.dirs written in timeStart.
    env.push_back("XDG_CONFIG_HOME=" + configHome.toStdString());
    return env;
}

} // namespace

StartResult timeStart(const QString& program, const QString& documents, const QString& scratch)
{
    StartResult result;
    // Qt finds the Documents folder through XDG_CONFIG_HOME/user-dirs.dirs.
    const QString configHome = QDir(scratch).filePath(QStringLiteral("config"));
    // mkpath succeeds when the folder already exists, so repeated timings can reuse one scratch
    // folder.
    QDir().mkpath(configHome);
    {
        QFile dirs(QDir(configHome).filePath(QStringLiteral("user-dirs.dirs")));
        if (!dirs.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            result.failure = QStringLiteral("cannot write %1").arg(dirs.fileName());
            return result;
        }
        // user-dirs.dirs wants the path in double quotes. Truncate means a previous run's
        // Documents folder never lingers.
        dirs.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
    }
    const QString errors = QDir(scratch).filePath(QStringLiteral("startup-stderr.txt"));

    int out[2];
    if (pipe(out) != 0) {
        result.failure = QStringLiteral("pipe failed");
        return result;
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The order matters: dup2 puts the pipe's write end on stdout first, and only then are both
    // original descriptors closed in the child, so the probe keeps only stdout.
    posix_spawn_file_actions_adddup2(&files, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&files, out[0]);
    posix_spawn_file_actions_addclose(&files, out[1]);
    const std::string errorsPath = errors.toStdString();
    // stderr goes to a file so it can be quoted in the failure text when the window never appears;
    // O_TRUNC keeps only this run's output.
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);

    // The program starts through spawn_probe, which times the start and
    // reports the program's own peak memory.
    const std::string probe = TM_SPAWN_PROBE;
    const std::string path = program.toStdString();
    std::vector<std::string> env = childEnvironment(configHome);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    // argv[0] is the probe itself; the probe treats its argv[1] as the program and passes argv + 1
    // on.
    char* argv[] = {const_cast<char*>(probe.c_str()), const_cast<char*>(path.c_str()), nullptr};

    // A process group of its own, so a program that hangs can be ended with
    // its probe.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // With pgroup 0 the probe becomes leader of a new group whose id is its pid. The program
    // inherits that group, so kill(-pid) reaches both.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);

    pid_t pid = 0;
    const long long start = monotonicNs();
    const int spawned = posix_spawn(&pid, probe.c_str(), &files, &attributes, argv, envp.data());
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    // The parent must drop its write end, or read would never see end-of-file and every start
    // would run to the deadline.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        result.failure = QStringLiteral("could not start %1").arg(program);
        return result;
    }

    // Read the child's output until it ends (or gives up after 60 seconds).
    std::string text;
    // Measured from just before the spawn, so the whole start, not each read, gets 60 seconds.
    const long long deadline = start + 60LL * 1000000000LL;
    for (;;) {
        pollfd p{out[0], POLLIN, 0};
        // Milliseconds left for poll; for example, 1.5 s remaining gives 1500.
        const long long left = (deadline - monotonicNs()) / 1000000;
        if (left <= 0) {
            // Kills the whole group. The loop then ends, and waitpid below still reaps the probe.
            kill(-pid, SIGKILL);
            result.failure = QStringLiteral("%1 did not show its window within a minute").arg(program);
            break;
        }
        if (poll(&p, 1, int(left)) < 0 && errno != EINTR)
            break;
        char buffer[256];
        // read returns 0 only once both the probe and the program have closed their stdout, which
        // normally means both have exited.
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n > 0)
            text.append(buffer, std::size_t(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(out[0]);

    int status = 0;
    // Reaps the probe; its status is the fallback when the probe did not print its own "status"
    // line.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) { }

    // The lines "start", "shown", "maxrss" and "status" (spawn_probe.cpp).
    QHash<QString, long long> said;
    // Only lines of exactly two space-separated parts with an integer second part count, so other
    // output from the program is ignored; a repeated key keeps its last value.
    for (const QString& line : QString::fromStdString(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char(' '));
        bool ok = false;
        const long long value = parts.value(1).toLongLong(&ok);
        if (parts.size() == 2 && ok)
            said.insert(parts.at(0), value);
    }
    // 0 when the probe printed no "maxrss" line.
    result.peakKb = long(said.value(QStringLiteral("maxrss")));
    // A timeout keeps its own message; otherwise a missing "start" or "shown" means the program
    // ended or failed before showing a window.
    if (result.failure.isEmpty()
        && (!said.contains(QStringLiteral("shown")) || !said.contains(QStringLiteral("start")))) {
        QFile err(errors);
        const QString stderrText =
            err.open(QIODevice::ReadOnly) ? QString::fromUtf8(err.readAll()) : QString();
        result.failure = QStringLiteral("%1 ended (status %2) without showing its window: %3")
                             .arg(program)
                             .arg(said.value(QStringLiteral("status"), status))
                             .arg(stderrText.trimmed());
        return result;
    }
    if (!result.failure.isEmpty())
        return result;
    const long long started = said.value(QStringLiteral("start"));
    const long long shown = said.value(QStringLiteral("shown"));
    // For example, start 1000000000 and shown 1250000000 give 250 ms.
    result.ms = double(shown - started) / 1e6;
    result.ok = shown > started && start > 0;
    if (!result.ok)
        result.failure = QStringLiteral("%1 reported a time before it started").arg(program);
    return result;
}

} // namespace bench

// teammanager_bench: times the heavy handlers of Team Manager on a generated
// large season, each beside its floor, and the program's start-up beside a
// bare Qt program. See the README's "Benchmark" section.

#include "bench.h"
#include "season_data.h"
#include "startup.h"

#include "app/launch.h"
#include "app/module1.h"
#include "app/team_mgr_window.h"
#include "data/paths.h"
#include "ui/main_window/main_window.h"
#include "ui/messages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// Command-line settings, with the defaults used for any option not given; once parse accepts them,
// runs and startupRuns are always positive.
struct Options {
    bool small = false;
    bool strict = false;
    bool startup = true;
    QString only;     // run only the actions whose name contains this
    QString generate; // only write the large file into this Documents folder
    int runs = 15;
    int startupRuns = 15;
};

// Prints the options to stderr; main calls it when parse rejects the arguments, then exits with
// code 2.
void usage()
{
    std::fputs("usage: teammanager_bench [--small] [--runs N] [--startup-runs N] [--no-startup] [--only "
               "TEXT] [--generate DIR] [--strict]\n"
               "  --small          a small generated file and two runs (the test's quick check)\n"
               "  --runs N         timed runs of each action and of its floor (default 15)\n"
               "  --startup-runs N starts of each program (default 15)\n"
               "  --no-startup     leave out the start-up timing\n"
               "  --only TEXT      only the actions whose name holds TEXT (\"start-up\" for start-up)\n"
               "  --generate DIR   only write the file of 500 games as DIR/DiamondlyData/Diamondly2\n"
               "  --strict         exit non-zero also when a goal is missed\n",
               stderr);
}

// Reads the arguments after the program name in order, so a later option overrides an earlier one:
// "--small --runs 5" times 5 runs, while "--runs 5 --small" times 2. An unknown option, a missing
// value or a count that is not a positive integer makes it return no options.
std::optional<Options> parse(const QStringList& args)
{
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        // Takes the next argument as a count; when there is none, into becomes 0 and the call
        // fails, as it does for "0", "-3" or "abc".
        auto number = [&](int& into) {
            bool ok = false;
            into = i + 1 < args.size() ? args.at(++i).toInt(&ok) : 0;
            return ok && into > 0;
        };
        if (a == u"--small") {
            o.small = true;
            o.runs = 2;
            o.startupRuns = 1;
        } else if (a == u"--strict") {
            o.strict = true;
        } else if (a == u"--only") {
            if (i + 1 >= args.size())
                return std::nullopt;
            o.only = args.at(++i);
        } else if (a == u"--generate") {
            if (i + 1 >= args.size())
                return std::nullopt;
            o.generate = args.at(++i);
        } else if (a == u"--no-startup") {
            o.startup = false;
        } else if (a == u"--runs") {
            if (!number(o.runs))
                return std::nullopt;
        } else if (a == u"--startup-runs") {
            if (!number(o.startupRuns))
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return o;
}

// The offscreen platform says, for every window shown or raised, what it
// cannot do; that says nothing about the program.
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Drops only the offscreen plugin's complaints; every other message keeps Qt's usual
    // formatting and goes to stderr.
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fputs(qPrintable(qFormatLogMessage(type, context, text) + QLatin1Char('\n')), stderr);
}

// Takes the list by value, so sorting leaves the caller's times alone. An odd count gives the
// middle value ({3, 1, 2} gives 2), an even count the mean of the two middle ones ({4, 1, 3, 2}
// gives 2.5), and an empty list gives 0.
double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// Runs what a step left queued (repaints, deferred deletes), so that it
// runs outside any timing.
void settle()
{
    // Deferred deletes are sent first, so the objects a step dropped are destroyed here rather
    // than inside the next timed step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Times one step in milliseconds at nanosecond resolution and reports its result through ok.
// Messages are cleared first so they hold only what this step said, and settle runs after the
// clock is read, so queued work is never counted.
double timed(const bench::Step& step, bench::Context& ctx, bool& ok)
{
    ctx.messages.clear();
    QElapsedTimer clock;
    clock.start();
    ok = step(ctx);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    settle();
    return ms;
}

struct Row {
    QString action;
    int games = 0;
    int players = 0; // of the large team in each game
    double run = 0;
    double floor = 0;
    int runs = 0;
    std::optional<double> growth; // this time over the time with half the games
    QString failure;
    bool startup = false;
};

// A floor of 0 yields 0 instead of a division by zero.
double ratioOf(const Row& r) { return r.floor > 0 ? r.run / r.floor : 0; }

// Start-up: at most 1.3 times the bare program. An action: at most 1.5 times
// its floor (up to 3 ms when the floor is under 2 ms), and at most twice its
// time on half the games.
bool withinGoal(const Row& r)
{
    // A failed row never meets its goal, whatever its times.
    if (!r.failure.isEmpty())
        return false;
    if (r.startup)
        return ratioOf(r) <= 1.3;
    // Example: a floor of 1.8 ms and a run of 2.9 ms give a ratio of 1.61, over 1.5, yet pass
    // through the small-floor allowance; a row with no growth figure, or with a run under 3 ms,
    // always passes the growth test.
    const bool ratioOk = ratioOf(r) <= 1.5 || (r.floor < 2.0 && r.run <= 3.0);
    const bool growthOk = !r.growth || r.run < 3.0 || *r.growth <= 2.0;
    return ratioOk && growthOk;
}

struct File {
    int games = 0;
    QString documents;
    bench::SeasonShape shape;
    // The file of many players per game: only the actions marked for it run
    // on it, and its times are not compared with another file's.
    bool wide = false;
};

// The wide file's large team: every player in every game.
bench::SeasonShape wideShape(bool small)
{
    // Small case: 20 games and 8 players, all attending, beside 3 small teams; otherwise 1000
    // games and 60 players, with smallTeams left at the shape's default.
    bench::SeasonShape shape;
    shape.games = small ? 20 : 1000;
    shape.players = small ? 8 : 60;
    shape.attending = shape.players;
    if (small)
        shape.smallTeams = 3;
    return shape;
}

} // namespace

int main(int argc, char* argv[])
{
    // Both are set before QApplication is built, which is when the platform plugin is chosen, so
    // even the plugin's messages during start are filtered.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietPlatform);
    QApplication application(argc, argv);
    const std::optional<Options> parsed = parse(QCoreApplication::arguments());
    // Exit code 2 means bad arguments; later, 1 means a failure, 3 a missed goal under --strict,
    // and 0 everything else.
    if (!parsed) {
        usage();
        return 2;
    }
    const Options options = *parsed;

    // Generating mode writes one file with the default shape into the given folder and exits: 0 on
    // success, 1 with the error on stderr. Nothing is timed.
    if (!options.generate.isEmpty()) {
        data::Paths::setDocumentsFolder(options.generate);
        QDir().mkpath(data::Paths::dataFolder());
        const QString error = bench::makeSeasonFile(data::Paths::databaseFile(), bench::SeasonShape());
        if (!error.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(error));
        return error.isEmpty() ? 0 : 1;
    }

    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fputs("cannot make a temporary folder\n", stderr);
        return 1;
    }
    // Never the user's own folders: every path points into the scratch folder.
    const QString applicationFolder = scratch.filePath(QStringLiteral("application"));
    QDir().mkpath(applicationFolder);
    data::Paths::setApplicationFolder(applicationFolder);

    // The files: the large team with half and with all of its games, then
    // the wide one (many players, all in every game), unless no action of
    // the run is marked for it.
    const QList<bench::Action> actions = bench::actions();
    const auto chosen = [&](const bench::Action& action) {
        return options.only.isEmpty() || action.name.contains(options.only);
    };
    QList<File> files;
    // The two series files differ only in their number of games, so growth later compares the
    // second file's time with the first's.
    for (int games : options.small ? QList<int>{10, 20} : QList<int>{250, 500}) {
        File f;
        f.games = games;
        f.shape.games = games;
        if (options.small)
            f.shape.smallTeams = 3;
        files.append(f);
    }
    // The wide file is added last, and only when some chosen action is marked for it, so a
    // filtered run does not pay for generating it.
    if (std::any_of(actions.cbegin(), actions.cend(),
                    [&](const bench::Action& a) { return a.wideFile && chosen(a); })) {
        File f;
        f.shape = wideShape(options.small);
        f.games = f.shape.games;
        f.wide = true;
        files.append(f);
    }
    for (File& f : files) {
        // Each file gets its own documents folder named players x games, for example
        // documents-8x20 for the small wide file; the data folder inside must exist before the
        // file is made.
        f.documents = scratch.filePath(QStringLiteral("documents-%1x%2").arg(f.shape.players).arg(f.games));
        QDir().mkpath(QDir(f.documents).filePath(QString::fromLatin1(data::kDataFolderName)));
        data::Paths::setDocumentsFolder(f.documents);
        QElapsedTimer clock;
        clock.start();
        // databaseFile is read after the documents folder is set, so it names this file's
        // database.
        const QString error = bench::makeSeasonFile(data::Paths::databaseFile(), f.shape);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "generating the file of %d games failed: %s\n", f.games, qPrintable(error));
            return 1;
        }
        std::fprintf(
            stderr,
            "generated %d games of %s (%d players, %d in each game) beside %d small teams in %.1f s\n",
            f.games, qPrintable(bench::largeTeam()), f.shape.players, f.shape.attending, f.shape.smallTeams,
            clock.elapsed() / 1000.0);
    }

    bench::Context ctx;
    // The hook appends to ctx by reference; later code assigns new values to ctx but never
    // replaces the object, so the hook always writes into the current action's context. Beeps are
    // silenced.
    ui::setMessageHook([&ctx](const QString& text) { ctx.messages.append(text); });
    ui::setBeepHook([] {});
    app::launch();

    QList<Row> rows;
    QHash<QString, double> lastTime; // action -> time on the previous (smaller) file
    for (const File& file : std::as_const(files)) {
        // The documents folder is switched before the reset and the open, so both act on this
        // file.
        data::Paths::setDocumentsFolder(file.documents);
        Module1::resetDb();
        app::Event_Open();
        QCoreApplication::processEvents();

        for (const bench::Action& action : actions) {
            if (!chosen(action) || (file.wide && !action.wideFile))
                continue;
            // A fresh context for each action, so messages, failure and run number never carry
            // over from the previous action.
            ctx = bench::Context();
            ctx.window = mainWindow();
            ctx.manager = app::teamMgrWindow();
            ctx.team = bench::largeTeam();
            ctx.databaseFile = data::Paths::databaseFile();
            ctx.games = file.shape.games;
            ctx.players = file.shape.players;
            ctx.attending = file.shape.attending;
            ctx.scratch = scratch.path();

            Row row;
            row.action = action.name;
            row.games = file.games;
            row.players = file.shape.attending;
            QList<double> runTimes;
            QList<double> floorTimes;
            bool ok = true;
            // Runs setup once, then runs+1 rounds of run and floor, where round 0 is the warm-up
            // and is not recorded. Returns the name of the first step that failed, or an empty
            // string.
            const QString failedStep = [&]() -> QString {
                ctx.messages.clear();
                if (action.setup && !action.setup(ctx))
                    return QStringLiteral("setup");
                for (int r = 0; r <= options.runs; ++r) {
                    ctx.run = r;
                    // Which of the two goes first alternates from run to run.
                    for (int half = 0; half < 2; ++half) {
                        // Round 0 runs the real handler first, round 1 the floor first, and so on,
                        // so neither side always follows the other.
                        const bool realFirst = r % 2 == 0;
                        const bool real = (half == 0) == realFirst;
                        // prepare and check belong only to the real side and stay outside the
                        // timing; settle clears what prepare queued before the clock starts.
                        if (real && action.prepare) {
                            ctx.messages.clear();
                            if (!action.prepare(ctx))
                                return QStringLiteral("prepare");
                            settle();
                        }
                        const double ms = timed(real ? action.run : action.floor, ctx, ok);
                        if (!ok)
                            return real ? QStringLiteral("run") : QStringLiteral("floor");
                        if (real && action.check) {
                            ctx.messages.clear();
                            if (!action.check(ctx))
                                return QStringLiteral("check");
                        }
                        if (r > 0)
                            (real ? runTimes : floorTimes).append(ms);
                    }
                }
                return {};
            }();
            // Gives, for example, "run: failed" when the run step returned false without a reason.
            // The medians below still use the rounds that completed, and runs shows how many there
            // were.
            if (!failedStep.isEmpty()) {
                row.failure = failedStep + QStringLiteral(": ")
                    + (ctx.failure.isEmpty() ? QStringLiteral("failed") : ctx.failure);
            }
            row.run = median(runTimes);
            row.floor = median(floorTimes);
            row.runs = int(runTimes.size());
            // The wide file has no smaller twin, so it neither gets a growth figure nor updates
            // lastTime; a previous time of 0 also gives no growth.
            if (!file.wide) {
                if (lastTime.contains(action.name) && lastTime.value(action.name) > 0)
                    row.growth = row.run / lastTime.value(action.name);
                lastTime.insert(action.name, row.run);
            }
            rows.append(row);
        }
    }

    // Start-up: the real program and the bare one, alternately, on the
    // file of the most games of the series (not the wide one).
    const File& largest = files.at(1);
    QString memory;
    // Runs when start-up timing is on and --only is empty or part of "start-up", such as "start".
    if (options.startup && (options.only.isEmpty() || QStringLiteral("start-up").contains(options.only))) {
        Row row;
        row.action = QStringLiteral("start-up to \"Team Manager\"");
        row.startup = true;
        QList<double> app;
        QList<double> bare;
        long appKb = 0;
        long bareKb = 0;
        // Each round starts both programs, alternating which goes first as the actions do. Every
        // start is timed, with no warm-up, and the first failure ends the rounds.
        for (int r = 0; r < options.startupRuns && row.failure.isEmpty(); ++r) {
            for (int half = 0; half < 2; ++half) {
                const bool real = (half == 0) == (r % 2 == 0);
                const bench::StartResult s =
                    bench::timeStart(QString::fromUtf8(real ? TM_APP_PROGRAM : TM_BARE_PROGRAM),
                                     largest.documents, scratch.path());
                if (!s.ok) {
                    row.failure = s.failure;
                    break;
                }
                (real ? app : bare).append(s.ms);
                // Keeps the highest peak memory in kB seen for each program across its starts; it
                // is printed in MB.
                long& peak = real ? appKb : bareKb;
                peak = std::max(peak, s.peakKb);
            }
        }
        row.games = largest.games;
        row.players = largest.shape.attending;
        row.run = median(app);
        row.floor = median(bare);
        row.runs = int(app.size());
        // Prepended, so start-up heads the table.
        rows.prepend(row);
        memory = QStringLiteral("peak memory: Team Manager %1 MB, bare Qt %2 MB")
                     .arg(appKb / 1024.0, 0, 'f', 1)
                     .arg(bareKb / 1024.0, 0, 'f', 1);
    }

    // The hooks refer to ctx, so they are removed once nothing more is timed.
    ui::setMessageHook({});
    ui::setBeepHook({});

#ifdef NDEBUG
    const char* build = "Release";
#else
    const char* build = "Debug build: the ratios are not meaningful";
#endif
    // The header describes the second series file and, when present, the wide file, which is
    // always the last one.
    std::printf("Team Manager benchmark (%s; offscreen; a team of %d players, %d playing each game, "
                "beside %d small teams",
                build, largest.shape.players, largest.shape.attending, largest.shape.smallTeams);
    if (files.last().wide)
        std::printf("; and a team of %d players, all playing each of %d games", files.last().shape.players,
                    files.last().games);
    std::printf(")\n");
    std::printf("%-30s %8s %10s %10s %7s %5s %9s  %s\n", "action", "file", "median ms", "floor ms", "ratio",
                "runs", "x2 games", "goal");
    bool failed = false;
    bool missed = false;
    for (const Row& r : std::as_const(rows)) {
        // A failed row also counts as missed, since withinGoal rejects it.
        const bool good = withinGoal(r);
        failed = failed || !r.failure.isEmpty();
        missed = missed || !good;
        const QString growth = r.growth ? QString::number(*r.growth, 'f', 2) : QStringLiteral("-");
        const QString file = QStringLiteral("%1x%2").arg(r.players).arg(r.games);
        std::printf("%-30s %8s %10.2f %10.2f %7.2f %5d %9s  %s\n", qPrintable(r.action), qPrintable(file),
                    r.run, r.floor, ratioOf(r), r.runs, qPrintable(growth),
                    !r.failure.isEmpty() ? "FAILED"
                        : good           ? "ok"
                                         : "over");
    }
    if (!memory.isEmpty())
        std::printf("%s\n", qPrintable(memory));
    std::printf("file: players in each game x games of the large team. floor: start-up, a bare Qt program "
                "with one window and one list; an action, its rows read by one query, its items put into "
                "plain hidden widgets, its texts drawn by a bare QPdfWriter; a save, the writes an optimal "
                "save of the same change needs, in one transaction. goal: start-up <= 1.3 x floor; action <= "
                "1.5 x floor (<= 3 ms when the "
                "floor is under 2 ms) and <= 2 x its time on half the games.\n");
    for (const Row& r : std::as_const(rows))
        if (!r.failure.isEmpty())
            std::printf("FAILED %s (%dx%d): %s\n", qPrintable(r.action), r.players, r.games,
                        qPrintable(r.failure));
    std::fflush(stdout);
    // A failure takes precedence over a missed goal, and a missed goal changes the exit code only
    // under --strict.
    if (failed)
        return 1;
    return options.strict && missed ? 3 : 0;
}

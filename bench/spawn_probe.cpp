// spawn_probe PROGRAM: starts PROGRAM, waits for it and reports on standard
// output, beside what PROGRAM itself prints there:
//     start <CLOCK_MONOTONIC nanoseconds just before the start>
//     maxrss <peak resident memory of PROGRAM in KB>
//     status <wait status>
// The benchmark starts programs through this small process because a child's
// peak memory, as the kernel counts it, begins at its parent's: started
// straight from the benchmark, every program would seem as large as it.

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fputs("usage: spawn_probe PROGRAM [ARGUMENTS]\n", stderr);
        return 2;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("start %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) { }
    std::printf("maxrss %ld\nstatus %d\n", usage.ru_maxrss, status);
    return 0;
}

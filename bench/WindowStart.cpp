// Window start-up and exit of the game against the plain SDL program doing the same renderer
// set-up (PlainWindow), in turns, each run a fresh process:
//   WindowStart ROUNDS PRESENT_STAMPS_SO -- PLAIN_COMMAND... -- GAME_COMMAND...
// With PRESENT_STAMPS_SO preloaded every shown frame is stamped; a run's first frame is the time
// from just before it was started to its first present, its exit the time from its last present to
// the parent seeing it end. Also the CPU time of the whole run (its threads and children). Prints
// the median and range of each side and the game's median first frame as a multiple of plain SDL's.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {
std::int64_t NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

struct Run {
    double firstMs = 0, exitMs = 0, cpuMs = 0;
    int frames = 0;
    bool ok = false;
};

Run Start(const std::vector<std::string>& command, const std::string& shim) {
    Run run;
    int fds[2];
    if (pipe(fds) != 0) return run;
    const std::int64_t start = NowNs();
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        setenv("LD_PRELOAD", shim.c_str(), 1);
        setenv("PRESENT_STAMPS_FD", std::to_string(fds[1]).c_str(), 1);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1), dup2(null, 2);
        std::vector<char*> argv;
        for (const auto& a : command) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    std::vector<std::int64_t> stamps;
    std::int64_t ns;
    while (read(fds[0], &ns, sizeof ns) == static_cast<ssize_t>(sizeof ns)) stamps.push_back(ns);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const std::int64_t end = NowNs();
    close(fds[0]);
    if (stamps.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return run;
    run.ok = true;
    run.frames = static_cast<int>(stamps.size());
    run.firstMs = static_cast<double>(stamps.front() - start) / 1e6;
    run.exitMs = static_cast<double>(end - stamps.back()) / 1e6;
    run.cpuMs =
        (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return run;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void Print(const char* name, const std::vector<Run>& runs, double& firstMedian) {
    std::vector<double> first, exit, cpu;
    for (const Run& r : runs) first.push_back(r.firstMs), exit.push_back(r.exitMs), cpu.push_back(r.cpuMs);
    std::sort(first.begin(), first.end());
    std::sort(exit.begin(), exit.end());
    firstMedian = Median(first);
    std::printf("%-6s %2zu runs  first frame %6.1f ms (%.1f - %.1f)  exit %5.1f ms (%.1f - %.1f)  cpu %6.1f ms\n", name,
                runs.size(), firstMedian, first.front(), first.back(), Median(exit), exit.front(), exit.back(),
                Median(cpu));
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: WindowStart ROUNDS PRESENT_STAMPS_SO -- PLAIN... -- GAME...\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const std::string shim = argv[2];
    std::vector<std::string> plain, game;
    int i = 3;
    if (std::string(argv[i]) == "--") ++i;
    for (; i < argc && std::string(argv[i]) != "--"; ++i) plain.push_back(argv[i]);
    for (++i; i < argc; ++i) game.push_back(argv[i]);
    std::vector<Run> plainRuns, gameRuns;
    for (int r = 0; r < rounds; ++r) {
        Run p = Start(plain, shim), g = Start(game, shim);
        if (!p.ok || !g.ok) {
            std::fprintf(stderr, "round %d: a run failed or showed no frame (plain %d, game %d)\n", r, p.ok, g.ok);
            return 1;
        }
        plainRuns.push_back(p), gameRuns.push_back(g);
    }
    double plainFirst = 0, gameFirst = 0;
    Print("plain", plainRuns, plainFirst);
    Print("game", gameRuns, gameFirst);
    std::printf("game's first frame at %.2fx plain SDL's\n", plainFirst > 0 ? gameFirst / plainFirst : 0);
    return 0;
}

// Whole headless processes as a shell starts them: loading the program and its libraries, the
// scene, the start-up, the frames and the exit. What a tool pays for every `wallbreaker` it runs:
// `--headless` with one frame, and `run` of one attempt on level 55, a miss and a hit, with the
// game time the attempt played for each second of the process.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace {
// Runs the program with `args` and waits for it; its standard output, when `out` is given.
bool RunProcess(std::vector<std::string> args, std::string* out) {
    args.insert(args.begin(), WB_PROGRAM);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeEnds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out && pipe(pipeEnds) == 0) {
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (pipeEnds[1] >= 0) close(pipeEnds[1]);
    if (out && pipeEnds[0] >= 0) {
        out->clear();
        char buffer[4096];
        for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            out->append(buffer, static_cast<std::size_t>(n));
        close(pipeEnds[0]);
    }
    int status = 0;
    if (started) waitpid(pid, &status, 0);
    return started && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The "seconds" of a run's result line.
double GameSeconds(const std::string& line) {
    const std::string key = "\"seconds\":";
    const auto at = line.find(key);
    return at == std::string::npos ? 0 : std::stod(line.substr(at + key.size()));
}
}  // namespace

static void BM_HeadlessProcess(benchmark::State& state) {
    for (auto _ : state)
        if (!RunProcess({"--headless", "--data-dir", ":memory:", "--lang", "English"}, nullptr)) {
            state.SkipWithError("the program failed");
            break;
        }
}
BENCHMARK(BM_HeadlessProcess)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Level 55 from the straight pull with the finger dragged 75 px right (a miss: the ball passes the
// wall) or left (a hit that knocks the whole wall back).
static void BM_RunProcess(benchmark::State& state) {
    const std::string side = state.range(0) ? "-75" : "75";
    double game = 0, wall = 0;
    std::string line;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!RunProcess({"run", "--level", "55", "--drag", "0", "--side", side, "--data-dir", ":memory:"},
                        &line)) {
            state.SkipWithError("the program failed");
            break;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        game += GameSeconds(line);
    }
    state.SetLabel(state.range(0) ? "hit" : "miss");
    state.counters["game_per_wall"] = wall > 0 ? game / wall : 0;
}
BENCHMARK(BM_RunProcess)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();

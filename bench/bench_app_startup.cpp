// The game as a player starts it, measured from outside the process:
//  - StartUpToFirstDrawnFrame: from starting `mirel --headless --scene S` to the moment it logs
//    that its first frame is drawn (frame 1 is photographed, so it is drawn); the figure the
//    game logs itself (from main to that frame) is the counter in_process_ms;
//  - PeakMemoryPlaying: the peak resident memory (getrusage of the child) of playing the scene
//    headless in one edition, the sample story to its end with the demo's scripted taps, the
//    game for 3,600 frames with its simulated player (--autoplay), and a screenshot every 30
//    frames so that the pictures shown along the way are drawn. The slowest frame update of
//    the run and its slowest drawing (pictures decoded on the way included), as the game logs
//    them, are the counters worst_update_ms and worst_draw_ms.
// Scenes: the engine scene with its sample story ("intro"), and the game scene when the
// content has one (content/scenes/game.json).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kContent = MIREL_CONTENT_BUILD_DIR;

struct Run {
  bool ok = false;
  double untilLineSeconds = 0;  // wall time until `line` appeared on the child's log
  std::string log;
  long peakKb = 0;
};

// Runs mirel with `args`, reading its log; notes when a line containing `line` appears.
Run RunMirel(const std::vector<std::string>& args, const std::string& line) {
  Run run;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<std::string> all{MIREL_EXECUTABLE};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  // No window and no sound device, whatever the machine has.
  std::vector<std::string> env{"SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=offscreen"};
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  const auto start = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, MIREL_EXECUTABLE, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return run;
  }
  char buffer[4096];
  ssize_t got = 0;
  bool seen = false;
  while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
    run.log.append(buffer, static_cast<size_t>(got));
    if (!seen && run.log.find(line) != std::string::npos) {
      seen = true;
      run.untilLineSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
  }
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.peakKb = usage.ru_maxrss;
  run.ok = seen && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

// The number logged right after `marker`, or -1.
double NumberAfter(const std::string& log, const std::string& marker) {
  const size_t at = log.find(marker);
  return at == std::string::npos ? -1 : std::atof(log.c_str() + at + marker.size());
}

// The engine scene plays its sample story from "intro"; the game scene starts its own.
std::vector<std::string> SceneArgs(const std::string& scene, const std::string& edition) {
  std::vector<std::string> args{"--scene", scene, "--edition", edition};
  if (scene == "engine") args.insert(args.end(), {"--play", "intro"});
  return args;
}

fs::path TempDir(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("mirel_bench_startup_" + std::to_string(getpid()) + "_" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

void BM_StartUpToFirstDrawnFrame(benchmark::State& state, std::string scene) {
  const fs::path dir = TempDir("startup");
  double inProcess = 0;
  for (auto _ : state) {
    fs::remove_all(dir / "data");
    std::vector<std::string> args = SceneArgs(scene, "KOR");
    for (std::string a : {"--headless", "--frames", "1", "--log-level", "info", "--data-dir"}) args.push_back(a);
    args.push_back((dir / "data").string());
    args.push_back("--screenshot");
    args.push_back("1:" + (dir / "first.png").string());
    const Run run = RunMirel(args, "first frame drawn after");
    if (!run.ok) {
      state.SkipWithError(("mirel did not draw its first frame:\n" + run.log).c_str());
      break;
    }
    state.SetIterationTime(run.untilLineSeconds);
    inProcess += NumberAfter(run.log, "first frame drawn after ");
  }
  state.counters["in_process_ms"] = benchmark::Counter(inProcess, benchmark::Counter::kAvgIterations);
  fs::remove_all(dir);
}

void BM_PeakMemoryPlaying(benchmark::State& state, std::string scene, std::string edition, long frames) {
  const fs::path dir = TempDir("memory");
  long peakKb = 0;
  double worst = 0, worstDraw = 0;
  for (auto _ : state) {
    fs::remove_all(dir / "data");
    std::vector<std::string> args = SceneArgs(scene, edition);
    if (scene == "engine") args.insert(args.end(), {"--input", MIREL_DEMO_TAPS});
    else args.insert(args.end(), {"--autoplay", "--seed", "1"});  // the game's simulated player
    for (std::string a : {"--headless", "--log-level", "info", "--data-dir"}) args.push_back(a);
    args.push_back((dir / "data").string());
    args.push_back("--frames");
    args.push_back(std::to_string(frames));
    for (long frame = 30; frame <= frames; frame += 30) {
      args.push_back("--screenshot");
      args.push_back(std::to_string(frame) + ":" + (dir / ("shot" + std::to_string(frame) + ".png")).string());
    }
    const auto start = Clock::now();
    const Run run = RunMirel(args, "Frames: ");
    if (!run.ok) {
      state.SkipWithError(("mirel did not play to its end:\n" + run.log).c_str());
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    peakKb = std::max(peakKb, run.peakKb);
    worst = std::max(worst, NumberAfter(run.log, "the slowest update took "));
    worstDraw = std::max(worstDraw, NumberAfter(run.log, "the slowest drawing "));
  }
  state.counters["peak_rss_mb"] = double(peakKb) / 1024.0;
  state.counters["worst_update_ms"] = worst;
  state.counters["worst_draw_ms"] = worstDraw;
  fs::remove_all(dir);
}

// The sample story's demo taps end by frame 1800 (scripts/demo-taps.txt).
const bool registered = [] {
  std::vector<std::string> scenes{"engine"};
  if (fs::exists(kContent / "scenes" / "game.json")) scenes.push_back("game");
  for (const std::string& scene : scenes) {
    benchmark::RegisterBenchmark(("StartUpToFirstDrawnFrame/" + scene).c_str(), BM_StartUpToFirstDrawnFrame, scene)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
    for (const std::string edition : {"KOR", "JPN"}) {
      benchmark::RegisterBenchmark(("PeakMemoryPlaying/" + scene + "/" + edition).c_str(), BM_PeakMemoryPlaying,
                                   scene, edition, scene == "engine" ? 1800L : 3600L)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1)
          ->Repetitions(1);
    }
  }
  return true;
}();

}  // namespace

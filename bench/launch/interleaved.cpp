/*
 * Runs programs one after another as child processes and compares how fast they start. Each run
 * goes through `run_once`, which spawns the child, reads its output up to the first-frame line,
 * then waits for its end and collects its memory use. `compare_starts` gathers the runs of each
 * program and prints their medians against those of the bare window. A run that can't start or
 * ends badly throws, which ends the whole comparison.
 */
#include "interleaved.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <vector>

// POSIX leaves this declaration to the program. It is handed to the child, which so finds the same
// display settings as this process.
extern char** environ;

namespace bench {
namespace {

using SteadyClock = std::chrono::steady_clock;

struct Run {
  double to_first_frame_ms = 0;
  double process_ms = 0;
  double peak_mb = 0;
};

struct Runs {
  std::vector<Run> all;
  // Sorts a copy, so the runs keep their order. An even count gives the upper of the middle two:
  // of four values, the third. No runs give 0.
  double median(double Run::*field) const {
    std::vector<double> values;
    for (const Run& run : all) values.push_back(run.*field);
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
  }
};

double ms_between(SteadyClock::time_point from, SteadyClock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// Both programs print a line as their first frame is shown, "first frame ..." or "chat list ...". Their output goes to
// a terminal of its own, where the C library writes each line at once, as it would not into a pipe.
Run run_once(std::vector<std::string> arguments) {
  // O_NOCTTY keeps the new terminal from becoming this process's controlling one.
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
  if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) throw std::runtime_error("no terminal");
  const int other_end = open(ptsname(terminal), O_RDWR | O_NOCTTY);
  if (other_end < 0) throw std::runtime_error("no terminal");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicate has to come before the closes, which run in this order in the child. Only
  // standard output is redirected; errors still go where this process sends its own.
  posix_spawn_file_actions_adddup2(&actions, other_end, STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, terminal);
  posix_spawn_file_actions_addclose(&actions, other_end);
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  // These pointers lead into the strings of `arguments`, which must stay unchanged until the
  // spawn. The list has to end in a null.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // Taken before the spawn, so that the cost of creating the process counts too.
  const auto spawned = SteadyClock::now();
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error(arguments[0] + " does not start");
  posix_spawn_file_actions_destroy(&actions);
  // While this process held the child's end open, a read would never fail after the child's exit,
  // and the loop below could hang.
  close(other_end);
  Run run;
  std::string line;
  // Read byte by byte, so that the clock is taken as soon as the newline arrives. The terminal may
  // put a carriage return before it, which a test of the line's start doesn't mind.
  for (char byte = 0; read(terminal, &byte, 1) == 1;) {
    if (byte != '\n') {
      line += byte;
    } else if (line.starts_with("first frame") || line.starts_with("chat list")) {
      break;
    } else {
      line.clear();
    }
  }
  run.to_first_frame_ms = ms_between(spawned, SteadyClock::now());
  int status = 0;
  rusage usage{};
  // Gives the usage of this one child, where the total for children would keep the highest peak of
  // all runs so far.
  wait4(child, &status, 0, &usage);
  run.process_ms = ms_between(spawned, SteadyClock::now());
  // Closed only after the child has ended, since its later writes to the terminal would otherwise
  // fail.
  close(terminal);
  // Linux reports the peak in kB, so 150000 becomes 150 MB.
  run.peak_mb = static_cast<double>(usage.ru_maxrss) / 1000;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(arguments[0] + " failed");
  return run;
}

void print(const std::string& name, const Run& run) {
  std::printf("%-24s first frame %6.1f ms, process %6.1f ms, peak %6.1f MB\n", name.c_str(), run.to_first_frame_ms,
              run.process_ms, run.peak_mb);
}

// Times are compared as ratios, memory as a difference: 300 ms against 100 ms reads 3.00x, 180 MB
// against 60 MB reads +120.0 MB.
void print_medians(const std::string& name, const Runs& game, const Runs& bare) {
  const double bare_frame = bare.median(&Run::to_first_frame_ms);
  const double game_frame = game.median(&Run::to_first_frame_ms);
  const double bare_process = bare.median(&Run::process_ms);
  const double game_process = game.median(&Run::process_ms);
  std::printf("%s, medians: first frame %.1f / %.1f ms = %.2fx, process %.1f / %.1f ms = %.2fx, peak +%.1f MB\n",
              name.c_str(), game_frame, bare_frame, game_frame / bare_frame, game_process, bare_process,
              game_process / bare_process, game.median(&Run::peak_mb) - bare.median(&Run::peak_mb));
}

}  // namespace

// `games[i]` holds the runs of `launchers[i]`. No two children overlap, as each run waits for its
// child to end.
int compare_starts(const std::vector<std::string>& launchers, const std::string& bare_window,
                   const std::string& save_dir, int rounds) {
  Runs bare;
  std::vector<Runs> games(launchers.size());
  for (int round = 0; round < rounds; ++round) {
    bare.all.push_back(run_once({bare_window}));
    print(bare_window, bare.all.back());
    for (std::size_t i = 0; i < launchers.size(); ++i) {
      games[i].all.push_back(run_once({launchers[i], "start", save_dir, "--quiet"}));
      print(launchers[i], games[i].all.back());
    }
  }
  for (std::size_t i = 0; i < launchers.size(); ++i) print_medians(launchers[i], games[i], bare);
  return 0;
}

}  // namespace bench

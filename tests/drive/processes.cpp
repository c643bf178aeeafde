/*
 * Runs numbered tasks in forked children, each sending its text back through a pipe and its
 * success through the exit status. The parent keeps up to `jobs` children running, waits for one
 * to end, drains its pipe and stores the result until its turn to be reported. A pipe is read only
 * after its child has ended, so a text larger than the pipe's buffer would block the child in
 * write() and the parent in wait().
 */
#include "drive/processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <map>

#include "runtime/diagnostics.h"

namespace drive {
namespace {

struct Child {
  int task = 0;
  int pipe = 0;
};

// Leaves without destructors, which would remove the parent's temporary folders.
[[noreturn]] void be_child(const std::function<std::string()>& task, int pipe) {
  TaskResult result;
  try {
    result.text = task();
  } catch (const std::exception& error) {
    result = {true, error.what()};
  }
  // A write that falls short counts as a failure too.
  const bool is_written = write(pipe, result.text.data(), result.text.size()) == std::ssize(result.text);
  _exit(is_written && !result.has_failed ? 0 : 1);
}

std::pair<pid_t, Child> start_child(int index, const std::function<std::string(int)>& task) {
  std::array<int, 2> ends{};
  const pid_t id = pipe(ends.data()) == 0 ? fork() : -1;
  if (id < 0) throw runtime::Error(std::string("no process can be started: ") + std::strerror(errno));
  if (id == 0) be_child([&] { return task(index); }, ends[1]);
  // While the parent held this end open, read() in collect() would never meet the end of the data.
  close(ends[1]);
  return {id, {index, ends[0]}};
}

TaskResult collect(const Child& child, int status) {
  TaskResult result{.has_failed = status != 0};
  std::array<char, 4096> buffer{};
  for (ssize_t size = 0; (size = read(child.pipe, buffer.data(), buffer.size())) > 0;) {
    result.text.append(buffer.data(), size);
  }
  close(child.pipe);
  // The signal's description replaces whatever the child had written.
  if (WIFSIGNALED(status)) result.text = strsignal(WTERMSIG(status));
  return result;
}

}  // namespace

void run_in_processes(int task_count, int jobs, const std::function<std::string(int)>& task,
                      const std::function<void(int, const TaskResult&)>& report) {
  std::map<pid_t, Child> running;
  std::map<int, TaskResult> finished;
  for (int started = 0, reported = 0; reported < task_count;) {
    while (started < task_count && std::ssize(running) < jobs) running.insert(start_child(started++, task));

    int status = 0;
    const pid_t id = wait(&status);
    if (id < 0) throw runtime::Error(std::string("a process has been lost: ") + std::strerror(errno));
    // A child that was not started here yields an empty node and is ignored.
    if (const auto child = running.extract(id)) finished[child.mapped().task] = collect(child.mapped(), status);
    // If task 2 ends before task 1, it waits here, and both are reported once task 1 is in.
    for (; finished.contains(reported); ++reported) report(reported, finished[reported]);
  }
}

}  // namespace drive

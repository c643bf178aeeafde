#pragma once

#include <functional>
#include <string>

namespace drive {

struct TaskResult {
  bool has_failed = false;
  // What the task returned, or why it failed: its exception's message or the signal that ended it.
  std::string text;
};

// Runs each task in a process of its own, so that a crash costs only that task, and `jobs` of them at a time.
// Reports in the tasks' order. A task's text must fit into a pipe: 64 KB.
void run_in_processes(int task_count, int jobs, const std::function<std::string(int)>& task,
                      const std::function<void(int, const TaskResult&)>& report);

}  // namespace drive

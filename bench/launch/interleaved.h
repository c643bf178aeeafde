#pragma once

#include <string>
#include <vector>

namespace bench {

// Starts the bare window and the game on a save in turn, `rounds` times each, so that they meet the same moments
// of a loaded machine; the game as each of `launchers` (quendrel-launch of one build or another) starts it. Each is
// timed from its spawning to the line it prints with its first frame, and over its whole process; its peak memory comes
// from the kernel. Prints every run and the medians.
int compare_starts(const std::vector<std::string>& launchers, const std::string& bare_window,
                   const std::string& save_dir, int rounds);

}  // namespace bench

#include "core/save_notices.h"

#include <utility>

#include "runtime/engine.h"

namespace core {
namespace {

struct SaveNotices {
  bool is_failing = false;
  std::optional<WriteTrouble> untold_trouble;
  std::vector<LostFile> untold_losses;
};

// Beside the value files' memory, so that a notice made just before a restart is still told after it.
SaveNotices& notices() { return runtime::lasting_state<SaveNotices>(); }

}  // namespace

void note_write_failed(WriteTrouble why) {
  if (notices().is_failing) return;
  notices().is_failing = true;
  notices().untold_trouble = why;
}

void note_write_worked() { notices().is_failing = false; }

bool is_saving_failing() { return notices().is_failing; }

void note_file_lost(LostFile lost) { notices().untold_losses.push_back(std::move(lost)); }

std::optional<WriteTrouble> take_write_notice() { return std::exchange(notices().untold_trouble, std::nullopt); }

std::vector<LostFile> take_lost_files() { return std::exchange(notices().untold_losses, {}); }

}  // namespace core

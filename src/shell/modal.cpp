/*
 * Searches the world's Modal objects for one that is modal now and is not among the exceptions.
 */
#include "shell/modal.h"

#include <algorithm>

#include "runtime/world.h"

namespace shell {
using namespace runtime;

bool is_pop_up_showed(const Object* except, const Object* also_except) {
  return std::ranges::any_of(all<Modal>(), [&](const Modal* modal) {
    // Modal is no Object, so the cast finds the screen to compare.
    const auto* screen = dynamic_cast<const Object*>(modal);
    return screen != except && screen != also_except && modal->is_modal_now();
  });
}

}  // namespace shell

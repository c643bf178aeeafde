#pragma once

#include <vector>

#include "runtime/ref.h"
#include "shell/widgets.h"

namespace economy {

class Pager;

// The level map's buttons for debug mode, which unlock and lock groups.
class MapDebugButtons {
 public:
  void create();
  void destroy() const;
  void step(Pager& pager, bool is_map_visible) const;

 private:
  std::vector<runtime::Ref<shell::o_button>> buttons_;
};

}  // namespace economy

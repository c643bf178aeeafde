#pragma once

#include <string>
#include <vector>

#include "runtime/diagnostics.h"

namespace story {

// One thing in a plot file that the game cannot play.
struct PlotFault {
  std::string file;
  // The tab and node ("T_Wife 4"), or the entry of a list; empty for a fault of the whole file.
  std::string place;
  std::string fault;

  // "plot/T_Wife.dialog: T_Wife 4: ...", the form of the content check's lines.
  std::string line() const;
};

// The story does not load while its files hold faults. The message has every fault, a line each.
class PlotFaults : public runtime::Error {
 public:
  explicit PlotFaults(std::vector<PlotFault> faults);
  const std::vector<PlotFault>& faults() const { return faults_; }

 private:
  std::vector<PlotFault> faults_;
};

}  // namespace story

#pragma once

#include <set>
#include <string>
#include <string_view>

namespace runtime {

// Where debug output and problem reports go: standard error, unless a subclass keeps them.
class Console {
 public:
  virtual ~Console() = default;

  virtual void write(std::string_view line);
  // Writes the line unless it has been reported before.
  void report(std::string_view line);
  // A problem that is the fault of the game's own files, not of the player's machine.
  void report_bad_asset(const std::string& line);
  const std::set<std::string>& bad_assets() const { return bad_assets_; }

 private:
  std::set<std::string> reported_;
  std::set<std::string> bad_assets_;
};

}  // namespace runtime

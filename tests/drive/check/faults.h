#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

// What the content check found, a line each: the file, the place in it (a tab and a node, a level), the fault.
class Faults {
 public:
  void add(std::string_view file, std::string_view place, std::string_view fault);
  // For a fault of a whole file.
  void add(std::string_view file, std::string_view fault);
  // For a message that names its file itself.
  void add_line(std::string_view line);
  bool empty() const { return lines_.empty(); }
  std::size_t size() const { return lines_.size(); }
  void print(std::ostream& out) const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace drive

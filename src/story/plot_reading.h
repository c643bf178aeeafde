#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/json.h"
#include "story/plot_faults.h"
#include "story/plot_node.h"

// The plot loader's inside: reading the members of the plot files' objects, and the nodes made of them.
namespace story {

enum class Need { required, optional };

// One JSON object of a plot file. A member that is missing where it is needed, or that has the wrong type, is a
// fault: it is recorded and read as nothing, so that one reading finds every fault of a file.
class PlotFields {
 public:
  PlotFields(const runtime::Json& object, std::vector<PlotFault>& faults, std::string file, std::string place);

  // The same object, its faults named at another place.
  PlotFields at(std::string place) const;
  void fault(std::string_view fault) const;
  bool has(std::string_view key) const;

  std::optional<int> whole(std::string_view key, Need need) const;
  std::optional<double> number(std::string_view key, Need need) const;
  // A JSON boolean, or 1 or 0.
  std::optional<bool> truth(std::string_view key, Need need) const;
  std::optional<std::string> text(std::string_view key, Need need) const;
  // A number is read as its text.
  std::optional<std::string> text_or_number(std::string_view key, Need need) const;
  std::optional<PlotFields> object(std::string_view key, Need need) const;
  // The entries of one of its lists, in the same file, each named as `whose` entry N of "key" (such as
  // `T_Wife, entry 3 of "nodes"`); none where there is no list.
  std::vector<PlotFields> entries(std::string_view key, Need need, std::string_view whose = "") const;

 private:
  PlotFields(const PlotFields& owner, const runtime::Json& object, std::string_view key);

  // Null when the member is missing (or null), and a fault when it is needed.
  const runtime::Json* member(std::string_view key, Need need) const;
  void wrong_type(std::string_view key, const runtime::Json& value, std::string_view expected) const;
  std::string label(std::string_view key) const;

  const runtime::Json* object_;
  std::vector<PlotFault>* faults_;
  std::string file_;
  std::string place_;
  // For a nested object: the member that holds it, such as "topic_start".
  std::string owner_;
};

// The node that the fields describe, read as far as its faults allow.
PlotNode read_plot_node(const PlotFields& fields, int id);

}  // namespace story

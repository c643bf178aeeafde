#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace story {

// A node, or one part of it. Files hold it as one number: part 3 of node 12 is 12.03, negative while pending.
struct FullId {
  int node = 0;
  // From 1; 0 names the node itself.
  int part = 0;
  // Only in a chat's position: the node has yet to be played.
  bool is_pending = false;

  static FullId from_number(double number);
  static std::optional<FullId> from_text(std::string_view text);
  static constexpr FullId pending(int node) { return {node, 0, true}; }

  double number() const;
  // "12", "12.03", "12.10".
  std::string text() const;

  // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted comparison.
  friend constexpr auto operator<=>(const FullId&, const FullId&) = default;
};

// Names a node anywhere in the story.
struct NodeAddress {
  std::string tab_name;
  int id = 0;

  friend bool operator==(const NodeAddress&, const NodeAddress&) = default;
};

}  // namespace story

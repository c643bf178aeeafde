/*
 * Validates a dialled text by building the code anew: the target is read from the text, the whole
 * code for that target is computed from a SHA-1 digest, and the two must match exactly. Only then
 * is the target turned into numbers. Jump codes digest the day and branch around a configured
 * separator, group codes a configured prefix and the group.
 */
#include "app/service_codes/digest_codes.h"

#include <fmt/core.h>

#include <cctype>
#include <string>
#include <vector>

#include "core/from_text.h"
#include "core/strings.h"
#include "messenger/calls/keypad.h"
#include "platform/config.h"
#include "runtime/digest.h"

namespace app {

namespace {

constexpr std::size_t kPrefixLength = 7;

const platform::ServiceCodes& codes() { return platform::config().service_codes; }

// A letter is dialled on the key that bears it.
char as_dialled(char character) {
  // Digits that stand among no key's letters come back unchanged, so a hex digest turns into
  // something that can be typed on the pad.
  for (const messenger::DialKey& key : messenger::kDialKeys) {
    if (key.letters.find(character) != std::string_view::npos) return key.label;
  }
  return character;
}

std::string digit_prefix(std::string_view digest_text) {
  std::string prefix = runtime::sha1_hex(digest_text).substr(0, kPrefixLength);
  // Upper case first, since the search among the keys' letters is case-sensitive.
  for (char& character : prefix) character = as_dialled(static_cast<char>(std::toupper(character)));
  return prefix;
}

std::string jump_code(std::string_view day, std::string_view branch) {
  const std::string digest_text = fmt::format("{}{}{}", day, codes().jump_separator, branch);
  return fmt::format("{}*{}*{}", digit_prefix(digest_text), day, branch);
}

std::string group_code(std::string_view digest_prefix, std::string_view group) {
  return fmt::format("{}*{}", digit_prefix(fmt::format("{}{}", digest_prefix, group)), group);
}

std::optional<int> validate_group_code(std::string_view digest_prefix, std::string_view text) {
  const std::vector<std::string> fields = core::string_split(text, "*");
  // The count is checked first, as it guards the access to fields[1]. A group code has exactly one
  // "*".
  if (fields.size() != 2 || text != group_code(digest_prefix, fields[1])) return {};
  return core::int_from_text(fields[1]);
}

}  // namespace

std::optional<story::DayBranch> calls_dialog_jump_code_validate(std::string_view text) {
  const std::vector<std::string> fields = core::string_split(text, "*");
  // Three fields, as in digits*5*2 for day 5 and branch 2. The count must be tested before the
  // fields are used.
  if (fields.size() != 3 || text != jump_code(fields[1], fields[2])) return {};
  const std::optional<int> day = core::int_from_text(fields[1]);
  const std::optional<int> branch = core::int_from_text(fields[2]);
  // A matching digest doesn't make the fields numbers, because the code can be computed for any
  // text.
  if (!day || !branch) return {};
  return story::DayBranch{*day, *branch};
}

std::optional<int> calls_level_list_unlock_code_validate(std::string_view text) {
  return validate_group_code(codes().unlock_prefix, text);
}

std::optional<int> calls_level_list_lock_code_validate(std::string_view text) {
  return validate_group_code(codes().lock_prefix, text);
}

}  // namespace app

/*
 * Tells which messages carry a text to translate and writes a text as semicolon-separated rows.
 * The overload for a node hands its fields to the one that takes loose values, where the tab, the
 * actor and each part go through the same quoting.
 */
#include "tools/dialogue/plot_rows.h"

#include <fmt/core.h>

#include "core/strings.h"
#include "story/message_text.h"

namespace tools {
namespace {

constexpr std::string_view kPartSeparator = "---";

std::string csv_field(std::string_view text) {
  if (text.find_first_of(";\"") == std::string_view::npos) return std::string(text);
  return fmt::format("\"{}\"", core::string_replace_all(text, "\"", "\"\""));
}

}  // namespace

bool holds_media_tag(std::string_view text) {
  return story::message_text_get_photo(text) || story::message_text_get_video(text) ||
         story::message_text_get_empty(text) || story::message_text_get_file(text);
}

bool is_text_message(const story::PlotNode& node) {
  return node.is_message() && !holds_media_tag(node.text) && !story::message_is_pass(node);
}

std::string kivra_prepare_string_for_save(std::string_view tab_name, std::string_view actor, int id,
                                          std::string_view text) {
  // Line feeds go before the cut, so one beside a separator cannot end up inside a part. Tab T,
  // actor A, id 7 and text a---b;c give the row T;A;7;a; and below it the row ;;;"b;c"; with the
  // quotes.
  const std::vector<std::string> pieces = core::string_split(core::string_replace_all(text, "\n", ""), kPartSeparator);
  std::string parts = csv_field(pieces.front());
  for (std::size_t i = 1; i < pieces.size(); ++i) parts += ";\n;;;" + csv_field(pieces[i]);
  return fmt::format("{};{};{};{};", csv_field(tab_name), csv_field(actor), id, parts);
}

std::string kivra_prepare_string_for_save(const story::PlotNode& node) {
  return kivra_prepare_string_for_save(node.tab_name, node.actor_name, node.id, node.text);
}

}  // namespace tools

/*
 * Finds the messages at which branches begin and reads day and branch numbers from their short
 * names. The tabs are walked in turn, each filtered to its starts, and the joined list is searched
 * by comparing parsed names. Nothing is cached here, so each search builds the list and parses
 * again.
 */
#include "story/branch_starts.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <string>

#include "core/debug.h"
#include "runtime/utf8.h"
#include "story/plot_database.h"

namespace story {

namespace {

bool is_digit(char32_t character) { return character >= U'0' && character <= U'9'; }

// Takes the digits off the end of the text.
int pop_number(std::u32string& text) {
  std::string digits;
  for (; !text.empty() && is_digit(text.back()); text.pop_back()) digits.insert(0, 1, static_cast<char>(text.back()));
  int number = 0;
  const std::errc fault = std::from_chars(digits.data(), digits.data() + digits.size(), number).ec;
  // With no digits from_chars fails without touching the number, which stays 0; only overflow
  // needs a value of its own.
  return fault == std::errc::result_out_of_range ? std::numeric_limits<int>::max() : number;
}

}  // namespace

DayBranch kivra_linked_phrase_parse(std::string_view text) {
  std::u32string rest = runtime::utf8_decode(text);
  while (!rest.empty() && !is_digit(rest.back())) rest.pop_back();
  // Read from the right: "D3_12" gives up 12, then the underscore, then 3. The branch must be
  // taken before the return, since both calls shorten the same text.
  const int branch = pop_number(rest);
  if (!rest.empty()) rest.pop_back();
  return {pop_number(rest), branch};
}

std::vector<const PlotNode*> branch_starts_of(const PlotTab& tab) {
  std::vector<const PlotNode*> starts = tab.nodes_by_id();
  std::erase_if(starts, [](const PlotNode* node) { return !is_branch_start(*node); });
  return starts;
}

std::vector<const PlotNode*> kivra_get_list_of_linked_phrases() {
  std::vector<const PlotNode*> starts;
  for (const PlotTab& tab : plot_database().tabs) {
    core::log("Обрабатываем таб", tab.name());
    std::ranges::copy(branch_starts_of(tab), std::back_inserter(starts));
  }
  return starts;
}

const PlotNode* find_branch_start(DayBranch wanted) {
  for (const PlotNode* start : kivra_get_list_of_linked_phrases()) {
    if (kivra_linked_phrase_parse(start->short_name) == wanted) return start;
  }
  return nullptr;
}

}  // namespace story

/*
 * Times three costs of the game's texts: setting the language with a full-length story table,
 * loading the story's graphs, and looking up an interface text. Each benchmark first builds a
 * `GameWithFullStory`, which writes a made-up table to a temporary data folder and opens a session
 * on it. That setup lies outside the timed loops.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "localisation/interface_text.h"
#include "localisation/language.h"
#include "localisation/story_text.h"
#include "story/plot_database.h"
#include "support/session.h"
#include "support/temp_folder.h"

namespace {

using namespace localisation;

// The size of a full-length story.
constexpr int kTabs = 25;
constexpr int kSlots = 4113;
constexpr int kTexts = 3066;
constexpr int kParts = 5080;

// Deals the slots out to the tabs in turn, so slot 4112 lands in T_12. The first 3066 get a text
// and the rest stay empty.
std::string full_story_table() {
  const std::string part = "Я перезвоню, как только узнаю, кто был у \"причала\" в ту ночь.";
  StoryTexts tabs;
  for (int slot = 0; slot < kSlots; ++slot) {
    auto& text = tabs[fmt::format("T_{}", slot % kTabs)].emplace_back();
    if (slot < kTexts) text = part;
    // The first 5080 - 3066 = 2014 slots get a second part, which brings the parts to 5080. As
    // 2014 is below 3066, the text appended to is always there.
    if (slot < kParts - kTexts) text->append("\n---\n" + part);
  }
  return format_story_table(tabs);
}

// The folder must be declared before the session: the table is written into it while the session's
// options are made, and it has to outlast the session.
struct GameWithFullStory {
  support::TempFolder folder;
  support::Session session{options_in(folder)};

  static support::SessionOptions options_in(const support::TempFolder& folder) {
    folder.write("data/" + story_table_file("ru"), full_story_table());
    support::SessionOptions options;
    options.save_dir = folder.path("save");
    options.data_dir = folder.path("data");
    return options;
  }
};

// The settings screen pays this each time it opens.
void language_switch_with_a_full_story(benchmark::State& state) {
  const GameWithFullStory game;
  for ([[maybe_unused]] auto iteration : state) language_set_by_language_code("ru");
  // Entry 100 of T_24 comes from slot 100 * 25 + 24 = 2524, which has a text, so an empty answer
  // means that the table wasn't read.
  if (language_plot_get_string("T_24", 100).empty()) state.SkipWithError("the story table was not loaded");
}
BENCHMARK(language_switch_with_a_full_story)->Unit(benchmark::kMillisecond);

// The story's graphs, read at the first use of the story in a run.
void shipped_story_graphs_load(benchmark::State& state) {
  const GameWithFullStory game;
  std::size_t nodes = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const story::PlotDatabase story = story::load_plot_database();
    // Reset each time, so that the counter shows the nodes of one load and not the sum over the
    // iterations.
    nodes = 0;
    for (const story::PlotTab& tab : story.tabs) nodes += tab.nodes().size();
  }
  state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(shipped_story_graphs_load)->Unit(benchmark::kMillisecond);

// Screens pay this for each label in each frame.
void cached_interface_text(benchmark::State& state) {
  const GameWithFullStory game;
  // Set once before the loop, so that only the lookup is timed.
  language_set_by_language_code("ru");
  for ([[maybe_unused]] auto iteration : state) {
    benchmark::DoNotOptimize(language_interface_get_string("%menu_settings_sound% %menu_settings_on%"));
  }
}
BENCHMARK(cached_interface_text);

}  // namespace

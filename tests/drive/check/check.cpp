/*
 * Runs the parts of the content check in turn and gathers their faults in one list. The story, the
 * game's tables and the code first add asset names to a shared map, which is tested once they are
 * all in. The faults are printed before the closing throw, which tells the caller that the check
 * failed.
 */
#include "drive/check/check.h"

#include <fmt/core.h>

#include <ostream>

#include "drive/check/assets.h"
#include "drive/check/level_files.h"
#include "drive/check/story.h"
#include "drive/check/text_tables.h"
#include "runtime/diagnostics.h"
#include "story/plot_database.h"
#include "story/plot_soundness.h"

namespace drive {
namespace {

void check_story(NamedAssets& assets, Faults& faults) {
  // An Error in the middle skips the story checks that remain, but the other parts of the content
  // check still run.
  try {
    const story::PlotDatabase story = story::read_plot_database();
    // What the game refuses to start on, then what it plays, but not as written.
    for (const story::PlotFault& fault : story::plot_soundness_faults(story)) faults.add_line(fault.line());
    check_story_graph(story, faults);
    check_story_paths(story, faults);
    check_story_messages(story, assets, faults);
    check_story_texts(story, faults);
    check_story_plot_keys(story, faults);
  } catch (const story::PlotFaults& error) {
    // The graphs are checked once the files can be read.
    for (const story::PlotFault& fault : error.faults()) faults.add_line(fault.line());
  } catch (const runtime::Error& error) {
    faults.add_line(error.what());
  }
}

}  // namespace

void check_content(const support::SessionOptions& options, const CheckRequest& request, std::ostream& out) {
  support::SessionOptions quiet = options;
  quiet.echo_output = false;
  // Not used by name, but it lives until the function ends, over all the checks.
  const support::Session game(quiet);
  Faults faults;
  NamedAssets assets;
  // Goes before the tables, so a picture that both name is reported under its story node.
  check_story(assets, faults);
  check_interface_tables(faults);
  check_level_files(faults);
  name_game_assets(assets, faults);
  if (!request.code_folder.empty()) name_code_assets(request.code_folder, assets);
  check_assets(assets, faults);
  faults.print(out);
  if (!faults.empty()) throw runtime::Error(fmt::format("the content has {} faults", faults.size()));
  out << "content checked: no faults\n";
}

}  // namespace drive

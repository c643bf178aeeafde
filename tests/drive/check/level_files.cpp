/*
 * Reads every level of the campaign and lists its faults, with a try for each level so that one
 * unreadable file does not end the run.
 */
#include "drive/check/level_files.h"

#include "drive/campaign.h"
#include "puzzle/level/level_file.h"
#include "puzzle/level/level_rules.h"
#include "runtime/diagnostics.h"

namespace drive {

void check_level_files(Faults& faults) {
  for (const puzzle::LevelId id : campaign()) {
    const std::string file = puzzle::level_file_name(id.to_string());
    try {
      for (const std::string& fault : puzzle::level_faults(puzzle::dots_level_read(file))) {
        faults.add(file, "level " + id.to_string(), fault);
      }
    } catch (const runtime::Error& error) {
      std::string_view fault = error.what();
      // The report adds the file name itself, so a leading one is cut off together with the 2
      // characters of ": ".
      if (fault.starts_with(file + ": ")) fault.remove_prefix(file.size() + 2);
      faults.add(file, "level " + id.to_string(), fault);
    }
  }
}

}  // namespace drive

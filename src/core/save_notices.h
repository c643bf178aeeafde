#pragma once

#include <optional>
#include <string>
#include <vector>

// What the value-file store has to tell the player: that saving stopped working, and which files it could not use.
// The store notes; the game's notices take what is new and show it.
namespace core {

// Why a value file could not be written, in the terms the player is told.
enum class WriteTrouble { no_room, not_writable, other };

// A value file that the game could not use: set aside under another name, or left where it was unread.
struct LostFile {
  std::string file;     // "chat.quendrel_save"
  std::string kept_as;  // "chat.quendrel_save.bad"; empty when the file was left in its place
  std::string folder;   // where both stand
};

void note_write_failed(WriteTrouble why);
void note_write_worked();
void note_file_lost(LostFile lost);

// Whether the last round of writes left something unsaved.
bool is_saving_failing();
// The trouble of the first failed write since writes last worked, once.
std::optional<WriteTrouble> take_write_notice();
// The files lost since the last call, oldest first.
std::vector<LostFile> take_lost_files();

}  // namespace core

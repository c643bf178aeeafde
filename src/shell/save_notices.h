#pragma once

#include <optional>
#include <vector>

#include "core/save_notices.h"
#include "shell/pop_up.h"

// Tells the player, in their language, that progress cannot be saved just now, and which saved files the game
// could not use. It takes what the value-file store has noted, every frame, from the very start of the game.
namespace shell {

class o_ui_save_notices : public runtime::Object {
 public:
  static constexpr int kDepth = 0;

 private:
  void on_step() override;
  void tell_write_trouble();
  void tell_lost_files();

  // Held back while the moment is wrong for a pop-up.
  std::optional<core::WriteTrouble> untold_trouble_;
  std::vector<core::LostFile> untold_losses_;

  PopUpRef trouble_window_;
  PopUpRef losses_window_;
  // All that the losses window lists.
  std::vector<core::LostFile> told_losses_;
};

}  // namespace shell

#pragma once

#include "runtime/audio.h"
#include "runtime/tween.h"
#include "shell/modal.h"

namespace shell {

enum class CreditsOccasion {
  settings,     // any tap closes the roll
  end_of_game,  // it cannot be skipped, and its last screen offers to start over
};

// The credits roll over the whole phone.
class o_ui_credits : public runtime::Object, public Modal {
 public:
  static constexpr int kDepth = -999;

  explicit o_ui_credits(CreditsOccasion occasion) : is_end_game_(occasion == CreditsOccasion::end_of_game) {}

 private:
  enum class Stage { title, roll, closing_line };

  void on_create() override;
  void on_step() override;
  void on_draw() override;

  void start_roll();
  void show_closing_line();
  void fade_watermark_out(double seconds);
  void take_tap();
  void close();
  void finish();

  bool is_end_game_;
  Stage current_stage_ = Stage::title;
  bool is_closing_ = false;
  double shift_y_ = 0;
  double text_alpha_ = 0;
  double curtain_ = 0;
  double watermark_ = 0;
  runtime::Tween curtain_fade_;
  runtime::Tween watermark_fade_;
  runtime::Voice music_{};
};

}  // namespace shell

#pragma once

#include "economy/map/level_map.h"
#include "runtime/tween.h"

namespace economy {

// A level's stars bounce onto its cell. The coins of the win are paid when the effect ends, whatever ends it.
class o_ui_reward_stars : public runtime::Object, public shell::StarRewardEffect {
 public:
  static constexpr int kDepth = -20;

  o_ui_reward_stars(o_menu_game& map, level_slot level, int coins)
      : map_(map), level_(level), coin_reward_value_(coins) {}

  level_slot level() const { return level_; }

 private:
  static constexpr double kStartScale = 4;

  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw() override;

  runtime::Ref<o_menu_game> map_;
  level_slot level_;
  int coin_reward_value_;
  double scale_ = kStartScale;
  double alpha_ = 0;
  runtime::Tween appear_tween_;
};

}  // namespace economy

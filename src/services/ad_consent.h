#pragma once

#include "runtime/action.h"
#include "services/ad_consent_texts.h"
#include "shell/modal.h"

namespace services {

bool is_ads_consent_answered();
// The player allows personalised ads.
bool is_ads_personalization();

// The page that asks, once, whether ads may be personalised. It speaks the device's language, not the game's.
class o_ui_gdpr : public runtime::Object, public shell::Modal {
 public:
  static constexpr int kDepth = -100;

  explicit o_ui_gdpr(runtime::Action on_closed) : on_closed_(std::move(on_closed)) {}

 private:
  enum class Stage { question, accepted, declined };
  enum class Control { none, yes, no, learn_more, ok };

  // Where things stand on the question page.
  struct Layout {
    double scale = 1;
    runtime::Rect learn_more;
    runtime::Rect yes;
    runtime::Rect no;
  };

  void on_create() override;
  void on_destroy() override { on_closed_(); }
  void on_step() override;
  void on_draw() override;

  Layout lay_out(double scale) const;
  Control control_at(runtime::Vec2 point) const;
  void answer(bool is_allowed);
  void draw_header() const;
  void draw_question() const;
  void draw_answer() const;

  runtime::Action on_closed_;
  ConsentTexts texts_;
  Layout layout_;
  Stage stage_ = Stage::question;
  Control pressed_ = Control::none;
};

}  // namespace services

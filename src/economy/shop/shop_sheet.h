#pragma once

#include <optional>

#include "economy/shop/catalogue.h"
#include "runtime/tween.h"
#include "shell/header_buttons.h"
#include "shell/modal.h"

namespace economy {

// A sheet that slides up from the bottom of any screen and lists one catalogue.
class o_menu_shop : public runtime::Object, public shell::Modal {
 public:
  static constexpr int kDepth = -1000;

  explicit o_menu_shop(ShopType type) : type_(type) {}

  ShopType type() const { return type_; }
  // Slides shut; from now on the rows take no input.
  void close();

 private:
  void on_create() override;
  void on_step() override;
  void on_draw() override;

  void step_rows();
  void draw_header() const;
  double height() const;
  double top() const { return bottom_ - height(); }
  runtime::Rect row_box(std::size_t row) const;
  std::optional<std::size_t> row_at(double y) const;

  ShopType type_;
  Catalogue catalogue_;
  shell::HeaderButtons header_buttons_;
  double bottom_ = 0;
  runtime::Tween move_tween_;
  std::optional<std::size_t> selected_product_;
};

// Opens nothing while offline, without the store, or under a modal screen other than `except` and the pop-up whose
// choice is asking.
void shop_create(ShopType type, const runtime::Object* except = nullptr);

}  // namespace economy

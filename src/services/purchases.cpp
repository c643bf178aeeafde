/*
 * Starts purchases and keeps the state they share: whether the player has ever paid, whether the
 * store is connected, and the open spinner. On a phone a purchase goes to the store and its result
 * arrives later as a store event. On a desktop o_test_purchase takes the store's place and reports
 * its result through the same functions.
 */
#include "services/purchases.h"

#include "core/debug.h"
#include "core/offers.h"
#include "core/value_files.h"
#include "platform/device.h"
#include "platform/store.h"
#include "runtime/input.h"
#include "services/products.h"
#include "services/purchase_results.h"
#include "services/purchase_state.h"

namespace services {
namespace {

using namespace runtime;

constexpr std::string_view kPayingPlayerKey = "in_app_is_paying_player";
constexpr int kTestPurchaseFrames = 200;

// The desktop's stand-in for a store: a spinner, and then the result.
class o_test_purchase : public Object {
 public:
  o_test_purchase(const InAppProduct& product, bool is_success) : product_(product), is_success_(is_success) {}

 private:
  void on_create() override {
    purchases().in_app_loading_pop_up = shell::ui_show_pop_up(
        {.header = "Debug Purchase",
         .body = shell::PopUpRows{shell::pop_up_row(shell::PopUpPainter(shell::ui_pop_up_draw_loading))},
         .layout = shell::ChoiceLayout::stacked,
         .is_narrow = true});
    result_alarm_.arm(kTestPurchaseFrames);
  }

  // Both results close the spinner themselves, so only the object is left to remove.
  void end() {
    if (is_success_) {
      in_app_user_reward(product_, std::nullopt);
    } else {
      in_app_show_test_not_complete();
    }
    destroy();
  }

  InAppProduct product_;
  bool is_success_;
  Alarm result_alarm_{*this, [this] { end(); }};
};

void shop_testing_in_app(const InAppProduct& product, bool is_success_purchase) {
  // An earlier test goes first, so that its alarm cannot deliver a second result. Its spinner must
  // be closed before the new object overwrites the reference to it.
  destroy_all<o_test_purchase>();
  in_app_close_loading_pop_up();
  create<o_test_purchase>(0, product, is_success_purchase);
}

}  // namespace

void in_app_load_state() {
  purchases().in_app_is_paying_player = core::file_get_value(core::kStatisticFile, kPayingPlayerKey, false);
  core::offers_init();
}

bool in_app_is_paying_player() { return purchases().in_app_is_paying_player; }

void in_app_set_paying_player(bool is_paying) {
  // Sets the value in memory and in the statistics file together, so that the next start reads the
  // same answer.
  purchases().in_app_is_paying_player = core::file_set_value(core::kStatisticFile, kPayingPlayerKey, is_paying);
}

bool in_app_is_connected() { return !platform::device().is_phone() || purchases().in_app_is_connected; }

// On Android the link can drop after the products have come, so it is asked for anew each time.
// Elsewhere in_app_is_connected decides alone, and on a desktop that is true.
bool in_app_service_is_ready() {
  const bool is_link_lost = platform::device().system == platform::System::android && !platform::store().is_connected();
  return in_app_is_connected() && !is_link_lost;
}

void in_app_start_purchase(std::string_view product_id) {
  const InAppProduct* product = in_app_find(product_id);
  if (!product || !in_app_service_is_ready()) return;
  // Holding space when the purchase starts makes the test one fail, which is how the failure
  // pop-up can be seen.
  if (!platform::device().is_phone()) return shop_testing_in_app(*product, !is_key_held(Key::space));
  // A refusal opens no spinner, since no store event would come to close it.
  if (!platform::store().purchase(product_id)) return core::log("IN APP", "PURCHASE ERROR");
  // Any earlier spinner has to go before its reference is replaced below.
  in_app_close_loading_pop_up();
  purchases().in_app_loading_pop_up = shell::ui_pop_up_loading();
}

void in_app_close_loading_pop_up() { shell::ui_close_pop_up(purchases().in_app_loading_pop_up); }

}  // namespace services

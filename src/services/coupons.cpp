/*
 * Redeems a coupon dialled by the player: consume posts the text to the server, and on_event later
 * matches the answer by its request id, checks it and credits the coins through the ports. Several
 * coupons may be under way at once, since each id waits in coupons_pending_.
 */
#include "services/coupons.h"

#include <limits>

#include "core/debug.h"
#include "core/wallet.h"
#include "runtime/diagnostics.h"
#include "runtime/json.h"
#include "services/ports.h"

namespace services {
namespace {

using namespace runtime;

constexpr std::string_view kCouponPath = "/prod/coupon";
constexpr int kHttpOk = 200;

// The answer's "data"; null for an error of any kind.
Json coupon_data(const platform::HttpAnswer& answer) {
  if (!answer.is_complete || answer.http_status != kHttpOk) return {};
  const Json body = json_parse(answer.body).value_or(Json());
  return json_bool(json_member(body, "ok")) == true ? json_member(body, "data") : Json();
}

// A number, or a text that holds one. It has to be whole and positive, and to fit into the wallet.
std::optional<int> coin_amount(const Json& amount) {
  const auto text = json_string(amount);
  const Json number = text ? json_parse(*text).value_or(Json()) : amount;
  const auto coins = number.is_number() ? json_int(number) : std::nullopt;
  const int room = std::numeric_limits<int>::max() - core::wallet().player_coins;
  // An empty optional compares below every number, so "coins > 0" also rejects an amount that gave
  // no integer. With 2147483000 coins in the wallet the room is 647: an amount of 647 passes, 648
  // does not.
  return coins > 0 && coins <= room ? coins : std::nullopt;
}

}  // namespace

void coupon_consume(std::string_view dialled_text) {
  if (auto* controller = find<o_coupon_system_controller>()) controller->consume(dialled_text);
}

void o_coupon_system_controller::consume(std::string_view dialled_text) {
  if (dialled_text.empty()) return;
  const std::string body = json_text({{"coupon", dialled_text}, {"action", "consume"}});
  coupons_pending_.insert(platform::api().post(kCouponPath, body));
}

void o_coupon_system_controller::on_event(const platform::HttpAnswer& answer) {
  // The id is erased before the answer is judged, so a failed request is forgotten and a repeated
  // answer pays nothing.
  if (coupons_pending_.erase(answer.id) == 0) return;
  const Json data = coupon_data(answer);
  if (data.is_null()) return;
  core::log("COUPON RECEIVE", json_text(data));
  if (json_bool(json_member(data, "consumed")) != true) return;

  const Json& amount = json_member(data, "amount");
  const auto coins = coin_amount(amount);
  if (!coins) return report_problem("coupon: the amount " + json_text(amount) + " is no number of coins");
  ports().shop_buy_n_coins(*coins);
  ports().hang_up_outgoing_calls();
}

}  // namespace services

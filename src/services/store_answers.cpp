/*
 * Turns the JSON answer of a store into plain fields, and separately into a text fit for the log.
 * Reading never fails as a whole: a missing or malformed part leaves its field at the default.
 */
#include "services/store_answers.h"

#include "runtime/json.h"

namespace services {
namespace {

using namespace runtime;

constexpr std::string_view kTokenKey = "purchaseToken";

std::string text_of(const Json& object, std::string_view key) {
  return json_string(json_member(object, key)).value_or("");
}

StorePurchase read_purchase(const Json& entry) {
  return {text_of(entry, "productId"), text_of(entry, "orderId"), text_of(entry, kTokenKey),
          platform::PurchaseState{json_int(json_member(entry, "purchaseState")).value_or(0)}};
}

// Goes down through objects and arrays alike, so a token is hidden at any depth and whatever type
// its value has. Plain values end the recursion.
void mask_tokens(Json& tree) {
  if (!tree.is_structured()) return;
  if (tree.contains(kTokenKey)) tree[std::string(kTokenKey)] = kMaskedSecret;
  for (Json& branch : tree) mask_tokens(branch);
}

}  // namespace

StoreAnswer read_store_answer(std::string_view response_json) {
  const Json response = json_parse(response_json).value_or(Json());
  StoreAnswer answer{.is_success = json_bool(json_member(response, "success")).value_or(false),
                     .token = json_string(json_member(response, kTokenKey))};
  // Android and iOS name the list of products differently.
  for (const std::string_view list : {"skuDetails", "valid"}) {
    for (const Json& entry : json_member(response, list)) {
      StorePrice price{text_of(entry, "productId"), text_of(entry, "price")};
      // An entry without a price text is dropped, so every listed price has something to show.
      if (!price.price.empty()) answer.prices.push_back(std::move(price));
    }
  }
  if (const Json& purchases = json_member(response, "purchases"); purchases.is_array()) {
    // Set even for an empty array, so that a caller can tell "no purchases" from an answer without
    // a list.
    answer.purchases.emplace();
    for (const Json& entry : purchases) answer.purchases->push_back(read_purchase(entry));
  }
  return answer;
}

std::string mask_store_answer(std::string_view response_json) {
  auto response = json_parse(response_json);
  // The text itself is not passed on, because a token in it could not be found and masked.
  if (!response) return response_json.empty() ? "" : "(not JSON)";
  mask_tokens(*response);
  return json_text(*response);
}

}  // namespace services

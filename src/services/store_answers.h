#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store.h"

namespace services {

struct StorePurchase {
  std::string product_id;
  std::string order_id;
  std::string token;
  platform::PurchaseState state{};
};

struct StorePrice {
  std::string product_id;
  std::string price;
};

// Whatever a store event may carry. What it lacks, or has in a wrong form, is left empty.
struct StoreAnswer {
  bool is_success = false;
  std::vector<StorePrice> prices;
  std::optional<std::vector<StorePurchase>> purchases;
  std::optional<std::string> token;
};

StoreAnswer read_store_answer(std::string_view response_json);

// The answer for the log. A purchase token is as good as a receipt, so none is shown.
std::string mask_store_answer(std::string_view response_json);
inline constexpr std::string_view kMaskedSecret = "***";

}  // namespace services

#pragma once

#include <string>
#include <string_view>

namespace puzzle {
struct LevelEndReport;
}

// The one way out for analytics events. No service is connected: at most they reach the debug log.
namespace services {

struct AnalyticsKeys {
  std::string application_key;
  std::string secret_key;
};

// Picks the keys of this system's project, or those of the debug project, of which it warns.
AnalyticsKeys analytics_init(bool is_debug_project);

void analytics_progression_event(const puzzle::LevelEndReport& report);
// Something bought for coins.
void analytics_product_purchase(std::string_view item, std::string_view group, int amount, int price,
                                std::string_view currency);
// Something bought for money.
void analytics_in_app_purchase(std::string_view order_id, double price, std::string_view product_id,
                               std::string_view currency);
void analytics_next_level(int level_number);
void analytics_custom_event(std::string_view name);

}  // namespace services

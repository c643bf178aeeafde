#pragma once

#include "platform/files.h"
#include "platform/http.h"
#include "runtime/clock.h"
#include "runtime/events.h"

namespace platform {

// Stands in for the server when no API host is configured. It tells the time by the given clock. Its coupons are
// those of the data file "coupons.json", an object of coins by code; the used ones are kept in the save folder.
class LocalApi : public Api {
 public:
  LocalApi(const runtime::Clock& clock, Files& files, runtime::EventQueue& events)
      : clock_(clock), files_(files), events_(events) {}

  RequestId get(std::string_view path) override;
  RequestId post(std::string_view path, std::string_view json_body) override;

 private:
  RequestId answer(int http_status, std::string body);
  std::string consume_coupon(const std::string& code);

  const runtime::Clock& clock_;
  Files& files_;
  runtime::EventQueue& events_;
  int last_id_ = 0;
};

}  // namespace platform

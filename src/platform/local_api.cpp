/*
 * Answers API requests on this computer. Each get or post settles its result at once, and answer
 * then queues it as an HttpAnswer under a fresh id, so callers get it as an event, as they would
 * from a server. Unknown paths, and coupon posts without a coupon string, get a 404.
 */
#include "platform/local_api.h"

#include "runtime/data_folders.h"
#include "runtime/diagnostics.h"
#include "runtime/json.h"

namespace platform {
namespace {

using runtime::Json;

constexpr int kOk = 200;
constexpr int kNotFound = 404;
constexpr std::string_view kUsedCoupons = "device/used_coupons.json";

// Missing text is read as "{}" and so gives an empty object with no report; only text that is
// there but is not an object is reported.
Json object_from(const std::optional<std::string>& text, std::string_view name) {
  const auto tree = runtime::json_parse(text.value_or("{}"));
  if (tree && tree->is_object()) return *tree;
  runtime::report_problem(std::string(name) + ": not a JSON object");
  return Json::object();
}

}  // namespace

RequestId LocalApi::get(std::string_view path) {
  return path == "/prod/timer" ? answer(kOk, clock_.now().to_string()) : answer(kNotFound, "");
}

RequestId LocalApi::post(std::string_view path, std::string_view json_body) {
  const auto code =
      runtime::json_string(runtime::json_member(runtime::json_parse(json_body).value_or(Json()), "coupon"));
  return path == "/prod/coupon" && code ? answer(kOk, consume_coupon(*code)) : answer(kNotFound, "");
}

RequestId LocalApi::answer(int http_status, std::string body) {
  const RequestId id{++last_id_};
  events_.post(HttpAnswer{id, true, http_status, std::move(body)});
  return id;
}

std::string LocalApi::consume_coupon(const std::string& code) {
  const Json coupons = object_from(runtime::data_folders().read("coupons.json"), "coupons.json");
  Json used = object_from(files_.read(kUsedCoupons), kUsedCoupons);
  // The order matters: the code must exist, must be new to the used ones, and must be stored as
  // used before any coins are granted. With {"ABC": 50}, the first post answers consumed with 50;
  // a second finds "ABC" already used and answers 0.
  const bool is_consumed =
      coupons.contains(code) && used.emplace(code, true).second && files_.write(kUsedCoupons, runtime::json_text(used));
  const Json data = {{"consumed", is_consumed}, {"amount", is_consumed ? coupons[code] : Json(0)}};
  return runtime::json_text({{"ok", true}, {"data", data}});
}

}  // namespace platform

/*
 * Keeps a simulated phone's scheduled notifications in a JSON file and opens them on request.
 * Scheduling, cancelling and opening load the whole queue, change it and write it back, so the
 * object caches nothing between calls. Opening posts the notification's data as an event, then
 * removes its entry.
 */
#include "platform/simulated/simulated_pushes.h"

#include <algorithm>

#include "platform/launch_events.h"
#include "runtime/json.h"

namespace platform {
namespace {

using namespace runtime;

constexpr std::string_view kQueueFile = "device/pushes.json";

Json describe(const Push& push) {
  return {{"channel", push.channel}, {"title", push.title}, {"text", push.text}, {"data", push.data}};
}

}  // namespace

std::vector<SimulatedPushes::Scheduled> SimulatedPushes::queue() const {
  const Json stored = phone_.load(kQueueFile);
  std::vector<Scheduled> entries;
  for (const Json& entry : json_member(stored, "queue")) {
    const auto field = [&](std::string_view key) { return json_string(json_member(entry, key)).value_or(""); };
    // An entry whose time can't be parsed is skipped here, and so drops out of the file at the
    // next keep().
    if (const auto due = Datetime::parse(field("due"))) {
      entries.push_back({{field("channel"), field("title"), field("text"), field("data")}, *due});
    }
  }
  // Stable, so of two notifications due at the same moment the one scheduled earlier opens first.
  std::ranges::stable_sort(entries, {}, &Scheduled::due);
  return entries;
}

void SimulatedPushes::keep(const std::vector<Scheduled>& entries) {
  Json stored = Json::array();
  for (const Scheduled& entry : entries) stored.emplace_back(describe(entry.push))["due"] = entry.due.to_string();
  phone_.keep(kQueueFile, {{"queue", stored}});
}

bool SimulatedPushes::open_due() {
  auto entries = queue();
  // Less than a second ahead already counts as due: 0.6 seconds to go opens, 1.0 does not.
  if (entries.empty() || seconds_between(phone_.machine.clock().now(), entries.front().due) >= 1) return false;
  phone_.events.post(PushOpened{entries.front().push.data, ""});
  entries.erase(entries.begin());
  keep(entries);
  return true;
}

void SimulatedPushes::request_permission() {
  if (phone_.device.system == System::ios) phone_.record("push_permission", Json::object());
}

void SimulatedPushes::schedule(const Push& push, double delay_seconds) {
  if (!phone_.device.is_phone()) return;
  Json details = describe(push);
  details["delay"] = std::lround(delay_seconds);
  phone_.record("push", details);
  auto entries = queue();
  entries.push_back({push, phone_.machine.clock().now().plus_seconds(delay_seconds)});
  keep(entries);
}

void SimulatedPushes::cancel(std::string_view channel) {
  if (!phone_.device.is_phone()) return;
  phone_.record("push_cancel", {{"channel", channel}});
  auto entries = queue();
  // The file is rewritten only when an entry matched.
  if (std::erase_if(entries, [&](const Scheduled& entry) { return entry.push.channel == channel; }) > 0) keep(entries);
}

}  // namespace platform

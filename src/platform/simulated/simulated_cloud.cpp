/*
 * Plays a cloud account out of one JSON file of texts by key. Signing in only sets a flag for this
 * run; synchronise then answers by event with the stored document or a failure, depending on that
 * flag, the network and the behaviour set.
 */
#include "platform/simulated/simulated_cloud.h"

#include "runtime/json.h"

namespace platform {
namespace {

using namespace runtime;

constexpr std::string_view kAccountFile = "device/cloud.json";
// Android's one document is kept like a text of iOS.
constexpr std::string_view kDocumentKey = "document";
constexpr CloudStatus kFailure{-1};

}  // namespace

void SimulatedCloud::sign_in() {
  phone_.record("cloud_sign_in", Json::object());
  // Declining posts its event and leaves the signed-in flag as it was.
  if (behaviour_ == Behaviour::decline_sign_in) return phone_.events.post(SignInDeclined{});
  is_signed_in_ = phone_.is_online();
}

CloudRequestId SimulatedCloud::synchronise() {
  phone_.record("cloud_sync", Json::object());
  const CloudRequestId id{++last_id_};
  if (is_signed_in_ && phone_.is_online() && behaviour_ == Behaviour::work) {
    phone_.events.post(CloudAnswer{id, CloudStatus::synchronised, read(kDocumentKey), ""});
  } else {
    phone_.events.post(CloudAnswer{id, kFailure, "", "the cloud cannot be reached"});
  }
  return id;
}

void SimulatedCloud::save(std::string_view document, std::string_view /*description*/) {
  // Without a sign-in the document is dropped and nothing is recorded. A direct call of write has
  // no such condition.
  if (is_signed_in_) write(kDocumentKey, document);
}

std::string SimulatedCloud::read(std::string_view key) const {
  return json_string(json_member(phone_.load(kAccountFile), key)).value_or("");
}

void SimulatedCloud::write(std::string_view key, std::string_view text) {
  phone_.record("cloud_save", {{"key", key}, {"bytes", text.size()}});
  // The whole account is loaded and written back, so the texts under other keys survive.
  Json account = phone_.load(kAccountFile);
  account[std::string(key)] = text;
  phone_.keep(kAccountFile, account);
}

}  // namespace platform

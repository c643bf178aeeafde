/*
 * Plays the device for a game under test: sounds, vibrations, opened links and requests go into
 * the outbox, and debug output into a string. Requests pass through a wrapper around the real API,
 * which sends them on, answers them from the test's function or fails them. The wrapper reads the
 * machine's switches at the time of each request, so a test can flip them while the game runs.
 */
#include "support/virtual_machine.h"

#include "runtime/json.h"

namespace support {
namespace {

using platform::RequestId;

constexpr int kHttpOk = 200;

// Records requests, and fails them while the network or the server is off.
class SwitchedApi : public platform::Api {
 public:
  SwitchedApi(std::unique_ptr<Api> server, VirtualMachine& machine, runtime::EventQueue& events)
      : server_(std::move(server)), machine_(machine), events_(events) {}

  RequestId get(std::string_view path) override {
    // Recorded before the check, so a request that fails for want of a network still shows in the
    // outbox.
    machine_.outbox().record("request", {{"method", "GET"}, {"path", path}});
    return is_reachable() ? ask(path, [&] { return server_->get(path); }) : fail();
  }

  RequestId post(std::string_view path, std::string_view json_body) override {
    machine_.outbox().record("request", {{"method", "POST"}, {"path", path}, {"body", json_body}});
    return is_reachable() ? ask(path, [&] { return server_->post(path, json_body); }) : fail();
  }

  // Polled even while the switches are off: they decide only about new requests.
  void poll() override { server_->poll(); }

 private:
  bool is_reachable() const { return machine_.is_network_on && machine_.is_server_on; }

  // The test's function sees just the path. A post's body is found only in the outbox record.
  RequestId ask(std::string_view path, const std::function<RequestId()>& server_request) {
    if (!machine_.server) return server_request();
    return answer({.is_complete = true, .http_status = kHttpOk, .body = machine_.server(path)});
  }

  // Failure comes as an event too, with all but the id left at its default, so the caller gets an
  // id as for any other request.
  RequestId fail() { return answer({}); }

  // These ids count downwards, clear of the server's.
  RequestId answer(platform::HttpAnswer answer) {
    // The first id is -1, the next -2.
    const RequestId id{--last_own_id_};
    answer.id = id;
    events_.post(std::move(answer));
    return id;
  }

  std::unique_ptr<Api> server_;
  VirtualMachine& machine_;
  runtime::EventQueue& events_;
  int last_own_id_ = 0;
};

}  // namespace

// Only a reference to the caller's disk is kept, so that disk must outlive the machine.
VirtualMachine::VirtualMachine(runtime::Datetime now, platform::Disk* disk, bool echoes_output)
    : device_clock(now), server_clock(now), disk_(disk ? *disk : hasty_disk_), echoes_output_(echoes_output) {}

std::unique_ptr<platform::Api> VirtualMachine::connect(const platform::Config& config, platform::Files& files,
                                                       runtime::EventQueue& events) {
  // The API gets the server's clock, so a shift of the device's clock alone does not reach it.
  return std::make_unique<SwitchedApi>(platform::make_api(config, server_clock, files, events), *this, events);
}

void VirtualMachine::write(std::string_view line) {
  // Kept whether or not it is echoed, so has_output works with the echo off.
  output.append(line).push_back('\n');
  if (echoes_output_) Console::write(line);
}

void VirtualMachine::start(runtime::Voice /*voice*/, const runtime::SoundInfo& sound, runtime::Playback /*playback*/,
                           double gain) {
  outbox_.record("sound", {{"name", sound.name}, {"gain", gain}});
}

void VirtualMachine::vibrate(int milliseconds) { outbox_.record("vibration", {{"milliseconds", milliseconds}}); }

void VirtualMachine::open(const std::string& url) {
  outbox_.record(url.starts_with("mailto:") ? "mail" : "page", {{"url", url}});
}

}  // namespace support

#pragma once

#include <memory>
#include <string>

#include "platform/http.h"
#include "runtime/events.h"

namespace platform {

// Real HTTPS with checked certificates. The host may name its scheme; plain "http://" is taken only for this
// machine's own loopback address. Throws an Error for any other.
std::unique_ptr<Api> make_curl_api(const std::string& host, runtime::EventQueue& events);

}  // namespace platform

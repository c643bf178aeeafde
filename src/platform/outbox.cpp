/*
 * Adds the kind to the details and gives the observer, if any, their JSON text.
 */
#include "platform/outbox.h"

#include "runtime/json.h"

namespace platform {

void Outbox::record(std::string_view kind, runtime::Json details) const {
  if (!observer_) return;
  details["kind"] = kind;
  observer_(runtime::json_text(details));
}

}  // namespace platform

/*
 * Reads typed members out of a JSON object and notes what is wrong with them instead of throwing.
 * Each typed reader gets its value from member(), which handles absence, then checks the type and
 * reports a mismatch through wrong_type(). An empty result lets the caller pick a fallback and
 * read on, so one pass gathers many faults. Copies and nested readers add to the same fault list
 * and point into the same JSON tree, so both must outlive them.
 */
#include <fmt/core.h>

#include "core/to_text.h"
#include "story/plot_reading.h"

namespace story {

using runtime::Json;

namespace {

// A fault quotes the wrong value up to this length.
constexpr std::size_t kLongestQuote = 40;

std::string quote(const Json& value) {
  const std::string text = runtime::json_text(value);
  return text.size() <= kLongestQuote ? text : text.substr(0, kLongestQuote) + "...";
}

}  // namespace

PlotFields::PlotFields(const Json& object, std::vector<PlotFault>& faults, std::string file, std::string place)
    : object_(&object), faults_(&faults), file_(std::move(file)), place_(std::move(place)) {
  if (object.is_object()) return;
  // With no object, member() returns null without a fault, so an entry of the wrong kind is
  // reported once and not again for each member it lacks.
  object_ = nullptr;
  fault(fmt::format("{}, not an object", quote(object)));
}

// A member of the nested object is labelled with its owner, as in "tab_id" of "topic_start". The
// object check is left to object(), which makes it before it calls this.
PlotFields::PlotFields(const PlotFields& owner, const Json& object, std::string_view key)
    : object_(&object), faults_(owner.faults_), file_(owner.file_), place_(owner.place_), owner_(owner.label(key)) {}

PlotFields PlotFields::at(std::string place) const {
  PlotFields moved = *this;
  moved.place_ = std::move(place);
  return moved;
}

void PlotFields::fault(std::string_view fault) const { faults_->push_back({file_, place_, std::string(fault)}); }

// A member whose value is null counts as present here, while member() treats it as missing.
bool PlotFields::has(std::string_view key) const { return object_ && object_->contains(key); }

std::string PlotFields::label(std::string_view key) const {
  return owner_.empty() ? fmt::format("\"{}\"", key) : fmt::format("\"{}\" of {}", key, owner_);
}

const Json* PlotFields::member(std::string_view key, Need need) const {
  if (!object_) return nullptr;
  const Json& value = runtime::json_member(*object_, key);
  if (!value.is_null()) return &value;
  if (need == Need::required) fault(fmt::format("{} is missing", label(key)));
  return nullptr;
}

void PlotFields::wrong_type(std::string_view key, const Json& value, std::string_view expected) const {
  fault(fmt::format("{} is {}, not {}", label(key), quote(value), expected));
}

std::optional<int> PlotFields::whole(std::string_view key, Need need) const {
  const Json* value = member(key, need);
  if (!value) return std::nullopt;
  const std::optional<int> whole = value->is_number() ? runtime::json_int(*value) : std::nullopt;
  if (!whole) wrong_type(key, *value, "a whole number");
  return whole;
}

std::optional<double> PlotFields::number(std::string_view key, Need need) const {
  const Json* value = member(key, need);
  if (!value) return std::nullopt;
  if (value->is_number()) return value->get<double>();
  wrong_type(key, *value, "a number");
  return std::nullopt;
}

std::optional<bool> PlotFields::truth(std::string_view key, Need need) const {
  const Json* value = member(key, need);
  if (!value) return std::nullopt;
  if (value->is_boolean()) return value->get<bool>();
  if (value->is_number()) {
    const double number = value->get<double>();
    // Any other number, such as 2 or 0.5, falls through to the fault below.
    if (number == 0 || number == 1) return number == 1;
  }
  wrong_type(key, *value, "true, false, 1 or 0");
  return std::nullopt;
}

std::optional<std::string> PlotFields::text(std::string_view key, Need need) const {
  const Json* value = member(key, need);
  if (!value) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  wrong_type(key, *value, "a text");
  return std::nullopt;
}

std::optional<std::string> PlotFields::text_or_number(std::string_view key, Need need) const {
  const Json* value = member(key, need);
  if (value && value->is_number()) return core::to_text(value->get<double>());
  // text() looks the member up again, so it is called only when there is a value; otherwise a
  // missing required member would be reported twice.
  return value ? text(key, need) : std::nullopt;
}

std::optional<PlotFields> PlotFields::object(std::string_view key, Need need) const {
  const Json* value = member(key, need);
  if (!value) return std::nullopt;
  if (value->is_object()) return PlotFields(*this, *value, key);
  wrong_type(key, *value, "an object");
  return std::nullopt;
}

std::vector<PlotFields> PlotFields::entries(std::string_view key, Need need, std::string_view whose) const {
  std::vector<PlotFields> entries;
  const Json* list = member(key, need);
  if (!list) return entries;
  if (!list->is_array()) {
    wrong_type(key, *list, "a list");
    return entries;
  }
  const std::string owner = whose.empty() ? "" : fmt::format("{}, ", whose);
  for (const Json& item : *list) {
    // Places count from 1, as in "T_Wife, entry 3 of "nodes"". An item that is no object is still
    // added, with its fault, so the numbers match the positions in the file.
    entries.push_back({item, *faults_, file_, fmt::format("{}entry {} of \"{}\"", owner, entries.size() + 1, key)});
  }
  return entries;
}

}  // namespace story

#include "framework/data/pref_variables.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/platform/clock_access.h"
#include "engine/platform/locale.h"
#include "engine/platform/player_prefs.h"

using engine::PlayerPrefs;

void engine::Serializer<engine::DateTime>::Read(const Node& n, DateTime& v, Archive&) {
  const std::optional<DateTime> parsed = DateTime::TryParse(n.AsString());
  if (!parsed) n.Fail("expected a date such as 2026-01-31T10:00:00");
  v = *parsed;
}

engine::Node engine::Serializer<engine::DateTime>::Write(const DateTime& v, Archive&) {
  return Node::Scalar(v.ToString(), true);
}

template <typename Base>
bool PPrefVariable<Base>::hasKey() const {
  return PlayerPrefs::HasKey(m_Key);
}

template <typename Base>
void PPrefVariable<Base>::Clear() {
  this->ResetValue();
  PlayerPrefs::DeleteKey(m_Key);
}

bool PPrefBoolVariable::value() const { return PlayerPrefs::GetInt(m_Key, m_InitialValue ? 1 : 0) == 1; }
void PPrefBoolVariable::Store(const bool& value) { PlayerPrefs::SetInt(m_Key, value ? 1 : 0); }

int32_t PPrefIntVariable::value() const { return PlayerPrefs::GetInt(m_Key, m_InitialValue); }
void PPrefIntVariable::Store(const int32_t& value) { PlayerPrefs::SetInt(m_Key, value); }

float PPrefFloatVariable::value() const { return PlayerPrefs::GetFloat(m_Key, m_InitialValue); }
void PPrefFloatVariable::Store(const float& value) { PlayerPrefs::SetFloat(m_Key, value); }

std::string PPrefStringVariable::value() const { return PlayerPrefs::GetString(m_Key, m_InitialValue); }
void PPrefStringVariable::Store(const std::string& value) { PlayerPrefs::SetString(m_Key, value); }

namespace {

/// A decimal integer with blanks around it and an optional sign.
std::optional<int64_t> ParseTicks(std::string_view text) {
  const auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '-') return std::nullopt;
  }
  int64_t ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return ticks;
}

}  // namespace

int64_t PPrefDatetimeVariable::initialValueInTicks() const {
  if (!m_InitialValueInSeconds.empty()) {
    const std::optional<double> seconds = engine::ParseDouble(m_InitialValueInSeconds);
    if (seconds && std::isfinite(*seconds)) {
      try {
        return engine::DateTime::FromUnixSeconds(*seconds).Ticks();
      } catch (const std::out_of_range&) {
        // beyond the calendar: unusable, like text that is no number
      }
    }
  }
  return engine::SystemTime::Now().Ticks();
}

engine::DateTime PPrefDatetimeVariable::value() const {
  const std::string text = PlayerPrefs::GetString(m_Key, std::to_string(initialValueInTicks()));
  const std::optional<int64_t> ticks = ParseTicks(text);
  if (!ticks)
    throw std::invalid_argument(fmt::format("preference \"{}\" holds \"{}\", not a tick count", m_Key, text));
  if (*ticks < engine::DateTime::MinTicks || *ticks > engine::DateTime::MaxTicks)
    throw std::out_of_range(
        fmt::format("preference \"{}\" holds {} ticks, outside the calendar", m_Key, *ticks));
  return engine::DateTime(*ticks);
}

void PPrefDatetimeVariable::Store(const engine::DateTime& value) {
  PlayerPrefs::SetString(m_Key, std::to_string(value.Ticks()));
}

engine::DateTime PPrefDatetimeVariable::OldValue() const {
  try {
    return value();
  } catch (const std::exception&) {
    return engine::DateTime(initialValueInTicks());  // an unreadable entry is replaced, not kept
  }
}

void PPrefDatetimeVariable::Serialize(engine::Archive& archive) {
  PPrefVariable::Serialize(archive);
  archive.Field("m_InitialValueInSeconds", m_InitialValueInSeconds);
}

template class VariableReference<engine::DateTime>;
template class Variable<engine::DateTime>;
template class PPrefVariable<BoolVariable>;
template class PPrefVariable<IntVariable>;
template class PPrefVariable<FloatVariable>;
template class PPrefVariable<StringVariable>;
template class PPrefVariable<Variable<engine::DateTime>>;

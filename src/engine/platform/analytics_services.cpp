/*
 * Stands in for four analytics and publishing services on the desktop by writing each call as a
 * record, tagged with service and event name, to AnalyticsSink. Flags and waiting callbacks for
 * all of them live in one shared State. Callbacks run synchronously, inside the call that
 * completes an initialization. Social initialization can be held back and released later, which
 * lets a caller see the time before it is complete.
 */
#include "engine/platform/analytics_services.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kGameAnalytics = "gameAnalytics";
constexpr const char* kSocial = "social";
constexpr const char* kAttribution = "attribution";
constexpr const char* kPublisher = "publisher";

// Everything that outlasts a call belongs in here, because ResetAnalyticsServices clears the
// services by assigning a fresh State.
struct State {
  bool gameAnalyticsInitialized = false;

  bool socialInitialized = false;
  bool socialHeld = false;
  std::vector<std::function<void()>> socialPending;

  bool attributionDebug = false;

  bool publisherReady = false;
  std::vector<std::function<void()>> publisherListeners;
};

State& Shared() {
  static State state;
  return state;
}

void Write(const char* service, const char* event, AnalyticsFields fields = {}) {
  AnalyticsSink::Write({service, event, std::move(fields)});
}

const char* Name(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "Start";
    case ProgressionStatus::Complete:
      return "Complete";
    case ProgressionStatus::Fail:
      return "Fail";
  }
  // Reached only by a value outside the enum, such as one cast from an integer.
  return "";
}
const char* Name(ResourceFlow flow) { return flow == ResourceFlow::Source ? "Source" : "Sink"; }
const char* Name(AdAction action) { return action == AdAction::Show ? "Show" : "RewardReceived"; }
const char* Name(AdType type) { return type == AdType::Interstitial ? "Interstitial" : "RewardedVideo"; }

void CompleteSocialInitialization() {
  State& state = Shared();
  // Set before the callbacks run, so that they already see isInitialized() answer true.
  state.socialInitialized = true;
  Write(kSocial, "initialized");
  // The list is emptied before anything is called: a callback may call Init again, which adds to
  // the shared list and would upset a loop running over it. Each callback therefore runs once.
  std::vector<std::function<void()>> pending = std::move(state.socialPending);
  state.socialPending.clear();
  for (auto& callback : pending) {
    if (callback) callback();
  }
}

}  // namespace

void GameAnalytics::Initialize() {
  Shared().gameAnalyticsInitialized = true;
  Write(kGameAnalytics, "initialize");
}

bool GameAnalytics::isInitialized() { return Shared().gameAnalyticsInitialized; }

void GameAnalytics::AddProgressionEvent(ProgressionStatus status, std::string_view progression) {
  Write(kGameAnalytics, "progression", {{"status", Name(status)}, {"progression", std::string(progression)}});
}

void GameAnalytics::AddDesignEvent(std::string_view eventId) {
  Write(kGameAnalytics, "design", {{"eventId", std::string(eventId)}});
}

void GameAnalytics::AddResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                     std::string_view itemType, std::string_view itemId) {
  Write(kGameAnalytics, "resource",
        {{"flow", Name(flow)},
         {"currency", std::string(currency)},
         {"amount", static_cast<double>(amount)},
         {"itemType", std::string(itemType)},
         {"itemId", std::string(itemId)}});
}

void GameAnalytics::AddAdEvent(AdAction action, AdType type, std::string_view network,
                               std::string_view placement) {
  Write(kGameAnalytics, "ad",
        {{"action", Name(action)},
         {"adType", Name(type)},
         {"network", std::string(network)},
         {"placement", std::string(placement)}});
}

bool SocialNetwork::isInitialized() { return Shared().socialInitialized; }

void SocialNetwork::Init(std::function<void()> onInitialized, std::function<void(bool)> onHide) {
  // The desktop has no overlay that could hide the game, so onHide is never called.
  (void)onHide;
  State& state = Shared();
  Write(kSocial, "init");
  // An empty callback is queued too, since a list with entries is how HoldInitialization knows
  // that an Init is waiting. Unless held, the callback runs before Init returns.
  state.socialPending.push_back(std::move(onInitialized));
  if (!state.socialHeld) CompleteSocialInitialization();
}

void SocialNetwork::ActivateApp() { Write(kSocial, "activateApp"); }

void SocialNetwork::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                const AnalyticsFields& parameters) {
  AnalyticsFields fields{{"name", std::string(name)}};
  // A missing value leaves the field out, so it can be told apart from a value of 0.
  if (valueToSum) fields.push_back({"valueToSum", static_cast<double>(*valueToSum)});
  for (const AnalyticsField& parameter : parameters) {
    // The prefix keeps the caller's keys apart from the event's own: a parameter called "name"
    // becomes "parameters.name".
    fields.push_back({"parameters." + parameter.key, parameter.value});
  }
  Write(kSocial, "appEvent", std::move(fields));
}

void SocialNetwork::HoldInitialization(bool hold) {
  State& state = Shared();
  state.socialHeld = hold;
  // Releasing completes all waiting calls together: two Inits made under a hold leave two "init"
  // records, then a single "initialized", and both callbacks run in order. With nothing waiting,
  // releasing writes nothing.
  if (!hold && !state.socialPending.empty()) CompleteSocialInitialization();
}

void Attribution::SetDebug(bool debug) { Shared().attributionDebug = debug; }

void Attribution::Init(std::string_view devKey, std::string_view appId) {
  // Records only whether a key was given, so the key itself stays out of the records.
  Write(kAttribution, "init", {{"appId", std::string(appId)}, {"devKeySet", !devKey.empty()}});
}

void Attribution::Start() { Write(kAttribution, "start"); }

void Attribution::SendEvent(std::string_view name,
                            const std::vector<std::pair<std::string, std::string>>& values) {
  AnalyticsFields fields{{"name", std::string(name)}};
  for (const auto& [key, value] : values) fields.push_back({"values." + key, value});
  Write(kAttribution, "event", std::move(fields));
}

void Attribution::Log(std::string_view method, std::string_view text) {
  // The qualifier is needed: inside this method plain Log means Attribution::Log.
  if (Shared().attributionDebug) engine::Log::Info(fmt::format("attribution {}: {}", method, text));
}

void Publisher::AddReadyListener(std::function<void()> listener) {
  // Adding a listener never calls it, even when the publisher is ready already; isReady() answers
  // that case.
  Shared().publisherListeners.push_back(std::move(listener));
}

void Publisher::Initialize() {
  State& state = Shared();
  Write(kPublisher, "initialize");
  state.publisherReady = true;
  // A copy, so that a listener may add others while the loop runs; those wait for the next
  // Initialize. Unlike the social callbacks, listeners stay registered and are called on every
  // Initialize.
  std::vector<std::function<void()>> listeners = state.publisherListeners;
  for (auto& listener : listeners) {
    if (listener) listener();
  }
}

bool Publisher::isReady() { return Shared().publisherReady; }

void ResetAnalyticsServices() {
  // Callbacks still waiting are dropped without being called, and a hold or debug switch goes back
  // to off.
  Shared() = State();
  AnalyticsSink::Reset();
}

}  // namespace engine

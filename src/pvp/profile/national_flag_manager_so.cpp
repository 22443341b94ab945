/*
 * Keeps the local player's country code and turns country codes into flag sprites. When the
 * manager is enabled and no code is stored, it starts a coroutine that asks a web service again
 * and again until a reply reports success, then writes the code into the stored variable. The view
 * learns of that write through the variable's change event and redraws from the table. The lookup
 * address is shared by all managers and must be set before one is enabled, or the automatic lookup
 * does not start.
 */
#include "pvp/profile/national_flag_manager_so.h"

#include "engine/canvas/image.h"
#include "engine/content/json.h"
#include "engine/content/node.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/platform/http.h"
#include "engine/render/sprite.h"
#include "framework/core/coroutine_runner.h"
#include "framework/data/pref_variables.h"

namespace {
std::string s_LookupUrl;
}

void CountryInfo::Serialize(engine::Archive& archive) { archive.Field("m_NationalFlag", m_NationalFlag); }

engine::Sprite* CountryInfo::nationalFlag() const { return m_NationalFlag.get(); }

// A key that is absent or null leaves the member at its default. A reply without a status
// therefore reads as status 0, which the lookup counts as a failed attempt.
GeoPluginData GeoPluginData::FromJson(std::string_view body) {
  const engine::Node reply = engine::ParseJsonText(body, "country lookup reply");
  if (!reply.IsMapping()) reply.Fail("expected an object");
  GeoPluginData data;
  auto text = [&](const char* key, std::string& into) {
    if (const engine::Node* field = reply.Find(key); field && !field->IsNull()) into = field->AsString();
  };
  text("geoplugin_request", data.geoplugin_request);
  if (const engine::Node* status = reply.Find("geoplugin_status"); status && !status->IsNull())
    data.geoplugin_status = status->AsInt();
  text("geoplugin_city", data.geoplugin_city);
  text("geoplugin_region", data.geoplugin_region);
  text("geoplugin_regionCode", data.geoplugin_regionCode);
  text("geoplugin_regionName", data.geoplugin_regionName);
  text("geoplugin_countryCode", data.geoplugin_countryCode);
  text("geoplugin_countryName", data.geoplugin_countryName);
  return data;
}

void NationalFlagManagerSO::Serialize(engine::Archive& archive) {
  archive.Field("m_PlayerCountryCode", m_PlayerCountryCode);
  archive.Field("m_CountryInfoDictionary", m_CountryInfoDictionary);
}

void NationalFlagManagerSO::SetLookupUrl(std::string url) { s_LookupUrl = std::move(url); }
const std::string& NationalFlagManagerSO::lookupUrl() { return s_LookupUrl; }
void NationalFlagManagerSO::ResetStatics() { s_LookupUrl.clear(); }

void NationalFlagManagerSO::OnEnable() {
  if (m_PlayerCountryCode && !m_PlayerCountryCode->hasKey()) FetchCountryCode();
}

void NationalFlagManagerSO::FetchCountryCode() {
  // Without an address the game contacts no host: the authored initial country stands.
  if (s_LookupUrl.empty()) return;
  auto& runner = TarnwickGames::CoroutineRunner::CreateCoroutineRunner(true);
  runner.sceneObject().setName("CountryCodeDetection_CoroutineRunner");
  // The routine is given its own runner so that it can destroy it once the code is stored.
  runner.StartManagedCoroutine(FetchCountryCode_CR(&runner),
                               TarnwickGames::CoroutineRunner::InteruptBehaviour::Replace);
}

engine::Routine NationalFlagManagerSO::FetchCountryCode_CR(
    engine::Ref<TarnwickGames::CoroutineRunner> runner) {
  // FetchCountryCode can be called directly, past the test in OnEnable, so a stored code is looked
  // for again before anything is sent.
  if (m_PlayerCountryCode->hasKey()) co_return;
  bool success = false;
  // Copied so that every retry uses the same address, even if the static one is changed or cleared
  // while the routine is suspended.
  const std::string url = s_LookupUrl;
  while (true) {
    std::shared_ptr<engine::HttpRequest> request =
        engine::Http::Get(url, kRequestTimeoutSeconds, kMaxReplyBytes);
    // The condition captures the request by value and so shares ownership of it for as long as the
    // wait lasts.
    YIELD(engine::WaitUntil([request] { return request->isDone(); }));
    if (request->result().succeeded()) {
      // A reply that cannot be read is logged and leaves success false, so the loop tries again.
      try {
        const GeoPluginData data = GeoPluginData::FromJson(request->result().body);
        // This is the status inside the body, checked on top of the HTTP result. Both ends count:
        // 206 passes, while 404 and the default 0 lead to another attempt.
        if (data.geoplugin_status >= 200 && data.geoplugin_status <= 299) {
          // Set before the code is stored, so an exception thrown out of setValue is logged
          // without causing a further request.
          success = true;
          m_PlayerCountryCode->setValue(data.geoplugin_countryCode);
        }
      } catch (const std::exception& error) {
        engine::Log::Exception(error, this);
      }
    }
    request.reset();
    if (success) {
      if (runner) engine::Destroy(&runner->sceneObject());
      co_return;
    }
    // Real time keeps the retries going while game time is paused or slowed. There is no limit on
    // the number of attempts.
    YIELD(engine::WaitForSecondsRealtime(0.5f));
  }
}

bool NationalFlagManagerSO::ContainsCountry(const std::string& countryCode) const {
  return m_CountryInfoDictionary.contains(countryCode);
}

// The pointer leads into the map's own entry. It stays valid when other entries are added, but not
// once this entry is removed.
const CountryInfo* NationalFlagManagerSO::GetCountryInfo(const std::string& countryCode) const {
  auto it = m_CountryInfoDictionary.find(countryCode);
  return it == m_CountryInfoDictionary.end() ? nullptr : &it->second;
}

const CountryInfo* NationalFlagManagerSO::GetCountryInfoOfLocalPlayer() const {
  return GetCountryInfo(m_PlayerCountryCode->value());
}

// With "US" in the table, an unlisted code such as "XX" gives the "US" flag. The result is null
// when "US" is missing too, or when the entry found has no sprite.
engine::Sprite* NationalFlagManagerSO::GetNationalFlag(const std::string& countryCode) const {
  const CountryInfo* info = GetCountryInfo(ContainsCountry(countryCode) ? countryCode : "US");
  return info ? info->nationalFlag() : nullptr;
}

std::pair<std::string, CountryInfo> NationalFlagManagerSO::GetRandomCountryInfo() const {
  if (m_CountryInfoDictionary.empty()) return {"US", CountryInfo()};
  auto it = m_CountryInfoDictionary.begin();
  // The upper bound is excluded, so three entries give 0, 1 or 2 steps and the iterator never
  // reaches the end.
  std::advance(it, engine::Random::Range(0, int(m_CountryInfoDictionary.size())));
  return *it;
}

void NationalFlagUI::Serialize(engine::Archive& archive) {
  archive.Field("m_NationalFlagManagerSO", m_NationalFlagManagerSO);
  archive.Field("m_NationalFlagImage", m_NationalFlagImage);
}

void NationalFlagUI::OnCreate() {
  m_NationalFlagManagerSO->playerCountryCode()->onValueChanged.Subscribe(
      this, &NationalFlagUI::HandleCountryChanged);
  // The event reports only later changes, so the current flag has to be drawn once here.
  ShowFlag();
}

void NationalFlagUI::OnDestroy() {
  // The manager or its variable may be gone by the time the view is destroyed, so both are tested
  // first.
  if (m_NationalFlagManagerSO && m_NationalFlagManagerSO->playerCountryCode())
    m_NationalFlagManagerSO->playerCountryCode()->onValueChanged.Unsubscribe(
        this, &NationalFlagUI::HandleCountryChanged);
}

void NationalFlagUI::HandleCountryChanged(Kestrune::Events::ValueDataChanged<std::string>) { ShowFlag(); }

void NationalFlagUI::ShowFlag() {
  // A stored code that the table lacks shows the fallback flag rather than nothing.
  const CountryInfo* info = m_NationalFlagManagerSO->GetCountryInfoOfLocalPlayer();
  m_NationalFlagImage->setSprite(
      info ? info->nationalFlag()
           : m_NationalFlagManagerSO->GetNationalFlag(m_NationalFlagManagerSO->playerCountryCode()->value()));
}

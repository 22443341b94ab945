#pragma once
// National flags: the table from country codes to flag pictures and the local player's stored country.
// While no country is stored, the country is asked of a geolocation service over HTTP, retried every
// half second of real time until a reply succeeds. The service's address is the `countryLookupUrl`
// setting; without one nothing is sent and the authored initial country stands.

#include <map>
#include <string>
#include <utility>

#include "engine/content/data_asset.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/data/value_data_changed.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine
namespace TarnwickGames {
class CoroutineRunner;
}
class PPrefStringVariable;

class CountryInfo {
 public:
  CountryInfo() = default;
  explicit CountryInfo(engine::Ref<engine::Sprite> flag) : m_NationalFlag(std::move(flag)) {}
  void Serialize(engine::Archive& archive);

  engine::Sprite* nationalFlag() const;
  const engine::Ref<engine::Sprite>& nationalFlagRef() const { return m_NationalFlag; }

 private:
  engine::Ref<engine::Sprite> m_NationalFlag;
};

/// The service's reply; the names are its keys. Only the status and the country code are used.
struct GeoPluginData {
  std::string geoplugin_request;
  int geoplugin_status = 0;
  std::string geoplugin_city;
  std::string geoplugin_region;
  std::string geoplugin_regionCode;
  std::string geoplugin_regionName;
  std::string geoplugin_countryCode;
  std::string geoplugin_countryName;

  /// Reads a reply body. Throws ContentError when it is not JSON or a used field has the wrong kind.
  static GeoPluginData FromJson(std::string_view body);
};

class NationalFlagManagerSO : public engine::DataAsset {
 public:
  /// The largest reply that is read, and how long one attempt may take.
  static constexpr size_t kMaxReplyBytes = 16 * 1024;
  static constexpr double kRequestTimeoutSeconds = 5;

  void Serialize(engine::Archive& archive) override;

  virtual engine::Ref<PPrefStringVariable> playerCountryCode() const { return m_PlayerCountryCode; }
  /// Starts the lookup on a runner of its own, kept across scene loads.
  virtual void FetchCountryCode();
  virtual engine::Routine FetchCountryCode_CR(engine::Ref<TarnwickGames::CoroutineRunner> coroutineRunner);
  virtual bool ContainsCountry(const std::string& countryCode) const;
  /// None when the table lacks the code.
  virtual const CountryInfo* GetCountryInfo(const std::string& countryCode) const;
  virtual const CountryInfo* GetCountryInfoOfLocalPlayer() const;
  /// The code's flag, or the "US" flag when the table lacks the code.
  virtual engine::Sprite* GetNationalFlag(const std::string& countryCode) const;
  virtual std::pair<std::string, CountryInfo> GetRandomCountryInfo() const;

  /// The service's address; the program sets it from the settings. Empty: the game asks no host.
  static void SetLookupUrl(std::string url);
  static const std::string& lookupUrl();
  static void ResetStatics();

 protected:
  void OnEnable() override;
  void OnDisable() override {}

 private:
  engine::Ref<PPrefStringVariable> m_PlayerCountryCode;
  std::map<std::string, CountryInfo> m_CountryInfoDictionary;
};

/// Shows the local player's flag and follows changes of the stored country.
class NationalFlagUI : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandleCountryChanged(Kestrune::Events::ValueDataChanged<std::string>);
  void ShowFlag();

  engine::Ref<NationalFlagManagerSO> m_NationalFlagManagerSO;
  engine::Ref<engine::Image> m_NationalFlagImage;
};

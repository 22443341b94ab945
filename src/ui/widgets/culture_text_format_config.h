#pragma once
// Formatting assets: numbers and dates written with an authored pattern in a fixed culture ("en-US"),
// whose number symbols NumberFormatConfig replaces.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/content/data_asset.h"
#include "engine/core/archive.h"
#include "engine/platform/date_time.h"
#include "engine/platform/locale.h"

class CultureTextFormatConfig : public engine::DataAsset {
 public:
  static constexpr const char* kCultureName = "en-US";

  void Serialize(engine::Archive& archive) override { archive.Field("m_Format", m_Format); }

  virtual const std::string& format() const { return m_Format; }
  /// The culture, made on first use and kept.
  virtual engine::Culture formatProvider();
  virtual std::string Format(int32_t value);
  virtual std::string Format(float value);
  virtual std::string Format(double value);
  virtual std::string Format(engine::DateTime value);

 protected:
  std::string m_Format;
  std::optional<engine::Culture> m_CultureInfo;  // not stored
};

class NumberFormatConfig : public CultureTextFormatConfig {
 public:
  void Serialize(engine::Archive& archive) override {
    CultureTextFormatConfig::Serialize(archive);
    archive.Field("m_NumberDecimalDigits", m_NumberDecimalDigits);
    archive.Field("m_NumberDecimalSeparator", m_NumberDecimalSeparator);
    archive.Field("m_NumberGroupSeparator", m_NumberGroupSeparator);
  }

  /// The base culture with this asset's number symbols, read afresh on every call.
  engine::Culture formatProvider() override;

  int32_t m_NumberDecimalDigits = 0;
  std::string m_NumberDecimalSeparator = ",";
  std::string m_NumberGroupSeparator = ".";
};

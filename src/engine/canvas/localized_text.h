#pragma once
// LocalizedText: puts a term's translation into the label on its object, with named parameters filled
// in: a translation "{PERCENT}% off" with the parameter PERCENT at "20" reads "20% off". It translates
// again when enabled, when the language changes and when a parameter is set.

#include <map>
#include <string>

#include "engine/core/archive.h"
#include "engine/core/component.h"

namespace engine {

class LocalizedText : public Component {
 public:
  void Serialize(Archive& archive) override {
    archive.Field("m_Term", m_Term);
    archive.Field("m_Parameters", m_Parameters);
  }

  const std::string& term() const { return m_Term; }
  void setTerm(std::string term);
  /// Sets "{name}" to `value`; translates again unless told not to.
  void SetParameterValue(const std::string& name, const std::string& value, bool localize = true);
  /// Writes the translation, or the term itself when the current language lacks it, to the label.
  void OnLocalize();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string m_Term;
  std::map<std::string, std::string> m_Parameters;
};

}  // namespace engine

#pragma once
// Gives the button on its object a click sound, played through the sound manager.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "ui/audio/sound_ids.h"

namespace TarnwickGames::Template {

class ButtonClickSound : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override {
    archive.Field("m_Volumn", m_Volumn);
    archive.Field("m_SoundEnum", m_SoundEnum);
  }

 protected:
  void OnStart() override;

 private:
  void OnClick();

  float m_Volumn = 1;  // 0..1
  SoundID m_SoundEnum = SoundID(GeneralSFX::UITapButton);
};

}  // namespace TarnwickGames::Template

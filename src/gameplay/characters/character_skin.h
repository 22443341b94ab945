#pragma once
// The root of every skin template: the figure's animator and ragdoll, set up for a character and
// announced ready with [ragdoll controller, animator].

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/events/object_array.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine
namespace TarnwickGames {
class DragdollController;
}

class CharacterSkin : public engine::Component {
 public:
  /// [Ref<TarnwickGames::DragdollController>, Ref<engine::Animator>]
  engine::Event<const Kestrune::Events::ObjectArray&> OnCharacterSkinInitialized;

  void Serialize(engine::Archive& archive) override;

  /// Gives the animator the graph, switches the ragdoll off, rebinds, weighs layer 1 fully, switches the
  /// animator on and announces the skin ready.
  void InitSkin(engine::AnimatorController* controller);

  TarnwickGames::DragdollController* RagdollController() const;
  engine::Animator* SkinAnimator() const;

 private:
  engine::Ref<TarnwickGames::DragdollController> m_RagdollController;
  engine::Ref<engine::Animator> m_Animator;
};

/*
 * Makes the types of the pack opening known to the engine's type registry under fixed text names.
 * RegisterPackOpeningTypes takes them in four groups: the enum, the scene components, the state
 * assets and the transition assets. Each call pairs a C++ type with a string, and the compiler
 * does not check that the two agree, so renaming a class leaves its registered name as it was
 * until the string is edited too. The function keeps no state of its own.
 */
#include "economy/pack_opening/register_pack_opening.h"

#include <string>

#include "economy/pack_opening/bag.h"
#include "economy/pack_opening/bag_drop_on_ground_fx.h"
#include "economy/pack_opening/card_controller.h"
#include "economy/pack_opening/offer_new_bag_ui.h"
#include "economy/pack_opening/open_pack_animation_sm.h"
#include "economy/pack_opening/sub_pack_info.h"
#include "economy/pack_opening/summary_ui.h"
#include "economy/pack_opening/unpack_states.h"
#include "economy/pack_opening/unpack_transitions.h"
#include "engine/core/type_registry.h"
#include "ui/widgets/grid_layouts.h"

void RegisterPackOpeningTypes() {
  using engine::TypeRegistry;
  using namespace TarnwickGames::UnpackAnimation;
  // CardPlace is declared at global scope in sub_pack_info.h, so its name carries no namespace
  // prefix, unlike the names below.
  TypeRegistry::Enum<CardPlace>("CardPlace");

  TypeRegistry::Component<OpenPackAnimationSM>("TarnwickGames.UnpackAnimation.OpenPackAnimationSM");
  TypeRegistry::Component<Bag>("TarnwickGames.UnpackAnimation.Bag");
  TypeRegistry::Component<BagDropOnGroundFX>("TarnwickGames.UnpackAnimation.BagDropOnGroundFX");
  TypeRegistry::Component<SpiralShapeParticleEmitter>(
      "TarnwickGames.UnpackAnimation.SpiralShapeParticleEmitter");
  TypeRegistry::Component<CardController>("TarnwickGames.UnpackAnimation.CardController");
  TypeRegistry::Component<SummaryUI>("TarnwickGames.UnpackAnimation.SummaryUI");
  TypeRegistry::Component<OfferNewBagUI>("TarnwickGames.UnpackAnimation.OfferNewBagUI");

  // Only the concrete states are registered; UnpackStateSO and CardFlightStateSO, which exist to
  // be derived from, have no entry here.
  TypeRegistry::Asset<PreparingStateSO>("TarnwickGames.UnpackAnimation.PreparingStateSO");
  TypeRegistry::Asset<DropBagStateSO>("TarnwickGames.UnpackAnimation.DropBagStateSO");
  TypeRegistry::Asset<WaitForOpenStateSO>("TarnwickGames.UnpackAnimation.WaitForOpenStateSO");
  TypeRegistry::Asset<OfferBagStateSO>("TarnwickGames.UnpackAnimation.OfferBagStateSO");
  TypeRegistry::Asset<CardFlyingUpStateSO>("TarnwickGames.UnpackAnimation.CardFlyingUpStateSO");
  TypeRegistry::Asset<CardDropDownStateSO>("TarnwickGames.UnpackAnimation.CardDropDownStateSO");
  TypeRegistry::Asset<ShowingCardStateSO>("TarnwickGames.UnpackAnimation.ShowingCardStateSO");
  TypeRegistry::Asset<SummaryStateSO>("TarnwickGames.UnpackAnimation.SummaryStateSO");
  TypeRegistry::Asset<EndStateSO>("TarnwickGames.UnpackAnimation.EndStateSO");

  const char* prefix = "TarnwickGames.UnpackAnimation.";
  // Joins the prefix and a bare class name: name("SummaryToEndTransitionSO") gives
  // "TarnwickGames.UnpackAnimation.SummaryToEndTransitionSO", the same form as the literals above.
  // The prefix has to end in its dot, or the two parts would run together.
  auto name = [prefix](const char* type) { return std::string(prefix) + type; };
  TypeRegistry::Asset<PrepareToDropBagTransitionSO>(name("PrepareToDropBagTransitionSO"));
  TypeRegistry::Asset<PrepareToCardDropDownTransitionSO>(name("PrepareToCardDropDownTransitionSO"));
  TypeRegistry::Asset<DropBagToWaitForOpenTransitionSO>(name("DropBagToWaitForOpenTransitionSO"));
  TypeRegistry::Asset<DropBagToOfferBagTransitionSO>(name("DropBagToOfferBagTransitionSO"));
  TypeRegistry::Asset<WaitForOpenToFlyingCardTransitionSO>(name("WaitForOpenToFlyingCardTransitionSO"));
  TypeRegistry::Asset<WaitForOpenToSummaryTransitionSO>(name("WaitForOpenToSummaryTransitionSO"));
  TypeRegistry::Asset<OfferBagToCardFlyingUpTransitionSO>(name("OfferBagToCardFlyingUpTransitionSO"));
  TypeRegistry::Asset<OfferBagToEndTransitionSO>(name("OfferBagToEndTransitionSO"));
  TypeRegistry::Asset<CardFlyingUpToShowingCardTransitionSO>(name("CardFlyingUpToShowingCardTransitionSO"));
  TypeRegistry::Asset<ShowingCardToSummaryTransitionSO>(name("ShowingCardToSummaryTransitionSO"));
  TypeRegistry::Asset<ShowingCardToCardFlyingUpTransitionSO>(name("ShowingCardToCardFlyingUpTransitionSO"));
  // The class says CardDroppingDown while the state is called CardDropDownStateSO; the string
  // follows the transition class.
  TypeRegistry::Asset<ShowingCardToCardDroppingDownTransitionSO>(
      name("ShowingCardToCardDroppingDownTransitionSO"));
  TypeRegistry::Asset<SummaryToPrepareTransitionSO>(name("SummaryToPrepareTransitionSO"));
  TypeRegistry::Asset<SummaryToEndTransitionSO>(name("SummaryToEndTransitionSO"));
}

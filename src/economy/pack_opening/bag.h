#pragma once
// Bag: the pack model that the opening's states move; it adds nothing to AbstractPack.

#include "economy/gacha/abstract_pack.h"

namespace TarnwickGames::UnpackAnimation {

class Bag : public AbstractPack {};

}  // namespace TarnwickGames::UnpackAnimation

#pragma once
// AbstractPack: the 3D model of a pack as the pack opening shows it, on the root of the object template
// that a GachaPack names. The opening's views give it its parts.

#include "engine/core/component.h"

class AbstractPack : public engine::Component {};

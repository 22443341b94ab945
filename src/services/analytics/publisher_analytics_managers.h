#pragma once
// Places for publishers' analytics managers that the game does not use. They do nothing; scenes may
// carry them.

#include "engine/core/component.h"

namespace TarnwickGames::Analytics {

class PellumAnalyticsManager : public engine::Component {};
class NorvaneAnalyticsManager : public engine::Component {};
class ThriskAnalyticsManager : public engine::Component {};
class CaldropAnalyticsManager : public engine::Component {};
class VornixAnalyticsManager : public engine::Component {};

}  // namespace TarnwickGames::Analytics

class SkelbarAnalyticsManager : public engine::Component {};
class WendmoorAnalyticsManager : public engine::Component {};

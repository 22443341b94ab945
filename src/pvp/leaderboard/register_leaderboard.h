/*
 * Declares the one call that registers the leaderboard's types.
 */
#pragma once

namespace pvp {
void RegisterLeaderboardTypes();
}

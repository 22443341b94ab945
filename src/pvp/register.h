#pragma once

namespace pvp {

/// Registers the arenas', trophy road's and leaderboard's types, enums and content-callable methods.
void RegisterPvp();

}  // namespace pvp

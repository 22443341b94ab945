/*
 * Declares the profile step of RegisterPvp, which runs it between the arena and leaderboard
 * registrations.
 */
#pragma once

namespace pvp {
void RegisterProfileTypes();
}

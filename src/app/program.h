#pragma once
// The program: options, settings, the data folder, preferences, clock and seed, content, the first scene
// and the frame loop, headless, scripted or paced to real time.
//
// Exit status: 0; 1 when a headless or scripted run logged an error or a script command failed, and when
// an unexpected error stops any run; 2 for bad options, settings, content or script, and when the program
// cannot start (no display, no data folder, the data folder held by another run).

#include <iosfwd>

namespace app {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitRunFailed = 1;
inline constexpr int kExitCannotStart = 2;

/// Runs the game with standard input (for `--script -`), output (script answers, help) and error (the
/// program's messages; logs go to standard error themselves). Leaves the world reset and the content closed,
/// so that it can run again in the same process.
int Run(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err);
int Run(int argc, char** argv);

}  // namespace app

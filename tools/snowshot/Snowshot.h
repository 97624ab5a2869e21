#pragma once
// snowshot: runs the game's scene description and code on the headless host and
// writes what a player would see as a PNG, optionally with a JSON state dump.
// The same arguments always give the same files.

#include <ostream>
#include <string>
#include <vector>

namespace snowshot {

// Runs one command line (the arguments after the program name). Returns the exit
// code: 0 done, 1 the run failed (scene, game code or output), 2 a bad command
// line or input script. Messages go to `err`, the usage text to `out`.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace snowshot

#pragma once
// The command line of snowshot.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace snowshot {

// A command line that can't be run; snowshot exits with code 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    enum class Mode { Game, Clip };
    Mode mode = Mode::Game;
    bool help = false;

    std::string scene;  // the scene description; the game's own by default
    std::string out;    // the PNG to write
    int width = 1024, height = 768;
    std::optional<std::uint64_t> seed;
    std::string dataDir;  // the record store's folder; the player's own when not given
    std::string dump;     // the state dump to write, if any

    // --ticks N: the game from launch
    std::uint64_t ticks = 0;
    std::string input;  // the input script, if any

    // --clip CLASS [--frame F]: one instance of a class
    std::string clipClass;
    int frame = 1;
};

// Reads the arguments after the program name. Throws UsageError.
Options parseOptions(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace snowshot

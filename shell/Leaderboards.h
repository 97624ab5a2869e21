#pragma once
// The seven leaderboards: their identifiers (configuration values of the game
// service, kept here only), the field each reports and restores, and the pause
// after a loaded score in the restore.

#include <array>
#include <string_view>

namespace shell::leaderboards {

inline constexpr const char* kTotal = "total";
inline constexpr const char* kKills = "kills";
inline constexpr const char* kAds = "ads";
inline constexpr const char* kPlace2 = "place2";
inline constexpr const char* kPlace4 = "place4";
inline constexpr const char* kPlace5 = "place5";
inline constexpr const char* kPlace6 = "place6";

struct Board {
    const char* id;
    const char* field;  // gameRoot field and record key
    int step;           // whatscorenow while it is asked; its restore frame is step + 1
    double pauseMs;     // wait after a loaded score
};

inline const std::array<Board, 7>& all() {
    static const std::array<Board, 7> boards = {{
        {kTotal, "totalScore", 1, 100},
        {kKills, "dead", 2, 100},
        {kAds, "cheatClips", 3, 1000},
        {kPlace2, "level02Score", 4, 100},
        {kPlace4, "level03Score", 5, 100},
        {kPlace5, "level04Score", 6, 100},
        {kPlace6, "level05Score", 7, 100},
    }};
    return boards;
}

// The order saveState reports in.
inline std::array<const Board*, 7> reportOrder() {
    const auto& b = all();
    return {&b[0], &b[1], &b[3], &b[4], &b[5], &b[6], &b[2]};
}

inline int stepOf(std::string_view id) {
    for (const Board& b : all()) {
        if (id == b.id) return b.step;
    }
    return 0;
}

}  // namespace shell::leaderboards

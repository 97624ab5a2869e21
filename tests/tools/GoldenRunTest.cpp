// The golden run: the real game, from launch, through a fixed input script
// (tests/tools/golden/golden-run.txt: into the first level, a head shot, death,
// the death screen's continue back to the menu) for 2500 ticks with a fixed seed
// and an empty record folder. The state dump at the end is hashed and compared
// with tests/tools/golden/golden-run.hash, so any change anywhere in what the
// game does over those ticks shows up here.
//
// When a change is meant to change the run, rewrite the stored hash:
//   SNOWSCOPE_UPDATE_GOLDEN=1 ctest --test-dir build/test -R GoldenRun
// and commit the new golden-run.hash with the change.

#include "tools/snowshot/Snowshot.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path kGolden = fs::path(SNOWSCOPE_SOURCE_DIR) / "tests/tools/golden";
constexpr const char* kTicks = "2500";
constexpr const char* kSeed = "7";

std::string readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// FNV-1a, 64 bits, as 16 lowercase hex digits.
std::string hashOf(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

bool updating() {
    const char* v = std::getenv("SNOWSCOPE_UPDATE_GOLDEN");
    return v && std::string_view(v) == "1";
}

TEST(GoldenRun, TheScriptedRunEndsInTheStoredState) {
    const fs::path dir = fs::temp_directory_path() / ("snowscope-golden-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path dumpPath = dir / "state.json";

    std::ostringstream out, err;
    const int code = snowshot::run({"--ticks", kTicks, "--seed", kSeed, "--size", "1024x768", "--input",
                                    (kGolden / "golden-run.txt").string(), "--data-dir", (dir / "records").string(),
                                    "--out", (dir / "shot.png").string(), "--dump", dumpPath.string()},
                                   out, err);
    const std::string dumpText = readFile(dumpPath);
    fs::remove_all(dir);
    ASSERT_EQ(code, 0) << err.str();

    // The script still does what it says; without these a drifted script would
    // merely store a new hash of some other run.
    const auto state = nlohmann::json::parse(dumpText);
    EXPECT_EQ(state["tick"], 2500);
    EXPECT_EQ(state["record"]["bulletsShot"], 1) << "one shot fired in the level";
    EXPECT_GT(state["record"]["level02Score"], 0) << "and it hit";
    EXPECT_EQ(state["record"]["dead"], 1) << "the player died there";
    EXPECT_EQ(state["fields"]["goLevel"], 1);
    EXPECT_EQ(state["clips"]["cam1.cam2.cam3"]["class"], "characternestMenu_40") << "back on the menu";

    const std::string actual = hashOf(dumpText);
    const fs::path stored = kGolden / "golden-run.hash";
    if (updating()) {
        std::ofstream(stored, std::ios::binary | std::ios::trunc) << actual << '\n';
        std::cout << "rewrote " << stored << " with " << actual << "\n";
        return;
    }
    std::string expected = readFile(stored);
    while (!expected.empty() && (expected.back() == '\n' || expected.back() == '\r')) expected.pop_back();
    if (expected != actual) {
        // The dump beside the test binary, to compare with one from the last good commit.
        std::ofstream("golden-run.actual.json", std::ios::binary) << dumpText;
        ADD_FAILURE() << "the golden run's state hash is " << actual << ", stored " << expected << " in " << stored
                      << "; its dump is in " << fs::absolute("golden-run.actual.json")
                      << ". If the change is meant, SNOWSCOPE_UPDATE_GOLDEN=1 rewrites the stored hash.";
    }
}

}  // namespace

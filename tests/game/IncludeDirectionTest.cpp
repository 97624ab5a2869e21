// The game folders are one library, so nothing in the build stops an include
// going the wrong way. This reads the sources and holds them to the layering:
// engine <- shell <- hud <- scenes <- characters <- screens, with the hosts'
// services (platform/) seen by shell/ alone and the renderer by none of them.
// The assembler game/ sits above them all (it hands the services to the root)
// and none of them includes it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What each game folder may include, besides itself and the standard library.
const std::map<std::string, std::set<std::string>> kAllowed = {
    {"shell", {"engine", "platform"}},
    {"hud", {"engine", "shell"}},
    {"scenes", {"engine", "shell", "hud"}},
    {"characters", {"engine", "shell", "hud", "scenes"}},
    {"screens", {"engine", "shell", "hud", "scenes", "characters"}},
    {"game", {"engine", "platform", "shell", "hud", "scenes", "characters", "screens"}},
};

// Includes allowed to go the wrong way, each as "file -> included header"; none
// today. An entry here needs a reason beside it.
const std::set<std::string> kExceptions = {};

struct Include {
    std::string file;    // relative to the source tree, e.g. "scenes/KillLadder.cpp"
    std::string header;  // as written, e.g. "shell/WorldObject.h"
};

std::vector<Include> gameIncludes() {
    static const std::regex quoted(R"(^\s*#\s*include\s*"([^"]+)\")");
    const fs::path root = SNOWSCOPE_SOURCE_DIR;
    std::vector<Include> out;
    for (const auto& [folder, allowed] : kAllowed) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path());
            std::string line;
            std::smatch m;
            while (std::getline(in, line))
                if (std::regex_search(line, m, quoted))
                    out.push_back({fs::relative(entry.path(), root).generic_string(), m[1].str()});
        }
    }
    return out;
}

TEST(IncludeDirection, GameFoldersIncludeOnlyDownward) {
    const auto includes = gameIncludes();
    ASSERT_GT(includes.size(), 100u) << "the sources were not found under " << SNOWSCOPE_SOURCE_DIR;
    std::vector<std::string> wrong;
    std::set<std::string> seenExceptions;
    for (const auto& inc : includes) {
        const std::string from = inc.file.substr(0, inc.file.find('/'));
        const auto slash = inc.header.find('/');
        // A bare name is a header beside the file; the folder is the file's own.
        const std::string to = slash == std::string::npos ? from : inc.header.substr(0, slash);
        if (to == from || kAllowed.at(from).contains(to)) continue;
        const std::string edge = inc.file + " -> " + inc.header;
        if (kExceptions.contains(edge)) {
            seenExceptions.insert(edge);
            continue;
        }
        wrong.push_back(edge);
    }
    EXPECT_TRUE(wrong.empty()) << "includes against the layering:\n" << ::testing::PrintToString(wrong);
    // An exception that no longer occurs comes off the list, so the list stays true.
    std::vector<std::string> stale;
    for (const auto& e : kExceptions)
        if (!seenExceptions.contains(e)) stale.push_back(e);
    EXPECT_TRUE(stale.empty()) << "listed exceptions no longer in the sources:\n" << ::testing::PrintToString(stale);
}

}  // namespace

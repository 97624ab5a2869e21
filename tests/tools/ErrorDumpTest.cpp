// The dump records the run's error stream: every problem the terminal was told
// of, in order, and nothing when nothing went wrong.

#include "tools/snowshot/Snowshot.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class ErrorDump : public testing::Test {
protected:
    ErrorDump() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("snowshot-errors-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~ErrorDump() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }

    // Runs the tool with its dump in the test's folder; the dump, or null when the run failed.
    nlohmann::json run(std::vector<std::string> args) {
        args.insert(args.end(), {"--out", path("shot.png"), "--dump", path("state.json"), "--size", "128x96"});
        std::ostringstream out, err;
        code = snowshot::run(args, out, err);
        printed = err.str();
        std::ifstream f(path("state.json"));
        return f ? nlohmann::json::parse(f) : nlohmann::json();
    }

    // The printed lines without the tool's name: what the dump's texts must be.
    std::vector<std::string> printedTexts() const {
        std::vector<std::string> texts;
        std::istringstream lines(printed);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_EQ(line.rfind("snowshot: ", 0), 0u) << line;
            texts.push_back(line.substr(10));
        }
        return texts;
    }

    static std::vector<std::string> texts(const nlohmann::json& state, const std::string& source) {
        std::vector<std::string> out;
        for (const auto& e : state.at("errors")) {
            EXPECT_EQ(e.at("source"), source) << e;
            out.push_back(e.at("text"));
        }
        return out;
    }

    fs::path dir;
    int code = -1;
    std::string printed;
};

TEST_F(ErrorDump, ACleanRunRecordsNoErrors) {
    const auto state = run({"--ticks", "3", "--data-dir", path("records"), "--scene", SNOWSCOPE_SOURCE_DIR "/assets/demo.json"});
    ASSERT_EQ(code, 0) << printed;
    EXPECT_EQ(printed, "");
    EXPECT_EQ(state.at("errors"), nlohmann::json::array());
    EXPECT_EQ(state.at("errorsDropped"), 0);
}

// Each focus loss saves; into a data folder that is a file, both fail. The
// second, seconds after the first, is held back and told at the end of the run,
// which the dump already includes.
TEST_F(ErrorDump, FailedSavesAreRecordedAsTheyWerePrinted) {
    std::ofstream(path("a-file")) << "x";
    std::ofstream(path("in.txt")) << "10 focus out\n11 focus in\n12 focus out\n";
    const auto state = run({"--ticks", "14", "--data-dir", path("a-file"), "--input", path("in.txt")});
    ASSERT_EQ(code, 0) << printed;
    const std::vector<std::string> expected{
        "cannot save " + path("a-file") + ": is not a folder",
        "1 more save failed, the last: cannot save " + path("a-file") + ": is not a folder"};
    EXPECT_EQ(texts(state, "save"), expected);
    EXPECT_EQ(printedTexts(), expected);
}

// A frame sound nobody defines, in a game run and with the clip drawn alone.
TEST_F(ErrorDump, AnUndefinedFrameSoundIsRecordedOnceInEitherMode) {
    std::ofstream(path("scene.json")) << R"({"root": "box", "art": {"box": [{"rect": [0, 0, 10, 10], "fill": "#ff0000"}]},
        "classes": {"box": {"frames": 2, "art": [{"use": "box"}],
        "sounds": [{"frame": 1, "play": "thud"}, {"frame": 2, "play": "thud"}]}}})";
    const std::vector<std::string> expected{"class 'box' plays 'thud', which the scene does not define"};
    for (const std::vector<std::string>& mode :
         {std::vector<std::string>{"--ticks", "5"}, std::vector<std::string>{"--clip", "box", "--frame", "2"}}) {
        SCOPED_TRACE(mode.front());
        auto args = mode;
        args.insert(args.end(), {"--scene", path("scene.json"), "--data-dir", path("records")});
        const auto state = run(args);
        ASSERT_EQ(code, 0) << printed;
        EXPECT_EQ(texts(state, "sound"), expected);
        EXPECT_EQ(printedTexts(), expected);
        EXPECT_EQ(state.at("errorsDropped"), 0);
    }
}

}  // namespace

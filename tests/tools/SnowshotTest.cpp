#include "tools/snowshot/Snowshot.h"

#include "render/Image.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kDemoScene = SNOWSCOPE_SOURCE_DIR "/assets/demo.json";

std::string readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Each test gets a folder of its own for what the tool writes (records included).
class Snowshot : public testing::Test {
protected:
    Snowshot() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("snowshot-test-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Snowshot() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    void writeScript(const std::string& name, const std::string& text) const { std::ofstream(dir / name) << text; }

    int run(std::vector<std::string> args) {
        std::ostringstream out, err;
        const int code = snowshot::run(args, out, err);
        errors = err.str();
        return code;
    }
    // A game run with its records in the test's folder.
    std::vector<std::string> gameArgs(const std::string& ticks, const std::string& stem) const {
        return {"--ticks", ticks, "--out", path(stem + ".png"), "--dump", path(stem + ".json"), "--data-dir", path("records"),
                "--size", "256x192"};
    }
    // The same run on the demonstration scene, whose clips the checks below know.
    std::vector<std::string> demoArgs(const std::string& ticks, const std::string& stem) const {
        auto a = gameArgs(ticks, stem);
        a.insert(a.end(), {"--scene", kDemoScene});
        return a;
    }
    nlohmann::json dump(const std::string& stem) const { return nlohmann::json::parse(readFile(path(stem + ".json"))); }

    fs::path dir;
    std::string errors;
};

TEST_F(Snowshot, ShortRunWritesTheScreenAndADump) {
    ASSERT_EQ(run(demoArgs("3", "shot")), 0) << errors;

    const auto image = render::Image::readPng(path("shot.png"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 256);
    EXPECT_EQ(image->height(), 192);
    EXPECT_EQ(image->pixel(0, 0) >> 24, 0xffu) << "the window is opaque";

    const auto d = dump("shot");
    EXPECT_EQ(d.at("tick"), 3);
    EXPECT_TRUE(d.at("fields").is_object());
    EXPECT_TRUE(d.at("record").is_object());
    const auto& clips = d.at("clips");
    ASSERT_TRUE(clips.contains("demoRoot"));
    for (const char* key : {"demoRoot", "sight", "lantern", "lantern.cue", "lantern.swing.body", "snowfall.far"}) {
        ASSERT_TRUE(clips.contains(key)) << key;
        const auto& c = clips.at(key);
        for (const char* field : {"frame", "playing", "visible", "alpha", "bounds"}) EXPECT_TRUE(c.contains(field)) << key << " " << field;
    }
    EXPECT_EQ(clips.at("lantern.cue").at("bounds"), nullptr) << "the cue has no art";
    EXPECT_EQ(clips.at("sight").at("bounds").size(), 4u);
    EXPECT_EQ(clips.at("snowfall").at("frame"), 4) << "built at launch, then three ticks";
    // Unnamed children go by class and index.
    EXPECT_TRUE(clips.contains("snowfall.far.(snowFarTile)#0"));
}

TEST_F(Snowshot, SameArgumentsGiveTheSameFiles) {
    writeScript("in.txt", "2 touch 0 begin 850 390\n3 touch 0 move 790 360\n5 touch 0 end 790 360\n8 tap 300 600\n");
    auto args = [&](const std::string& stem) {
        auto a = demoArgs("12", stem);
        a.insert(a.end(), {"--seed", "99", "--input", path("in.txt")});
        return a;
    };
    ASSERT_EQ(run(args("a")), 0) << errors;
    ASSERT_EQ(run(args("b")), 0) << errors;
    EXPECT_EQ(readFile(path("a.png")), readFile(path("b.png")));
    EXPECT_EQ(readFile(path("a.json")), readFile(path("b.json")));

    // And the input counts: without it the sight stays where the scene puts it.
    ASSERT_EQ(run(demoArgs("12", "c")), 0) << errors;
    EXPECT_NE(readFile(path("a.png")), readFile(path("c.png")));
    const auto moved = dump("a").at("clips").at("sight").at("bounds");
    const auto still = dump("c").at("clips").at("sight").at("bounds");
    EXPECT_DOUBLE_EQ(moved[0].get<double>() - still[0].get<double>(), -60);
    EXPECT_DOUBLE_EQ(moved[1].get<double>() - still[1].get<double>(), -30);
}

TEST_F(Snowshot, ClipRendersOneClassFittedOnAClearImage) {
    ASSERT_EQ(run({"--clip", "sight", "--out", path("sight.png"), "--size", "200x100", "--dump", path("sight.json"), "--scene",
                   kDemoScene}),
              0)
        << errors;
    const auto image = render::Image::readPng(path("sight.png"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 200);
    EXPECT_EQ(image->pixel(0, 0), 0u) << "transparent around the clip";
    EXPECT_EQ(image->pixel(199, 99), 0u);
    EXPECT_NE(image->pixel(100, 50), 0u) << "the sight's centre dot, in the middle";
    EXPECT_EQ(dump("sight").at("clips").begin().key(), "sight");

    // --frame stops the clip there.
    ASSERT_EQ(run({"--clip", "lanternSwing", "--frame", "7", "--out", path("swing.png"), "--dump", path("swing.json"), "--scene",
                   kDemoScene}),
              0)
        << errors;
    const auto swing = dump("swing").at("clips").at("lanternSwing");
    EXPECT_EQ(swing.at("frame"), 7);
    EXPECT_EQ(swing.at("playing"), false);
}

struct UsageCase {
    std::vector<std::string> args;
    const char* message;
};

TEST_F(Snowshot, BadCommandLinesExitWithTwo) {
    const std::string out = path("x.png");
    const UsageCase cases[] = {
        {{}, "--ticks"},
        {{"--ticks", "3"}, "--out"},
        {{"--ticks", "3", "--clip", "sight", "--out", out}, "either"},
        {{"--ticks", "-3", "--out", out}, "--ticks"},
        {{"--ticks", "3", "--out", out, "--size", "640"}, "WxH"},
        {{"--ticks", "3", "--out", out, "--size", "0x480"}, "width"},
        {{"--ticks", "3", "--out", out, "--size", "640x480px"}, "height"},
        {{"--ticks", "3", "--out", out, "--frame", "2"}, "--clip"},
        {{"--clip", "sight", "--out", out, "--input", "in.txt"}, "--ticks"},
        {{"--ticks", "3", "--out", out, "--fast", "1"}, "unknown option '--fast'"},
        {{"--ticks", "3", "--out", out, "--ticks", "4"}, "twice"},
        {{"--ticks", "3", "--out"}, "missing"},
        {{"--clip", "noSuchClass", "--out", out}, "'noSuchClass'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args), 2) << c.message;
        EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    }
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(Snowshot, BadInputScriptExitsWithTwoNamingTheLine) {
    writeScript("in.txt", "1 tap 10 10\n\n3 tap ten 10\n");
    auto args = gameArgs("5", "shot");
    args.insert(args.end(), {"--input", path("in.txt")});
    EXPECT_EQ(run(args), 2);
    EXPECT_NE(errors.find(path("in.txt") + ":3:"), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(path("shot.png")));
}

TEST_F(Snowshot, UnloadableSceneOrUnwritableOutputExitsWithOne) {
    std::ofstream(dir / "bad.json") << R"({"root": "nowhere", "classes": {}})";
    auto args = gameArgs("1", "shot");
    args.insert(args.end(), {"--scene", path("bad.json")});
    EXPECT_EQ(run(args), 1);
    EXPECT_NE(errors.find("bad.json"), std::string::npos) << errors;

    EXPECT_EQ(run({"--ticks", "1", "--out", path("no/such/dir/shot.png"), "--data-dir", path("records")}), 1);
    EXPECT_NE(errors.find("shot.png"), std::string::npos) << errors;
}

// The shipped script plays the way into the first level as a player would:
// the finger onto the village door, the select button held, the tap to go on.
TEST_F(Snowshot, TheShippedScriptEntersTheFirstLevelFromTheMenu) {
    auto args = gameArgs("460", "level");
    args.insert(args.end(), {"--input", SNOWSCOPE_SOURCE_DIR "/tools/snowshot/scripts/enter-first-level.txt"});
    ASSERT_EQ(run(args), 0) << errors;
    const auto state = dump("level");
    EXPECT_EQ(state["fields"]["goLevel"], 2);
    EXPECT_EQ(state["clips"]["cam1.cam2"]["frame"], 2);
    EXPECT_EQ(state["clips"]["cam1.cam2.cam3"]["class"], "characternest_105");
    EXPECT_EQ(state["clips"]["tranny"]["frame"], 2);
}

}  // namespace

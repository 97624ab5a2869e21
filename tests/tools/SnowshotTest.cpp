#include "tools/snowshot/Snowshot.h"

#include "render/Image.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "platform/RecordStore.h"

#include <csignal>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
    // A game run with its records in the test's folder, or in `records`.
    std::vector<std::string> gameArgs(const std::string& ticks, const std::string& stem, const std::string& records = {}) const {
        return {"--ticks", ticks, "--out", path(stem + ".png"), "--dump", path(stem + ".json"), "--data-dir",
                records.empty() ? path("records") : records, "--size", "256x192"};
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

// A class of the game drawn alone runs inside the started game: the death
// screen's wait for the tap reaches the game's fields and clips. Without
// --data-dir that game keeps no records, so the player's own are never touched.
TEST_F(Snowshot, ClipOfAGameClassRunsInsideTheGameAndKeepsNoRecords) {
    const fs::path xdg = dir / "xdg";
    const char* before = std::getenv("XDG_DATA_HOME");
    const std::string saved = before ? before : "";
    ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    ASSERT_EQ(platform::RecordStore::defaultDirectory(), xdg / "snowscope");
    auto args = [&](const std::string& stem) {
        return std::vector<std::string>{"--clip", "deadnest_410", "--frame", "35", "--out", path(stem + ".png"),
                                        "--size", "320x240", "--dump", path(stem + ".json")};
    };
    const int code = run(args("dead"));
    if (before) ::setenv("XDG_DATA_HOME", saved.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
    ASSERT_EQ(code, 0) << errors;
    EXPECT_EQ(errors, "");
    EXPECT_FALSE(fs::exists(xdg)) << "the player's records were touched";
    const auto image = render::Image::readPng(path("dead.png"));
    ASSERT_TRUE(image);
    EXPECT_NE(image->pixel(160, 120), 0u);
    const auto d = dump("dead");
    EXPECT_EQ(d.at("clips").at("deadnest_410").at("frame"), 35);
    EXPECT_TRUE(d.at("clips").contains("deadButt"));
    EXPECT_FALSE(d.at("clips").contains("cam1")) << "only the lone clip's subtree";
    EXPECT_TRUE(d.at("fields").contains("credits")) << "the lone clip's own fields";

    // With a folder given, the game keeps its record there.
    auto kept = args("kept");
    kept.insert(kept.end(), {"--data-dir", path("records")});
    ASSERT_EQ(run(kept), 0) << errors;
    EXPECT_TRUE(fs::exists(dir / "records" / "totalProgress.record"));

    // The credits roll hides itself on its idle first frame, as it rests in the
    // game; drawn alone it shows all the same, and the dump tells it hid.
    ASSERT_EQ(run({"--clip", "creditnest_420", "--frame", "450", "--out", path("roll.png"), "--size", "320x240", "--dump",
                   path("roll.json")}),
              0)
        << errors;
    const auto roll = render::Image::readPng(path("roll.png"));
    ASSERT_TRUE(roll);
    EXPECT_NE(roll->pixel(160, 120), 0u);
    EXPECT_EQ(dump("roll").at("clips").at("creditnest_420").at("visible"), false);
}

struct UsageCase {
    std::vector<std::string> args;
    std::string message;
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
        {{"--ticks", "3", "--out", out, "--scene", path("no-such-scene.json")}, "--scene: no such file"},
        {{"--clip", "lanternSwing", "--frame", "999", "--out", out, "--scene", kDemoScene}, "--frame: 'lanternSwing' has"},
        {{"--ticks", "3", "--out", out, "--fast", "1"}, "unknown option '--fast'"},
        {{"--ticks", "3", "--out", out, "--ticks", "4"}, "twice"},
        {{"--ticks", "3", "--out"}, "missing"},
        {{"--clip", "noSuchClass", "--out", out}, "'noSuchClass'"},
        // An empty folder would quietly mean the player's own records.
        {{"--ticks", "3", "--out", out, "--data-dir", ""}, "--data-dir: expected a folder"},
        {{"--ticks", "3", "--out", out, "--data-dir", path("records"), "--input", dir.string()}, "is not a regular file"},
        // Values are quoted short, control bytes escaped: no terminal codes reach the screen.
        {{"--ticks", "3", "--out", out, "--\x1b[2J" + std::string(300, 'x'), "1"},
         "unknown option '--\\x1b[2J" + std::string(74, 'x') + "...'\n"},
        {{"--ticks", "3", "--out", out, "--size", std::string(200, '9') + "\n"}, std::string("'").append(80, '9').append("...'")},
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
    const std::string named = path("no/such/dir/shot.png");
    ASSERT_NE(errors.find(named), std::string::npos) << errors;
    EXPECT_EQ(errors.find(named, errors.find(named) + 1), std::string::npos) << "the path once: " << errors;

    // Control bytes in a path reach the terminal escaped; a scene that is not
    // there is a usage error.
    args = gameArgs("1", "shot");
    args.insert(args.end(), {"--scene", path("\x1b[2J.json")});
    EXPECT_EQ(run(args), 2);
    EXPECT_EQ(errors.rfind("snowshot: --scene: no such file '", 0), 0u) << errors;
    EXPECT_EQ(errors.find('\x1b'), std::string::npos) << errors;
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

// A tap on the trophy shows the leaderboard screen over the game, as on the
// desktop; a tap on it closes it again and the game hears its focus return.
TEST_F(Snowshot, TheTrophyShowsTheLeaderboardsOverTheGame) {
    writeScript("trophy.txt", "180 tap 964 60\n");
    writeScript("close.txt", "180 tap 964 60\n230 tap 512 700\n");
    for (const char* script : {"trophy", "close"}) {
        auto args = gameArgs(script == std::string("trophy") ? "200" : "260", script);
        args.insert(args.end(), {"--input", path(std::string(script) + ".txt")});
        ASSERT_EQ(run(args), 0) << errors;
    }
    // The screen's light card stands where the menu's night sky is (stage 512, 60
    // in the 256x192 picture).
    const auto shown = render::Image::readPng(path("trophy.png"));
    const auto closed = render::Image::readPng(path("close.png"));
    ASSERT_TRUE(shown && closed);
    const auto lightness = [](std::uint32_t p) { return ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff); };
    EXPECT_GT(lightness(shown->pixel(128, 15)), 600u);
    EXPECT_LT(lightness(closed->pixel(128, 15)), 600u);
    EXPECT_EQ(dump("trophy")["fields"]["settingsShow"], 1) << "the game lost its focus to the screen";
    EXPECT_EQ(dump("close")["fields"]["settingsShow"], 0) << "and got it back on the menu";
}

// The dump's bounds are those hit tests use, through every transform of the
// parents: the drag style's zoom button (a hidden hit area over its drawn knob)
// sits in the right-hand set, placed at the screen's right edge and scaled by
// the button size; the tilt style's button of the same name stays hidden at
// the left, and "shown" tells which of them is drawn.
TEST_F(Snowshot, DumpBoundsFollowTheParentsTransformsAndSayWhatIsShown) {
    ASSERT_EQ(run(gameArgs("200", "menu")), 0) << errors;
    const auto clips = dump("menu")["clips"];
    const auto dragZoom = clips["rightbuttons.buttZoom"], tiltZoom = clips["buttZoom"];
    EXPECT_EQ(clips["rightbuttons"]["shown"], true);
    EXPECT_EQ(tiltZoom["shown"], false);
    EXPECT_EQ(clips["buttZoom.(magnifierGlyph)#0"]["shown"], false) << "hidden by its parent";
    // The right-hand set hangs from x 1024 on this 4:3 picture: its zoom button
    // lies left of that edge, far right of the tilt button's place at x 96.
    EXPECT_GT(dragZoom["bounds"][0].get<double>(), 600);
    EXPECT_LT(dragZoom["bounds"][2].get<double>(), 1024);
    EXPECT_LT(tiltZoom["bounds"][2].get<double>(), 200);
}

// A pipe as the input script would block the run; it is refused at once.
TEST_F(Snowshot, InputScriptThatIsAPipeExitsWithTwoAtOnce) {
    ASSERT_EQ(::mkfifo(path("in.txt").c_str(), 0600), 0);
    auto args = gameArgs("5", "shot");
    args.insert(args.end(), {"--input", path("in.txt")});
    ::alarm(60);  // ends the test should the run wait on the pipe
    EXPECT_EQ(run(args), 2);
    ::alarm(0);
    EXPECT_NE(errors.find("--input '" + path("in.txt") + "': is not a regular file"), std::string::npos) << errors;
}

// A game record: both first-run groups present, services off.
platform::RecordStore::Record savedGame(double firstLevelBest, double total) {
    return {{"zoomLevel", 1},         {"installedGame", 1},     {"nogooglegame", 1},  {"clips", 6},
            {"level02Score", firstLevelBest}, {"level02ScoreLast", 900}, {"totalScore", total}, {"dead", 40}};
}

// The record is cut at a line boundary by something outside the game: the line
// of zoomLevel, the last key, is gone. Taking that as a whole record would reset
// every score; instead it is set aside, the backup loaded, and the save that
// follows leaves the backup as it was.
TEST_F(Snowshot, CutRecordWithAGoodBackupKeepsItsScoresAndTheBackup) {
    const fs::path records = path("records");
    platform::RecordStore store(records);
    ASSERT_TRUE(store.write("totalProgress", savedGame(12000, 30000)));
    ASSERT_TRUE(store.write("totalProgress", savedGame(12500, 30500)));
    const std::string backup = readFile(records / "totalProgress.record.bak");
    const std::string whole = readFile(records / "totalProgress.record");
    const std::string cut = whole.substr(0, whole.find("zoomLevel "));
    std::ofstream(records / "totalProgress.record", std::ios::binary | std::ios::trunc) << cut;

    writeScript("in.txt", "10 focus out\n");  // losing focus saves, once the game listens for it
    auto args = gameArgs("12", "shot");
    args.insert(args.end(), {"--input", path("in.txt")});
    ASSERT_EQ(run(args), 0) << errors;
    EXPECT_EQ(errors, "");

    const auto record = dump("shot").at("record");
    EXPECT_EQ(record.at("level02Score"), 12000);
    EXPECT_EQ(record.at("totalScore"), 30000);
    EXPECT_EQ(record.at("dead"), 40);
    EXPECT_EQ(readFile(records / "totalProgress.record.bak"), backup);
    EXPECT_EQ(readFile(records / "totalProgress.record.corrupt-1"), cut);
    ASSERT_TRUE(fs::exists(records / "totalProgress.record")) << "the focus loss saved";
    const auto saved = platform::RecordStore(records).read("totalProgress");
    EXPECT_EQ(saved.at("level02Score"), 12000);
    EXPECT_EQ(saved.at("zoomLevel"), 1);
}

// Runs `fn` in a child process that cannot write into folders that are not
// its own: as "nobody" when the tests run as root, who may write anywhere.
// Gives the child's exit code; what it wrote to `out` comes back there.
int runUnprivileged(const std::function<int(std::string& out)>& fn, std::string& out) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        ::close(fds[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(99);
        std::string text;
        const int code = fn(text);
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(fds[1], text.data() + done, text.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(code);
    }
    ::close(fds[1]);
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The game does not notice a failed save and plays on; the host prints one line
// naming the path and the reason, at most one a few seconds (the rest counted).
TEST_F(Snowshot, FailedSavesPrintALineNamingThePathAndTheReason) {
    // Each focus loss saves, once the game listens for it.
    writeScript("in.txt", "10 focus out\n11 focus in\n12 focus out\n");
    fs::permissions(dir, fs::perms::all);  // the unprivileged run writes its image here

    // A read-only data folder.
    const fs::path readOnly = dir / "read-only";
    fs::create_directory(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    auto args = gameArgs("14", "ro", readOnly.string());
    args.insert(args.end(), {"--input", path("in.txt")});
    std::string printed;
    const int code = runUnprivileged(
        [&](std::string& out) {
            std::ostringstream o, e;
            const int c = snowshot::run(args, o, e);
            out = e.str();
            return c;
        },
        printed);
    EXPECT_EQ(code, 0) << printed;
    const std::string line = "cannot save " + (readOnly / "totalProgress.record").string() +
                             ": cannot create a temporary file: Permission denied\n";
    // The second failure, seconds after the first, is only counted, in a last line.
    EXPECT_EQ(printed, "snowshot: " + line + "snowshot: 1 more save failed, the last: " + line);

    // A data folder that is a file.
    std::ofstream(dir / "a-file") << "x";
    args = gameArgs("14", "file", path("a-file"));
    args.insert(args.end(), {"--input", path("in.txt")});
    EXPECT_EQ(run(args), 0) << errors;
    EXPECT_EQ(errors, "snowshot: cannot save " + path("a-file") + ": is not a folder\n" +
                          "snowshot: 1 more save failed, the last: cannot save " + path("a-file") + ": is not a folder\n");
    EXPECT_EQ(dump("file").at("record").at("clips"), 6) << "the game played on";
}

}  // namespace

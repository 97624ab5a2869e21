/*
 * Checks input scripts from text to effect: parsing a script into timed events, refusing bad lines
 * and unusable files, and applying the parsed actions to a headless host. The parser tests are
 * tables, where a good case lists the exact events expected and a bad case gives a fragment its
 * error must contain. The ScriptedAnswers tests send script text through the same parser, apply
 * its actions at once, then make requests and step the host before comparing what the callbacks
 * recorded. Answers must therefore be scripted before the request that is to take them.
 */
#include "tools/snowshot/InputScript.h"

#include "engine/SceneLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using snowshot::InputEvent;
using engine::EventType;
using SignIn = platform::GameServices::SignIn;
using Answer = platform::GameServices::ScoreAnswer;
using Reward = platform::Adverts::Reward;

struct GoodCase {
    const char* text;
    std::vector<InputEvent> events;
};

class GoodLines : public testing::TestWithParam<GoodCase> {};

TEST_P(GoodLines, ParseToTheirEvents) {
    const auto r = snowshot::parseInputScript(GetParam().text, "in.txt");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.script.events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    InputScript, GoodLines,
    testing::Values(
        GoodCase{"3 touch 2 begin 10.5 -4", {{3, 1, snowshot::TouchInput{EventType::TouchBegin, 2, 10.5, -4}}}},
        GoodCase{"3 touch 0 move 1e2 7", {{3, 1, snowshot::TouchInput{EventType::TouchMove, 0, 100, 7}}}},
        GoodCase{"\t3   touch 1 end 0 0   # lift", {{3, 1, snowshot::TouchInput{EventType::TouchEnd, 1, 0, 0}}}},
        GoodCase{"9 tap 5 6",
                 {{9, 1, snowshot::TouchInput{EventType::TouchBegin, 0, 5, 6}}, {10, 1, snowshot::TouchInput{EventType::TouchEnd, 0, 5, 6}}}},
        GoodCase{"1 accel 0.1 -0.2 0.98", {{1, 1, snowshot::AccelInput{0.1, -0.2, 0.98}}}},
        GoodCase{"4 focus out\n5 focus in", {{4, 1, snowshot::FocusInput{false}}, {5, 2, snowshot::FocusInput{true}}}},
        GoodCase{"2 key back", {{2, 1, snowshot::BackKeyInput{}}}},
        GoodCase{"0 service signin ok\n0 service signin fail\n0 service signin signout\n0 service signin never",
                 {{0, 1, snowshot::SignInAnswer{SignIn::SignedIn}},
                  {0, 2, snowshot::SignInAnswer{SignIn::Failed}},
                  {0, 3, snowshot::SignInAnswer{SignIn::SignedOut}},
                  {0, 4, snowshot::SignInAnswer{std::nullopt}}}},
        GoodCase{"1 service score kills 42\n1 service score place6 none\n1 service score total fail\n1 service score ads never",
                 {{1, 1, snowshot::ScoreAnswer{"kills", {{Answer::Score, 42}}}},
                  {1, 2, snowshot::ScoreAnswer{"place6", {{Answer::NoScore, 0}}}},
                  {1, 3, snowshot::ScoreAnswer{"total", {{Answer::Failed, 0}}}},
                  {1, 4, snowshot::ScoreAnswer{"ads", std::nullopt}}}},
        GoodCase{"1 ad interstitial none\n1 ad interstitial ready\n1 ad video none\n1 ad video ready",
                 {{1, 1, snowshot::InterstitialReady{false}},
                  {1, 2, snowshot::InterstitialReady{true}},
                  {1, 3, snowshot::VideoReady{false}},
                  {1, 4, snowshot::VideoReady{true}}}},
        GoodCase{"1 ad video granted\n1 ad video declined\n1 ad video unavailable",
                 {{1, 1, snowshot::VideoOutcome{Reward::Granted}},
                  {1, 2, snowshot::VideoOutcome{Reward::Declined}},
                  {1, 3, snowshot::VideoOutcome{Reward::Unavailable}}}},
        // Comments and blank lines are skipped but still counted.
        GoodCase{"# a script\n\n   \n2 key back # why\r\n", {{2, 4, snowshot::BackKeyInput{}}}},
        // Events sort by tick and keep file order within one; a tap's end sits where its line is.
        GoodCase{"6 key back\n5 tap 1 2\n6 focus out\n1 focus in",
                 {{1, 4, snowshot::FocusInput{true}},
                  {5, 2, snowshot::TouchInput{EventType::TouchBegin, 0, 1, 2}},
                  {6, 1, snowshot::BackKeyInput{}},
                  {6, 2, snowshot::TouchInput{EventType::TouchEnd, 0, 1, 2}},
                  {6, 3, snowshot::FocusInput{false}}}}));

struct BadCase {
    const char* line;
    const char* message;  // a part of the error
};

class BadLines : public testing::TestWithParam<BadCase> {};

// The bad line is the third, after a comment and a good line; the error names it.
TEST_P(BadLines, AreErrorsNamingTheLine) {
    // The case's text must stay a single line, as the expected line number is fixed at 3. The good
    // lines around it show that one bad line fails the whole script.
    const std::string text = std::string("# start\n1 tap 1 1\n") + GetParam().line + "\n4 key back\n";
    const auto r = snowshot::parseInputScript(text, "in.txt");
    ASSERT_FALSE(r) << GetParam().line;
    EXPECT_EQ(r.errorLine, 3);
    // rfind with position 0 can match just at the start, so this is a prefix test: file name and
    // line come before the message.
    EXPECT_EQ(r.error.rfind("in.txt:3: ", 0), 0u) << r.error;
    EXPECT_NE(r.error.find(GetParam().message), std::string::npos) << r.error;
    EXPECT_TRUE(r.script.events.empty());
}

// 18446744073709551615 is 2^64 - 1, so a tap there would need its end one tick beyond 64 bits.
// "nan" and "inf" are refused although common number parsers accept them. The last two cases
// expect control bytes spelled out as visible \x escapes.
INSTANTIATE_TEST_SUITE_P(
    InputScript, BadLines,
    testing::Values(BadCase{"tap 1 2", "tick"}, BadCase{"-1 tap 1 2", "tick"}, BadCase{"2.5 tap 1 2", "tick"},
                    BadCase{"18446744073709551615 tap 1 2", "tick"}, BadCase{"7", "verb"}, BadCase{"3 jump 1 2", "unknown verb 'jump'"},
                    BadCase{"3 TAP 1 2", "unknown verb"}, BadCase{"3 tap 1", "TICK tap X Y"}, BadCase{"3 tap 1 2 3", "TICK tap X Y"},
                    BadCase{"3 tap one 2", "'one'"}, BadCase{"3 tap 1 2px", "'2px'"}, BadCase{"3 tap nan 2", "number"},
                    BadCase{"3 tap 1 inf", "number"}, BadCase{"3 touch 0 hold 1 2", "'hold'"}, BadCase{"3 touch -1 begin 1 2", "touch id"},
                    BadCase{"3 touch 0.5 begin 1 2", "touch id"}, BadCase{"3 touch 0 begin 1", "TICK touch"},
                    BadCase{"3 accel 1 2", "TICK accel"}, BadCase{"3 focus sideways", "'sideways'"}, BadCase{"3 focus", "TICK focus"},
                    BadCase{"3 key home", "'home'"}, BadCase{"3 service signin maybe", "'maybe'"}, BadCase{"3 service signin", "signin"},
                    BadCase{"3 service login ok", "signin or score"}, BadCase{"3 service score place3 5", "unknown board 'place3'"},
                    BadCase{"3 service score total lots", "'lots'"}, BadCase{"3 service score total", "BOARD"},
                    BadCase{"3 ad banner ready", "interstitial or video"}, BadCase{"3 ad interstitial granted", "'granted'"},
                    BadCase{"3 ad video maybe", "'maybe'"}, BadCase{"3 ad video", "ready"},
                    BadCase{"3 tap \x1b[31m 2", "x: expected a number, got '\\x1b[31m'"},
                    BadCase{"3 focus \x7f\x01", "got '\\x7f\\x01'"}));

TEST(InputScript, FileThatIsMissingOrNotAPlainFileOrTooLargeIsAnError) {
    const fs::path dir = fs::temp_directory_path() / ("snowshot-input-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The temporary stream creates the file, which has to exist before it can be resized. One byte
    // over the limit is the smallest size that must be refused, and resizing avoids writing the
    // content out.
    fs::resize_file((std::ofstream(dir / "huge.txt"), dir / "huge.txt"), snowshot::kMaxInputScriptBytes + 1);
    // /dev/zero opens and reads without ever ending, so it has to be refused for its file type,
    // not after reading.
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent/dir/in.txt", "--input '/nonexistent/dir/in.txt': can't read the input script"},
        {dir.string(), "--input '" + dir.string() + "': is not a regular file"},
        {"/dev/zero", "--input '/dev/zero': is not a regular file"},
        {(dir / "huge.txt").string(), "--input '" + (dir / "huge.txt").string() + "': is larger than 16 MiB"},
    };
    for (const auto& [file, error] : cases) {
        const auto r = snowshot::loadInputScript(file);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.error, error);
        EXPECT_EQ(r.errorLine, 0);
    }
    fs::remove_all(dir);
}

// Scripted answers reach the headless stand-ins: one answer per request, in order,
// then the defaults; "never" leaves the request unanswered.
class ScriptedAnswers : public testing::Test {
protected:
    // The scene is a single empty root class with an empty registry, so no game code makes
    // requests that would use up scripted answers.
    ScriptedAnswers()
        : host(engine::loadSceneString(R"({"root": "r", "classes": {"r": {}}})").scene, engine::ClassRegistry{}) {
        host.start();
    }
    // The events' ticks are ignored: the actions run immediately, in parsed order. A failed ASSERT
    // here leaves just this helper, and the calling test goes on.
    void apply(const char* text) {
        const auto r = snowshot::parseInputScript(text, "in.txt");
        ASSERT_TRUE(r) << r.error;
        for (const auto& e : r.script.events) snowshot::applyInput(e.action, host);
    }
    // Declared before the host so that it is destroyed after it; callbacks held by the host refer
    // to this list.
    std::vector<std::string> answers;
    platform::headless::HeadlessHost host;
};

TEST_F(ScriptedAnswers, SignInsTakeQueuedAnswersInOrder) {
    apply("0 service signin fail\n0 service signin never\n0 service signin signout");
    for (int i = 0; i < 4; ++i) {
        // The index is captured by value because the callback may run in the later step, when the
        // loop variable is gone.
        host.services().init([&, i](SignIn s) { answers.push_back(std::to_string(i) + ":" + std::to_string(static_cast<int>(s))); });
    }
    host.step();
    const auto failed = std::to_string(static_cast<int>(SignIn::Failed));
    const auto out = std::to_string(static_cast<int>(SignIn::SignedOut));
    const auto in = std::to_string(static_cast<int>(SignIn::SignedIn));
    // Request 1 took "never" and so has no entry. Request 3 found the queue empty and got the
    // default, signed in.
    EXPECT_EQ(answers, (std::vector<std::string>{"0:" + failed, "2:" + out, "3:" + in}));
    EXPECT_EQ(host.services().unanswered(), 1);
}

TEST_F(ScriptedAnswers, ScoreLoadsTakeTheQueueOfTheirBoard) {
    // The kills queue holds 12, never, 7.5. Its four requests get 12, silence, 7.5 and then the
    // default, no score; the total failure queued in between does not disturb them. place2 has
    // nothing scripted and gets the default at once.
    apply("0 service score kills 12\n0 service score total fail\n0 service score kills never\n0 service score kills 7.5");
    auto load = [&](const std::string& board) {
        host.services().loadPlayerScore(board, [&, board](Answer a, double v) {
            answers.push_back(board + " " + std::to_string(static_cast<int>(a)) + " " + std::to_string(v));
        });
    };
    for (const char* b : {"kills", "kills", "total", "kills", "kills", "place2"}) load(b);
    host.step();
    const auto score = std::to_string(static_cast<int>(Answer::Score));
    const auto none = std::to_string(static_cast<int>(Answer::NoScore));
    const auto failed = std::to_string(static_cast<int>(Answer::Failed));
    EXPECT_EQ(answers, (std::vector<std::string>{"kills " + score + " 12.000000", "total " + failed + " 0.000000",
                                                 "kills " + score + " 7.500000", "kills " + none + " 0.000000",
                                                 "place2 " + none + " 0.000000"}));
    EXPECT_EQ(host.services().unanswered(), 1);
}

TEST_F(ScriptedAnswers, VideosTakeQueuedOutcomesOnlyWhenOneIsReady) {
    // The outcome is queued while no video is ready. The first show must not consume it, the
    // second takes Declined, and the third falls back to Granted.
    apply("0 ad video declined\n0 ad video none\n0 ad interstitial none");
    std::vector<Reward> got;
    auto show = [&] { host.adverts().showRewarded([&](Reward r) { got.push_back(r); }); };
    EXPECT_FALSE(host.adverts().interstitialReady());
    EXPECT_FALSE(host.adverts().rewardedReady());
    show();  // none ready: unavailable, and the scripted outcome waits
    apply("0 ad video ready");
    show();
    show();
    host.step();
    EXPECT_EQ(got, (std::vector<Reward>{Reward::Unavailable, Reward::Declined, Reward::Granted}));
}

}  // namespace

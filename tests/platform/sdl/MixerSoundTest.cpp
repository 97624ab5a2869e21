// The desktop's sounds while they are still being synthesised, on SDL's dummy
// audio driver (a device that plays nothing, so no sound card is needed): a
// sound asked for before it is ready never holds up the caller, a loop starts
// once its sound is there, and a sound that does not synthesise leaves the
// game silent rather than broken.

#include "platform/sdl/MixerSound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using platform::sdl::MixerSound;
using Clock = std::chrono::steady_clock;

const char* kCue = R"({"layers": [{"wave": "sine", "freq": 880, "attack": 0.001, "decay": 0.05, "sustain": 0, "release": 0.01, "duration": 0.06}]})";
// A minute and a half of wind: long enough to be asked for well before it is done.
const char* kLongWind = R"({"wind": {"duration": 90, "seed": 3, "bands": [
    {"filter": {"type": "lowpass", "cutoff": 260, "q": 0.7}, "gain": 1, "gustRate": 0.4, "gustDepth": 0.7, "gustSweep": 0.8},
    {"filter": {"type": "bandpass", "cutoff": 850, "q": 4}, "gain": 0.9, "gustRate": 0.6, "gustDepth": 0.9, "gustSweep": 1}]}})";

struct SoundWhileSynthesising : ::testing::Test {
    // The sound output starts and ends SDL's audio itself.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    // Collects as the main loop does, a tick at a time, until synthesis has ended.
    static void runUntilSynthesised(MixerSound& sound) {
        const auto until = Clock::now() + std::chrono::seconds(120);
        while (!sound.synthesised() && Clock::now() < until) {
            sound.collect();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        sound.collect();
    }
};

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

TEST_F(SoundWhileSynthesising, SoundsAskedForBeforeTheyAreReadyNeitherBlockNorBreak) {
    engine::ErrorStream errors;
    MixerSound sound(errors);
    ASSERT_FALSE(sound.silent());
    const auto began = Clock::now();
    sound.synthesise({{"cue", kCue}, {"wind", kLongWind}}, 1);

    // Asked for at once: every call returns while the wind is still being made,
    // so none of them waited for it.
    const int loop = sound.play("wind", true, 0.8, -0.5);
    const int oneShot = sound.play("wind", false, 1, 0);
    const int dropped = sound.play("wind", true, 1, 0);
    sound.update(loop, 0.5, 0.25);
    sound.stop(dropped);
    ASSERT_FALSE(sound.synthesised()) << "the wind was done too soon to test with";
    EXPECT_NE(loop, 0);
    EXPECT_NE(oneShot, 0);
    EXPECT_TRUE(sound.playing(loop)) << "a waiting loop counts as playing, so the game keeps it";
    EXPECT_FALSE(sound.playing(dropped));
    EXPECT_EQ(sound.play("nothing by that name", false, 1, 0), 0);

    runUntilSynthesised(sound);
    const double synthesisMs = msSince(began);
    EXPECT_TRUE(sound.playing(loop)) << "the loop starts once its sound is there";
    EXPECT_FALSE(sound.playing(dropped)) << "a voice stopped while waiting stays stopped";
    // The one-shot waited longer than a cue may: skipped, not played late.
    if (synthesisMs > 4 * MixerSound::kLateMs) {
        EXPECT_FALSE(sound.playing(oneShot));
    }
    sound.update(loop, 1, 0);
    sound.stop(loop);
    EXPECT_FALSE(sound.playing(loop));

    // Ready sounds play at once, and a one-shot ends when played out.
    const int cue = sound.play("cue", false, 1, 0);
    EXPECT_GT(cue, 0);
    EXPECT_TRUE(sound.playing(cue));
    const auto until = Clock::now() + std::chrono::seconds(5);
    while (sound.playing(cue) && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(sound.playing(cue));
}

TEST_F(SoundWhileSynthesising, ASoundThatDoesNotSynthesiseLeavesTheGameSilent) {
    engine::ErrorStream errors;
    MixerSound sound(errors);
    ASSERT_FALSE(sound.silent());
    sound.synthesise({{"bad", R"({"layers": [{"wave": "kazoo"}]})"}, {"wind", kLongWind}}, 1);
    const int waiting = sound.play("wind", true, 1, 0);
    runUntilSynthesised(sound);
    EXPECT_FALSE(sound.playing(waiting));
    EXPECT_EQ(sound.play("wind", true, 1, 0), 0);
    // Told once, naming the sound, however often the game asks afterwards.
    const auto told = errors.entries();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].source, "sound");
    EXPECT_EQ(told[0].text.rfind("sound 'bad': ", 0), 0u) << told[0].text;
    EXPECT_NE(told[0].text.find("running silent"), std::string::npos) << told[0].text;
}

}  // namespace

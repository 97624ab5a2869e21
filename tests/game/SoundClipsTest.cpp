// The sound banks: what plays at launch with music on and off, the music clips'
// states and volume, and the cues' one sound a step.

#include "GameHarness.h"
#include "shell/MusicClip.h"

#include <algorithm>
#include <cmath>
#include <functional>

using game_testing::Game;
using Entry = platform::headless::RecordingSound::Entry;

namespace {

// Launch with the services off, so start-up runs straight through to the menu.
void launch(Game& g, int playMusic = 1) {
    g.storeRecord({{"zoomLevel", 1}, {"installedGame", 1}, {"nogooglegame", 1}, {"playMusic", playMusic}});
    g.start();
    g.runStartUp();
}

long plays(Game& g, const std::string& sound) {
    const auto played = g.host.sound().played();
    return std::count(played.begin(), played.end(), sound);
}

// The volume the sound was started at, the latest start; -1 if never started.
double startVolume(Game& g, const std::string& sound) {
    double v = -1;
    for (const Entry& e : g.host.sound().log())
        if (e.kind == Entry::Kind::Play && e.sound == sound) v = e.volume;
    return v;
}

// Runs `fn` as a step inside the next tick (as game code runs), then ends that tick.
void inTick(Game& g, std::function<void()> fn) { g.inTick(std::move(fn)); }

shell::MusicClip& music(Game& g, std::string_view path) {
    auto* m = dynamic_cast<shell::MusicClip*>(&g.at(path));
    if (!m) throw std::runtime_error(std::string(path) + " is not a music clip");
    return *m;
}

TEST(SoundBanks, LaunchPlaysTheLevelMusicAndTheWindWhileTheMenuMusicWaits) {
    const struct {
        int playMusic;
        double musicVolume;
    } cases[] = {{1, 1.0}, {0, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("playMusic " + std::to_string(c.playMusic));
        Game g;
        launch(g, c.playMusic);
        g.step(30);
        auto& sound = g.host.sound();

        // Music off: the music still runs, silently; the wind is heard either way.
        EXPECT_EQ(plays(g, "song02"), 1);
        EXPECT_DOUBLE_EQ(startVolume(g, "song02"), c.musicVolume);
        EXPECT_DOUBLE_EQ(sound.volumeOf("song02"), c.musicVolume);
        EXPECT_EQ(plays(g, "wind"), 1);
        EXPECT_DOUBLE_EQ(startVolume(g, "wind"), 0.2) << "the wind starts at its own volume, not at full";
        EXPECT_DOUBLE_EQ(sound.volumeOf("wind"), 0.2);
        EXPECT_EQ(plays(g, "song01"), 0);

        const struct {
            const char* path;
            int frame;
        } rests[] = {{"soundbank.song01", 1}, {"soundbank.song02", 2}, {"soundbank2.wind01", 2}, {"soundbank2.menu01", 1}};
        for (const auto& r : rests) {
            EXPECT_EQ(g.at(r.path).currentFrame(), r.frame) << r.path;
            EXPECT_FALSE(g.at(r.path).isPlaying()) << r.path;
        }
        EXPECT_DOUBLE_EQ(music(g, "soundbank.song02").songVolume, 1);
        EXPECT_DOUBLE_EQ(music(g, "soundbank2.wind01").songVolume, 0.2);
        for (const char* bank : {"soundbank", "soundbank2"}) {
            engine::Clip& b = g.at(bank);
            EXPECT_FALSE(b.visible()) << bank;
            EXPECT_FALSE(b.touchable()) << bank;
            EXPECT_FALSE(b.childrenTouchable()) << bank;
        }

        // Cues are heard with the music off too.
        g.at("soundbank2.menu01").nextFrame();
        EXPECT_DOUBLE_EQ(startVolume(g, "menu01"), 1);
    }
}

TEST(MusicClip, TheFrameIsTheStateAndARepeatedSendChangesNothing) {
    Game g;
    launch(g);
    engine::Clip& song = g.at("soundbank.song01");
    auto& sound = g.host.sound();
    sound.clear();

    song.gotoAndStop(2);
    EXPECT_EQ(plays(g, "song01"), 1);
    g.step(10);
    EXPECT_EQ(song.currentFrame(), 2) << "playing is a resting state";
    EXPECT_DOUBLE_EQ(sound.volumeOf("song01"), 1);

    inTick(g, [&] { song.gotoAndStop(2); });
    song.gotoAndStop(2);
    EXPECT_EQ(plays(g, "song01"), 1) << "sent to 2 while playing: no second loop";
    for (const Entry& e : sound.log()) EXPECT_NE(e.kind, Entry::Kind::Stop) << "and the loop is never cut";

    song.gotoAndStop(3);
    EXPECT_DOUBLE_EQ(sound.volumeOf("song01"), -1);
    g.step(10);
    EXPECT_EQ(song.currentFrame(), 3);
    EXPECT_DOUBLE_EQ(sound.volumeOf("song01"), -1);

    inTick(g, [&] { song.gotoAndStop(2); });
    EXPECT_EQ(plays(g, "song01"), 2) << "3 then 2 starts it again";
    EXPECT_DOUBLE_EQ(sound.volumeOf("song01"), 1);
    g.step(10);
    EXPECT_EQ(song.currentFrame(), 2);
}

TEST(MusicClip, SongVolumeIsAppliedAtOnceClampedToTheBounds) {
    Game g;
    launch(g);
    shell::MusicClip& wind = music(g, "soundbank2.wind01");
    const struct {
        double set, applied;
    } cases[] = {{0.5, 0.5}, {0, 0}, {1, 1}, {1 + 1e-12, 1}, {-1e-12, 0}, {3, 1}, {-2, 0}, {std::nan(""), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        wind.setSongVolume(c.set);
        EXPECT_DOUBLE_EQ(wind.soundVolume(), c.applied);
        const double stored = wind.get("songVolume").toNumber();
        if (std::isnan(c.set)) {
            EXPECT_TRUE(std::isnan(stored));
        } else {
            EXPECT_DOUBLE_EQ(stored, c.set) << "the field keeps what was set";
        }
        g.step();
        EXPECT_DOUBLE_EQ(g.host.sound().volumeOf("wind"), c.applied) << "the playing loop follows";
    }
}

// A creator sets a newborn's volume in the same step that creates it; the
// newborn's own first frame must not put its default back.
TEST(MusicClip, AVolumeSetOnANewbornInTheCreatingStepHolds) {
    Game g;
    launch(g);
    engine::Handle<shell::MusicClip> wind;
    inTick(g, [&] {
        wind = g.at("soundbank2").addChild<shell::MusicClip>("wind02_31", "gust");
        wind->setSongVolume(0.6);
    });
    ASSERT_TRUE(wind);
    EXPECT_DOUBLE_EQ(wind->songVolume, 0.6);
    EXPECT_DOUBLE_EQ(wind->soundVolume(), 0.6);
    g.step();
    EXPECT_EQ(wind->currentFrame(), 2) << "the wind runs on into playing";
    EXPECT_DOUBLE_EQ(startVolume(g, "wind"), 0.6);
}

TEST(SoundCue, EveryStepPlaysTheSoundOnce) {
    Game g;
    launch(g);
    g.root().messageHub = 20;  // no tutorial message, and so no message tone, while counting
    // Ours in the cue bank, plus the weapon's class, created here on its own.
    engine::Clip& bank = g.at("soundbank2");
    engine::Clip* ammo = bank.addChild("cue_ammolow", "ammolowTest");
    g.step();
    const struct {
        engine::Clip* cue;
        const char* sound;
    } cues[] = {{&bank.at("menu01"), "menu01"},           {&bank.at("menu02"), "menu02"},
                {&bank.at("menu03"), "menu03"},           {&bank.at("menu04"), "menu04"},
                {&bank.at("textAlert01"), "textAlert01"}, {&bank.at("textAlert02"), "textAlert02"},
                {ammo, "ammolow"}};
    g.host.sound().clear();
    for (const auto& c : cues) {
        SCOPED_TRACE(c.sound);
        EXPECT_EQ(plays(g, c.sound), 0) << "a cue is silent until stepped";
        inTick(g, [&] { c.cue->nextFrame(); });
        inTick(g, [&] { c.cue->nextFrame(); });
        EXPECT_EQ(plays(g, c.sound), 2) << "stepped on two successive ticks";
        inTick(g, [&] {
            c.cue->nextFrame();
            c.cue->nextFrame();
        });
        EXPECT_EQ(plays(g, c.sound), 4) << "stepped twice in one tick";
        EXPECT_EQ(c.cue->currentFrame(), 1);
        EXPECT_FALSE(c.cue->isPlaying());
        g.step(30);
        EXPECT_EQ(plays(g, c.sound), 4) << "and nothing more on its own";
    }
}

}  // namespace

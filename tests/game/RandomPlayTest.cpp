// Random play: the real game under a few thousand ticks of seeded random input
// (taps and drags over the whole stage and on the on-screen buttons, tilt,
// focus loss and return, the back key), on the menu with its panel and in each
// level, from a fresh record and from one with every unlock. Nothing may throw
// out of a tick, and what a player sees stays sane all along.

#include "SettingsFixture.h"

#include <deque>
#include <cstdlib>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using settings_testing::SettingsGame;

// A record with everything earned: every level and difficulty open, exploding
// deaths, texting and ninja rescues on, every look, Santa beaten and both
// rescuers open, extra magazines.
const platform::RecordStore::Record kEverything = {
    {"level01Score", 20000}, {"level02Score", 20000}, {"level03Score", 20000}, {"level04Score", 20000},
    {"level05Score", 20000}, {"totalScore", 300000},  {"explodeMode", 1},      {"smsMode", 1},
    {"fmlMode", 1},          {"tagTeam", 1},          {"santaUnlocked", 1},    {"sexySantaUnlocked", 1},
    {"santaBeat", 1},        {"unlockedElves", 9},    {"unlockedClips", 4},    {"cheatClips", 2},
    {"clips", 12},
};

constexpr int kMenu = 1;

// SNOWSCOPE_SOAK_SEED=N shifts every case's seed, to soak other input by hand
// (`SNOWSCOPE_SOAK_SEED=7 build/test/tests/game_tests --gtest_filter='RandomPlay*'`).
unsigned extraSeed() {
    const char* v = std::getenv("SNOWSCOPE_SOAK_SEED");
    return v ? static_cast<unsigned>(std::strtoul(v, nullptr, 10)) : 0u;
}

struct Case {
    const char* name;
    int place;       // the place played: the menu, or a level by its place
    int difficulty;  // the level's difficulty, 0 to 2
    bool unlocked;   // the record with everything earned, or a fresh one
    bool gallery;    // on the menu: start with the panel open on its gallery
    platform::RecordStore::Record extra;  // further save keys
    int ticks;
    unsigned seed;
};

const platform::RecordStore::Record kTilt = {{"controlStyle", 2}};
const platform::RecordStore::Record kNoPopUps = {{"showPoints", 0}, {"playMusic", 0}};

const Case kCases[] = {
    {"menu, fresh record", kMenu, 0, false, false, {}, 6000, 11},
    {"menu, panel and gallery, everything earned", kMenu, 0, true, true, {}, 6000, 12},
    {"village, easy, fresh record", 2, 0, false, false, {}, 6000, 21},
    {"village, nightmare, everything earned", 2, 2, true, false, {}, 6000, 22},
    {"lake, normal, everything earned, tilt aiming", 5, 1, true, false, kTilt, 6000, 51},
    {"pass, nightmare, everything earned, no pop-ups", 4, 2, true, false, kNoPopUps, 6000, 41},
    {"yard, easy, everything earned", 6, 0, true, false, {}, 6000, 61},
    {"yard, nightmare, everything earned, tilt aiming", 6, 2, true, false, kTilt, 6000, 62},
};

// The save key of a level's difficulty, by place.
const char* difficultyKey(int place) {
    switch (place) {
        case 2: return "level02diffi";
        case 5: return "level04diffi";
        case 4: return "level03diffi";
        case 6: return "level05diffi";
    }
    return nullptr;
}

// Every shown clip named as a button of the game's (fire, zoom, the settings
// button, the panel's pads, tabs and toggles, the screens' continue buttons).
void collectButtons(engine::Clip& c, std::vector<engine::Clip*>& out) {
    static const std::regex kButton("butt|Butt|button|resume|exitlevel");
    if (!c.visible()) return;
    const std::string& name = c.name();
    if (!name.empty() && name != "hitButt" && std::regex_search(name, kButton)) out.push_back(&c);
    for (int i = 0; i < c.numChildren(); ++i) collectButtons(*c.childAt(i), out);
}

bool isExit(const engine::Clip& button) { return button.name() == "buttUp2" || button.name() == "exitlevel"; }

struct Monkey {
    Monkey(SettingsGame& game, unsigned seed) : g(game), rng(seed) {}

    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
    bool chance(double p) { return uniform(0, 1) < p; }

    engine::Point inside(const engine::Clip& c) {
        const engine::Rect r = c.bounds();
        return {uniform(r.x0, r.x1 + 1e-9), uniform(r.y0, r.y1 + 1e-9)};
    }
    // A point to press: often on the fire button while it shows, on another
    // shown button, or anywhere on the stage and a little beyond its edges.
    engine::Point target(bool& onButton) {
        onButton = true;
        std::vector<engine::Clip*> buttons;
        collectButtons(g.root(), buttons);
        std::erase_if(buttons, [](const engine::Clip* b) { return b->bounds().empty(); });
        std::vector<engine::Clip*> fire;
        for (engine::Clip* b : buttons)
            if (b->name() == "buttTrigger") fire.push_back(b);
        const double pick = uniform(0, 1);
        if (pick < 0.3 && !fire.empty()) return inside(*fire[std::uniform_int_distribution<size_t>(0, fire.size() - 1)(rng)]);
        if (pick < 0.6 && !buttons.empty()) {
            const engine::Clip* b = buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(rng)];
            // Leaving the level through the panel is rare, so levels get played.
            if (!isExit(*b) || chance(0.2)) return inside(*b);
        }
        onButton = false;
        return {uniform(-20, 1044), uniform(-20, 788)};
    }

    void note(const std::string& what) {
        std::ostringstream line;
        line << g.host.runtime().tickCount() << ' ' << what;
        recent.push_back(line.str());
        if (recent.size() > 24) recent.pop_front();
    }
    std::string history() const {
        std::string s;
        for (const std::string& line : recent) s += "\n  " + line;
        return s;
    }

    // Queues this tick's input.
    void act() {
        auto& host = g.host;
        for (size_t i = 0; i < fingers.size();) {
            Finger& f = fingers[i];
            if (chance(0.08)) {
                host.touchEnd(f.id, f.at.x, f.at.y);
                note("end " + std::to_string(f.id));
                fingers.erase(fingers.begin() + long(i));
                continue;
            }
            if (chance(0.5)) {
                // A finger on a button trembles; one elsewhere drags the aim.
                const double reach = f.onButton ? 3 : 60;
                f.at = {f.at.x + uniform(-reach, reach), f.at.y + uniform(-reach, reach) * 0.75};
                host.touchMove(f.id, f.at.x, f.at.y);
            }
            ++i;
        }
        if (fingers.size() < 3 && chance(0.08)) {
            bool onButton = false;
            const engine::Point p = target(onButton);
            const int id = nextId++ % 5;
            bool held = false;
            for (const Finger& f : fingers) held = held || f.id == id;
            if (!held) {
                host.touchBegin(id, p.x, p.y);
                note("begin " + std::to_string(id) + " at " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
                if (chance(0.4)) {
                    host.touchEnd(id, p.x, p.y);  // a tap within the tick
                } else {
                    fingers.push_back({id, p, onButton});
                }
            }
        }
        // The open panel is mostly left again by its resume button, so play goes on.
        if (g.root().settingsShow == 1 && chance(0.05)) {
            if (engine::Clip* resume = g.host.find("settingsnest.resume"); resume && !resume->bounds().empty()) {
                const engine::Point p = inside(*resume);
                host.touchBegin(9, p.x, p.y);
                host.touchEnd(9, p.x, p.y);
                note("resume");
            }
        }
        if (chance(0.15)) host.accelerate(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1));
        if (unfocusedFor > 0) {
            if (--unfocusedFor == 0) {
                host.focus(true);
                note("focus back");
            }
        } else if (chance(0.0015)) {
            host.focus(false);
            unfocusedFor = std::uniform_int_distribution<int>(1, 90)(rng);
            note("focus lost");
        }
        if (chance(0.0008)) {
            host.key(engine::Key::Back);
            note("back key");
        }
    }

    struct Finger {
        int id;
        engine::Point at;
        bool onButton;
    };
    SettingsGame& g;
    std::mt19937 rng;
    std::vector<Finger> fingers;
    int nextId = 1;
    int unfocusedFor = 0;
    std::deque<std::string> recent;
};

// What a player can see of the game's state, checked after every tick; the
// first broken rule, or empty.
std::string broken(SettingsGame& g) {
    shell::gameRoot& r = g.root();
    if (r.currentFrame() != 30 || r.isPlaying()) return "the root left its resting frame";
    const int place = r.placeShown();
    if (place != 1 && place != 2 && place != 4 && place != 5 && place != 6)
        return "the place camera shows place " + std::to_string(place);
    if (r.clips < 0) return "clips is " + std::to_string(int(r.clips));
    const int life = g.at("life").currentFrame();
    if (life < 1 || life > 100) return "the health bar stands on frame " + std::to_string(life);
    if (r.gamePaused != 0 && r.gamePaused != 1) return "gamePaused is " + std::to_string(int(r.gamePaused));
    if (r.settingsShow != 0 && r.settingsShow != 1) return "settingsShow is " + std::to_string(int(r.settingsShow));
    if (r.levelSelectOn < 0 || r.levelSelectOn > 2) return "levelSelectOn is " + std::to_string(int(r.levelSelectOn));
    return {};
}

TEST(RandomPlay, NoTickThrowsAndWhatThePlayerSeesStaysSane) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        SettingsGame g;
        platform::RecordStore::Record record = c.unlocked ? kEverything : platform::RecordStore::Record{};
        if (const char* key = difficultyKey(c.place)) record[key] = c.difficulty;
        for (const auto& [key, value] : c.extra) record[key] = value;
        ASSERT_NO_THROW(g.launch(record));
        if (c.place == kMenu && c.gallery) {
            g.openGallery();
        } else if (c.place != kMenu) {
            g.enterLevel(c.place);
            ASSERT_EQ(g.root().placeShown(), c.place);
        }

        Monkey monkey(g, c.seed + extraSeed());
        const std::uint64_t firstTick = g.host.runtime().tickCount();
        std::string fault;
        for (int t = 0; t < c.ticks && fault.empty(); ++t) {
            monkey.act();
            try {
                g.step();
            } catch (const std::exception& e) {
                fault = std::string("a tick threw: ") + e.what();
                break;
            }
            fault = broken(g);
        }
        EXPECT_EQ(fault, "") << "seed " << c.seed << ", recent input:" << monkey.history();
        if (fault.empty()) {
            EXPECT_EQ(g.host.runtime().tickCount(), firstTick + std::uint64_t(c.ticks));
        }
    }
}

}  // namespace

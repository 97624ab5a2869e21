#pragma once
// Stand-in places for the screens that switch places (the transition, the death
// and victory screen): the four level directors each hold two zombies and a
// Santa with the structure the teardown walks, and a silent theme song. The
// tests register their own scene classes under the director names.

#include "engine/Clip.h"

namespace game_testing {

// Santa's theme: rests silent on frame 1 until sent to "player" or "stopper".
class fixtureTheme final : public engine::Clip {
public:
    explicit fixtureTheme(engine::ClipInit init) : Clip(std::move(init)) { onFrame(1, [this] { stop(); }); }
};

inline const char* kFixtures = R"({"root": "characternestMenu_40", "classes": {
  "characternestMenu_40": {},
  "characternest_105":        {"children": [{"name": "ghoul01", "class": "fixtureGhoul"}, {"name": "ghoul02", "class": "fixtureGhoul"},
                                            {"name": "santa", "class": "fixtureSanta"}]},
  "characternestlevel03_231": {"children": [{"name": "ghoul01", "class": "fixtureGhoul"}, {"name": "ghoul02", "class": "fixtureGhoul"},
                                            {"name": "santa", "class": "fixtureSanta"}]},
  "characternestlevel02_198": {"children": [{"name": "ghoul01", "class": "fixtureGhoul"}, {"name": "ghoul02", "class": "fixtureGhoul"},
                                            {"name": "santa", "class": "fixtureSanta"}]},
  "characternestlevel04_258": {"children": [{"name": "ghoul01", "class": "fixtureGhoul"}, {"name": "ghoul02", "class": "fixtureGhoul"},
                                            {"name": "santa", "class": "fixtureSanta"}]},
  "fixtureGhoul": {"children": [{"name": "taco", "class": "fixtureBody"}]},
  "fixtureBody": {"children": [{"name": "walk", "class": "fixtureWalk"}]},
  "fixtureWalk": {"frames": 10},
  "fixtureSanta": {"children": [{"name": "taco", "class": "fixtureSantaBody"}]},
  "fixtureSantaBody": {"children": [{"name": "walk", "class": "fixtureSantaWalk"}]},
  "fixtureSantaWalk": {"frames": 10, "children": [{"name": "soundbank", "class": "fixtureSantaBank"}]},
  "fixtureSantaBank": {"children": [{"name": "themesong", "class": "fixtureTheme"}]},
  "fixtureTheme": {"frames": 3, "labels": {"player": 2, "stopper": 3}}
}})";

inline const char* kLevelClasses[] = {"characternest_105", "characternestlevel03_231", "characternestlevel02_198", "characternestlevel04_258"};

}  // namespace game_testing

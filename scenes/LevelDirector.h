#pragma once
// The level director: the scene of one level, shown as cam3 on the level's
// place. Frame 1 sets the pacing from the chosen difficulty and publishes the
// director; frame 19 refills the world lists; frame 20 attaches the depth sort;
// the add frames after it bring in further zombies. It holds on the stop frame
// of the difficulty, and the level's kill ladder steps it on from there one
// frame at a time (nextFrame).

#include "shell/SceneClip.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace scenes {

using engine::Field;

// The starting values of the pacing fields for one difficulty.
struct PacingRow {
    double pressureChance;
    double pressureLevel;
    int throwingProbability;
    double throwFar;
    double throwNear;
};

// A layer and one of its zones, as registered in mcStoppers or mcCockBlockers.
struct Zone {
    const char* layer;
    const char* zone;
};

// A zombie brought into play, with the walk speed divisor the director gives it
// (none: it keeps its walk's own).
struct Ghoul {
    const char* name;
    std::optional<double> speed = std::nullopt;
};

// What sets one level apart from the others.
struct LevelData {
    const char* difficultyKey;          // gameRoot's field holding the chosen difficulty
    std::array<PacingRow, 3> rows;      // by difficulty
    std::vector<const char*> starting;  // the zombies registered at frame 19
    std::vector<Zone> stoppers;         // the layers' walk stoppers, in order
    std::vector<Zone> blockers;         // the layers' throw blockers, in order
    std::array<int, 3> stopFrames;      // the frame held on, by difficulty
};

class LevelDirector : public shell::SceneClip {
public:
    // The scene contract: pacing read by the zombies and changed by the kill ladder.
    Field<double> pressureChance{this, "pressureChance", 0};
    Field<double> pressureLevel{this, "pressureLevel", 0};
    Field<int> throwingProbability{this, "throwingProbability", 100};
    Field<double> throwFar{this, "throwFar", 0};
    Field<double> throwNear{this, "throwNear", 0};
    // The one-thrower token and the zombie that holds or last held it.
    Field<int> throwing{this, "throwing", 0};
    Field<engine::ClipHandle> thrower{this, "thrower"};

    // The depth sort and shot hand-over, once per display frame from frame 20 on.
    void megaSort();

    // The difficulty chosen for this level, as gameRoot holds it now.
    int difficulty() const;

protected:
    LevelDirector(engine::ClipInit init, const LevelData& level);

    // Frame steps shared by the four levels.
    void start();         // frame 1
    void registration();  // frame 19
    // Frame 20: the starting zombies' speeds, then the sort, then the hold test.
    void beginPlay(const std::vector<Ghoul>& speeds);
    // An add frame: the add step for each zombie in order, then the hold test.
    void addFrame(const std::vector<Ghoul>& joining);

    // One zombie (or Santa) brought into play after registration.
    void addGhoul(const Ghoul& g);
    void setSpeed(const Ghoul& g);
    // Stops here when this is the difficulty's stop frame or the last frame.
    void holdTest();

private:
    engine::Clip& hitButtOf(const engine::Clip& nest) const;
    void attachSort();

    const LevelData& m_level;
    std::vector<std::pair<double, engine::ClipHandle>> m_sortScratch;
};

}  // namespace scenes

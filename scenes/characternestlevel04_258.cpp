/*
 * Runs the fourth level through the level director, with Santa added to the game's lists by hand.
 * The zombie list in the table is empty, so frame 20 brings in Santa and ghoul01 before it calls
 * beginPlay, and frames 21 to 25 add the other seven.
 */
#include "scenes/characternestlevel04_258.h"

#include "shell/gameRoot.h"

namespace scenes {

namespace {
const LevelData kLevel{
    "level05diffi",
    {{{80, 1500, 95, 0.2, 0.9}, {80, 1500, 85, 3, 10}, {90, 1500, 50, 5, 20}}},
    {},
    {{"pan00", "hit01"}, {"pan01", "hit01"}, {"pan02", "hit01"}, {"pan04", "hit01"}, {"pan04", "hit02"}, {"pan05", "hit01"},
     {"pan06", "hit01"}, {"pan06", "hit02"}, {"pan06", "hit03"}, {"pan07", "hit01"}, {"pan07", "hit02"}, {"pan08b", "hit01"},
     {"pan08b", "hit02"}},
    {{"pan00", "block01"}, {"pan01", "block01"}, {"pan02", "block01"}, {"pan05", "block01"}, {"pan07", "block01"},
     {"pan07", "block02"}, {"pan06", "block01"}, {"pan06", "block02"}},
    {20, 23, 25},
};
}  // namespace

characternestlevel04_258::characternestlevel04_258(engine::ClipInit init) : LevelDirector(std::move(init), kLevel) {
    onFrame(1, &characternestlevel04_258::startWithSanta);
    onFrame(19, &characternestlevel04_258::registration);
    onFrame(20, &characternestlevel04_258::registerSantaAndGhoul01);
    onFrame(21, &characternestlevel04_258::addGhouls04To02);
    onFrame(22, &characternestlevel04_258::addGhoul05);
    onFrame(23, &characternestlevel04_258::addGhoul06);
    onFrame(24, &characternestlevel04_258::addGhoul07);
    onFrame(25, &characternestlevel04_258::addGhoul08);
}

void characternestlevel04_258::startWithSanta() {
    start();
    // Set again although the fields start with the same values: a return to frame 1 then drops a
    // revival token or reach left from earlier play.
    goSanta = 0;
    santaReach = 2;
}

// Santa is a mover and a stopper but never one of the zombies.
void characternestlevel04_258::registerSanta() {
    shell::gameRoot& g = shell::game(*this);
    engine::Clip& santa = at("santa");
    g.mcWorld.push_back(santa.handle());
    g.mcMovers.push_back(santa.handle());
    // The stopper is the hitButt clip inside his taco, not Santa himself. His own walk test has to
    // pass this same clip as Walker::hitButt, or he could be stopped by himself.
    g.mcStoppers.push_back(santa.at("taco").at("hitButt").handle());
    santa.at("taco").setX(santa.x());
}

void characternestlevel04_258::registerSantaAndGhoul01() {
    registerSanta();
    addGhoul({"ghoul01"});
    // The list is empty because ghoul01 is the only zombie so far and has no value of its own;
    // later zombies bring theirs with addFrame.
    beginPlay({});
}
// Three zombies join in this one frame, listed from ghoul04 down to ghoul02.
void characternestlevel04_258::addGhouls04To02() { addFrame({{"ghoul04", 0.6}, {"ghoul03", 1.2}, {"ghoul02", 0.8}}); }
void characternestlevel04_258::addGhoul05() { addFrame({{"ghoul05", 1}}); }
void characternestlevel04_258::addGhoul06() { addFrame({{"ghoul06", 2}}); }
void characternestlevel04_258::addGhoul07() { addFrame({{"ghoul07"}}); }
void characternestlevel04_258::addGhoul08() { addFrame({{"ghoul08"}}); }

}  // namespace scenes

/*
 * Supplies the first level's data table to the level director and ties the director's steps to
 * frames. The table names four zombies; the other four join one at a time on frames 22 to 25,
 * after beginPlay has run on frame 20.
 */
#include "scenes/characternest_105.h"

namespace scenes {

namespace {
// In the zone pairs the first name is a scenery layer and the second a zone in it, hit for walk
// stoppers and block for throw blockers.
const LevelData kLevel{
    "level02diffi",
    {{{10, 100, 100, 2, 3}, {40, 600, 90, 1, 6}, {70, 1000, 50, 0.2, 14}}},
    {"ghoul01", "ghoul02", "ghoul03", "ghoul04"},
    {{"pan00", "hit01"}, {"pan01", "hit01"}, {"pan01", "hit02"}, {"pan02", "hit01"}, {"pan03", "hit01"}, {"pan03", "hit02"},
     {"pan04", "hit01"}, {"pan05", "hit01"}, {"pan06", "hit01"}, {"pan06", "hit02"}, {"pan07", "hit01"}},
    {{"pan03", "block01"}, {"pan04", "block01"}, {"pan06", "block01"}, {"pan07", "block01"}},
    {20, 23, 25},
};
}  // namespace

characternest_105::characternest_105(engine::ClipInit init) : LevelDirector(std::move(init), kLevel) {
    onFrame(1, &characternest_105::start);
    onFrame(19, &characternest_105::registration);
    onFrame(20, &characternest_105::setSpeedsAndSort);
    onFrame(22, &characternest_105::addGhoul05);
    onFrame(23, &characternest_105::addGhoul06);
    onFrame(24, &characternest_105::addGhoul07);
    onFrame(25, &characternest_105::addGhoul08);
}

// ghoul01 is not in this list, so it gets no value of its own here.
void characternest_105::setSpeedsAndSort() { beginPlay({{"ghoul02", 0.8}, {"ghoul03", 1.2}, {"ghoul04", 0.9}}); }
void characternest_105::addGhoul05() { addFrame({{"ghoul05"}}); }
void characternest_105::addGhoul06() { addFrame({{"ghoul06"}}); }
void characternest_105::addGhoul07() { addFrame({{"ghoul07"}}); }
void characternest_105::addGhoul08() { addFrame({{"ghoul08"}}); }

}  // namespace scenes

/*
 * Supplies the third level's data table to the level director and ties the director's steps to
 * frames. Six zombies stand in the table, so only ghoul07 and ghoul08 are left to join, on frames
 * 22 and 23.
 */
#include "scenes/characternestlevel02_198.h"

namespace scenes {

namespace {
// The pan05 blockers come after those of pan07. That does no harm to throwBlocked, which gives the
// same answer in any order, since a single matching blocker is enough.
const LevelData kLevel{
    "level03diffi",
    {{{30, 150, 95, 6, 10}, {50, 300, 90, 0.9, 12}, {70, 450, 50, 0.2, 14}}},
    {"ghoul01", "ghoul02", "ghoul03", "ghoul04", "ghoul05", "ghoul06"},
    {{"pan01", "hit01"}, {"pan02", "hit01"}, {"pan02", "hit02"}, {"pan04", "hit01"}, {"pan04", "hit02"}, {"pan05", "hit01"},
     {"pan05", "hit02"}, {"pan05", "hit03"}, {"pan05", "hit04"}, {"pan06", "hit01"}, {"pan07", "hit01"}, {"pan08b", "hit01"},
     {"pan08b", "hit02"}},
    {{"pan04", "block01"}, {"pan06", "block01"}, {"pan07", "block01"}, {"pan05", "block01"}, {"pan05", "block02"},
     {"pan05", "block03"}, {"pan05", "block04"}},
    {20, 20, 23},
};
}  // namespace

characternestlevel02_198::characternestlevel02_198(engine::ClipInit init) : LevelDirector(std::move(init), kLevel) {
    onFrame(1, &characternestlevel02_198::start);
    onFrame(19, &characternestlevel02_198::registration);
    onFrame(20, &characternestlevel02_198::setSpeedsAndSort);
    onFrame(22, &characternestlevel02_198::addGhoul07);
    onFrame(23, &characternestlevel02_198::addGhoul08);
}

void characternestlevel02_198::setSpeedsAndSort() {
    // Names five of the six zombies in the table; ghoul01 is left out.
    beginPlay({{"ghoul02", 0.8}, {"ghoul03", 1.2}, {"ghoul04", 0.6}, {"ghoul05", 1}, {"ghoul06", 2}});
}
void characternestlevel02_198::addGhoul07() { addFrame({{"ghoul07"}}); }
void characternestlevel02_198::addGhoul08() { addFrame({{"ghoul08"}}); }

}  // namespace scenes

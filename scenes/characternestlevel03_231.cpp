/*
 * Supplies the second level's data table to the level director and ties the director's steps to
 * frames. The table names five zombies, and one more joins on each of frames 21, 22 and 23,
 * straight after beginPlay on frame 20.
 */
#include "scenes/characternestlevel03_231.h"

namespace scenes {

namespace {
// The digits in these names do not follow the order of play: this second level uses level04diffi,
// while level03diffi belongs to the third. Renumbering to match would mix the two up.
const LevelData kLevel{
    "level04diffi",
    {{{50, 0, 90, 3, 5.5}, {65, 400, 85, 1.5, 10}, {80, 600, 50, 0.2, 14}}},
    {"ghoul01", "ghoul02", "ghoul03", "ghoul04", "ghoul05"},
    {{"pan01", "hit01"}, {"pan02", "hit01"}, {"pan04", "hit01"}, {"pan05", "hit01"}, {"pan05", "hit02"}, {"pan06", "hit01"},
     {"pan06", "hit02"}, {"pan07", "hit01"}, {"pan07", "hit02"}, {"pan07", "hit03"}, {"pan08b", "hit01"}, {"pan08b", "hit02"}},
    {{"pan02", "block01"}, {"pan02", "block02"}, {"pan04", "block01"}, {"pan04", "block02"}, {"pan07", "block01"},
     {"pan07", "block02"}, {"pan07", "block03"}, {"pan06", "block01"}, {"pan06", "block02"}, {"pan06", "block03"},
     {"pan06", "block04"}},
    {20, 23, 23},
};
}  // namespace

characternestlevel03_231::characternestlevel03_231(engine::ClipInit init) : LevelDirector(std::move(init), kLevel) {
    onFrame(1, &characternestlevel03_231::start);
    onFrame(19, &characternestlevel03_231::registration);
    onFrame(20, &characternestlevel03_231::setSpeedsAndSort);
    onFrame(21, &characternestlevel03_231::addGhoul06);
    onFrame(22, &characternestlevel03_231::addGhoul07);
    onFrame(23, &characternestlevel03_231::addGhoul08);
}

void characternestlevel03_231::setSpeedsAndSort() {
    beginPlay({{"ghoul02", 0.8}, {"ghoul03", 1.2}, {"ghoul04", 0.7}, {"ghoul05", 1}});
}
// ghoul06 joins after beginPlay, so its value 2 is given here and not in the list above.
void characternestlevel03_231::addGhoul06() { addFrame({{"ghoul06", 2}}); }
void characternestlevel03_231::addGhoul07() { addFrame({{"ghoul07"}}); }
void characternestlevel03_231::addGhoul08() { addFrame({{"ghoul08"}}); }

}  // namespace scenes

/*
 * Carries the game's persistent numbers between storage, a map in memory and the fields of the
 * root clip. One key table drives all of it: open fills in first-run defaults, loadInto sends
 * cleaned values to the root and storeFrom collects them again. Stored values reach the root only
 * if open runs before loadInto, and field changes reach storage only if storeFrom runs before
 * flush.
 */
#include "shell/SaveRecord.h"

#include "engine/Clip.h"

#include <cmath>

namespace shell {

namespace {
using G = SaveRecord::Group;
using R = SaveRecord::Range;
}  // namespace

// Built once, on the first call. A name here is both the record key and the root's field name, so
// renaming an entry cuts it off from values already saved under the old name.
const std::vector<SaveRecord::Key>& SaveRecord::keys() {
    static const std::vector<Key> k = {
        {"clips", G::A, 6},
        {"mouseSensitivity", G::B, 100, R::Sensitivity},
        {"tiltSensitivity", G::B, 70, R::Sensitivity},
        {"tiltAngle", G::B, 0.7},
        {"buttSize", G::B, 1, R::ButtonScale},
        {"zoomLevel", G::A, 1},
        {"totalScore", G::A, 0},
        {"playMusic", G::A, 1, R::Flag},
        {"showPoints", G::A, 1, R::Flag},
        {"dead", G::A, 0},
        {"bulletsShot", G::A, 0},
        {"unlockedElves", G::B, 0, R::Elves},
        {"unlockedClips", G::B, 0},
        {"cheatClips", G::B, 0},
        {"santaBeat", G::A, 0, R::Flag},
        {"explodeMode", G::B, 0, R::Flag},
        {"smsMode", G::B, 0, R::Flag},
        {"fmlMode", G::B, 0, R::Flag},
        {"tagTeam", G::B, 0, R::Flag},
        {"sexySantaUnlocked", G::B, 0, R::Flag},
        {"santaUnlocked", G::B, 0, R::Flag},
        {"messageHub", G::B, 12},
        {"level01Score", G::A, 0},
        {"level02Score", G::A, 0},
        {"level03Score", G::A, 0},
        {"level04Score", G::A, 0},
        {"level05Score", G::A, 0},
        {"level01ScoreLast", G::A, 0},
        {"level02ScoreLast", G::A, 0},
        {"level03ScoreLast", G::A, 0},
        {"level04ScoreLast", G::A, 0},
        {"level05ScoreLast", G::A, 0},
        {"controlStyle", G::B, 1, R::ControlStyle},
        {"level02diffi", G::B, 0, R::Difficulty},
        {"level03diffi", G::B, 0, R::Difficulty},
        {"level04diffi", G::B, 0, R::Difficulty},
        {"level05diffi", G::B, 0, R::Difficulty},
        {"nogooglegame", G::B, 0, R::Flag},
        {"installedGame", G::B, 1},  // written once at the first run; never loaded or saved
    };
    return k;
}

// Gives null for an unknown name. Otherwise the pointer leads into the static table and stays
// valid.
const SaveRecord::Key* SaveRecord::find(const std::string& name) {
    for (const Key& k : keys()) {
        if (name == k.name) return &k;
    }
    return nullptr;
}

namespace {
// A missing key, 0 and NaN count as false. NaN needs its own test because it never compares equal
// to 0.
bool readsFalse(const std::map<std::string, double>& data, const char* key) {
    auto it = data.find(key);
    return it == data.end() || it->second == 0 || std::isnan(it->second);
}

// Cases other than Any and ButtonScale cut the fraction off first: a Flag of 0.9 gives 0, a
// Difficulty of 2.9 gives 2 and one of 3 gives 0, and Elves of 12 gives 9. A Sensitivity of 0.9 is
// cut to 0 and so takes firstRun, while 500.7 passes as 500.
double inRange(SaveRecord::Range range, double v, double firstRun) {
    const double whole = std::trunc(v);
    switch (range) {
        case R::Any: return v;
        case R::Flag: return whole >= 1 ? 1 : 0;
        case R::Difficulty: return whole >= 0 && whole <= 2 ? whole : 0;
        case R::Elves: return whole < 0 ? 0 : (whole > 9 ? 9 : whole);
        case R::ControlStyle: return whole == 2 ? 2 : (whole == 1 ? 1 : firstRun);
        case R::Sensitivity: return whole >= 1 && whole <= SaveRecord::kMaxSensitivity ? whole : firstRun;
        case R::ButtonScale: return v > 0 && v <= SaveRecord::kMaxButtonScale ? v : firstRun;
    }
    return v;
}
}  // namespace

void SaveRecord::open() {
    m_data = m_store ? m_store->read(kName) : std::map<std::string, double>{};
    // Both guards are read before the loop, because the loop writes the guard keys too; tested
    // inside it, a group would look set up as soon as its guard was filled. With zoomLevel 1
    // stored but no installedGame, totalScore keeps its value and tiltAngle goes back to 0.7.
    const bool freshA = readsFalse(m_data, "zoomLevel");
    const bool freshB = readsFalse(m_data, "installedGame");
    for (const Key& k : keys()) {
        if ((k.group == G::A && freshA) || (k.group == G::B && freshB)) m_data[k.name] = k.firstRun;
    }
}

double SaveRecord::get(const std::string& key) const {
    auto it = m_data.find(key);
    return it == m_data.end() ? 0 : it->second;
}

void SaveRecord::loadInto(engine::Clip& root) const {
    for (const Key& k : keys()) {
        if (std::string_view(k.name) == "installedGame") continue;
        auto it = m_data.find(k.name);
        // NaN and infinities are replaced here, before inRange, since Range::Any would pass them
        // on unchanged.
        const double v = it == m_data.end() || !std::isfinite(it->second) ? k.firstRun : it->second;
        root.set(k.name, inRange(k.range, v, k.firstRun));
    }
}

void SaveRecord::storeFrom(const engine::Clip& root) {
    for (const Key& k : keys()) {
        // The guard keeps the value it has in the map; a 0 copied over it and flushed would reset
        // all of group B at the next open.
        if (std::string_view(k.name) == "installedGame") continue;
        // Stored as the field has it; ranges are applied only on loading.
        m_data[k.name] = root.get(k.name).toNumber();
    }
}

void SaveRecord::flush() {
    // Counts calls, so it also rises without a store or when the write fails.
    ++m_flushes;
    // The game plays on when a save fails; the store's failure handler tells the player.
    if (m_store) (void)m_store->write(kName, m_data);
}

}  // namespace shell

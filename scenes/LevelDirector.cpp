#include "scenes/LevelDirector.h"

#include "engine/Runtime.h"
#include "shell/WorldObject.h"
#include "shell/gameRoot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace scenes {

namespace {
constexpr const char* kLayers[] = {"pan00", "pan01", "pan02", "pan03", "pan04", "pan05", "pan06", "pan07", "pan08", "pan08b"};

// The stacking key of a world-list entry; an entry without a usable one (gone,
// or no number) counts as NaN.
double depthOf(const engine::ClipHandle& h) {
    const engine::Clip* c = h.get();
    if (!c) return std::nan("");
    return c->get("yTrack").number().value_or(std::nan(""));
}

// Nearer first; NaN sorts as the farthest of all, so the order stays strict and
// weak whatever the keys hold.
bool nearerThan(double a, double b) {
    if (std::isnan(a)) return false;
    if (std::isnan(b)) return true;
    return a > b;
}
}  // namespace

LevelDirector::LevelDirector(engine::ClipInit init, const LevelData& level) : SceneClip(std::move(init)), m_level(level) {}

int LevelDirector::difficulty() const {
    const int key = shell::game(*this).get(m_level.difficultyKey).toInt();
    return key == 1 || key == 2 ? key : 0;
}

// Pacing from the difficulty row (any other value than 1 or 2 keeps row 0), the
// throw token free, and the director published as the current scene.
void LevelDirector::start() {
    const PacingRow& row = m_level.rows[static_cast<std::size_t>(difficulty())];
    pressureChance = row.pressureChance;
    pressureLevel = row.pressureLevel;
    throwingProbability = row.throwingProbability;
    throwFar = row.throwFar;
    throwNear = row.throwNear;
    throwing = 0;
    shell::game(*this).cam3 = handle();
}

engine::Clip& LevelDirector::hitButtOf(const engine::Clip& nest) const { return nest.at("taco").at("hitButt"); }

// The world lists, rebuilt from this level's layers, starting zombies, snowball
// and penguins. A body takes its nest's placed x now: from here on the camera
// loop moves the nest for parallax.
void LevelDirector::registration() {
    shell::gameRoot& g = shell::game(*this);
    for (const char* name : m_level.starting) {
        engine::Clip& nest = at(name);
        nest.at("taco").setX(nest.x());
    }

    g.mcWorld.clear();
    for (const char* name : kLayers) g.mcWorld.push_back(at(name).handle());
    for (const char* name : m_level.starting) g.mcWorld.push_back(at(name).handle());
    for (const char* name : {"ball01", "penguin01", "penguin02"}) g.mcWorld.push_back(at(name).handle());

    g.mcMovers.clear();
    for (const char* name : m_level.starting) g.mcMovers.push_back(at(name).handle());
    for (const char* name : {"ball01", "penguin01", "penguin02"}) g.mcMovers.push_back(at(name).handle());

    g.mcStoppers.clear();
    for (const Zone& z : m_level.stoppers) g.mcStoppers.push_back(at(z.layer).at(z.zone).handle());
    for (const char* name : m_level.starting) g.mcStoppers.push_back(hitButtOf(at(name)).handle());

    g.mcCockBlockers.clear();
    for (const Zone& z : m_level.blockers) g.mcCockBlockers.push_back(at(z.layer).at(z.zone).handle());

    g.mcZombies.clear();
    for (const char* name : m_level.starting) g.mcZombies.push_back(at(name).handle());
}

void LevelDirector::beginPlay(const std::vector<Ghoul>& speeds) {
    for (const Ghoul& ghoul : speeds) setSpeed(ghoul);
    attachSort();
    holdTest();
}

void LevelDirector::addFrame(const std::vector<Ghoul>& joining) {
    for (const Ghoul& ghoul : joining) addGhoul(ghoul);
    holdTest();
}

void LevelDirector::addGhoul(const Ghoul& ghoul) {
    shell::gameRoot& g = shell::game(*this);
    engine::Clip& nest = at(ghoul.name);
    g.mcWorld.push_back(nest.handle());
    g.mcMovers.push_back(nest.handle());
    g.mcStoppers.push_back(hitButtOf(nest).handle());
    g.mcZombies.push_back(nest.handle());
    nest.at("taco").setX(nest.x());
    setSpeed(ghoul);
}

void LevelDirector::setSpeed(const Ghoul& ghoul) {
    if (ghoul.speed) at(ghoul.name).at("taco").at("walk").set("speedDiffy", *ghoul.speed);
}

void LevelDirector::holdTest() {
    const int frame = currentFrame();
    if (frame == m_level.stopFrames[static_cast<std::size_t>(difficulty())] || frame == totalFrames()) stop();
}

// Attached while the timeline advances, the handler would already run in this
// tick; the first sort belongs to the display frame after frame 20.
void LevelDirector::attachSort() {
    const std::uint64_t from = runtime().tickCount() + 1;
    addFrameHandler(megaSortKey, [this, from] {
        if (runtime().tickCount() >= from) megaSort();
    });
}

// Nearest first, as the crosshair's pick walks the list; then each entry goes to
// the bottom of the stack in that order, which leaves the farthest lowest and
// every clip that is not a world object above them all. Entries that are not
// this director's own children keep their place.
void LevelDirector::megaSort() {
    shell::gameRoot& g = shell::game(*this);
    m_sortScratch.clear();
    for (const engine::ClipHandle& h : g.mcWorld) m_sortScratch.emplace_back(depthOf(h), h);
    std::stable_sort(m_sortScratch.begin(), m_sortScratch.end(),
                     [](const auto& a, const auto& b) { return nearerThan(a.first, b.first); });
    for (std::size_t i = 0; i < m_sortScratch.size(); ++i) g.mcWorld[i] = m_sortScratch[i].second;

    for (const engine::ClipHandle& h : g.mcWorld) {
        engine::Clip* c = h.get();
        if (c && c->parent() == this) moveToBottom(c);
    }

    // A shot goes to the target only while it can still be picked, and never in pause.
    if (g.shooting != 1 || g.gamePaused != 0) return;
    auto* target = dynamic_cast<shell::WorldObject*>(g.currentTarget.get());
    if (target && target->shootable == 1) target->whatHit();
}

}  // namespace scenes

// How reachable Santa's defeat is: a seeded headless run of the fourth level
// on each difficulty, with a player who keeps alive (the health bar is reset),
// fires about once a second, shoots Santa down while he stands in the calm
// phase and shoots zombies so the kill ladder runs (and, in wrath, those
// nearer than him, so they come again). From the first get-up on it counts the
// balls thrown, those thrown from farther than he stands (the only ones whose
// flight passes his depth), the balls that struck him, his snow-strike reactions and the counted
// strikes. One iteration per run; the figures are the counters (beatenMin: the
// minutes of play until the defeat began, -1 when it did not in 20 minutes).
//
//   build/release/bench/snowscope_bench --benchmark_filter=SantaDefeat
//
// Arguments: difficulty, seed, policy: 0 never shoots the raging Santa; 1
// head-shoots him on patrol while the throwing band reaches nearer than he
// stands, never felling him (each wrath attack brings him a walk cycle nearer);
// 2 head-shoots him on patrol until he stands a unit inside the band's far
// edge, felling him when it comes to that (each get-up adds to his reach).

#include "characters/SantaNEWfacingdown_288.h"
#include "characters/SantaNEWnest_285.h"
#include "characters/hipsterfacingdown_167.h"
#include "engine/SceneLoader.h"
#include "game/Game.h"
#include "platform/RecordStore.h"
#include "platform/headless/HeadlessHost.h"
#include "shell/gameRoot.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using characters::hipsterfacingdown_167;
using characters::SantaNEWfacingdown_288;

constexpr int kMinutes = 20;
constexpr int kTicks = kMinutes * 60 * 30;
constexpr int kShotEvery = 30;  // the player fires about once a second

// On patrol or standing in wrath, not within a reaction or the walk a wrath attack ends in.
bool patrolling(const SantaNEWfacingdown_288& w) {
    const std::string& state = w.currentLabel();
    return state == "sideRight2" || state == "sideRightLoop2" || state == "sideLeft2" || state == "sideLeftLoop2" ||
           state == "idle";
}

engine::Point centre(const engine::Rect& r) { return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2}; }

struct Run {
    platform::HostServices services;
    platform::RecordStore store{""};
    platform::headless::HeadlessHost host;
    shell::gameRoot* root = nullptr;

    explicit Run(std::shared_ptr<const engine::SceneDef> scene) : host(std::move(scene), classes(services)) {
        services.records = &store;
        services.services = &host.services();
        services.adverts = &host.adverts();
    }
    static engine::ClassRegistry classes(platform::HostServices& s) { return game::gameClasses(s); }

    void enterLevel(int difficulty, std::uint64_t seed) {
        host.start();
        host.step(150);
        root = &host.runtime().rootAs<shell::gameRoot>();
        root->set("level05diffi", difficulty);
        host.runtime().random().seed(seed);
        engine::Clip& tranny = *host.find("tranny");
        root->goLevel = 6;
        tranny.gotoAndPlay("goTime");
        for (int i = 0; i < 60 && tranny.currentFrame() != 38; ++i) host.step();
        tranny.play();
        for (int i = 0; i < 200 && tranny.currentFrame() != 2; ++i) host.step();
    }
    engine::Clip& scene() { return *root->cam3.get(); }
    characters::SantaNEWnest_285& nest() { return dynamic_cast<characters::SantaNEWnest_285&>(scene().at("santa")); }
    SantaNEWfacingdown_288& walk() { return nest().walk(); }

    // A shot of the player at a stage point, resolved by `target`.
    void shoot(shell::WorldObject& target, engine::Point p, bool pinOnIt) {
        host.runtime().setTimeout(0, [this, &target, p, pinOnIt] {
            engine::Clip& dot = root->at("myDot");
            const engine::Point local = dot.parent()->stageToLocal(pinOnIt ? p : engine::Point{-5000, -5000});
            dot.setPosition(local.x, local.y);
            root->correctP = p;
            target.whatHit();
        });
    }
    void shootSanta(const char* zone) {
        SantaNEWfacingdown_288& w = walk();
        const engine::Rect chest = w.at("chest").bounds();
        const engine::Point p = std::string(zone) == "head" ? centre(w.at("head").at("hitHead").bounds())
                                                            : engine::Point{(chest.x0 + chest.x1) / 2, chest.y1 - 5};
        shoot(nest(), p, true);
    }
    // The nearest living zombie nearer than `from`, shot in the head.
    bool shootZombie(double from) {
        shell::WorldObject* best = nullptr;
        hipsterfacingdown_167* bestWalk = nullptr;
        double nearest = from;
        for (const engine::ClipHandle& h : root->mcZombies) {
            auto* z = dynamic_cast<shell::WorldObject*>(h.get());
            if (!z || z->shootable != 1) continue;
            auto* w = z->at("taco").child<hipsterfacingdown_167>("walk");
            if (!w || w->dead != 0 || (w->go != 1 && w->idle != 1)) continue;
            if (z->yScaler > nearest) {
                nearest = z->yScaler;
                best = z;
                bestWalk = w;
            }
        }
        if (!best) return false;
        shoot(*best, centre(bestWalk->at("head").at("hitHead").bounds()), true);
        return true;
    }
};

void BM_SantaDefeat(benchmark::State& state) {
    const int difficulty = static_cast<int>(state.range(0));
    const auto seed = static_cast<std::uint64_t>(state.range(1));
    const int policy = static_cast<int>(state.range(2));
    auto scene = engine::loadSceneFile(SNOWSCOPE_ASSETS_DIR "/scene.json");
    if (!scene) throw std::runtime_error(scene.error);

    for (auto _ : state) {
        Run run(scene.scene);
        run.enterLevel(difficulty, seed);
        engine::Clip& flight = run.scene().at("ball01").at("taco").at("walk");
        engine::Clip& life = run.root->at("life");

        engine::Clip& splash = run.walk().at("snowhit");
        int lastSplash = 1;
        double struck = 0;
        double throws = 0, passing = 0, hits = 0, counted = 0, getUps = 0, knockDowns = 0;
        double beatenAt = -1, firstGetUpAt = -1, maxScale = 0, pushes = 0;
        bool wasFlying = false;
        int lastWalkFrame = 0, lastShot = 0;
        for (int t = 0; t < kTicks && beatenAt < 0; ++t) {
            SantaNEWfacingdown_288& w = run.walk();
            const bool wrath = w.feelingWrathy == 1;
            const double santaScale = run.nest().yScaler;
            // The player: alive, and firing about once a second.
            if (life.currentFrame() > 50) life.gotoAndStop(1);
            if (t - lastShot >= kShotEvery) {
                bool fired = false;
                if (!wrath && w.dead == 0 && w.currentLabel() == "idle") {
                    run.shootSanta("chest");
                    fired = true;
                } else if (wrath && patrolling(w) && santaScale < 10 &&
                           ((policy == 1 && w.hitPoints > 7 && run.scene().number("throwNear") > santaScale) ||
                            (policy == 2 && santaScale < run.scene().number("throwFar") + 1))) {
                    run.shootSanta("head");
                    ++pushes;
                    fired = true;
                } else {
                    // Zombies: any while he waits for his token; in wrath only those nearer
                    // than him, whose balls cannot reach him, so that they come again.
                    fired = run.shootZombie(wrath ? santaScale : 0);
                }
                if (fired) lastShot = t;
            }
            run.host.step();

            const int f = w.currentFrame();
            if (f == 286 && lastWalkFrame != 286) ++knockDowns;
            if (f == 326 && lastWalkFrame != 326) {
                ++getUps;
                if (firstGetUpAt < 0) firstGetUpAt = t;
            }
            if (f >= 705 && beatenAt < 0) beatenAt = t;
            const bool counting = firstGetUpAt >= 0;
            if (counting && (f == 491 || f == 515) && lastWalkFrame != f) {
                ++hits;
                if (w.feelingWrathy == 1 && run.root->playerDead != 1) ++counted;
            }
            lastWalkFrame = f;
            maxScale = std::max(maxScale, run.nest().yScaler.value());

            // The ball: a new flight, thrown from farther than he stands or not.
            const int bf = flight.currentFrame();
            const bool flying = bf >= 10;  // in flight, striking or bursting; parked below
            if (counting && flying && !wasFlying) {
                ++throws;
                if (flight.number("ghoulScaleY") < run.nest().yScaler) ++passing;
            }
            const bool struckNow = splash.currentFrame() == 2 && lastSplash != 2;
            lastSplash = splash.currentFrame();
            if (counting && struckNow) ++struck;
            wasFlying = flying;
        }
        state.counters["kills"] = run.root->dead.value();
        state.counters["ladder"] = run.scene().at("danger").currentFrame();
        state.counters["throws"] = throws;
        state.counters["passing"] = passing;
        state.counters["struck"] = struck;
        state.counters["reactions"] = hits;
        state.counters["counted"] = counted;
        state.counters["getUps"] = getUps;
        state.counters["downs"] = knockDowns;
        state.counters["pushes"] = pushes;
        state.counters["maxScale"] = maxScale;
        state.counters["firstUpMin"] = firstGetUpAt < 0 ? -1 : firstGetUpAt / 1800.0;
        state.counters["beatenMin"] = beatenAt < 0 ? -1 : beatenAt / 1800.0;
    }
    state.SetLabel("difficulty " + std::to_string(difficulty) + (policy == 1 ? ", push" : policy == 2 ? ", push on" : ""));
}
BENCHMARK(BM_SantaDefeat)
    ->ArgsProduct({{0, 1, 2}, {1, 2, 3}, {0, 1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

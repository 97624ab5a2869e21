#include "tools/snowshot/Snowshot.h"

#include "engine/ErrorStream.h"
#include "engine/SceneLoader.h"
#include "game/Game.h"
#include "platform/CoverScreens.h"
#include "platform/DesktopServices.h"
#include "platform/HostServices.h"
#include "platform/RecordStore.h"
#include "platform/StageFit.h"
#include "platform/headless/HeadlessHost.h"
#include "render/Image.h"
#include "render/Renderer.h"
#include "tools/snowshot/InputScript.h"
#include "tools/snowshot/Options.h"
#include "tools/snowshot/StateDump.h"

#include <cstddef>
#include <exception>
#include <algorithm>
#include <filesystem>
#include <map>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace snowshot {
namespace {

// A failed run (exit code 1), as opposed to a bad command line.
struct RunError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the window shows beyond the scene's art.
constexpr engine::Color kWindowBackground{0, 0, 0, 1};
// Behind a single clip: transparent, so artists can lay the image over anything.
constexpr engine::Color kClipBackground{0, 0, 0, 0};

// A message as it reaches the terminal: control bytes (from paths, say) as \xNN,
// so that none of them moves the cursor or recolours the screen.
std::string printable(std::string_view message) { return engine::escapeControlBytes(message); }

void writePng(const render::Image& image, const std::string& path) {
    std::string error;
    if (!image.writePng(path, &error)) throw RunError(error);  // the error names the path
}

void writeDump(const engine::Runtime& runtime, const engine::Clip& top, const std::string& path) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << dumpState(runtime, top).dump(2) << '\n';
    if (!f) throw RunError(path + ": can't write the dump");
}

// Where a run keeps its records: the folder given, else the player's own for a
// game run. A clip drawn alone runs over a game that keeps nothing unless a
// folder is given, so that its steps never read or change the player's record.
std::filesystem::path recordsFolder(const Options& o) {
    if (!o.dataDir.empty()) return o.dataDir;
    return o.mode == Options::Mode::Game ? platform::RecordStore::defaultDirectory() : std::filesystem::path();
}

// Everything one run needs, in the order it must be built: the game's factories
// capture `services`, whose outside packages are the host's stand-ins. The run's
// problems (saves that fail, which the game itself does not notice, among them)
// are told on `err` as they come and kept for the dump.
struct Session {
    engine::ErrorStream errors;
    platform::WriteFailureLog saveFailures;
    platform::RecordStore records;
    platform::HostServices services;
    std::unique_ptr<platform::headless::HeadlessHost> host;
    // The leaderboard screen a tap on the trophy opens, as the desktop shows it.
    platform::AnswerQueue answers;
    std::unique_ptr<platform::CoverScreens> covers;

    Session(const Options& o, std::shared_ptr<const engine::SceneDef> scene, std::ostream& err)
        : saveFailures(errors),
          records(recordsFolder(o)) {
        errors.setListener(engine::printTo(err, "snowshot"));
        if (!records.directory().empty()) records.onWriteFailure(saveFailures.handler());
        services.records = &records;
        // A clip drawn alone is fitted to the image, so its game keeps the stage's
        // own screen; a game run shows the window it writes.
        if (o.mode == Options::Mode::Game) {
            services.screen.resolutionX = services.screen.fullScreenWidth = o.width;
            services.screen.resolutionY = services.screen.fullScreenHeight = o.height;
        }
        host = std::make_unique<platform::headless::HeadlessHost>(std::move(scene), game::gameClasses(services), errors);
        services.services = &host->services();
        services.adverts = &host->adverts();
        if (o.seed) host->runtime().random().seed(*o.seed);
        answers.attach(host->runtime());
        covers = std::make_unique<platform::CoverScreens>(answers, host->clock());
        host->services().onShowLeaderboards = [this] { covers->showLeaderboards(platform::leaderboardRows(bestScores())); };
    }

    // The best score of each board, from the scripted answers and the game's reports.
    std::map<std::string, double> bestScores() const {
        std::map<std::string, double> best;
        const auto keep = [&](const std::string& board, double score) {
            auto [it, fresh] = best.emplace(board, score);
            if (!fresh) it->second = std::max(it->second, score);
        };
        for (const auto& [board, answer] : host->services().scores)
            if (answer.first == platform::GameServices::ScoreAnswer::Score) keep(board, answer.second);
        for (const auto& [board, score] : host->services().reports) keep(board, score);
        return best;
    }
};

int runGame(const Options& o, std::shared_ptr<const engine::SceneDef> scene, std::ostream& err) {
    InputScript script;
    if (!o.input.empty()) {
        auto parsed = loadInputScript(o.input);
        if (!parsed) throw UsageError(parsed.error);
        script = std::move(parsed.script);
    }
    Session s(o, std::move(scene), err);
    auto& host = *s.host;

    platform::CoverScreens& covers = *s.covers;
    std::size_t next = 0;
    // While the cover shows, touches and the back key go to it, as on the desktop.
    auto deliver = [&](const InputAction& action) {
        if (!covers.active()) return applyInput(action, host);
        if (const auto* t = std::get_if<TouchInput>(&action)) return covers.touch(t->phase, t->id, {t->x, t->y});
        if (std::holds_alternative<BackKeyInput>(action)) return covers.back();
        applyInput(action, host);
    };
    auto applyUpTo = [&](std::uint64_t tick) {
        if (tick > 1) covers.tick();  // after the previous game tick
        for (; next < script.events.size() && script.events[next].tick <= tick; ++next) {
            if (script.events[next].tick == tick) deliver(script.events[next].action);
        }
    };
    try {
        applyUpTo(0);
        host.start();
        host.step(static_cast<int>(o.ticks), applyUpTo);
        covers.tick();
    } catch (const std::exception& e) {
        // The game's own faults leave the tick; say which one.
        throw RunError("tick " + std::to_string(host.runtime().tickCount()) + ": " + e.what());
    }

    render::Image image(o.width, o.height);
    const engine::SceneDef& def = host.runtime().scene();
    const auto fit = platform::StageFit::of(o.width, o.height, def.width, def.height);
    render::Renderer().draw(host.runtime().root(), fit.stageToWindow(), image, kWindowBackground);
    if (covers.active()) {
        render::Image cover(o.width, o.height);
        render::Renderer().draw(covers.picture(), fit.stageToWindow(), cover, kClipBackground);
        image.compositeOver(cover);
    }
    writePng(image, o.out);
    s.saveFailures.flush();  // the dump tells of every failed save, as the terminal does
    if (!o.dump.empty()) writeDump(host.runtime(), host.runtime().root(), o.dump);
    return 0;
}

// One clip inside the game's stand-in (the host's startAlone), stopped on the
// frame asked for and drawn fitted without the game around it.
int runClip(const Options& o, std::shared_ptr<const engine::SceneDef> scene, std::ostream& err) {
    const auto* cls = scene->find(o.clipClass);
    if (!cls) throw UsageError("--clip: the scene has no class " + engine::quoteValue(o.clipClass));
    const int frames = cls->frames;
    if (o.frame > frames)
        throw UsageError("--frame: " + engine::quoteValue(o.clipClass) + " has " + std::to_string(frames) +
                         (frames == 1 ? " frame" : " frames"));
    Session s(o, std::move(scene), err);
    auto& host = *s.host;
    engine::Clip& clip = host.startAlone(o.clipClass);
    clip.gotoAndStop(o.frame);

    // An overlay screen hides itself while it rests, until the game calls it,
    // which a clip drawn alone never is: it is drawn shown all the same, and the
    // dump keeps what its steps left.
    const bool shown = clip.visible();
    clip.setVisible(true);
    render::Image image(o.width, o.height);
    render::Renderer().drawFitted(clip, image, kClipBackground);
    clip.setVisible(shown);
    writePng(image, o.out);
    s.saveFailures.flush();  // the dump tells of every failed save, as the terminal does
    if (!o.dump.empty()) writeDump(host.runtime(), clip, o.dump);
    return 0;
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        const Options o = parseOptions(args);
        if (o.help) {
            out << kUsage;
            return 0;
        }
        const std::string scenePath = o.scene.empty() ? std::string(SNOWSCOPE_ASSETS_DIR) + "/scene.json" : o.scene;
        if (!o.scene.empty() && !std::filesystem::exists(o.scene))
            throw UsageError("--scene: no such file " + engine::quoteValue(o.scene));
        auto loaded = engine::loadSceneFile(scenePath);
        if (!loaded) throw RunError(loaded.error);
        return o.mode == Options::Mode::Game ? runGame(o, loaded.scene, err) : runClip(o, loaded.scene, err);
    } catch (const UsageError& e) {
        err << "snowshot: " << printable(e.what()) << "\n";
        if (args.empty()) err << kUsage;
        return 2;
    } catch (const std::exception& e) {
        err << "snowshot: " << printable(e.what()) << "\n";
        return 1;
    }
}

}  // namespace snowshot

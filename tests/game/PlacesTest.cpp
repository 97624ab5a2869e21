// The five places as the player reaches them: from the menu through the
// transition screen into each level and back, with the real scenes. Each level
// at rest is also drawn into the build directory (places/*.png) for a look.

#include "GameHarness.h"

#include "render/Image.h"
#include "render/Renderer.h"
#include "platform/StageFit.h"
#include "shell/SceneClip.h"
#include "shell/WorldObject.h"
#include "characters/BodyParts.h"

#include <cmath>
#include <set>

namespace {

using engine::Clip;
using engine::ClipHandle;

struct PlacesGame : game_testing::Game {
    Clip& tranny() { return at("tranny"); }
    Clip* scene() { return root().cam3.get(); }
    void runTranny(int frame) {
        for (int i = 0; i < 400 && tranny().currentFrame() != frame; ++i) step();
        ASSERT_EQ(tranny().currentFrame(), frame);
    }
    void tapContinue() {
        const engine::Rect b = at("tranny.deadButt").bounds();
        host.touchBegin(3, (b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
        host.touchEnd(3, (b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
        step();
    }
    // The way the menu starts a level, then the tap and the rest of the run.
    void enter(int place) {
        root().goLevel = place;
        tranny().gotoAndPlay("goTime");
        runTranny(38);
        tapContinue();
        runTranny(2);
    }
    // The way the settings panel's exit leaves a level.
    void leave() {
        if (Clip* s = scene()) s->removeFrameHandler(shell::SceneClip::megaSortKey);
        for (const ClipHandle& m : root().mcMovers)
            if (Clip* c = m.get()) c->at("taco").removeFrameHandler("shader");
        root().goLevel = 1;
        tranny().play();
        runTranny(38);
        tapContinue();
        runTranny(2);
    }
    void draw(const std::string& name) {
        render::Image image(1024, 768);
        const auto fit = platform::StageFit::of(1024, 768, 1024, 768);
        render::Renderer().draw(root(), fit.stageToWindow(), image, engine::Color{0, 0, 0, 1});
        std::filesystem::create_directories("places");
        std::string error;
        EXPECT_TRUE(image.writePng("places/" + name + ".png", &error)) << error;
    }
};

struct Level {
    int place;
    const char* director;
    const char* name;
};
constexpr Level kLevels[] = {{2, "characternest_105", "village"},
                             {5, "characternestlevel03_231", "lake"},
                             {4, "characternestlevel02_198", "pass"},
                             {6, "characternestlevel04_258", "yard"}};

const char* const kSlots[] = {"pan00", "pan01", "pan02", "pan03", "pan04", "pan05", "pan06", "pan07", "pan08", "pan08b"};

TEST(Places, EachLevelIsEnteredFromTheMenuAndLeftAgain) {
    for (const Level& level : kLevels) {
        SCOPED_TRACE(level.director);
        PlacesGame g;
        g.launchToMenu();
        ASSERT_EQ(g.scene()->className(), "characternestMenu_40");
        g.enter(level.place);

        Clip* scene = g.scene();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->className(), level.director);
        EXPECT_EQ(g.root().placeShown(), level.place);
        EXPECT_FALSE(scene->isPlaying());
        EXPECT_TRUE(scene->hasFrameHandler(shell::SceneClip::megaSortKey));

        // Ten distinct layer classes, all in the world, which is sorted nearest
        // first and stacked the other way round.
        std::set<std::string> classes;
        for (const char* slot : kSlots) classes.insert(scene->at(slot).className());
        EXPECT_EQ(classes.size(), 10u);
        const auto& world = g.root().mcWorld;
        for (const char* slot : kSlots) {
            const ClipHandle h = scene->at(slot).handle();
            EXPECT_NE(std::find(world.begin(), world.end(), h), world.end()) << slot;
        }
        for (std::size_t i = 1; i < world.size(); ++i) {
            const double nearer = world[i - 1].get()->get("yTrack").toNumber();
            const double farther = world[i].get()->get("yTrack").toNumber();
            EXPECT_GE(nearer, farther);
            EXPECT_GT(scene->childIndex(world[i - 1].get()), scene->childIndex(world[i].get()));
        }
        g.draw(level.name);

        // Back to the menu: the level is gone and the lists hold only the menu's.
        const ClipHandle director = scene->handle();
        g.leave();
        EXPECT_FALSE(director);
        ASSERT_NE(g.scene(), nullptr);
        EXPECT_EQ(g.scene()->className(), "characternestMenu_40");
        EXPECT_EQ(g.root().mcWorld.size(), 10u);
        EXPECT_TRUE(g.root().mcMovers.empty());
        EXPECT_TRUE(g.root().mcStoppers.empty());
    }
}

TEST(Places, LeavingSantasLevelSilencesHisTheme) {
    PlacesGame g;
    g.launchToMenu();
    g.enter(6);
    Clip& theme = g.scene()->at("santa").at("taco").at("walk").at("soundbank").at("themesong");
    theme.gotoAndStop("player");
    const ClipHandle themeHandle = theme.handle();
    g.root().goLevel = 1;
    g.scene()->removeFrameHandler(shell::SceneClip::megaSortKey);
    g.tranny().play();
    g.runTranny(30);
    ASSERT_TRUE(themeHandle);
    EXPECT_EQ(theme.currentFrameLabel(), "stopper");
}

}  // namespace

namespace {

// Every figure's holder carries, at the depth each body part reads from, the
// look field the part reads: a misplaced figure would otherwise quietly show
// the plain look.
void expectLookHolders(const engine::Clip& clip, int& parts) {
    if (const auto* part = dynamic_cast<const characters::LookPart*>(&clip)) {
        ++parts;
        const engine::Clip* holder = &clip;
        for (int i = 0; i < part->levelsUp() && holder; ++i) holder = holder->parent();
        ASSERT_NE(holder, nullptr) << clip.className() << " " << clip.name();
        EXPECT_FALSE(holder->get(part->lookField()).isMissing())
            << clip.className() << " " << clip.name() << " finds no " << part->lookField() << " on " << holder->className();
    }
    for (int i = 0; i < clip.numChildren(); ++i) expectLookHolders(*clip.childAt(i), parts);
}

TEST(Places, EveryFigureHolderCarriesTheLookItsPartsRead) {
    PlacesGame g;
    g.launchToMenu();
    int parts = 0;
    expectLookHolders(g.root(), parts);
    EXPECT_GT(parts, 0) << "the menu's texting figure";
    for (const Level& level : kLevels) {
        SCOPED_TRACE(level.director);
        g.enter(level.place);
        expectLookHolders(g.root(), parts);
        g.leave();
    }
}

}  // namespace

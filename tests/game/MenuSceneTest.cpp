// The menu place: its scene as cam3, the world it registers, its ten layers,
// the door areas and the board holders.

#include "GameHarness.h"
#include "hud/MyCircle1_311.h"
#include "scenes/MenuLayer.h"
#include "shell/SceneClip.h"
#include "shell/WorldObject.h"

#include <string>

using game_testing::Game;

namespace {

const char* const kLayers[] = {"pan00", "pan01", "pan02", "pan03", "pan04", "pan05", "pan06", "pan07", "pan08", "pan08b"};

struct MenuGame : Game {
    MenuGame() { launchToMenu(); }
    engine::Clip& scene() { return at("cam1.cam2.cam3"); }
    engine::Clip& layer(const std::string& name) { return at("cam1.cam2.cam3." + name); }
    // One pick of the crosshair at a stage point, as the camera loop would make it.
    void pickAt(engine::Point p) {
        root().correctP = p;
        dynamic_cast<hud::MyCircle1_311&>(at("myDot")).pick();
    }
};

engine::Point centre(const engine::Rect& r) { return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2}; }

TEST(MenuScene, RestsAsCam3WithOnlyItsLayersInTheWorld) {
    MenuGame g;
    shell::gameRoot& r = g.root();
    engine::Clip& scene = g.scene();
    EXPECT_EQ(scene.className(), "characternestMenu_40");
    EXPECT_EQ(r.cam3.get(), &scene);
    EXPECT_NE(dynamic_cast<shell::SceneClip*>(&scene), nullptr);
    EXPECT_EQ(scene.currentFrame(), 20);
    EXPECT_FALSE(scene.isPlaying());
    EXPECT_TRUE(scene.hasFrameHandler(shell::SceneClip::megaSortKey));

    g.step(30);  // never sorted: the crosshair walks the layers nearest first
    ASSERT_EQ(r.mcWorld.size(), std::size(kLayers));
    for (std::size_t i = 0; i < r.mcWorld.size(); ++i) EXPECT_EQ(r.mcWorld[i].get(), &g.layer(kLayers[i])) << kLayers[i];
    EXPECT_TRUE(r.mcMovers.empty());
    EXPECT_TRUE(r.mcStoppers.empty());
    EXPECT_TRUE(r.mcCockBlockers.empty());

    // Frame 19 replaces the world and empties the walkers' lists, but keeps the characters.
    const engine::ClipHandle leftOver = g.at("tranny").handle();
    for (auto* list : {&r.mcWorld, &r.mcMovers, &r.mcStoppers, &r.mcCockBlockers, &r.mcZombies}) list->push_back(leftOver);
    scene.gotoAndStop(19);
    EXPECT_EQ(r.mcWorld.size(), std::size(kLayers));
    EXPECT_EQ(r.mcWorld.front().get(), &g.layer("pan00"));
    EXPECT_TRUE(r.mcMovers.empty());
    EXPECT_TRUE(r.mcStoppers.empty());
    EXPECT_TRUE(r.mcCockBlockers.empty());
    ASSERT_EQ(r.mcZombies.size(), 1u);
    EXPECT_EQ(r.mcZombies[0], leftOver);
}

TEST(MenuScene, FramesThirteenAndFourteenCentreTheCrosshair) {
    MenuGame g;
    engine::Clip& dot = g.at("myDot");
    for (int frame : {12, 13, 14, 15}) {
        dot.setPosition(100, 650);
        g.scene().gotoAndStop(frame);
        const bool centres = frame == 13 || frame == 14;
        EXPECT_DOUBLE_EQ(dot.x(), centres ? 512 : 100) << "frame " << frame;
        EXPECT_DOUBLE_EQ(dot.y(), centres ? 384 : 650) << "frame " << frame;
    }
}

TEST(MenuLayers, EachLayerHasItsDepthAndRestingFrame) {
    MenuGame g;
    const struct {
        const char* name;
        const char* cls;
        double yTrack, yScaler;
        int frame;  // resting frame; 0: keeps playing
    } layers[] = {
        {"pan00", "panel00menu_104", 400, 4, 1},    {"pan01", "panel01menu_103", 275, 3.22, 1},
        {"pan02", "panel02menu_66", 235, 2.53, 0},  {"pan03", "panel03menu_65", 200, 1.92, 1},
        {"pan04", "panel04menu_59", 170, 1.43, 3},  {"pan05", "panel05menu_51", 145, 1, 3},
        {"pan06", "panel06menu_47", 125, 0.66, 3},  {"pan07", "panel07menu_45", 110, 0.4, 1},
        {"pan08", "panel08menu_41", 90, 0.25, 1},
    };
    for (const auto& l : layers) {
        engine::Clip& c = g.layer(l.name);
        EXPECT_EQ(c.className(), l.cls);
        auto* w = dynamic_cast<shell::WorldObject*>(&c);
        ASSERT_NE(w, nullptr) << l.name;
        EXPECT_DOUBLE_EQ(w->yTrack, l.yTrack) << l.name;
        EXPECT_DOUBLE_EQ(w->yScaler, l.yScaler) << l.name;
        EXPECT_EQ(int(w->shootable), 1) << l.name;
        EXPECT_FALSE(c.has("bumper")) << l.name;
        EXPECT_NE(w->taco(), nullptr) << l.name;
        if (l.frame) {
            EXPECT_EQ(c.currentFrame(), l.frame) << l.name;
            EXPECT_FALSE(c.isPlaying()) << l.name;
        } else {
            EXPECT_TRUE(c.isPlaying()) << l.name;
        }
    }
    EXPECT_EQ(g.layer("pan08b").className(), "panel08blank_43");

    // The flat hit area hides itself and plays on.
    for (const char* name : {"pan07", "pan08"}) {
        engine::Clip& taco = g.layer(std::string(name) + ".taco");
        EXPECT_EQ(taco.className(), "tacoSuperFlatmenu_42");
        EXPECT_FALSE(taco.visible()) << name;
        EXPECT_TRUE(taco.isPlaying()) << name;
    }
}

TEST(MenuLayers, Pan02SettlesAgainEachTimeItsFrameOneReturns) {
    MenuGame g;
    auto& pan02 = dynamic_cast<shell::WorldObject&>(g.layer("pan02"));
    for (int lap = 0; lap < 2; ++lap) {
        pan02.yTrack = 0;
        pan02.yScaler = 9;
        pan02.shootable = 0;
        g.step();  // off frame 1 if it stood there
        for (int i = 0; i < pan02.totalFrames() && pan02.currentFrame() != 1; ++i) g.step();
        ASSERT_EQ(pan02.currentFrame(), 1) << "lap " << lap;
        EXPECT_TRUE(pan02.isPlaying());
        EXPECT_DOUBLE_EQ(pan02.yTrack, 235) << "lap " << lap;
        EXPECT_DOUBLE_EQ(pan02.yScaler, 2.53) << "lap " << lap;
        EXPECT_EQ(int(pan02.shootable), 1) << "lap " << lap;
    }
}

// The four doors in the order the level select tests them.
const struct Door {
    const char* layer;
    const char* name;
} kDoors[] = {{"pan04", "go02"}, {"pan05", "go04"}, {"pan05", "go05"}, {"pan04", "go06"}};

TEST(MenuLayers, DoorsAreHiddenOnScreenAndStillMeetTheCrosshairOverThem) {
    MenuGame g;
    g.root().removeFrameHandler("moveWorld");  // hold the view where the menu rests
    g.root().removeFrameHandler("followBall");
    engine::Clip& dot = g.at("myDot");
    const engine::Clip& pinPoint = dot.at("pinPoint");
    const engine::Rect button = g.at("rightbuttons2").bounds();
    double lastX = -1e9;
    for (const Door& d : kDoors) {
        const std::string what = std::string(d.layer) + "." + d.name;
        engine::Clip& door = g.layer(what);
        EXPECT_FALSE(door.visible()) << what;
        const engine::Rect box = door.bounds();
        ASSERT_FALSE(box.empty()) << what;
        // Where the player aims: inside the stage, clear of the select button, left to right in order of play.
        EXPECT_GE(box.x0, 0) << what;
        EXPECT_LE(box.x1, 1024) << what;
        EXPECT_GE(box.y0, 0) << what;
        EXPECT_LE(box.y1, 768) << what;
        EXPECT_FALSE(box.x1 > button.x0 && box.y1 > button.y0 && box.x0 < button.x1 && box.y0 < button.y1) << what;
        const engine::Point c = centre(box);
        EXPECT_GT(c.x, lastX) << what;
        lastX = c.x;

        // Aimed at its middle: the door's own layer is picked, and only this door meets the pin point.
        g.pickAt(c);
        EXPECT_EQ(g.root().currentTarget.get(), &g.layer(d.layer)) << what;
        dot.setPosition(c.x, c.y);
        for (const Door& other : kDoors) {
            EXPECT_EQ(g.layer(std::string(other.layer) + "." + other.name).hitTestObject(pinPoint), &other == &d)
                << "aim on " << what << ", door " << other.name;
        }
    }
    dot.setPosition(555, 217);  // the menu's resting aim, in the sky above the doors
    for (const Door& d : kDoors) EXPECT_FALSE(g.layer(std::string(d.layer) + "." + d.name).hitTestObject(pinPoint)) << d.name;
}

TEST(MenuLayers, TheCrosshairWalksTheLayersNearestFirst) {
    MenuGame g;
    engine::Clip& pinPoint = g.at("myDot.pinPoint");
    engine::Clip& pan00 = g.layer("pan00");
    // Deep in the foreground, where every nearer layer's ground lies under pan00's.
    g.pickAt(pan00.localToStage({0, 700}));
    EXPECT_EQ(g.root().currentTarget.get(), &pan00);
    EXPECT_DOUBLE_EQ(pinPoint.scaleX(), 1 + 4);
    EXPECT_DOUBLE_EQ(g.at("myDot.finger").scaleX(), 0.5 + 4 / 1.5);

    // High in the sky only the farthest layer's hit area is there.
    g.pickAt(g.layer("pan08").localToStage({0, -700}));
    EXPECT_EQ(g.root().currentTarget.get(), &g.layer("pan08"));
    EXPECT_DOUBLE_EQ(pinPoint.scaleX(), 1 + 0.25);
}

TEST(MenuLayers, BoardHoldersAreDrawnFromOneBitmapFromTheirFrameThree) {
    MenuGame g;
    g.root().removeFrameHandler("moveWorld");  // only the test moves the layers
    g.root().removeFrameHandler("followBall");
    const struct {
        const char* path;
        const char* cls;
        std::vector<const char*> boards;
    } holders[] = {
        {"pan04.sandwich", "panel04bitmapsandwich_61", {"stats02", "stats04"}},
        {"pan05.sandwich", "panel05bitmapsandwich_54", {"stats02b", "stats03"}},
        {"pan06.sandwich", "panel06bitmapsandwich_49", {"statsdata"}},
    };
    for (const auto& h : holders) {
        auto& holder = dynamic_cast<scenes::BoardHolder&>(g.layer(h.path));
        EXPECT_EQ(holder.className(), h.cls);
        EXPECT_EQ(holder.currentFrame(), 3) << h.path;
        EXPECT_FALSE(holder.isPlaying()) << h.path;
        EXPECT_TRUE(holder.cacheAsBitmap()) << h.path;
        for (const char* b : h.boards) EXPECT_FALSE(holder.at(b).bounds().empty()) << h.path << " " << b;

        // Live while it plays frames 1 and 2; caching starts at the transform it has on frame 3.
        holder.setCacheAsBitmap(false);
        holder.gotoAndPlay(1);
        g.step();
        EXPECT_EQ(holder.currentFrame(), 2) << h.path;
        EXPECT_FALSE(holder.cacheAsBitmap()) << h.path;
        holder.parent()->setX(holder.parent()->x() + 37);
        g.step();
        EXPECT_EQ(holder.currentFrame(), 3) << h.path;
        EXPECT_TRUE(holder.cacheAsBitmap()) << h.path;
        EXPECT_FALSE(holder.isPlaying()) << h.path;
        const engine::Matrix m = holder.stageMatrix();
        EXPECT_DOUBLE_EQ(holder.cacheMatrix.a, m.a) << h.path;
        EXPECT_DOUBLE_EQ(holder.cacheMatrix.d, m.d) << h.path;
        EXPECT_DOUBLE_EQ(holder.cacheMatrix.tx, m.tx) << h.path;
        EXPECT_DOUBLE_EQ(holder.cacheMatrix.ty, m.ty) << h.path;
    }
}

}  // namespace

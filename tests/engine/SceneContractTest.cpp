// The shipped scene description holds every class, label and instance name that
// the C++ code refers to. Each part of the game adds its names here.

#include "engine/Runtime.h"
#include "engine/SceneLoader.h"
#include "platform/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct Label {
    const char* name;
    int frame;
};

struct Expected {
    const char* className;
    std::vector<Label> labels;
    std::vector<const char*> children;  // instance names placed in the class
    int frames = 0;                     // timeline length the code counts on; 0: any
};

const Expected kContract[] = {
    // gameRoot and its start-up children
    {"gameRoot", {}, {"cam1", "myDot", "megaDrag", "draggo", "ammoFrame", "shootingTime", "life", "rightbuttons", "rightbuttons2",
                      "buttTrigger", "buttZoom", "leaderbutt", "uibutt", "diffi", "settingsnest", "instantmessages", "tranny",
                      "deadTranny", "credits", "rewardtoast", "intro", "leadload", "soundbank", "soundbank2"},
     30},
    // the place camera: frame 1 the menu, 2, 5, 4 and 6 the levels in order of play
    {"cameranest_38", {}, {"cam2"}},
    {"camnest_39", {}, {"cam3"}, 6},
    {"characternestMenu_40", {}, {"pan00", "pan01", "pan02", "pan03", "pan04", "pan05", "pan06", "pan07", "pan08", "pan08b"}, 20},
    // the menu's layers: door areas and board holders; those with a frame-3 step play to it
    {"panel00menu_104", {}, {"taco"}, 1},
    {"panel01menu_103", {}, {"taco"}, 1},
    {"panel02menu_66", {}, {"taco", "walk"}},
    {"panel03menu_65", {}, {"taco"}, 1},
    {"panel04menu_59", {}, {"taco", "go02", "go06", "sandwich"}, 3},
    {"panel05menu_51", {}, {"taco", "go04", "go05", "sandwich"}, 3},
    {"panel06menu_47", {}, {"taco", "sandwich"}, 3},
    {"panel07menu_45", {}, {"taco"}, 1},
    {"panel08menu_41", {}, {"taco"}, 1},
    {"tacoSuperFlatmenu_42", {}, {}},
    {"zombieformenutexter_67", {{"idlewait", 2}, {"snowhit01", 114}, {"snowhit02", 144}, {"texting", 168}, {"point", 230}, {"laugh01", 371}, {"hithead", 406}, {"cheer01", 456}, {"heartbeat", 496}, {"bow", 535}, {"pointtranny", 586}},
     {"head", "neck", "chest", "forearm", "thigh1", "thigh2", "soundbank"}, 589},
    {"panel04bitmapsandwich_61", {}, {"stats02", "stats04"}, 3},
    {"panel05bitmapsandwich_54", {}, {"stats02b", "stats03"}, 3},
    {"panel06bitmapsandwich_49", {}, {"statsdata"}, 3},
    // the score boards: text fields filled at frame 1, covers on the boards of later levels
    {"totalscoreetc_50", {}, {"stats00", "stats01", "stats02", "stats03", "stats04"}, 1},
    {"totalstatsscore02_62", {}, {"stats", "stats02"}, 1},
    {"totalstatsscore02b_55", {}, {"stats", "stats02", "cover"}, 1},
    {"totalstatsscore03_57", {}, {"stats", "stats02", "cover"}, 1},
    {"totalstatsscore04_63", {}, {"stats", "stats02", "cover"}, 1},
    {"characternest_105", {}, {"pan00", "pan01", "pan02", "pan03", "pan04", "pan05", "pan06", "pan07", "pan08", "pan08b",
                                  "ghoul01", "ghoul02", "ghoul03", "ghoul04", "ghoul05", "ghoul06", "ghoul07", "ghoul08",
                                  "ball01", "penguin01", "penguin02", "danger", "taunt"}, 25},
    {"characternestlevel02_198", {}, {"pan00", "pan01", "pan02", "pan03", "pan04", "pan05", "pan06", "pan07", "pan08", "pan08b",
                                  "ghoul01", "ghoul02", "ghoul03", "ghoul04", "ghoul05", "ghoul06", "ghoul07", "ghoul08",
                                  "ball01", "penguin01", "penguin02", "danger", "taunt"}, 23},
    {"characternestlevel03_231", {}, {"pan00", "pan01", "pan02", "pan03", "pan04", "pan05", "pan06", "pan07", "pan08", "pan08b",
                                  "ghoul01", "ghoul02", "ghoul03", "ghoul04", "ghoul05", "ghoul06", "ghoul07", "ghoul08",
                                  "ball01", "penguin01", "penguin02", "danger", "taunt"}, 23},
    {"characternestlevel04_258", {}, {"pan00", "pan01", "pan02", "pan03", "pan04", "pan05", "pan06", "pan07", "pan08", "pan08b",
                                  "ghoul01", "ghoul02", "ghoul03", "ghoul04", "ghoul05", "ghoul06", "ghoul07", "ghoul08",
                                  "ball01", "penguin01", "penguin02", "danger", "santa"}, 25},
    // the kill ladders
    {"dangerWETFEET_106", {}, {}, 231},
    {"dangerlvl02_232", {}, {}, 170},
    {"dangerlvl03_199", {}, {}, 170},
    {"dangerlvl04_259", {{"santaloop", 170}}, {}, 174},
    // the zombie figure: nest, body with its hit areas and body clips, the walk's parts
    {"ghoulnestcopy_144", {}, {"taco"}, 1},
    {"hipstermainnest_145", {}, {"hitButt", "hitShadow", "hitBumper", "walk", "walkdeath", "walkdeath2", "walkdeath3"}, 100},
    {"hipsterfacingdown_167",
     {{"restart", 4}, {"walk", 8}, {"walkloop", 9}, {"sideRight", 29}, {"sideLeft", 64}, {"idle", 88}, {"strike02", 146},
      {"strike03", 175}, {"chestshotKneel", 204}, {"chestshot", 206}, {"headshotKneel", 233}, {"headshot", 235},
      {"idlewait", 265}, {"climbUp", 339}, {"throwing", 358}, {"snowhit01", 420}, {"snowhit02", 444},
      {"offscreenRight", 469}, {"offscreenLeft", 504}, {"tossRight", 529}, {"tossLeft", 551},
      {"offscreenthrowLeft", 573}, {"offscreenthrowRight", 609}, {"texting", 646}},
     {"head", "chest", "neck", "forearm", "thigh1", "thigh2", "backBumper", "snowhit", "soundbank"},
     700},
    {"blankblockhitter_164", {}, {}},
    {"hipstersnowsplash", {}, {}},
    // the ammunition penguins: nests, body, the penguin with its pack, head and sound bank
    {"penguin01_180", {}, {"taco"}, 1},
    {"penguin02_193", {}, {"taco"}, 1},
    {"penguin01lvl03_255", {}, {"taco"}, 1},
    {"penguin02lvl03_256", {}, {"taco"}, 1},
    {"penguin01lvl02_226", {}, {"taco"}, 1},
    {"penguin02lvl02_227", {}, {"taco"}, 1},
    {"penguin01lvl04_280", {}, {"taco"}, 1},
    {"penguin02lvl04_281", {}, {"taco"}, 1},
    {"penguinmainnest_181", {}, {"walk"}, 100},
    {"penguinfacing_182", {{"mainIdle", 2}, {"ammoGet01", 156}, {"dead", 277}, {"deadhold", 291}},
     {"ammo", "chest", "head", "snowhit", "soundbank"}, 299},
    {"penguinammo_185", {}, {"hitAmmo"}, 1},
    {"penguinhead_183", {{"dead", 91}}, {}, 92},
    {"penguinsoundbank_191", {}, {"ammoPickup"}, 1},
    {"cue_penguinAmmoPickup", {}, {}, 2},
    // the snowball: nest, body with its hit box, the flight with the ball and its sound bank
    {"snowball01_172", {}, {"taco"}, 1},
    {"snowball01_173", {}, {"hitButt", "walk"}},
    {"Tween2_174", {{"hold0", 5}, {"hold", 6}, {"throw", 10}, {"done", 218}, {"done2", 237}}, {"head", "soundbank"}, 254},
    {"snowballsoundbank_176", {}, {"impact"}, 1},
    {"cue_snowballImpact", {}, {}, 2},
    // the figures' head and face layers
    {"charHeadRANDOMIZER_78",
     {{"looper", 1}, {"shakeno", 244}, {"shakeyes", 274}, {"lookup", 304}, {"headshot01", 334}, {"headshot02", 364}, {"bow", 396}},
     {"hitHead", "zom1", "zom2"},
     425},
    {"zombie1_head_kabukitopL_79", {}, {"hat", "damages", "headmask"}, 15},
    // the sight and the pointing finger
    {"MyCircle1_311", {}, {"circle", "pinPoint", "finger"}, 1},
    {"sightnest_312", {}, {"circle", "scope"}, 1},
    {"sightring_313", {}, {}, 1},
    {"sightscope_314", {}, {"incoming"}, 1},
    {"pinpoint", {}, {}, 1},
    {"pointerfinger_315", {}, {}, 1},
    {"megadrag_316", {}, {}},
    {"draggo_318", {}, {}},
    // weapon and health displays
    {"ammoframe_319", {}, {"score"}},
    {"shootingtimeline_320", {{"out", 84}}, {"clips", "soundbank"}, 111},
    {"clipswarningnest_322", {{"alert", 2}, {"alertloop", 20}}, {"clips", "lowammo"}, 40},
    {"clipstextholder_323", {}, {"clipsAvailable"}, 1},
    {"lowammo_324", {}, {}, 1},
    {"ammosoundbank_325", {}, {"ammolow"}, 1},
    {"scorenest_327", {}, {"score01"}, 1},
    {"lifeLine_328", {}, {"bar1", "bar2"}, 100},
    // buttons
    {"buttonsrightnest_8", {}, {"buttTrigger", "buttZoom", "bigButt", "smallButt"}, 1},
    {"firebutton_10", {}, {}},
    {"zoombutton_11", {}, {}},
    {"knobnest_9", {}, {"bg", "knob"}, 8},  // frame 1 at rest, 2..8 pressing in
    {"knobCircle01_13", {}, {"knob"}},
    {"knobdisc_14", {}, {}},
    {"buttonsrightnestlevelselect_18", {}, {"buttLevel", "bigButtLevel"}, 5},
    {"selectbutton_20", {}, {}},
    {"knobnestlevelselect_19", {{"down", 2}, {"up", 11}}, {"bg", "icons", "knob"}, 20},
    {"levelicons_21", {}, {}, 2},
    {"tiltfire_22", {}, {}},
    {"tiltzoom_25", {}, {}},
    {"leaderbutton_7", {}, {}},
    {"difficultynest_23", {}, {"diffi2"}, 10},  // frame 1 blank, 2..5 a level's choices, 10 hidden
    {"difficultynestbutts_24", {}, {"butt01", "butt02", "butt03", "wtf", "wtfhash"}, 4},  // 2..4 mark the choice
    // the settings panel: 2 closed, 3 pauses, 4..29 the slide, 30 open; its nests and options
    {"settingsnest_331", {}, {"tabs", "setting", "seating", "resume", "playcredits"}, 30},
    {"uieditbuttonnest_405", {}, {"control"}},
    {"uitoggle_406", {}, {"buttUp"}},
    {"uinesttouchtilt_403", {}, {"buttStyle01", "buttStyle02"}, 4},  // 2 no tab, 3 the setting tab, 4 the seating tab
    {"uisettingsmeganest_332", {}, {"ipad", "drag", "tilt", "angle", "size", "style", "points", "modes", "tagteam"}},
    {"uiseatingsmeganest_368", {}, {"ipad"}},
    // the control demonstration on the setting page
    {"touchtiltmeganest_333", {}, {"ipad", "innards", "thumbTouch", "thumbTilt", "thumb2"}, 150},
    {"demoDevicePicture", {}, {"bigButt", "smallButt"}},
    {"genericDeviceinnards_337", {}, {"finger", "ghoul", "pan08"}, 150},
    {"flashFingerUI_345", {}, {"circle", "pinPoint"}, 39},
    {"demoScopeCircle", {}, {}, 39},
    {"knobnestUI_349", {}, {}},
    {"knobnestsniperUI_352", {}, {}},
    {"uithumb_353", {{"skipper", 70}}, {}, 160},
    {"uileftthumbstyle2_356", {}, {}},
    {"zombieformenu_342", {{"idlewait", 2}, {"snowhit01", 114}, {"snowhit02", 144}}, {"head", "neck", "chest", "forearm", "thigh1", "thigh2"}, 167},
    // the character gallery on the seating page
    {"seatingsmeganest_369", {}, {"ipad", "thumbTouch", "thumb2", "innards"}},
    {"uileftthumbSeatings_402", {}, {}, 255},
    {"genericDeviceinnardsSeatings_370", {}, {"elves", "santa", "infoBox", "finger", "pan08"}, 255},
    {"uifloor02seatings_378", {}, {"butt01", "butt02", "butt03", "butt04", "butt05", "butt06", "butt07", "butt08", "butt09",
                                   "ghoul1", "ghoul2", "ghoul3", "ghoul4", "ghoul5", "ghoul6", "ghoul7", "ghoul8", "ghoul9", "locks"}, 12},
    {"seatingsLocks", {}, {"lock01", "lock02", "lock03", "lock04", "lock05", "lock06", "lock07", "lock08"}, 10},
    {"uifloor06seatings_372", {}, {"butt01", "butt02", "lockBox", "lockBox2", "walk"}, 3},
    {"seatingsRowLock", {}, {}, 2},
    {"seatingsmrsclausenest_375", {}, {}, 2},
    {"seatingsSelectText_385", {}, {"infonest", "ghoul5", "santa"}, 12},
    {"zombieforseatings_379", {{"loop01", 2}, {"loop02", 101}, {"loop03", 155}, {"loop04", 207}, {"loop05", 251}},
     {"head", "neck", "chest", "forearm", "thigh1", "thigh2"}, 300},
    {"charHeadSeatings_381", {{"looper", 2}, {"shakeno", 244}, {"shakeyes", 274}, {"lookup", 304}}, {"zom1", "zom2"}, 363},
    {"charForearmSeatings_380", {}, {}, 8},
    {"seatingsmrsclause_376", {}, {"head"}, 243},
    {"SantaNEWHeadninjaSeatings_377", {{"looper", 2}}, {"zom1", "zom2"}, 151},
    {"uinestresume_408", {}, {"buttUp", "buttUp2", "exitlevel"}},
    {"uinestplaycredits_396", {}, {"butt01"}},
    {"uinestinsensitive_360", {}, {"butt01", "butt02", "butt03"}, 4},  // 2..4 show the choice
    {"uinestinsensitivetilt_362", {}, {"butt01", "butt02", "butt03"}, 4},
    {"uinestlapnewspaper_363", {}, {"butt01", "butt02", "butt03"}, 4},
    {"uitouchnavsize_361", {}, {"butt01", "butt02", "butt03"}, 4},
    {"uinesttouchtilttoggle_359", {}, {"buttStyle01", "buttStyle02"}, 3},
    {"uinestpoints_364", {}, {"butt01", "pointsBox", "butt02", "musicBox", "butt03", "smsBox", "lock03"}},
    {"uinestexplodead_367", {}, {"butt01", "pointsBox", "lock01", "butt02", "fmlBox", "lock02"}},
    {"uinesttagteammode_398", {}, {"butt01", "tagBox"}},
    {"settingsMarker", {}, {}, 2},  // 1 on, 2 off
    // Santa's figure: nest, body, stopper, walk with its states, head with its gestures, sound bank
    {"SantaNEWnest_285", {}, {"taco"}, 1},
    {"SantaNEWmainnest_286", {}, {"hitButt", "hitShadow", "hitBumper", "walk"}, 100},
    {"charblockshadowhitterSanta_287", {}, {}, 2},
    {"SantaNEWfacingdown_288",
     {{"walk", 8}, {"walkloop", 9}, {"sideRight", 29}, {"sideLeft", 64}, {"idle", 88}, {"strike02", 171}, {"strike03", 200},
      {"chestshot", 229}, {"headshot", 256}, {"dead", 286}, {"getup", 326}, {"snowhit01", 491}, {"snowhit02", 515},
      {"offscreenRight", 540}, {"offscreenLeft", 575}, {"wrath", 599}, {"sideRight2", 652}, {"sideLeft2", 687}, {"win", 705}},
     {"head", "chest", "skirt", "hand", "forearm", "bicep", "snowhit", "shove", "soundbank"}, 753},  // 752, 753 hold the frozen pose
    {"SantaNEWHeadmainnorandom_298", {{"looper", 2}, {"shakeno", 244}}, {"hitHead", "zom1", "zom2", "zom3", "zom4"}, 363},
    {"santaChest", {}, {}, 4},
    {"santaSkirt", {}, {}, 4},
    {"santaHand", {}, {}, 4},
    {"santaForearm", {}, {}, 4},
    {"santaBicep", {}, {}, 4},
    {"santasoundbank_307", {}, {"footsteps", "snowrise", "ice", "themesong", "attack", "smacks", "glass", "bell", "die", "idle"}},
    {"santaice_308", {}, {}, 5},
    {"santaThemeSong", {{"player", 2}, {"stopper", 3}}, {}, 3},
    {"santa_head_kabukitopLninja_158", {}, {}, 2},
    // screens over the game
    {"splash_1", {}, {}, 84},
    {"leaderboardloader_6", {}, {}, 9},
    {"trannynest_418", {{"goTime", 3}}, {"deadButt"}, 142},
    {"textLoadnest_419", {}, {}, 13},  // frame 1 the draw, 2..13 the twelve tips
    {"deadnest_410", {}, {"deadButt", "deadButt2", "santadevil"}, 117},
    {"youDefeatednest_412", {}, {}, 2},  // 1 the defeat heading, 2 Santa defeated
    {"instantMessengerDevilDeal_413", {}, {"infonest", "santa"}},
    {"instantmessengerMegaNest_430", {{"hold", 149}, {"close", 150}}, {"instantmessenger", "buttUp"}, 160},
    {"instantMessengerMegabox_431", {}, {"infonest", "outbutton", "ghoul5", "santa"}, 37},
    {"zombieforinstantmessaging_434", {{"loop01", 2}, {"loop02", 101}, {"loop03", 155}, {"loop04", 207}}, {"head", "neck", "chest"}, 250},
    {"SantaNEWfacingdownInstantmessenger_416", {}, {"head"}, 53},
    {"instantmessengermrsclause_460", {}, {"head"}},
    {"instantmessagingmenupraise_458", {}, {"talk"}},
    {"creditnest_420", {}, {"creds1", "creds2", "creds3"}, 910},
    {"creditPanelStudio", {}, {"santa"}},
    {"creditPanelCrew", {}, {"santa"}},
    {"creditPanelThanks", {}, {"santa"}},
    {"creditSanta", {}, {}, 900},  // the panels' Santas start on a frame from 1 to 899
    {"rewardtoastnest_462", {}, {"rewardtoast"}, 100},
    {"rewardnotice_463", {}, {}},
    // sound banks: music clips (frames 1 idle, 2 playing, 3 stopped) and two-frame cues
    {"soundbankmain_27", {}, {"song01", "song02"}, 1},
    {"soundbank2_30", {}, {"menu01", "menu02", "menu03", "menu04", "textAlert01", "textAlert02", "wind01"}, 1},
    {"song01_28", {}, {}, 3},
    {"song02_29", {}, {}, 3},
    {"wind02_31", {}, {}, 3},
    {"cue_menu01", {}, {}, 2},
    {"cue_menu02", {}, {}, 2},
    {"cue_menu03", {}, {}, 2},
    {"cue_menu04", {}, {}, 2},
    {"cue_textAlert01", {}, {}, 2},
    {"cue_textAlert02", {}, {}, 2},
    {"cue_ammolow", {}, {}, 2},
    // shot feedback, created by code at the hit point; the pop-up's amounts one a frame
    {"hitScore01", {}, {"scorenest"}, 22},
    {"scorepopupamounts_326", {}, {}, 7},
    {"hitShot01", {}, {}, 15},
    {"missedShot01", {}, {}, 15},
    {"missedShot01tree01", {}, {}, 13},
    // the milestone checkers: a stretch per milestone, each headed by its label
    {"unlockscheckerelves_197",
     {{"loop01", 2}, {"loop02", 26}, {"loop03", 51}, {"loop04", 76}, {"loop05", 101}, {"loop06", 126}, {"loop07", 151}, {"loop08", 176}, {"loop09", 201}},
     {},
     225},
    {"unlockscheckerfeetwet_107", {{"loop01", 2}, {"loop02", 31}, {"loop03", 61}}, {}, 90},
    {"unlockscheckerwhenelvesattack_233", {{"loop01", 2}, {"loop02", 31}, {"loop03", 61}}, {}, 90},
    {"unlockscheckerzombiealingrad_200", {{"loop01", 2}, {"loop02", 31}, {"loop03", 61}}, {}, 90},
    {"unlockscheckernoend_260", {{"loop01", 2}, {"loop02", 31}, {"loop03", 61}}, {}, 90},
    // Santa's taunt timers: the taunt goes out on the last frame
    {"santatauntfeetwet_108", {}, {}, 150},
    {"santatauntwhenelvesattack_234", {}, {}, 150},
    {"santatauntzombiealingrad_201", {}, {}, 150},
};

std::shared_ptr<const engine::SceneDef> shippedScene() {
    auto loaded = engine::loadSceneFile(SNOWSCOPE_SOURCE_DIR "/assets/scene.json");
    if (!loaded) throw std::runtime_error(loaded.error);
    return loaded.scene;
}

const engine::Placement* placement(const engine::ClassDef& cls, const std::string& name) {
    for (const auto& p : cls.placements)
        if (p.name == name) return &p;
    return nullptr;
}

TEST(SceneContract, ShippedSceneHoldsEveryNameTheCodeUses) {
    const auto loaded = shippedScene();
    const engine::SceneDef& scene = *loaded;
    EXPECT_EQ(scene.rootClass, "gameRoot");
    EXPECT_EQ(scene.frameRate, 30);
    EXPECT_EQ(scene.width, 1024);
    EXPECT_EQ(scene.height, 768);
    for (const Expected& e : kContract) {
        const engine::ClassDef* cls = scene.find(e.className);
        ASSERT_NE(cls, nullptr) << "missing class " << e.className;
        if (e.frames) {
            EXPECT_EQ(cls->frames, e.frames) << e.className;
        }
        for (const Label& label : e.labels)
            EXPECT_EQ(cls->labelFrame(label.name), label.frame) << e.className << " label " << label.name;
        for (const char* name : e.children) EXPECT_NE(placement(*cls, name), nullptr) << e.className << " places no " << name;
    }
}

// The camera's frame is the place: each place frame holds its own scenery as cam3,
// alone on that frame; frame 3 shows none.
TEST(SceneContract, PlaceCameraShowsEachPlaceOnItsOwnFrame) {
    const auto scene = shippedScene();
    const engine::ClassDef* cam = scene->find("camnest_39");
    ASSERT_NE(cam, nullptr);
    const std::pair<int, const char*> places[] = {{1, "characternestMenu_40"},     {2, "characternest_105"},
                                                  {3, nullptr},                    {4, "characternestlevel02_198"},
                                                  {5, "characternestlevel03_231"}, {6, "characternestlevel04_258"}};
    for (const auto& [frame, className] : places) {
        std::vector<std::string> shown;
        for (const auto& p : cam->placements)
            if (p.name == "cam3" && p.first <= frame && frame <= p.last) shown.push_back(p.className);
        if (!className) {
            EXPECT_TRUE(shown.empty()) << "frame " << frame;
            continue;
        }
        ASSERT_EQ(shown.size(), 1u) << "frame " << frame;
        EXPECT_EQ(shown[0], className) << "frame " << frame;
    }
}

// gameRoot's start-up steps reach its children on the frames they run on: the
// screens from frame 1, the displays and buttons from 28 (controls are wired on 29),
// and the camera only from 29, when its first step finds the displays in place.
TEST(SceneContract, StartUpChildrenLiveFromTheFrameTheirCodeReachesThem) {
    const auto scene = shippedScene();
    const engine::ClassDef* root = scene->find("gameRoot");
    ASSERT_NE(root, nullptr);
    struct Span {
        const char* name;
        int first;
    };
    const Span spans[] = {{"cam1", 29},         {"myDot", 28},        {"megaDrag", 28},       {"draggo", 28},      {"ammoFrame", 28},
                          {"shootingTime", 28}, {"life", 28},         {"rightbuttons", 28},   {"rightbuttons2", 28}, {"buttTrigger", 28},
                          {"buttZoom", 28},     {"leaderbutt", 28},   {"uibutt", 28},         {"diffi", 28},       {"settingsnest", 28},
                          {"instantmessages", 1}, {"tranny", 1},      {"deadTranny", 1},      {"credits", 1},      {"rewardtoast", 1},
                          {"intro", 1},         {"leadload", 1},      {"soundbank", 1},       {"soundbank2", 1}};
    for (const Span& s : spans) {
        const engine::Placement* p = placement(*root, s.name);
        ASSERT_NE(p, nullptr) << s.name;
        EXPECT_EQ(p->first, s.first) << s.name;
        EXPECT_EQ(p->last, 30) << s.name;
    }
}

// Nothing but the title splash shows at launch, and the splash covers the widest
// window's view; from frame 82 on it shows nothing.
TEST(SceneContract, AtLaunchOnlyTheSplashShowsAndItCoversTheView) {
    platform::headless::HeadlessHost host(shippedScene(), engine::ClassRegistry{});
    host.start();
    engine::Clip& root = host.runtime().root();
    ASSERT_EQ(root.currentFrame(), 1);
    engine::Clip& intro = root.at("intro");
    for (int i = 0; i < root.numChildren(); ++i) {
        const engine::Clip* c = root.childAt(i);
        if (c == &intro || !c->visible()) continue;
        EXPECT_TRUE(c->bounds().empty()) << c->name() << " shows art at launch";
    }
    for (engine::Point p : {engine::Point{-399, 1}, {1423, 1}, {-399, 767}, {1423, 767}, {512, 384}})
        EXPECT_TRUE(intro.hitTestPoint(p, true)) << p.x << "," << p.y;

    for (int frame : {82, 83, 84}) {
        intro.gotoAndStop(frame);
        EXPECT_TRUE(intro.bounds().empty()) << "frame " << frame;
    }
}

}  // namespace

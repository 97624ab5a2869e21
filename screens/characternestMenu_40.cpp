#include "screens/characternestMenu_40.h"

#include "engine/Runtime.h"
#include "shell/gameRoot.h"

namespace screens {

namespace {
// The layers in the order the crosshair walks them: nearest first.
constexpr const char* kLayers[] = {"pan00", "pan01", "pan02", "pan03", "pan04", "pan05", "pan06", "pan07", "pan08", "pan08b"};

// Messages the menu's texting zombie may post.
constexpr int kFirstTutorial = 12, kLastTutorial = 19;
constexpr int kTaunt = 20, kPraise = 21, kNoMessage = 100;
constexpr int kTauntAtMost = 3000, kPraiseFrom = 10000;

constexpr int kMessengerIdle = 2;
constexpr int kIconOpen = 1, kIconLocked = 2;
constexpr int kNoDoor = 0, kOpenDoor = 1, kLockedDoor = 2;

constexpr double kFadeIn = 0.05, kFadeOut = 0.15;
constexpr double kLockedAlpha = 0.5, kSettingsAlpha = 0.2;

// Whether a holder and everything in it take touches.
void takeTouches(engine::Clip& c, bool on) {
    c.setTouchable(on);
    c.setChildrenTouchable(on);
}
}  // namespace

const characternestMenu_40::Door characternestMenu_40::kDoors[kDoorCount] = {
    {"pan04", "go02", 2, nullptr, 2, "level02Score"},
    {"pan05", "go04", 5, "level02Score", 3, "level04Score"},
    {"pan05", "go05", 4, "level04Score", 4, "level03Score"},
    {"pan04", "go06", 6, "level03Score", 5, "level05Score"},
};

characternestMenu_40::characternestMenu_40(engine::ClipInit init) : SceneClip(std::move(init)) {
    onFrame(1, &characternestMenu_40::publish);
    onFrames({13, 14}, &characternestMenu_40::centreAim);
    onFrame(16, &characternestMenu_40::rollTexter);
    onFrame(19, &characternestMenu_40::fillWorld);
    onFrame(20, &characternestMenu_40::startSelect);
}

shell::gameRoot& characternestMenu_40::g() const { return shell::game(*this); }

void characternestMenu_40::publish() {
    g().cam3 = handle();
}

// The crosshair sets off from the stage centre towards the menu's resting aim.
void characternestMenu_40::centreAim() {
    g().at("myDot").setPosition(512, 384);
}

// The texting zombie comes onto the next frame; its parts read the look rolled here.
void characternestMenu_40::rollTexter() {
    bloodHead = 2;
    randomGhoul();
    chooseMessage();
}

void characternestMenu_40::randomGhoul() {
    shell::gameRoot& game = g();
    engine::Random& r = runtime().random();
    const int elves = game.unlockedElves;
    const int head = r.ceilTimes(6 + elves);
    randomHead = head;
    game.messageHead = head;
    const int hat = r.ceilTimes(9);
    randomHat = hat;
    game.messageHat = hat;
    // Elf faces (11 and up) wear elf chests and elf legs.
    const bool elf = head >= 11;
    const int chest = elf ? r.ceilTimes(elves - 4) + 5 : r.ceilTimes(4) + 1;
    randomChest = chest;
    game.messageChest = chest;
    randomArm = r.ceilTimes(7);
    randomLegs = elf ? 3 : 2;
    game.messageNeck = int(randomLegs);
}

// A pending tutorial comes first, then a word on the last run.
void characternestMenu_40::chooseMessage() {
    shell::gameRoot& game = g();
    const int hub = game.messageHub;
    const int last = game.lastScore;
    if (hub >= kFirstTutorial && hub <= kLastTutorial) {
        game.messageFrom = hub;
    } else if (last <= kTauntAtMost && last != 0) {
        game.messageFrom = kTaunt;
    } else if (last >= kPraiseFrom) {
        game.messageFrom = kPraise;
    } else {
        game.messageFrom = kNoMessage;
    }
}

// The world holds the scenery only, in stacking order and never sorted; the
// characters' list stays as it was.
void characternestMenu_40::fillWorld() {
    shell::gameRoot& game = g();
    game.mcWorld.clear();
    for (const char* name : kLayers) game.mcWorld.push_back(at(name).handle());
    game.mcMovers.clear();
    game.mcStoppers.clear();
    game.mcCockBlockers.clear();
}

void characternestMenu_40::startSelect() {
    addFrameHandler(megaSortKey, [this] { megaSort(); });
    stop();
}

const characternestMenu_40::Door* characternestMenu_40::doorUnderAim() const {
    const engine::Clip& pin = g().at("myDot").at("pinPoint");
    for (const Door& d : kDoors)
        if (at(d.layer).at(d.name).hitTestObject(pin)) return &d;
    return nullptr;
}

bool characternestMenu_40::isOpen(const Door& door) const {
    return !door.opensBy || g().number(door.opensBy) >= kOpenBest;
}

void characternestMenu_40::megaSort() {
    shell::gameRoot& game = g();
    // A press starts the door under the aim in this frame, and only an open one:
    // the button state of the frame before may belong to another door.
    if (game.selectDown == 1) {
        const Door* door = doorUnderAim();
        if (door && isOpen(*door)) startLevel(*door);
    }
    showAim(doorUnderAim());
    fade();
}

void characternestMenu_40::startLevel(const Door& door) {
    shell::gameRoot& game = g();
    game.goLevel = door.place;
    game.at("tranny").gotoAndPlay("goTime");
    game.triggerDown = 0;
    engine::Clip& messenger = game.at("instantmessages");
    if (messenger.currentFrame() != kMessengerIdle) messenger.gotoAndPlay("close");
    removeFrameHandler(megaSortKey);
}

// The lock picture and the difficulty panel follow the door under the aim; off
// every door they keep what they showed.
void characternestMenu_40::showAim(const Door* door) {
    shell::gameRoot& game = g();
    if (!door) {
        game.levelSelectOn = kNoDoor;
        return;
    }
    const bool open = isOpen(*door);
    game.at("rightbuttons2").at("bigButtLevel").at("icons").gotoAndStop(open ? kIconOpen : kIconLocked);
    game.levelSelectOn = open ? kOpenDoor : kLockedDoor;
    engine::Clip& diffi = game.at("diffi");
    if (game.number(door->panelBy) >= kPanelBest) {
        diffi.setVisible(true);
        diffi.gotoAndStop(door->panelFrame);
    } else {
        diffi.setVisible(false);
    }
}

// The select button and the difficulty panel take touches only on an open door
// with the settings closed, whatever their transparency; a press the button can
// no longer end by itself (paused, or it went untouchable under the finger) is
// ended here, so it can never start a level later.
void characternestMenu_40::fade() {
    shell::gameRoot& game = g();
    engine::Clip& holder = game.at("rightbuttons2");
    engine::Clip& picture = holder.at("bigButtLevel");
    engine::Clip& diffi = game.at("diffi");
    const bool settings = game.settingsShow != 0;
    const int aim = game.levelSelectOn;
    const bool live = !settings && aim == kOpenDoor;
    takeTouches(holder, live);
    holder.at("buttLevel").setTouchable(live);
    takeTouches(diffi, live);
    if (!live && game.selectDown == 1) {
        game.selectDown = 0;
        picture.gotoAndPlay("up");
    }

    const double a = picture.alpha();
    double step = 0;
    if (settings) {
        if (a > kSettingsAlpha) step = -kFadeOut;
    } else if (aim == kOpenDoor) {
        if (a < 1) step = kFadeIn;
    } else if (aim == kLockedDoor) {
        if (a < kLockedAlpha) step = kFadeIn;
    } else if (a > 0) {
        step = -kFadeOut;
    }
    if (step != 0) {
        picture.setAlpha(a + step);
        diffi.setAlpha(diffi.alpha() + step);
    }
}

}  // namespace screens

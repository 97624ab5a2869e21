/*
 * Runs the pause panel and the option controls on it. The panel's updown handler moves its
 * timeline one frame a tick by settingsShow, and the frames it crosses pause the game, end the
 * pause and set the zoom. The controls work apart from that movement: on frame 1 each wires its
 * buttons and, where it shows a setting, picks the frame for the value held in gameRoot. A touch
 * then writes the new value back there, so gameRoot is the one place the settings live and the
 * clips keep no copy.
 */
#include "screens/settingsnest_331.h"

#include "engine/Runtime.h"
#include "screens/SceneTeardown.h"
#include "shell/gameRoot.h"

#include <string_view>

namespace screens {

namespace {
constexpr double kOpenZoom = 0.9;
constexpr int kMenuPlace = 1;
constexpr int kCreditsIdle = 1;
constexpr int kCreditsStart = 2;
constexpr int kScreenIdle = 2;  // the transition's and the death screen's idle frame

void cue(shell::gameRoot& g, const char* name) { g.at("soundbank2").at(name).nextFrame(); }

// The callbacks passed in capture the wiring clip's this pointer, so a button must not outlive the
// clip that wired it.
void onTouch(engine::Clip& button, const char* key, std::function<void()> fn) {
    button.addListener(engine::EventType::TouchBegin, key, [fn = std::move(fn)](const engine::TouchEvent&) { fn(); });
}
}  // namespace

// --- the panel -------------------------------------------------------------------

settingsnest_331::settingsnest_331(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(kStartFrame, &settingsnest_331::start);
    onFrame(kClosedFrame, &settingsnest_331::closed);
    onFrame(kPauseFrame, &settingsnest_331::pauseStep);
    onFrame(kUnzoomFrame, &settingsnest_331::unzoom);
}

shell::gameRoot& settingsnest_331::g() const { return shell::game(*this); }

void settingsnest_331::start() {
    settingMenu = 0;
    seatingMenu = 0;
    addFrameHandler("updown", [this] { updown(); });
    setTouchable(false);
    setChildrenTouchable(true);
    setVisible(false);
    // Resting on frame 1, below kClosedFrame, keeps updown from moving the panel until
    // settingsShow first becomes 1.
    stop();
}

// Also crossed on the first opening, on the step from frame 1 to 2; the pause then begins one step
// later, on frame 3.
void settingsnest_331::closed() {
    setVisible(false);
    g().pauseOff();
}

void settingsnest_331::pauseStep() {
    if (g().settingsShow == 1) {
        g().pauseOn();
        g().SETzoomAdjust = kOpenZoom;
    } else {
        // Needed when the panel is closed before it was fully open: turned back at frame 15, it
        // never crosses frame 29, so the zoom is reset here.
        g().SETzoomAdjust = 1;
    }
}

// On the way out this is the first step from the open frame 30, so the camera returns as the slide
// begins. On the way in settingsShow is 1 and the zoom stays as it is.
void settingsnest_331::unzoom() {
    if (g().settingsShow == 0) g().SETzoomAdjust = 1;
}

void settingsnest_331::updown() {
    if (g().settingsShow == 1) {
        // The credits roll hides the panel while it runs; it stays hidden until the roll is idle.
        if (g().at("credits").currentFrame() == kCreditsIdle) setVisible(true);
        // The slide goes on even while the credits keep the panel hidden.
        if (currentFrame() < kOpenFrame) nextFrame();
    } else if (currentFrame() > kClosedFrame) {
        // Clearing both flags makes an open page slide back along with the panel and keeps it from
        // reopening by itself next time.
        settingMenu = 0;
        seatingMenu = 0;
        prevFrame();
    }
}

// --- the resume nest -------------------------------------------------------------

uinestresume_408::uinestresume_408(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &uinestresume_408::wire);
}

shell::gameRoot& uinestresume_408::g() const { return shell::game(*this); }

void uinestresume_408::wire() {
    onTouch(at("buttUp"), "resume", [this] { resume(); });
    onTouch(at("buttUp2"), "exit", [this] { exit(); });
    // Set only when frame 1 runs, so exit checks the place again for itself.
    at("exitlevel").setVisible(g().placeShown() != kMenuPlace);
    stop();
}

void uinestresume_408::resume() {
    g().settingsShow = 0;
    cue(g(), "menu02");
}

// Leaving a level: the scene stops sorting and shooting, the movers stop, and the
// transition plays on from its idle frame toward the menu; it closes the panel.
// With the transition or the death screen already under way, that screen owns
// the change of place (a second start would tear the level down and bank the
// run twice), so exit then only resumes, as on the menu.
void uinestresume_408::exit() {
    const bool screensIdle =
        g().at("tranny").currentFrame() == kScreenIdle && g().at("deadTranny").currentFrame() == kScreenIdle;
    // Resuming clears settingsShow, so the panel closes and the place stays as it is.
    if (g().placeShown() == kMenuPlace || !screensIdle) {
        resume();
        return;
    }
    unhookScene(g());
    g().goLevel = 1;
    g().at("tranny").play();
}

// --- the credits button ----------------------------------------------------------

uinestplaycredits_396::uinestplaycredits_396(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &uinestplaycredits_396::wire);
}

void uinestplaycredits_396::wire() {
    onTouch(at("butt01"), "rollCredits", [this] { rollCredits(); });
    stop();
}

// settingsShow is left at 1, so the panel is still open behind the roll and updown shows it again
// once the credits are back on their idle frame.
void uinestplaycredits_396::rollCredits() { shell::game(*this).at("credits").gotoAndPlay(kCreditsStart); }

// --- three-way selectors --------------------------------------------------------

ThreeWaySelector::ThreeWaySelector(engine::ClipInit init, std::array<double, 3> values)
    : Clip(std::move(init)), m_values(values) {
    // setUp calls the pure virtual stored(), which cannot be reached from this constructor, so the
    // work waits for the frame 1 handler.
    onFrame(1, &ThreeWaySelector::setUp);
}

shell::gameRoot& ThreeWaySelector::g() const { return shell::game(*this); }

void ThreeWaySelector::setUp() {
    static constexpr const char* kButtons[] = {"butt01", "butt02", "butt03"};
    // Button k belongs to m_values[k - 1] and to frame k + 1; k is captured by value so that each
    // listener keeps its own number.
    for (int k = 1; k <= 3; ++k) onTouch(at(kButtons[k - 1]), "choose", [this, k] { choose(k); });
    const double v = stored();
    // Exact comparison of doubles works because store writes these same constants. With the values
    // 0.4, 0.7 and 0.94, a stored 0.7 shows frame 3 and a stored 0.5 falls through to frame 4.
    gotoAndStop(v == m_values[0] ? 2 : v == m_values[1] ? 3 : 4);
}

// With the values 50, 100 and 150, choose(2) stores 100 and goes to frame 3. The value is stored
// before applied runs, so an override may read either the field or its argument.
void ThreeWaySelector::choose(int k) {
    if (currentFrame() == k + 1) return;
    store(m_values[size_t(k - 1)]);
    applied(m_values[size_t(k - 1)]);
    gotoAndStop(k + 1);
    cue(g(), "menu01");
}

uinestinsensitive_360::uinestinsensitive_360(engine::ClipInit init) : ThreeWaySelector(std::move(init), {50, 100, 150}) {}
double uinestinsensitive_360::stored() const { return g().mouseSensitivity; }
// The field is an int; the three choices are whole numbers, so the cast loses nothing and setUp
// finds the same value again.
void uinestinsensitive_360::store(double v) { g().mouseSensitivity = int(v); }

uinestinsensitivetilt_362::uinestinsensitivetilt_362(engine::ClipInit init)
    : ThreeWaySelector(std::move(init), {40, 70, 100}) {}
double uinestinsensitivetilt_362::stored() const { return g().tiltSensitivity; }
void uinestinsensitivetilt_362::store(double v) { g().tiltSensitivity = int(v); }

uinestlapnewspaper_363::uinestlapnewspaper_363(engine::ClipInit init)
    : ThreeWaySelector(std::move(init), {0.4, 0.7, 0.94}) {}
double uinestlapnewspaper_363::stored() const { return g().tiltAngle; }
void uinestlapnewspaper_363::store(double v) { g().tiltAngle = v; }

uitouchnavsize_361::uitouchnavsize_361(engine::ClipInit init) : ThreeWaySelector(std::move(init), {1, 1.4, 1.8}) {}
double uitouchnavsize_361::stored() const { return g().buttSize; }
void uitouchnavsize_361::store(double v) { g().buttSize = v; }
// Runs only on a touched choice; setUp merely shows the stored size and does not scale the
// buttons.
void uitouchnavsize_361::applied(double v) {
    g().at("rightbuttons").setScale(v);
    g().at("rightbuttons2").setScale(v);
}

// --- aiming style ----------------------------------------------------------------

uinesttouchtilttoggle_359::uinesttouchtilttoggle_359(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &uinesttouchtilttoggle_359::setUp);
}

shell::gameRoot& uinesttouchtilttoggle_359::g() const { return shell::game(*this); }

void uinesttouchtilttoggle_359::setUp() {
    onTouch(at("buttStyle01"), "choose", [this] { choose(1); });
    onTouch(at("buttStyle02"), "choose", [this] { choose(2); });
    // Any style other than 1 shows as tilt.
    gotoAndStop(g().controlStyle == 1 ? 2 : 3);
}

// controlStyle is not written here; the change goes through setControl01 or setControl02. Touching
// the current style calls neither and plays no cue.
void uinesttouchtilttoggle_359::choose(int style) {
    if (g().controlStyle != style) {
        if (style == 1) {
            g().setControl01();
        } else {
            g().setControl02();
        }
        cue(g(), "menu01");
    }
    gotoAndStop(style + 1);
}

// --- on/off switches -------------------------------------------------------------

OnOffNest::OnOffNest(engine::ClipInit init, std::vector<Switch> switches)
    : Clip(std::move(init)), m_switches(std::move(switches)) {
    onFrame(1, &OnOffNest::setUp);
}

shell::gameRoot& OnOffNest::g() const { return shell::game(*this); }

void OnOffNest::setUp() {
    for (const Switch& s : m_switches) {
        engine::Clip& button = at(s.button);
        // A locked switch reads off whatever its field holds, and the field itself is left alone.
        // It gets no listener, so it cannot be toggled. Locks are judged only when frame 1 runs,
        // so a later unlock shows the next time that happens.
        if (s.lock && s.locked(g())) {
            at(s.lock).setVisible(true);
            at(s.marker).gotoAndStop(2);
            button.setVisible(false);
            continue;
        }
        if (s.lock) at(s.lock).setVisible(false);
        button.setVisible(true);
        // Copies the pointer to the button's name for the listener, which then needs no reference
        // to the loop variable.
        const char* name = s.button;
        onTouch(button, "toggle", [this, name] { toggle(name); });
        at(s.marker).gotoAndStop(s.field(g()) == 1 ? 1 : 2);
    }
    stop();
}

void OnOffNest::toggle(const char* button) {
    for (const Switch& s : m_switches) {
        // Compares the characters, not the pointers, so any string with the same name finds the
        // switch.
        if (std::string_view(s.button) != button) continue;
        engine::Field<int>& f = s.field(g());
        // Any value other than 1 counts as off, so a toggle turns it on; after that the field
        // holds exactly 0 or 1.
        const bool on = f != 1;
        f = on ? 1 : 0;
        at(s.marker).gotoAndStop(on ? 1 : 2);
        // Runs after the field is written, so an effect that reads the field sees the new state.
        if (s.effect) s.effect(g(), on);
        cue(g(), on ? "menu01" : "menu02");
    }
}

namespace {
constexpr int kSantasPlace = 6;
constexpr int kNinjaOff = 10;
// Fills the locked slot of switches without a lock; setUp tests the lock name first, so it is not
// called for them.
bool never(const shell::gameRoot&) { return false; }
}  // namespace

// Only the music switch has an effect, since the volume has to change at once. The third switch is
// locked up to unlockedElves 8 and opens at 9.
uinestpoints_364::uinestpoints_364(engine::ClipInit init)
    : OnOffNest(std::move(init),
                {{"butt01", "pointsBox", nullptr, [](shell::gameRoot& r) -> engine::Field<int>& { return r.showPoints; },
                  never, nullptr},
                 {"butt02", "musicBox", nullptr, [](shell::gameRoot& r) -> engine::Field<int>& { return r.playMusic; },
                  never, [](shell::gameRoot& r, bool on) { r.at("soundbank").setSoundVolume(on ? 1 : 0); }},
                 {"butt03", "smsBox", "lock03", [](shell::gameRoot& r) -> engine::Field<int>& { return r.smsMode; },
                  [](const shell::gameRoot& r) { return r.unlockedElves <= 8; }, nullptr}}) {}

// The first switch opens at unlockedElves 4, the second as soon as santaBeat is no longer 0.
uinestexplodead_367::uinestexplodead_367(engine::ClipInit init)
    : OnOffNest(std::move(init),
                {{"butt01", "pointsBox", "lock01", [](shell::gameRoot& r) -> engine::Field<int>& { return r.explodeMode; },
                  [](const shell::gameRoot& r) { return r.unlockedElves <= 3; }, nullptr},
                 {"butt02", "fmlBox", "lock02", [](shell::gameRoot& r) -> engine::Field<int>& { return r.fmlMode; },
                  [](const shell::gameRoot& r) { return r.santaBeat == 0; }, nullptr}}) {}

// Switching the tag team off sends the partner away (not in Santa's level, where
// she may be in play); switching it on lets her come back only from that state.
uinesttagteammode_398::uinesttagteammode_398(engine::ClipInit init)
    : OnOffNest(std::move(init), {{"butt01", "tagBox", nullptr,
                                   [](shell::gameRoot& r) -> engine::Field<int>& { return r.tagTeam; }, never,
                                   [](shell::gameRoot& r, bool on) {
                                       // Away from place 6, switching off sets sexyNinja to 10 and
                                       // switching on again makes it 0. In place 6 a value of 3
                                       // survives both touches, because switching on only changes
                                       // a 10.
                                       if (!on && r.placeShown() != kSantasPlace) r.sexyNinja = kNinjaOff;
                                       if (on && r.sexyNinja == kNinjaOff) r.sexyNinja = 0;
                                   }}}) {}

}  // namespace screens

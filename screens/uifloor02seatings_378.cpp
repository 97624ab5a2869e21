/*
 * Turns touches on the gallery's slots into one selection shared by the floor and the row, whose
 * state is the current frame of the screen's infoBox. On frame 1 each holder hooks its buttons and
 * clears its marks; its timeline then settles on a frame picked from the player's progress, and
 * that frame's handler hides the locks no longer needed. A touch compares the box's frame with its
 * own entry: a different entry is replaced and the other holder's mark cleared, the same entry is
 * closed. Floor slots use box frames 2 to 10, the row 11 and 12.
 */
#include "screens/uifloor02seatings_378.h"

#include "engine/Runtime.h"
#include "screens/galleryLooks.h"
#include "screens/seatingsSelectText_385.h"
#include "shell/gameRoot.h"

#include <string>

namespace screens {

namespace {
constexpr int kNotChosen = 1;
constexpr int kChosen = 2;
constexpr int kLastSegmentFigure = 9;  // the floor figure that starts in step at frame 10
constexpr int kInStepFrame = 10;

// With twoDigits the stem "butt" and 3 give "butt03"; without it "ghoul" and 3 give "ghoul3".
std::string numbered(const char* stem, int k, bool twoDigits) {
    return stem + std::string(twoDigits && k < 10 ? "0" : "") + std::to_string(k);
}

void onTouch(engine::Clip* button, std::function<void()> fn) {
    if (button) button->addListener(engine::EventType::TouchBegin, "choose", [fn = std::move(fn)](const engine::TouchEvent&) { fn(); });
}

void show(engine::Clip* c, int frame) {
    if (c) c->gotoAndStop(frame);
}

void cue(const engine::Clip& any, const char* name) {
    shell::game(any).at("soundbank2").at(name).nextFrame();
}

// The info box and the other slots' marks, all in the gallery's screen.
struct Gallery {
    engine::Clip* box = nullptr;
    engine::Clip* locks = nullptr;
    engine::Clip* row = nullptr;
    // Floor and row share a parent, so either finds the other's clips through it. Whatever is
    // absent stays null: show ignores it, and without a box a choice does nothing.
    explicit Gallery(const engine::Clip& slotHolder) {
        engine::Clip* screen = slotHolder.parent();
        if (!screen) return;
        box = screen->child("infoBox");
        if (engine::Clip* floor = screen->child("elves")) locks = floor->child("locks");
        row = screen->child("santa");
    }
    engine::Clip* rowPart(const char* name) const { return row ? row->child(name) : nullptr; }
};
}  // namespace

// --- the floor ---------------------------------------------------------------------

uifloor02seatings_378::uifloor02seatings_378(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &uifloor02seatings_378::wire);
    onFrame(2, &uifloor02seatings_378::showLooks);
    // Ends with slot 8 on frame 11. Slot 9 has no lock clip of its own, so frame 12 hides the
    // whole `locks` clip instead.
    for (int k = 1; k < kGalleryLookCount; ++k) onFrame(k + kNoneUnlocked, [this, k] { unlockUpTo(k); });
    onFrame(kGalleryLookCount + kNoneUnlocked, &uifloor02seatings_378::unlockAll);
}

void uifloor02seatings_378::wire() {
    for (int k = 1; k <= kGalleryLookCount; ++k) onTouch(child(numbered("butt", k, true)), [this, k] { chooseSlot(k); });
    show(child("locks"), kNotChosen);
}

void uifloor02seatings_378::showLooks() {
    for (int k = 1; k <= kGalleryLookCount; ++k) {
        engine::Clip* figure = child(numbered("ghoul", k, false));
        if (!figure) continue;
        const GalleryLook& look = kGalleryLook[size_t(k - 1)];
        wearLook(*figure, look, look.floorThighs);
        if (k == kLastSegmentFigure) figure->gotoAndPlay(kInStepFrame);
    }
    // With 4 looks unlocked this lands on frame 7, whose handler calls unlockUpTo(4). With none it
    // rests on frame 3, which has no handler, so every lock stays.
    gotoAndStop(int(shell::game(*this).unlockedElves) + kNoneUnlocked);
}

void uifloor02seatings_378::unlockUpTo(int k) {
    engine::Clip* locks = child("locks");
    if (!locks) return;
    for (int slot = 1; slot <= k; ++slot)
        if (engine::Clip* lock = locks->child(numbered("lock", slot, true))) lock->setVisible(false);
}

void uifloor02seatings_378::unlockAll() {
    if (engine::Clip* locks = child("locks")) locks->setVisible(false);
}

void uifloor02seatings_378::chooseSlot(int k) {
    const Gallery gallery(*this);
    if (!gallery.box) return;
    // Slot 3 owns box frame 4. If the box shows 12, a touch on slot 3 moves it to 4 and puts both
    // row marks back to frame 1; a second touch finds 4 and closes. Closing leaves the row alone
    // because opening already cleared it.
    if (gallery.box->currentFrame() != k + 1) {
        show(gallery.box, k + 1);
        show(gallery.locks, k + 1);
        show(gallery.rowPart("lockBox"), kNotChosen);
        show(gallery.rowPart("lockBox2"), kNotChosen);
        cue(*this, "menu01");
    } else {
        show(gallery.box, seatingsSelectText_385::kEmpty);
        show(gallery.locks, kNotChosen);
        cue(*this, "menu02");
    }
}

// --- the row -------------------------------------------------------------------------

uifloor06seatings_372::uifloor06seatings_372(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &uifloor06seatings_372::wire);
    onFrame(3, &uifloor06seatings_372::unlockSanta);
}

void uifloor06seatings_372::wire() {
    onTouch(child("butt01"), [this] { chooseSanta(); });
    onTouch(child("butt02"), [this] { chooseMrsClaus(); });
    show(child("lockBox"), kNotChosen);
    show(child("lockBox2"), kNotChosen);
    // A santaBeat of 0 rests on frame 2, which has no handler; 1 goes to frame 3, where the lock
    // is hidden.
    gotoAndStop(int(shell::game(*this).santaBeat) + 2);
}

void uifloor06seatings_372::unlockSanta() {
    if (engine::Clip* lock = child("lockBox")) lock->setVisible(false);
}

void uifloor06seatings_372::chooseSanta() { choose(kSantaEntry, "lockBox", "lockBox2"); }
void uifloor06seatings_372::chooseMrsClaus() { choose(kMrsClausEntry, "lockBox2", "lockBox"); }

void uifloor06seatings_372::choose(int entry, const char* mine, const char* other) {
    const Gallery gallery(*this);
    if (!gallery.box) return;
    // The box shows one entry at a time, so opening one here must also clear the mark of the
    // partner slot and of the floor.
    if (gallery.box->currentFrame() != entry) {
        show(gallery.box, entry);
        show(child(mine), kChosen);
        show(child(other), kNotChosen);
        show(gallery.locks, kNotChosen);
        cue(*this, "menu01");
    } else {
        show(gallery.box, seatingsSelectText_385::kEmpty);
        show(child(mine), kNotChosen);
        cue(*this, "menu02");
    }
}

// --- Mrs Claus's slot ------------------------------------------------------------------

seatingsmrsclausenest_375::seatingsmrsclausenest_375(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &seatingsmrsclausenest_375::showIfUnlocked);
}

void seatingsmrsclausenest_375::showIfUnlocked() {
    if (shell::game(*this).sexySantaUnlocked != 1) {
        // Without this stop the timeline would play on into frame 2, the frame that shows her.
        stop();
        return;
    }
    if (engine::Clip* lock = parent() ? parent()->child("lockBox2") : nullptr) lock->setVisible(false);
    gotoAndStop(2);
}

}  // namespace screens

/*
 * Dresses a figure by stopping its body-part clips on the frames a look names, and finds the hat
 * on a given half of its head.
 */
#include "screens/galleryLooks.h"

namespace screens {

namespace {
void show(engine::Clip* part, int frame) {
    if (part) part->gotoAndStop(frame);
}
}  // namespace

void wearLook(engine::Clip& figure, const GalleryLook& look, int thighs) {
    if (engine::Clip* head = figure.child("head")) {
        show(head->child("zom1"), look.head);
        show(head->child("zom2"), look.head);
    }
    show(figure.child("neck"), look.neck);
    show(figure.child("chest"), look.chest);
    // With 0, the floorThighs of the first four looks, the thigh clips keep their frame.
    if (thighs == 0) return;
    show(figure.child("thigh1"), thighs);
    show(figure.child("thigh2"), thighs);
}

engine::Clip* hatOf(const engine::Clip& figure, const char* half) {
    const engine::Clip* head = figure.child("head");
    const engine::Clip* face = head ? head->child(half) : nullptr;
    return face ? face->child("hat") : nullptr;
}

}  // namespace screens

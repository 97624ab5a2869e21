#pragma once
// The nine extra zombie looks that score milestones unlock, as the character
// gallery shows them: frames of the body-part clips of a look figure (the face
// on both halves zom1 and zom2 of its head).

#include "engine/Clip.h"

#include <array>

namespace screens {

struct GalleryLook {
    int head, neck, chest;
    int floorThighs;  // 0: the figure's own legs
    int boxThighs;    // the large copy in the info box
};

inline constexpr int kGalleryLookCount = 9;
inline constexpr std::array<GalleryLook, kGalleryLookCount> kGalleryLook = {{
    {7, 2, 4, 0, 2},
    {8, 2, 5, 0, 2},
    {9, 2, 2, 0, 2},
    {10, 2, 3, 0, 2},
    {11, 3, 6, 3, 3},
    {12, 3, 7, 3, 3},
    {13, 3, 8, 3, 3},
    {14, 3, 9, 3, 3},
    {15, 3, 10, 3, 3},
}};

// Puts the face, neck and chest of a look on a figure, and its thighs unless
// `thighs` is 0. Parts the figure lacks are passed over.
void wearLook(engine::Clip& figure, const GalleryLook& look, int thighs);

// The hat on one half (zom1 or zom2) of a figure's head, or none.
engine::Clip* hatOf(const engine::Clip& figure, const char* half);

}  // namespace screens

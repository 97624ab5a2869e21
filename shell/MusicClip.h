#pragma once
// Music and ambience loops. A music clip's frames are its states: 1 idle and
// silent, 2 playing (entering it starts the clip's looped sound), 3 stopped
// (entering it stops the sound). It rests on 2 and 3; since a goto to the frame a
// clip stands on runs nothing, sending a playing clip to 2 again leaves its loop
// alone, and 3 then 2 starts it over.

#include "engine/Clip.h"

#include <string_view>

namespace shell {

using engine::Field;

class MusicClip : public engine::Clip {
public:
    // The clip's own volume, 0..1. Whoever changes it does so through
    // setSongVolume, which applies it as the playback volume at once.
    Field<double> songVolume;

    // Stores the volume and plays at it, clamped to 0..1 (a fade that overshoots by
    // a rounding error ends at the bound; a value that is not a number is silence).
    void setSongVolume(double v);

protected:
    // `startVolume` is the class's default songVolume, applied from construction;
    // `restsIdle` makes frame 1 a resting state, otherwise the clip runs on into
    // frame 2 and plays from its creation.
    MusicClip(engine::ClipInit init, double startVolume, bool restsIdle);
    // The same for a class whose playing and stopped frames carry labels: the
    // rests are bound to them.
    MusicClip(engine::ClipInit init, double startVolume, bool restsIdle, std::string_view playing, std::string_view stopped);

private:
    MusicClip(engine::ClipInit init, double startVolume);
};

// The danger music of a level, idle until sent to frame 2.
class song01_28 final : public MusicClip {
public:
    explicit song01_28(engine::ClipInit init) : MusicClip(std::move(init), 1.0, true) {}
};

// The menu music: plays from its creation.
class song02_29 final : public MusicClip {
public:
    explicit song02_29(engine::ClipInit init) : MusicClip(std::move(init), 1.0, false) {}
};

// The wind, quietly under everything from its creation.
class wind02_31 final : public MusicClip {
public:
    explicit wind02_31(engine::ClipInit init) : MusicClip(std::move(init), 0.2, false) {}
};

}  // namespace shell

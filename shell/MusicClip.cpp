#include "shell/MusicClip.h"

#include <algorithm>
#include <cmath>

namespace shell {

MusicClip::MusicClip(engine::ClipInit init, double startVolume)
    : Clip(std::move(init)), songVolume(this, "songVolume", startVolume) {
    // Applied here, not in a first-frame step: whoever sets a newborn's volume in
    // the same entry would otherwise be overwritten by that step.
    setSongVolume(songVolume);
}

MusicClip::MusicClip(engine::ClipInit init, double startVolume, bool restsIdle) : MusicClip(std::move(init), startVolume) {
    if (restsIdle) onFrame(1, [this] { stop(); });
    // The frame's sound starts or stops the loop (the scene binds it); the clip rests there.
    onFrame(2, [this] { stop(); });
    onFrame(3, [this] { stop(); });
}

MusicClip::MusicClip(engine::ClipInit init, double startVolume, bool restsIdle, std::string_view playing,
                     std::string_view stopped)
    : MusicClip(std::move(init), startVolume) {
    if (restsIdle) onFrame(1, [this] { stop(); });
    onFrame(playing, [this] { stop(); });
    onFrame(stopped, [this] { stop(); });
}

void MusicClip::setSongVolume(double v) {
    songVolume = v;
    setSoundVolume(std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0);
}

}  // namespace shell

#include "hud/lifeLine_328.h"

#include "engine/Runtime.h"
#include "shell/gameRoot.h"

#include <algorithm>

namespace hud {

namespace {
engine::Clip& dangerMusic(const shell::gameRoot& g) { return g.at("soundbank").at("song01"); }
}  // namespace

lifeLine_328::lifeLine_328(engine::ClipInit init) : Clip(std::move(init)) {
    onFrame(1, &lifeLine_328::rest);
    onFrame(2, &lifeLine_328::startDangerMusic);
    for (int f = 3; f < kDeathFrame; ++f) onFrame(f, &lifeLine_328::swell);
    onFrame(kDeathFrame, &lifeLine_328::die);
}

void lifeLine_328::rest() { stop(); }

void lifeLine_328::startDangerMusic() {
    dangerMusic(shell::game(*this)).gotoAndStop(2);
    stop();
}

void lifeLine_328::swell() {
    swellDangerMusic();
    stop();
}

// The death screen starts only from rest: one already running (or waiting for
// its tap on the victory heading) is never played on by a later strike.
void lifeLine_328::die() {
    swellDangerMusic();
    engine::Clip& screen = shell::game(*this).at("deadTranny");
    if (screen.currentFrame() == kDeathScreenIdle) screen.play();
    stop();
}

// The music clip keeps its loudness in `songVolume`; a clip that has none set
// is taken at its sound volume.
void lifeLine_328::swellDangerMusic() {
    engine::Clip& song = dangerMusic(shell::game(*this));
    const engine::Value kept = song.get("songVolume");
    const double volume = kept.isNumber() ? kept.toNumber() : song.soundVolume();
    if (!(volume < 1)) return;
    const double louder = std::min(volume + kSwellStep, 1.0);
    song.set("songVolume", louder);
    song.setSoundVolume(std::clamp(louder, 0.0, 1.0));
}

}  // namespace hud

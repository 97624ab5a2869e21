#pragma once
// Taking the shown place apart, for the screens that switch places (the
// transition and the death and victory screen). In order: the scene's own hook
// (with Santa's theme silenced when his level is left), then its handlers are
// unhooked and its movers stopped, then the scene goes and nothing of it is
// reachable any more.

namespace shell {
class gameRoot;
}

namespace screens {

// Sends Santa's theme (cam3's santa.taco.walk.soundbank.themesong) to "stopper"
// when the camera shows his level, place 6, and the theme exists.
void stopSantasTheme(shell::gameRoot& g);

// Calls the shown scene's teardown hook, toiletBowl.
void flushScene(shell::gameRoot& g);

// Removes the scene's megaSort handler; then, for each mover in list order,
// removes its taco's shader handler and stops its taco's walk. Removing what is
// already gone (the settings panel's exit unhooks first) changes nothing.
void unhookScene(shell::gameRoot& g);

// Removes the scene from the place camera, empties the five world lists and
// clears cam3 and currentTarget, so no list or field names a removed clip.
void discardScene(shell::gameRoot& g);

// Once the new place stands: the crosshair at its starting point (555, 240 on
// the menu, 512, 425 in a level) and the camera easing out to the zoomed-out view.
void settleCameraOnNewPlace(shell::gameRoot& g);

}  // namespace screens

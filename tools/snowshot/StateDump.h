#pragma once
// The state of a run as JSON, for reviewers and tests: the root's fields, the live
// save record and every clip on stage by its instance path.

#include "engine/Clip.h"
#include "engine/Runtime.h"

#include <nlohmann/json.hpp>

#include <string>

namespace snowshot {

// A clip's dotted path of instance names from the root, or from `top` when the
// clip lies inside it. The root (or `top`) is its class name; a child without a
// name is "(className)#index" with its index among its parent's children, and so
// is a named one whose name an earlier sibling bears ("name#index").
std::string instancePath(const engine::Clip& clip, const engine::Clip* top = nullptr);

// {"tick": the runtime's tick count,
//  "fields": the root's fields by name (a clip as its instance path, or null),
//  "record": game::liveRecord(),
//  "clips": per instance path, in drawing order, {"class", "frame", "playing",
//           "visible", "shown" (visible with every ancestor, so drawn), "alpha",
//           "bounds": [x0, y0, x1, y1] in stage units (the box hit tests use,
//           hidden clips too) or null when empty, and "text" for text fields},
//  "errors": the entries of the runtime's error stream, oldest first, each
//            {"source", "text"}; empty when nothing went wrong,
//  "errorsDropped": how many more came after the stream was full}
[[nodiscard]] nlohmann::ordered_json dumpState(const engine::Runtime& runtime);
// The same for one clip and what it holds: its own fields, and the clips of its
// subtree by their paths from it (a clip drawn alone inside the game).
[[nodiscard]] nlohmann::ordered_json dumpState(const engine::Runtime& runtime, const engine::Clip& top);

// A number as the dump writes it: rounded to 1e-6, whole numbers as integers,
// no negative zero, non-finite values as null.
nlohmann::ordered_json dumpNumber(double v);

}  // namespace snowshot

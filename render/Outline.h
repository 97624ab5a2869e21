#pragma once
// Paths in device pixels, ready for the coverage rasterizer: curves flattened
// at device resolution (from the path's commands, not the engine's flattening
// in local units), and strokes turned into small filled patches.

#include "engine/Geometry.h"
#include "engine/Path.h"
#include "engine/SceneDef.h"

#include <vector>

namespace render {

// Polygons in device pixels, all in one point list.
struct Outline {
    struct Contour {
        int first = 0;  // index into points
        int count = 0;
        bool closed = false;
        int weight = 1;  // +1 or -1: strokes orient every patch the same way
        // The box of its points, once measured (all 0 before).
        double left = 0, top = 0, right = 0, bottom = 0;
    };
    std::vector<engine::Point> points;
    std::vector<unsigned char> corner;  // per point: 1 for a vertex of the path, 0 inside a flattened curve
    std::vector<Contour> contours;
    engine::Rect bounds;

    void clear() {
        points.clear();
        corner.clear();
        contours.clear();
        bounds = {};
    }
};

// How far flattened curves may stray from the true curve, in pixels.
inline constexpr double kDeviceFlatness = 0.1;

// Finds each contour's box, so that drawing part of the outline can pass
// over the contours that miss it.
void measureContours(Outline& outline);

// Appends the path's subpaths, mapped through `m` and flattened.
void flattenPath(const engine::Path& path, const engine::Matrix& m, Outline& out);

// The patches that cover a stroke of `halfWidth` pixels along `path` (already in
// pixels): the segments (one polygon through each run of gently turning vertices
// of a flattened curve), joins and caps, meeting edge to edge where they can.
// Each patch is oriented to count positively, so where they overlap the
// coverage saturates; they fill with the nonzero rule.
void strokeOutline(const Outline& path, double halfWidth, engine::Stroke::Cap cap, engine::Stroke::Join join, double miterLimit,
                   Outline& out);

}  // namespace render

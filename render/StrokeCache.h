#pragma once
// Stroke patches kept between frames. A stroke's patches depend on the path,
// the pen and the linear part of its transform only: a stroke that moves is
// the same patches placed elsewhere, so they are kept without the translation
// and reused while the stroke is drawn at the same size and turn.

#include "engine/Geometry.h"
#include "engine/Path.h"
#include "engine/SceneDef.h"
#include "render/Outline.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace render {

struct StrokeEntry {
    std::shared_ptr<const engine::Path> path;  // held, so that no other path takes its address
    engine::Matrix linear;                     // no translation
    // The pen's half width where the path is drawn at `scale`; a transform that
    // squashes the pen is the stroke at its largest scale, then squashed.
    double halfWidth = 0;
    double scale = 1;
    bool round = true;  // the pen stays round: stroked where the path lies, in pixels
    engine::Stroke::Cap cap = engine::Stroke::Cap::Round;
    engine::Stroke::Join join = engine::Stroke::Join::Round;
    Outline patches;  // in pixels, before translation
    bool built = false;
    const void* builder = nullptr;  // the frame that builds it, until built
    std::uint64_t lastUsed = 0;
};

class StrokeCache {
public:
    // Patches unused for this many frames are dropped; past this many entries, all are.
    static constexpr std::uint64_t kKeepFrames = 4;
    static constexpr std::size_t kMaxEntries = 16384;

    // The entry for a stroke of `width` (user units) drawn through `m`, made
    // (not yet built) when there is none.
    StrokeEntry& find(const std::shared_ptr<const engine::Path>& path, const engine::Matrix& m, double width, engine::Stroke::Cap cap,
                      engine::Stroke::Join join);
    // Builds the entry's patches; `scratch` holds the flattened path meanwhile.
    static void build(StrokeEntry& entry, Outline& scratch);
    // After a frame is drawn: drops what went unused.
    void endFrame();
    void clear() { m_entries.clear(); }
    std::size_t size() const { return m_entries.size(); }

private:
    struct Key {
        const engine::Path* path;
        double a, b, c, d, width;
        int cap, join;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    std::unordered_map<Key, std::unique_ptr<StrokeEntry>, KeyHash> m_entries;
    std::uint64_t m_frame = 0;
};

}  // namespace render

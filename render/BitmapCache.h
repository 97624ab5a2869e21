#pragma once
// Pictures of clips drawn with cacheAsBitmap, kept between draws while their
// subtree stays the same. Keyed by clip; the handle tells a clip from a later
// one built at the same address.

#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "render/Canvas.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {
class Clip;
}

namespace render {

struct CacheStats {
    std::size_t renders = 0;  // pictures drawn anew (first use, or the subtree or scale changed)
    std::size_t reuses = 0;   // draws served from a kept picture
    std::size_t entries = 0;  // pictures kept now
};

class BitmapCache {
public:
    struct Entry {
        engine::ClipHandle handle;
        std::uint64_t signature = 0;
        // The clip's device transform when the picture was drawn: its linear part
        // must match for reuse; a change of translation only moves the picture.
        engine::Matrix deviceMatrix;
        engine::Point origin{};          // device position of the picture's top-left then
        std::unique_ptr<Bitmap> bitmap;  // none when the subtree draws nothing
        bool drawn = true;               // false while only seen, not drawn yet
        std::uint64_t lastUsed = 0;
    };

    // Entries not drawn in this many draws are dropped.
    static constexpr std::uint64_t kKeepUnusedDraws = 8;

    void beginDraw() { ++m_draw; }
    void endDraw();
    void clear() { m_entries.clear(); }

    // The entry for the clip, or null when there is none for this very clip.
    Entry* find(const engine::Clip& clip);
    Entry& store(const engine::Clip& clip);
    void erase(const engine::Clip& clip) { m_entries.erase(&clip); }
    void touch(Entry& e) { e.lastUsed = m_draw; }

    CacheStats stats() const {
        CacheStats s = m_stats;
        s.entries = m_entries.size();
        return s;
    }
    void countRender() { ++m_stats.renders; }
    void countReuse() { ++m_stats.reuses; }

private:
    std::unordered_map<const engine::Clip*, Entry> m_entries;
    std::uint64_t m_draw = 0;
    CacheStats m_stats;
};

}  // namespace render

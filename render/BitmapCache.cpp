#include "render/BitmapCache.h"

#include "engine/Clip.h"

namespace render {

BitmapCache::Entry* BitmapCache::find(const engine::Clip& clip) {
    const auto it = m_entries.find(&clip);
    if (it == m_entries.end()) return nullptr;
    // Same address, other clip: the old one is gone, so is its picture.
    if (!(it->second.handle == clip.handle())) {
        m_entries.erase(it);
        return nullptr;
    }
    return &it->second;
}

BitmapCache::Entry& BitmapCache::store(const engine::Clip& clip) {
    Entry& e = m_entries[&clip];
    e = Entry{};
    e.handle = clip.handle();
    e.lastUsed = m_draw;
    return e;
}

void BitmapCache::endDraw() {
    // Never resolves the handles: the runtime they came from may be gone.
    std::erase_if(m_entries, [this](const auto& kv) { return kv.second.lastUsed + kKeepUnusedDraws <= m_draw; });
}

}  // namespace render

#pragma once
// Generation-checked references to clips. A handle kept across ticks reads as
// none once its clip is gone; it never dangles.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Clip;
class ClipRegistry;

class ClipHandle {
public:
    ClipHandle() = default;

    Clip* get() const;
    explicit operator bool() const { return get() != nullptr; }
    Clip* operator->() const { return get(); }
    bool operator==(const ClipHandle& o) const { return m_registry == o.m_registry && m_index == o.m_index && m_generation == o.m_generation; }
    bool isNull() const { return m_registry == nullptr; }

private:
    friend class ClipRegistry;
    ClipHandle(const ClipRegistry* r, std::uint32_t i, std::uint32_t g) : m_registry(r), m_index(i), m_generation(g) {}
    const ClipRegistry* m_registry = nullptr;
    std::uint32_t m_index = 0;
    std::uint32_t m_generation = 0;
};

// A typed view of a handle, for fields and lists that hold one kind of clip.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(ClipHandle h) : m_handle(h) {}  // NOLINT: implicit by design
    Handle(const T* clip);                  // NOLINT: implicit by design; defined in Clip.h
    T* get() const;
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    ClipHandle untyped() const { return m_handle; }
    bool operator==(const Handle& o) const { return m_handle == o.m_handle; }

private:
    ClipHandle m_handle;
};

class ClipRegistry {
public:
    ClipHandle add(Clip* clip);
    void remove(const ClipHandle& h);  // the handle and every copy of it read as none from now on
    Clip* resolve(std::uint32_t index, std::uint32_t generation) const {
        if (index >= m_slots.size()) return nullptr;
        const Slot& s = m_slots[index];
        return s.generation == generation ? s.clip : nullptr;
    }
    std::size_t liveCount() const { return m_live; }

private:
    friend class ClipHandle;
    struct Slot {
        Clip* clip = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_free;
    std::size_t m_live = 0;
};

inline Clip* ClipHandle::get() const { return m_registry ? m_registry->resolve(m_index, m_generation) : nullptr; }

}  // namespace engine

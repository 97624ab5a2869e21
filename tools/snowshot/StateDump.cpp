/*
 * Turns the live state of a running game into one ordered JSON object that reads the runtime and
 * changes nothing in it. Numbers from fields, the record, alpha and bounds go through dumpNumber,
 * so small float noise doesn't show up as a difference. Clips are keyed by instancePath, and a
 * field that holds a clip is written with the same path, so it can be looked up among the clips.
 * Keys come out in the order they are inserted, which makes the order of statements in dumpState
 * part of the output format.
 */
#include "tools/snowshot/StateDump.h"

#include "game/Game.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace snowshot {

nlohmann::ordered_json dumpNumber(double v) {
    if (!std::isfinite(v)) return nullptr;
    // Rounding keeps the last bits of long float chains out of the file.
    double r = std::round(v * 1e6) / 1e6;
    if (r == 0) r = 0;  // no "-0"
    // Below 2^53 a double holds whole numbers exactly, so the cast loses nothing: 3.0000000001
    // rounds to 3 and is written as 3, not 3.0.
    if (std::fabs(r) < 9007199254740992.0 && r == std::trunc(r)) return static_cast<std::int64_t>(r);
    return r;
}

namespace {

std::string segment(const engine::Clip& clip) {
    const engine::Clip* parent = clip.parent();
    if (!parent) return clip.className();
    const int index = parent->childIndex(&clip);
    if (clip.name().empty()) return "(" + clip.className() + ")#" + std::to_string(index);
    // The first bearer of a name keeps it plain. The suffix is the child index, not a count of
    // duplicates: for children a, b, a the last becomes "a#2".
    for (int i = 0; i < index; ++i) {
        if (parent->childAt(i)->name() == clip.name()) return clip.name() + "#" + std::to_string(index);
    }
    return clip.name();
}

// Fills a JSON object in the order keys first come, a later value for a key
// replacing the earlier one. ordered_json finds keys by a linear search, which
// would make a dump of a large record quadratic; the index here keeps it linear.
class ObjectFiller {
public:
    explicit ObjectFiller(nlohmann::ordered_json& object)
        : m_members((object = nlohmann::ordered_json::object()).get_ref<nlohmann::ordered_json::object_t&>()) {}

    void set(const std::string& key, nlohmann::ordered_json value) {
        // A repeated key keeps its first position: setting a=1, b=2, a=3 gives {"a":3,"b":2}.
        const auto [it, added] = m_index.try_emplace(key, m_members.size());
        if (added) {
            m_members.emplace_back(key, std::move(value));
        } else {
            (m_members.begin() + static_cast<std::ptrdiff_t>(it->second))->second = std::move(value);
        }
    }

private:
    // Refers to the object's own heap storage, so it stays valid when the enclosing JSON gains
    // keys and moves its elements.
    nlohmann::ordered_json::object_t& m_members;
    std::unordered_map<std::string, std::size_t> m_index;
};

// Visible with every ancestor: drawn, and able to take touches.
bool shown(const engine::Clip& c) {
    // Climbs past the dumped clip to the real root, so a subtree under a hidden parent reports
    // false throughout.
    for (const engine::Clip* k = &c; k; k = k->parent())
        if (!k->visible()) return false;
    return true;
}

nlohmann::ordered_json box(const engine::Rect& r) {
    if (r.empty()) return nullptr;
    return {dumpNumber(r.x0), dumpNumber(r.y0), dumpNumber(r.x1), dumpNumber(r.y1)};
}

nlohmann::ordered_json value(const engine::Value& v, const engine::Clip* top) {
    switch (v.kind()) {
    case engine::Value::Kind::Int: return v.toInt();
    case engine::Value::Kind::Number: return dumpNumber(v.toNumber());
    case engine::Value::Kind::Clip: {
        const engine::Clip* c = v.clip().get();
        return c ? nlohmann::ordered_json(instancePath(*c, top)) : nlohmann::ordered_json(nullptr);
    }
    case engine::Value::Kind::Missing: break;
    }
    return nullptr;
}

}  // namespace

std::string instancePath(const engine::Clip& clip, const engine::Clip* top) {
    const engine::Clip* parent = clip.parent();
    if (!parent || &clip == top) return clip.className();
    // The root's name is left out of longer paths: "hud.score", not "Main.hud.score". A clip
    // outside `top` never meets it and gets its path from the root.
    if (!parent->parent() || parent == top) return segment(clip);
    return instancePath(*parent, top) + "." + segment(clip);
}

nlohmann::ordered_json dumpState(const engine::Runtime& runtime) { return dumpState(runtime, runtime.root()); }

nlohmann::ordered_json dumpState(const engine::Runtime& runtime, const engine::Clip& root) {
    nlohmann::ordered_json out;
    out["tick"] = runtime.tickCount();

    ObjectFiller fields(out["fields"]);
    root.forEachField([&](const std::string& name, const engine::Value& v) { fields.set(name, value(v, &root)); });

    ObjectFiller record(out["record"]);
    for (const auto& [key, v] : game::liveRecord(runtime)) record.set(key, dumpNumber(v));

    // Pre-order, children bottom to top: the order they are drawn in.
    ObjectFiller clips(out["clips"]);
    std::function<void(const engine::Clip&)> walk = [&](const engine::Clip& c) {
        nlohmann::ordered_json e;
        e["class"] = c.className();
        e["frame"] = c.currentFrame();
        e["playing"] = c.isPlaying();
        e["visible"] = c.visible();
        e["shown"] = shown(c);
        e["alpha"] = dumpNumber(c.alpha());
        e["bounds"] = box(c.bounds());
        if (const auto* text = dynamic_cast<const engine::TextField*>(&c)) e["text"] = text->text();
        clips.set(instancePath(c, &root), std::move(e));
        for (int i = 0; i < c.numChildren(); ++i) walk(*c.childAt(i));
    };
    walk(root);

    const engine::ErrorStream& errors = runtime.errors();
    // This reference points into `out` itself, so it must be filled before another key is added,
    // which may move the elements.
    nlohmann::ordered_json& entries = out["errors"] = nlohmann::ordered_json::array();
    for (const engine::ErrorEntry& e : errors.entries()) entries.push_back({{"source", e.source}, {"text", e.text}});
    out["errorsDropped"] = errors.dropped();
    return out;
}

}  // namespace snowshot

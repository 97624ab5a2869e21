/*
 * Looks up labels and classes in loaded definitions; a miss gives no value, an empty string or a
 * null pointer instead of an error.
 */
#include "engine/SceneDef.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

const std::string& emptyLabel() {
    // Static because the label lookups return references, so the empty string must outlive the
    // call.
    static const std::string empty;
    return empty;
}

}  // namespace

std::optional<int> ClassDef::labelFrame(std::string_view label) const {
    const auto it = labels.find(label);
    if (it == labels.end()) return std::nullopt;
    return it->second;
}

const std::string& ClassDef::frameLabel(int frame) const {
    const auto it = std::lower_bound(labelsByFrame.begin(), labelsByFrame.end(), frame,
                                     [](const auto& entry, int f) { return entry.first < f; });
    if (it != labelsByFrame.end() && it->first == frame) return it->second;
    return emptyLabel();
}

const std::string& ClassDef::currentLabel(int frame) const {
    // Finds the first label past `frame` and steps back one: with labels on 1 and 10, frame 7
    // gives the label on 1.
    const auto it = std::upper_bound(labelsByFrame.begin(), labelsByFrame.end(), frame,
                                     [](int f, const auto& entry) { return f < entry.first; });
    if (it == labelsByFrame.begin()) return emptyLabel();
    return std::prev(it)->second;
}

const ClassDef* SceneDef::find(std::string_view name) const {
    const auto it = classes.find(std::string(name));
    return it == classes.end() ? nullptr : it->second.get();
}

}  // namespace engine

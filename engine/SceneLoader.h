#pragma once
// Reads the JSON scene description (assets/FORMAT.md) into a SceneDef. Every
// problem in the input becomes a message naming the file, the class and the field.

#include "engine/SceneDef.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct LoadResult {
    std::shared_ptr<const SceneDef> scene;
    std::string error;  // the first problem found, when scene is null
    explicit operator bool() const { return scene != nullptr; }
};

// Loads a scene file and the files it includes (paths relative to the including file).
LoadResult loadSceneFile(const std::string& path);
// Loads a scene from text; includes are resolved relative to fileName's directory.
LoadResult loadSceneString(std::string_view json, const std::string& fileName = "<memory>");

}  // namespace engine

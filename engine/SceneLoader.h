#pragma once
// Reads the JSON scene description (assets/FORMAT.md) into a SceneDef. Every
// problem in the input becomes a message naming the file, the class and the field.

#include "engine/SceneDef.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The largest scene file the loader reads, main file or include. The shipped
// files are a few hundred kilobytes.
inline constexpr std::size_t kMaxSceneFileBytes = std::size_t{16} << 20;

struct LoadResult {
    std::shared_ptr<const SceneDef> scene;
    std::string error;  // the first problem found, when scene is null
    explicit operator bool() const { return scene != nullptr; }
};

// Loads a scene file and the files it includes (paths relative to the including
// file). Every file must be a regular file of at most kMaxSceneFileBytes, and
// includes must stay inside the main file's folder.
[[nodiscard]] LoadResult loadSceneFile(const std::string& path);
// Loads a scene from text; includes are resolved relative to fileName's directory,
// which they must not leave.
[[nodiscard]] LoadResult loadSceneString(std::string_view json, const std::string& fileName = "<memory>");

// Reads a whole file into `text`, refusing anything but a regular file of at most
// `maxBytes` before reading it: a pipe would block and a device need not end.
// Returns what is wrong ("is not a regular file", "is larger than 16 MiB",
// "cannot be read"), or an empty string when the text was read.
[[nodiscard]] std::string readRegularFile(const std::string& path, std::size_t maxBytes, std::string& text);

// A value as error messages quote it: in single quotes, control bytes written
// as \xNN, and cut after its first 80 bytes ("...") when it is longer.
std::string quoteValue(std::string_view value);
// Text with its control bytes written as \\xNN, so that printing it cannot move
// the cursor or recolour a terminal.
std::string escapeControlBytes(std::string_view text);

}  // namespace engine

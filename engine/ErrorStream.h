#pragma once
// The one place where the runtime, the hosts and the game tell of problems that
// do not stop the game: a save that failed, a device that is missing, a sound
// nobody defined. Each entry is one line with its source ("save", "sound",
// "scene", "game", ...) and its text. The hosts print the entries as they come
// and the screenshot tool records them in its dump, so whatever went wrong is
// found in one place.
//
// The stream keeps the first `capacity` entries and counts the rest as
// dropped; the listener hears every one. Reports may come from any thread.

#include <cstddef>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ErrorEntry {
    std::string source;
    std::string text;

    bool operator==(const ErrorEntry&) const = default;
};

class ErrorStream {
public:
    using Listener = std::function<void(const ErrorEntry&)>;
    static constexpr std::size_t kDefaultCapacity = 200;

    explicit ErrorStream(std::size_t capacity = kDefaultCapacity) : m_capacity(capacity) {}
    ErrorStream(const ErrorStream&) = delete;
    ErrorStream& operator=(const ErrorStream&) = delete;

    // Adds an entry and tells the listener. Safe from any thread; reports are
    // heard one at a time, in the order they are kept. A listener that throws
    // does not reach the reporter.
    void report(std::string_view source, std::string_view text);

    // Called with every entry as it comes, on the reporting thread (under the
    // stream's lock: it must not report to this stream itself).
    void setListener(Listener listener);

    // The entries kept so far, oldest first.
    [[nodiscard]] std::vector<ErrorEntry> entries() const;
    // How many came after the kept ones were full.
    [[nodiscard]] std::size_t dropped() const;
    std::size_t capacity() const { return m_capacity; }

private:
    const std::size_t m_capacity;
    mutable std::mutex m_mutex;
    std::vector<ErrorEntry> m_entries;
    std::size_t m_dropped = 0;
    Listener m_listener;
};

// A listener that writes "PROGRAM: TEXT" lines to `out`, control bytes as \xNN
// so that no entry moves the cursor or breaks the line.
[[nodiscard]] ErrorStream::Listener printTo(std::ostream& out, std::string program);

}  // namespace engine

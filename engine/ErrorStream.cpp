/*
 * Handles each report under one mutex: the listener hears it first, then it is stored or, once the
 * list is full, only counted.
 */
#include "engine/ErrorStream.h"

#include "engine/SceneLoader.h"

namespace engine {

void ErrorStream::report(std::string_view source, std::string_view text) {
    ErrorEntry entry{std::string(source), std::string(text)};
    const std::lock_guard lock(m_mutex);
    if (m_listener) {
        try {
            m_listener(entry);
        } catch (...) {
            // Telling of a problem must not become one.
        }
    }
    // Storing comes last because it moves the entry away. With a capacity of 2, the third report
    // is heard by the listener but only raises the dropped count.
    if (m_entries.size() < m_capacity)
        m_entries.push_back(std::move(entry));
    else
        ++m_dropped;
}

void ErrorStream::setListener(Listener listener) {
    const std::lock_guard lock(m_mutex);
    m_listener = std::move(listener);
}

std::vector<ErrorEntry> ErrorStream::entries() const {
    const std::lock_guard lock(m_mutex);
    return m_entries;
}

std::size_t ErrorStream::dropped() const {
    const std::lock_guard lock(m_mutex);
    return m_dropped;
}

ErrorStream::Listener printTo(std::ostream& out, std::string program) {
    // The stream is captured by reference and must outlive the listener.
    return [&out, program = std::move(program)](const ErrorEntry& e) {
        out << program << ": " << escapeControlBytes(e.text) << std::endl;
    };
}

}  // namespace engine

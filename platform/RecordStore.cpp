#include "platform/RecordStore.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeader = "snowscope-record 1\n";
constexpr std::size_t kMaxNameLength = 64;
// Records are a few hundred bytes; anything this large is not one of ours.
constexpr off_t kMaxFileSize = off_t{16} << 20;
constexpr mode_t kFileMode = 0600;
constexpr mode_t kDirectoryMode = 0700;

bool isValidName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { close(); }

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Closes now; false when the close reports an error (a lost delayed write).
    bool close() {
        if (m_fd < 0) return true;
        const int result = ::close(m_fd);
        m_fd = -1;
        return result == 0;
    }

private:
    int m_fd;
};

std::string formatValue(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // Same text as printf's %.17g, without depending on the C locale.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    return std::string(buffer, result.ptr);
}

std::optional<double> parseValue(std::string_view text) {
    if (text == "nan") return std::numeric_limits<double>::quiet_NaN();
    if (text == "inf") return std::numeric_limits<double>::infinity();
    if (text == "-inf") return -std::numeric_limits<double>::infinity();
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, std::chars_format::general);
    // Other spellings of nan and inf are not ours, nor are out-of-range numbers.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string serialize(const RecordStore::Record& record) {
    std::string text(kHeader);
    for (const auto& [key, value] : record) {
        text += key;
        text += ' ';
        text += formatValue(value);
        text += '\n';
    }
    return text;
}

std::optional<RecordStore::Record> parse(std::string_view text) {
    if (!text.starts_with(kHeader)) return std::nullopt;
    RecordStore::Record record;
    std::size_t pos = kHeader.size();
    while (pos < text.size()) {
        const std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) return std::nullopt;  // cut off mid-line
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos) return std::nullopt;
        const std::string_view key = line.substr(0, space);
        const std::optional<double> value = parseValue(line.substr(space + 1));
        if (!isValidName(key) || !value) return std::nullopt;
        if (!record.emplace(std::string(key), *value).second) return std::nullopt;  // duplicate key
    }
    return record;
}

struct Loaded {
    enum class State { Missing, Good, Bad };
    State state = State::Missing;
    RecordStore::Record record;
    std::string bytes;
};

// Reads and checks one file. Anything that exists but cannot be read as a
// record (wrong type, read error, bad contents) is Bad.
Loaded load(const fs::path& file) {
    Loaded loaded;
    // Non-blocking so that a pipe planted at the path cannot hang the game.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.valid()) {
        loaded.state = (errno == ENOENT || errno == ENOTDIR) ? Loaded::State::Missing : Loaded::State::Bad;
        return loaded;
    }
    loaded.state = Loaded::State::Bad;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxFileSize) return loaded;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return loaded;
        if (n == 0) break;
        loaded.bytes.append(buffer, static_cast<std::size_t>(n));
        if (loaded.bytes.size() > static_cast<std::size_t>(kMaxFileSize)) return loaded;
    }
    if (std::optional<RecordStore::Record> record = parse(loaded.bytes)) {
        loaded.state = Loaded::State::Good;
        loaded.record = std::move(*record);
    }
    return loaded;
}

// Renames a damaged file (the record's main file or its backup) to
// <main>.corrupt-<n>, n the first free number.
bool setAside(const fs::path& file, const fs::path& main) {
    for (unsigned n = 1; n < 100000; ++n) {
        fs::path target = main;
        target += ".corrupt-" + std::to_string(n);
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) return false;
        // A filesystem without no-replace renames: look first, then rename.
        struct stat info {};
        if (::lstat(target.c_str(), &info) == 0) continue;
        if (errno != ENOENT) return false;
        return ::rename(file.c_str(), target.c_str()) == 0;
    }
    return false;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Puts bytes at target atomically: a fresh temporary file, flushed to disk, then
// renamed over target. A temporary left by an earlier crash is replaced.
bool replaceFile(const fs::path& temporary, const fs::path& target, std::string_view bytes) {
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) return false;
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kFileMode));
    if (!fd.valid()) return false;
    // The mode given to open is narrowed by the umask; set it outright.
    bool ok = ::fchmod(fd.get(), kFileMode) == 0 && writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    ok = fd.close() && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

bool isDirectory(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Creates the directory and any missing parents, each 0700 whatever the umask.
bool ensureDirectory(const fs::path& directory) {
    std::vector<fs::path> missing;
    for (fs::path p = directory; !p.empty() && !isDirectory(p); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), kDirectoryMode) == 0) {
            if (::chmod(it->c_str(), kDirectoryMode) != 0) return false;
        } else if (errno != EEXIST || !isDirectory(*it)) {
            return false;
        }
    }
    return isDirectory(directory);
}

bool syncDirectory(const fs::path& directory) {
    FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) return false;
    // EINVAL: a filesystem that cannot sync directories; nothing more to do there.
    return ::fsync(fd.get()) == 0 || errno == EINVAL;
}

fs::path homeDirectory() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && fs::path(home).is_absolute()) return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    for (;;) {
        passwd entry{};
        passwd* found = nullptr;
        const int error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < (std::size_t{1} << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || found == nullptr || found->pw_dir == nullptr) return {};
        fs::path dir(found->pw_dir);
        return dir.is_absolute() ? dir : fs::path{};
    }
}

}  // namespace

RecordStore::RecordStore(std::filesystem::path directory) : m_directory(std::move(directory)) {}

std::filesystem::path RecordStore::defaultDirectory() {
    try {
        const char* dataHome = std::getenv("XDG_DATA_HOME");
        if (dataHome != nullptr && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "snowscope";
        const fs::path home = homeDirectory();
        if (home.empty()) return {};
        return home / ".local" / "share" / "snowscope";
    } catch (...) {
        return {};
    }
}

RecordStore::Record RecordStore::read(const std::string& name) {
    try {
        if (m_directory.empty() || !isValidName(name)) return {};
        // The main file, then the backup. The main file is missing but the
        // backup present only once a damaged main file was set aside.
        const fs::path main = m_directory / (name + ".record");
        for (const fs::path& file : {main, m_directory / (name + ".record.bak")}) {
            Loaded loaded = load(file);
            if (loaded.state == Loaded::State::Good) return std::move(loaded.record);
            if (loaded.state == Loaded::State::Bad) setAside(file, main);
        }
        return {};
    } catch (...) {
        return {};
    }
}

bool RecordStore::write(const std::string& name, const Record& record) {
    try {
        if (m_directory.empty() || !isValidName(name)) return false;
        for (const auto& entry : record) {
            if (!isValidName(entry.first)) return false;
        }
        const std::string bytes = serialize(record);
        if (!ensureDirectory(m_directory)) return false;

        const fs::path file = m_directory / (name + ".record");
        const fs::path backup = m_directory / (name + ".record.bak");
        const fs::path temporary = m_directory / (name + ".record.tmp");

        // Keep the current version as the backup, but only if it is good: a
        // damaged file is set aside instead, leaving the older backup in place.
        const Loaded current = load(file);
        if (current.state == Loaded::State::Good && !replaceFile(temporary, backup, current.bytes)) return false;
        if (current.state == Loaded::State::Bad && !setAside(file, file)) return false;

        if (!replaceFile(temporary, file, bytes)) return false;
        return syncDirectory(m_directory);
    } catch (...) {
        return false;
    }
}

}  // namespace platform

#include "platform/RecordStore.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

namespace fs = std::filesystem;

// The current form, and the first one (no end line), which is still read.
constexpr std::string_view kHeader = "snowscope-record 2\n";
constexpr std::string_view kFirstFormHeader = "snowscope-record 1\n";
constexpr std::string_view kEndWord = "end ";
constexpr std::size_t kMaxNameLength = 64;
// Records are a few hundred bytes; anything this large is not one of ours.
constexpr off_t kMaxFileSize = off_t{16} << 20;
constexpr mode_t kFileMode = 0600;
constexpr mode_t kDirectoryMode = 0700;
constexpr std::string_view kTemporaryInfix = ".record.tmp";

bool isValidName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// A step of a write that failed; write() turns it into a Failure.
struct WriteError {
    fs::path path;
    std::string reason;
};

[[noreturn]] void failWith(const fs::path& path, const std::string& what, int error) {
    throw WriteError{path, what + ": " + std::strerror(error)};
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { close(); }

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    void reset(int fd) {
        close();
        m_fd = fd;
    }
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

// ---- The text of a record ----------------------------------------------------

std::uint32_t crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string hex8(std::uint32_t value) {
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%08x", value);
    return buffer;
}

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
    const std::uint32_t sum = crc32(text);
    text += kEndWord;
    text += std::to_string(record.size());
    text += ' ';
    text += hex8(sum);
    text += '\n';
    return text;
}

// The key lines between the header and the end (both excluded).
std::optional<RecordStore::Record> parseKeyLines(std::string_view lines) {
    RecordStore::Record record;
    std::size_t pos = 0;
    while (pos < lines.size()) {
        const std::size_t end = lines.find('\n', pos);
        if (end == std::string_view::npos) return std::nullopt;  // cut off mid-line
        const std::string_view line = lines.substr(pos, end - pos);
        pos = end + 1;
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos) return std::nullopt;
        const std::string_view key = line.substr(0, space);
        const std::optional<double> value = parseValue(line.substr(space + 1));
        if (!isValidName(key) || !value) return std::nullopt;
        // Keys come sorted, so each one goes in at the end.
        if (!record.empty() && !(record.rbegin()->first < key)) {
            if (record.count(std::string(key)) != 0) return std::nullopt;  // duplicate key
        }
        record.emplace_hint(record.end(), std::string(key), *value);
    }
    return record;
}

// "end COUNT CRC": the count in plain decimal, the CRC as 8 lowercase hex digits.
bool endLineMatches(std::string_view line, std::size_t count, std::uint32_t sum) {
    return line == std::string(kEndWord) + std::to_string(count) + " " + hex8(sum);
}

std::optional<RecordStore::Record> parse(std::string_view text) {
    if (text.starts_with(kFirstFormHeader)) return parseKeyLines(text.substr(kFirstFormHeader.size()));
    if (!text.starts_with(kHeader) || !text.ends_with('\n')) return std::nullopt;
    const std::size_t lastLine = text.rfind('\n', text.size() - 2) + 1;
    if (lastLine < kHeader.size()) return std::nullopt;  // nothing but the header
    std::optional<RecordStore::Record> record = parseKeyLines(text.substr(kHeader.size(), lastLine - kHeader.size()));
    if (!record) return std::nullopt;
    const std::string_view end = text.substr(lastLine, text.size() - 1 - lastLine);
    if (!endLineMatches(end, record->size(), crc32(text.substr(0, lastLine)))) return std::nullopt;
    return record;
}

// ---- Files -----------------------------------------------------------------------

struct Loaded {
    enum class State { Missing, Good, Bad };
    State state = State::Missing;
    RecordStore::Record record;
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
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return loaded;
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > static_cast<std::size_t>(kMaxFileSize)) return loaded;
    }
    if (std::optional<RecordStore::Record> record = parse(bytes)) {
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
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Removes a temporary file when the write that made it does not get as far as
// the rename.
class TemporaryFile {
public:
    // A new file <stem>-<pid>-<n> that will replace target, created
    // exclusively: no other writer can have it open.
    TemporaryFile(const fs::path& stem, fs::path target) : m_target(std::move(target)) {
        const std::string prefix = stem.string() + "-" + std::to_string(::getpid()) + "-";
        for (unsigned n = 0; n < 1000; ++n) {
            m_path = prefix + std::to_string(n);
            m_fd.reset(::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kFileMode));
            if (m_fd.valid()) return;
            if (errno != EEXIST) break;
        }
        failWith(m_target, "cannot create a temporary file", errno);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!m_renamed) ::unlink(m_path.c_str());
    }

    // Writes the bytes, flushed to disk, then renames the file over the target.
    void replace(std::string_view bytes) {
        const fs::path& target = m_target;
        // The mode given to open is narrowed by the umask; set it outright.
        if (::fchmod(m_fd.get(), kFileMode) != 0) failWith(target, "cannot set the file's mode", errno);
        if (!writeAll(m_fd.get(), bytes)) failWith(target, "cannot write", errno);
        if (::fsync(m_fd.get()) != 0) failWith(target, "cannot flush to disk", errno);
        if (!m_fd.close()) failWith(target, "cannot write", errno);
        if (::rename(m_path.c_str(), target.c_str()) != 0) failWith(target, "cannot replace", errno);
        m_renamed = true;
    }

private:
    fs::path m_target;
    std::string m_path;
    FileDescriptor m_fd;
    bool m_renamed = false;
};

bool isDirectory(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Creates the directory and any missing parents, each 0700 whatever the umask.
void ensureDirectory(const fs::path& directory) {
    std::vector<fs::path> missing;
    for (fs::path p = directory; !p.empty() && !isDirectory(p); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), kDirectoryMode) == 0) {
            if (::chmod(it->c_str(), kDirectoryMode) != 0) failWith(*it, "cannot make the folder private", errno);
        } else if (errno != EEXIST) {
            failWith(*it, "cannot create the folder", errno);
        } else if (!isDirectory(*it)) {
            throw WriteError{*it, "is not a folder"};
        }
    }
    if (!isDirectory(directory)) throw WriteError{directory, "is not a folder"};
}

// An exclusive advisory lock on the record directory, held while it lives. On a
// filesystem without locks it holds nothing and says so.
class DirectoryLock {
public:
    // Waits up to `wait` for another holder; with `mustLock`, throws when the
    // lock stays taken, otherwise comes back without it.
    DirectoryLock(const fs::path& directory, std::chrono::milliseconds wait, bool mustLock)
        : m_fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (!m_fd.valid()) {
            if (mustLock) failWith(directory, "cannot open the folder", errno);
            return;
        }
        const auto giveUp = std::chrono::steady_clock::now() + wait;
        for (;;) {
            if (::flock(m_fd.get(), LOCK_EX | LOCK_NB) == 0) {
                m_held = true;
                return;
            }
            if (errno == EINTR) continue;
            if (errno != EWOULDBLOCK) return;  // no locks here: go on without
            if (std::chrono::steady_clock::now() >= giveUp) {
                if (mustLock) throw WriteError{directory, "another process has kept the folder locked for too long"};
                m_busy = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    int fd() const { return m_fd.get(); }
    bool held() const { return m_held; }
    // Another process holds it (as opposed to a filesystem without locks).
    bool busy() const { return m_busy; }

private:
    FileDescriptor m_fd;
    bool m_held = false;
    bool m_busy = false;
};

// Removes the temporary files that writers killed halfway left behind. Only
// while the lock is held: then no other writer is between its create and its
// rename.
void sweepTemporaries(const DirectoryLock& lock, const std::string& name) {
    if (!lock.held()) return;
    const int fd = ::dup(lock.fd());
    if (fd < 0) return;
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
        ::close(fd);
        return;
    }
    ::rewinddir(dir);
    const std::string prefix = name + std::string(kTemporaryInfix);
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::string_view(entry->d_name).starts_with(prefix)) stale.emplace_back(entry->d_name);
    }
    for (const std::string& file : stale) ::unlinkat(::dirfd(dir), file.c_str(), 0);
    ::closedir(dir);
}

void syncDirectory(const DirectoryLock& lock, const fs::path& directory) {
    // EINVAL: a filesystem that cannot sync directories; nothing more to do there.
    if (::fsync(lock.fd()) != 0 && errno != EINVAL) failWith(directory, "cannot flush the folder to disk", errno);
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

// The main file, then the backup; the first good one wins. The main file is
// missing but the backup present only once a damaged main file was set aside.
// Damaged files are set aside only when `setAsideDamaged`; `sawDamage` tells.
std::optional<RecordStore::Record> readFiles(const fs::path& main, const fs::path& backup, bool setAsideDamaged,
                                             bool& sawDamage) {
    for (const fs::path& file : {main, backup}) {
        Loaded loaded = load(file);
        if (loaded.state == Loaded::State::Good) return std::move(loaded.record);
        if (loaded.state == Loaded::State::Bad) {
            sawDamage = true;
            if (setAsideDamaged) setAside(file, main);
        }
    }
    return std::nullopt;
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
        const fs::path main = m_directory / (name + ".record");
        const fs::path backup = m_directory / (name + ".record.bak");
        // Files are only ever replaced whole, so a look without the lock sees
        // good records as they are. Setting a damaged one aside takes the lock:
        // a writer may be putting a good file in its place meanwhile.
        bool sawDamage = false;
        std::optional<Record> record = readFiles(main, backup, false, sawDamage);
        if (!sawDamage) return record ? std::move(*record) : Record{};
        const DirectoryLock lock(m_directory, kLockWait, false);
        if (lock.busy()) return record ? std::move(*record) : Record{};
        record = readFiles(main, backup, true, sawDamage);
        return record ? std::move(*record) : Record{};
    } catch (...) {
        return {};
    }
}

bool RecordStore::write(const std::string& name, const Record& record) {
    const fs::path file = m_directory / (name + ".record");
    try {
        if (m_directory.empty()) return fail({file, "there is no folder to keep records in"});
        if (!isValidName(name)) return fail({file, "not a valid record name"});
        for (const auto& entry : record) {
            if (!isValidName(entry.first)) return fail({file, "not a valid key: " + entry.first});
        }
        const std::string bytes = serialize(record);
        ensureDirectory(m_directory);
        const DirectoryLock lock(m_directory, kLockWait, true);
        sweepTemporaries(lock, name);

        // Keep the current version as the backup, but only if it passes its
        // check: a damaged file is set aside instead, leaving the older backup in
        // place. A file of the first form goes to the backup in the current one.
        const fs::path backup = m_directory / (name + ".record.bak");
        const fs::path stem = m_directory / (name + std::string(kTemporaryInfix));
        const Loaded current = load(file);
        if (current.state == Loaded::State::Good) TemporaryFile(stem, backup).replace(serialize(current.record));
        if (current.state == Loaded::State::Bad && !setAside(file, file))
            failWith(file, "cannot set the damaged record aside", errno);

        TemporaryFile(stem, file).replace(bytes);
        syncDirectory(lock, m_directory);
        return true;
    } catch (const WriteError& e) {
        return fail({e.path, e.reason});
    } catch (const std::exception& e) {
        return fail({file, e.what()});
    } catch (...) {
        return fail({file, "unexpected failure"});
    }
}

bool RecordStore::fail(Failure failure) {
    if (m_onFailure) {
        try {
            m_onFailure(failure);
        } catch (...) {
            // The report is a courtesy; a failing one must not reach the game.
        }
    }
    return false;
}

// ---- WriteFailureLog ----------------------------------------------------------------

namespace {

// A path or reason fit for one line: control bytes as \xNN.
std::string oneLine(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            char buffer[5];
            std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
            out += buffer;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

WriteFailureLog::WriteFailureLog(engine::ErrorStream& errors, std::chrono::steady_clock::duration interval, Clock now)
    : m_write([&errors](const std::string& line) { errors.report("save", line); }),
      m_interval(interval),
      m_now(std::move(now)) {
    if (!m_now) m_now = [] { return std::chrono::steady_clock::now(); };
}

WriteFailureLog::WriteFailureLog(std::ostream& out, std::string program, std::chrono::steady_clock::duration interval,
                                 Clock now)
    : m_write([&out, program = std::move(program)](const std::string& line) { out << program << ": " << line << std::endl; }),
      m_interval(interval),
      m_now(std::move(now)) {
    if (!m_now) m_now = [] { return std::chrono::steady_clock::now(); };
}

WriteFailureLog::~WriteFailureLog() {
    try {
        flush();
    } catch (...) {
    }
}

void WriteFailureLog::flush() {
    if (m_heldBack == 0) return;
    const int heldBack = std::exchange(m_heldBack, 0);
    m_write(std::to_string(heldBack) + (heldBack == 1 ? " more save" : " more saves") + " failed, the last: cannot save " +
            oneLine(m_lastHeldBack.path.string()) + ": " + oneLine(m_lastHeldBack.reason));
}

void WriteFailureLog::report(const RecordStore::Failure& failure) {
    const auto now = m_now();
    if (m_printedAny && now - m_lastLine < m_interval) {
        ++m_heldBack;
        m_lastHeldBack = failure;
        return;
    }
    std::string line = "cannot save " + oneLine(failure.path.string()) + ": " + oneLine(failure.reason);
    if (m_heldBack > 0) line += " (" + std::to_string(m_heldBack) + " more failed since the last report)";
    m_write(line);
    m_printedAny = true;
    m_lastLine = now;
    m_heldBack = 0;
}

}  // namespace platform

#pragma once
// The game's saved records: named maps of numbers, one small text file per
// record in a private directory. Writes are atomic (temporary file, flush,
// rename) and keep the previous good version as a backup; a damaged file is set
// aside under a new name, never deleted, and the backup read instead.
//
// File layout in the directory, for a record called "totalProgress":
//   totalProgress.record             the current version
//   totalProgress.record.bak         the version before it
//   totalProgress.record.tmp-P-N     a write in progress by process P (ignored
//                                    by reads, swept by the next write)
//   totalProgress.record.corrupt-N   a damaged file set aside (first free N)
// The text is a "snowscope-record 2" line, one "key value" line per key in key
// order, values with 17 significant digits so they read back bit for bit, and
// an end line "end COUNT CRC": the number of key lines and the CRC-32 of every
// byte before the end line, as 8 lowercase hex digits. A file that is cut short
// or changed anywhere fails the end line's check and counts as damaged.
// Files of the first form ("snowscope-record 1", no end line) are still read;
// the next write replaces them with the current form.
//
// Writers take an advisory lock on the directory (flock) for the whole
// read-modify-write, so that two processes saving into one directory queue up
// instead of racing; each write uses a temporary file of its own.

#include "engine/ErrorStream.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>

namespace platform {

class RecordStore {
public:
    using Record = std::map<std::string, double>;

    // A write that did not reach storage: the file or folder it failed on and why.
    struct Failure {
        std::filesystem::path path;
        std::string reason;
    };
    using FailureHandler = std::function<void(const Failure&)>;

    // An empty directory makes a store that keeps nothing: reads are empty and
    // writes fail.
    explicit RecordStore(std::filesystem::path directory);

    // $XDG_DATA_HOME/snowscope, or ~/.local/share/snowscope when XDG_DATA_HOME is
    // unset, empty or relative. The home directory is $HOME when that is
    // absolute, otherwise the user database's entry; empty when neither is known.
    static std::filesystem::path defaultDirectory();

    const std::filesystem::path& directory() const { return m_directory; }

    // The record's contents; empty when it has never been written, when the name
    // is not a valid record name, or when neither the file nor its backup
    // survives. Damaged files are set aside on the way. Creates nothing when
    // there is nothing to read. Never throws.
    Record read(const std::string& name);

    // Replaces the whole record, creating the directory (0700) on first use and
    // files as 0600. Record names and keys must match [A-Za-z0-9_-]{1,64}.
    // Returns false, leaving the stored record as it was, when a name or key is
    // invalid or the write fails; the failure handler hears why. Never throws.
    [[nodiscard]] bool write(const std::string& name, const Record& record);

    // Called once for every write that returns false. The game itself never
    // looks at write results; the hosts use this to tell the player.
    void onWriteFailure(FailureHandler handler) { m_onFailure = std::move(handler); }

    // How long a write waits for another process's lock before it gives up.
    static constexpr std::chrono::milliseconds kLockWait{5000};

private:
    bool fail(Failure failure);

    std::filesystem::path m_directory;
    FailureHandler m_onFailure;
};

// Tells the player about failed saves: "cannot save PATH: REASON", one line per
// failure, but at most one line per `interval`; the failures held back in
// between are counted in the next line, and in a last line when the log goes.
// The lines go to an error stream (source "save"), or straight to `out` as
// "PROGRAM: LINE".
class WriteFailureLog {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // The stream must outlive the log, whose last line may come as it goes.
    explicit WriteFailureLog(engine::ErrorStream& errors,
                             std::chrono::steady_clock::duration interval = std::chrono::seconds(10), Clock now = {});
    WriteFailureLog(std::ostream& out, std::string program, std::chrono::steady_clock::duration interval = std::chrono::seconds(10),
                    Clock now = {});
    WriteFailureLog(const WriteFailureLog&) = delete;
    WriteFailureLog& operator=(const WriteFailureLog&) = delete;
    ~WriteFailureLog();

    void report(const RecordStore::Failure& failure);
    // Tells of the failures held back now, in the line the log's end would give.
    void flush();
    // A handler for RecordStore::onWriteFailure; the log must outlive the store's use of it.
    [[nodiscard]] RecordStore::FailureHandler handler() {
        return [this](const RecordStore::Failure& f) { report(f); };
    }

private:
    std::function<void(const std::string& line)> m_write;
    std::chrono::steady_clock::duration m_interval;
    Clock m_now;
    bool m_printedAny = false;
    std::chrono::steady_clock::time_point m_lastLine{};
    int m_heldBack = 0;
    RecordStore::Failure m_lastHeldBack;
};

}  // namespace platform

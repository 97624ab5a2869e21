#pragma once
// The game's saved records: named maps of numbers, one small text file per
// record in a private directory. Writes are atomic (temporary file, flush,
// rename) and keep the previous good version as a backup; a damaged file is set
// aside under a new name, never deleted, and the backup read instead.
//
// File layout in the directory, for a record called "totalProgress":
//   totalProgress.record            the current version
//   totalProgress.record.bak        the version before it
//   totalProgress.record.tmp        a write in progress (ignored by reads)
//   totalProgress.record.corrupt-N  a damaged file set aside (first free N)
// The text is a "snowscope-record 1" line, then one "key value" line per key in
// key order, values with 17 significant digits so they read back bit for bit.
//
// One store per directory; it does not guard against other processes writing
// the same record at the same time.

#include <filesystem>
#include <map>
#include <string>

namespace platform {

class RecordStore {
public:
    using Record = std::map<std::string, double>;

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
    // invalid or the write fails. Never throws.
    bool write(const std::string& name, const Record& record);

private:
    std::filesystem::path m_directory;
};

}  // namespace platform

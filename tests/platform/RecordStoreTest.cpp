// The record store: exact number round trips, the file format and its check,
// backups, damaged files set aside, interrupted and concurrent writes, failure
// reports, permissions, names and the default place.

#include "platform/RecordStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::RecordStore;
using Record = RecordStore::Record;

namespace {

// The literal names totalProgress first, yet the files below list bestShot first: a record is
// written in key order, not in the order it was filled. 812.25 and 905.5 are exact in binary, so
// plain equality works on what comes back.
const Record kFirst{{"totalProgress", 3}, {"bestShot", 812.25}};
// Differs from kFirst in both shared values and has an extra key, so a read tells at once whether
// it came from the current file or from the backup.
const Record kSecond{{"totalProgress", 4}, {"bestShot", 905.5}, {"medals", 2}};

// Returns the raw bytes, with no newline translation. A file that cannot be opened also gives "",
// so tests that care whether a file is there ask fs::exists as well.
std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the next
// store call sees the whole text. The folder must already exist; a failed open goes unnoticed
// here.
void spit(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Masks off the file type and keeps the nine access bits with setuid, setgid and sticky. A path
// that cannot be examined gives 0, which matches none of the expected modes.
unsigned permissions(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

// A fresh temporary root per test; the store lives two levels below it so that
// the first write has to create parents.
class RecordStoreTest : public ::testing::Test {
protected:
    // mkdtemp replaces the X's in place, which is why the pattern is a mutable string and is
    // returned afterwards. Static, because it runs in a member initializer while the fixture is
    // still being built.
    static fs::path makeRoot() {
        std::string pattern = (fs::temp_directory_path() / "snowscope-records-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        return pattern;
    }
    // The error_code overload keeps a failed cleanup from throwing out of the teardown.
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    fs::path dir() const { return m_root / "data" / "snowscope"; }
    fs::path file(const std::string& suffix, const std::string& name = "save") const { return dir() / (name + suffix); }

    // Must stay declared above m_store: members are initialized in declaration order and the
    // store's folder is derived from this path.
    const fs::path m_root = makeRoot();
    RecordStore m_store{m_root / "data" / "snowscope"};
};

// One double and the exact text it must have in the file.
struct ValueCase {
    const char* key;
    double value;
    const char* text;
};

TEST_F(RecordStoreTest, NumbersRoundTripBitForBitAsReadableText) {
    const double inf = std::numeric_limits<double>::infinity();
    // The prefixes a_ to l_ make the order of this list the key order, so the expected text can be
    // built by walking it. Seventeen significant digits are enough to restore any double: 0.1
    // needs them all, while -500 and 10000.5 stay short. 2^53 + 1 has no double of its own and
    // rounds to even, hence the text ending in 992.
    const std::vector<ValueCase> cases = {
        {"a_tenth", 0.1, "0.10000000000000001"},
        {"b_third", 1.0 / 3, "0.33333333333333331"},
        {"c_tiny", 1e-300, "1e-300"},
        {"d_denormal", 5e-324, "4.9406564584124654e-324"},
        {"e_max", 1.7976931348623157e308, "1.7976931348623157e+308"},
        {"f_negative", -500, "-500"},
        {"g_pow53plus1", std::ldexp(1.0, 53) + 1, "9007199254740992"},
        {"h_half", 10000.5, "10000.5"},
        {"i_negzero", -0.0, "-0"},
        {"j_nan", std::numeric_limits<double>::quiet_NaN(), "nan"},
        {"k_inf", inf, "inf"},
        {"l_neginf", -inf, "-inf"},
    };
    Record record;
    std::string expectedText = "snowscope-record 2\n";
    for (const ValueCase& c : cases) {
        record[c.key] = c.value;
        expectedText += std::string(c.key) + " " + c.text + "\n";
    }
    // The key count and the CRC-32 of everything above (worked out elsewhere).
    expectedText += "end 12 8db02a9e\n";
    ASSERT_TRUE(m_store.write("save", record));
    EXPECT_EQ(slurp(file(".record")), expectedText);

    // A second store on the same folder, so the values have to come from the disk and not from
    // anything the first one might hold.
    const Record back = RecordStore(dir()).read("save");
    ASSERT_EQ(back.size(), cases.size());
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_EQ(back.count(c.key), 1u);
        const double got = back.at(c.key);
        // NaN is unequal even to itself, and the text "nan" carries no payload bits, so only its
        // being a NaN is compared.
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(got));
        } else {
            // Comparing bits tells -0.0 from 0.0, which == would call equal.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(c.value));
        }
    }
}

TEST_F(RecordStoreTest, MissingRecordReadsEmptyAndCreatesNothing) {
    EXPECT_TRUE(m_store.read("totalProgress").empty());
    // Looks at the topmost folder the store would have to create, so even an empty folder left by
    // the read would show.
    EXPECT_FALSE(fs::exists(m_root / "data"));
}

TEST_F(RecordStoreTest, WritesReplaceTheRecordAndKeepThePreviousAsBackup) {
    ASSERT_TRUE(m_store.write("save", kFirst));
    EXPECT_EQ(m_store.read("save"), kFirst);
    // The first write has no earlier record to keep, so no backup appears yet.
    EXPECT_FALSE(fs::exists(file(".record.bak")));
    const std::string firstText = slurp(file(".record"));

    ASSERT_TRUE(m_store.write("save", kSecond));
    EXPECT_EQ(m_store.read("save"), kSecond);
    EXPECT_EQ(slurp(file(".record.bak")), firstText);
    const std::string secondText = slurp(file(".record"));

    // An empty record is a record too; records are independent of each other.
    ASSERT_TRUE(m_store.write("save", {}));
    ASSERT_TRUE(m_store.write("other", kFirst));
    EXPECT_TRUE(m_store.read("save").empty());
    // A missing file reads as empty too, so the file's presence is what shows that the empty
    // record was really stored.
    EXPECT_TRUE(fs::exists(file(".record")));
    // The backup goes back one write only: kFirst, which was in it until now, has made way for
    // kSecond.
    EXPECT_EQ(slurp(file(".record.bak")), secondText);
    EXPECT_EQ(m_store.read("other"), kFirst);
    EXPECT_FALSE(fs::exists(file(".record.tmp")));
}

// One way for a record file to be unacceptable; the label names the round in a failure message.
struct DamageCase {
    const char* label;
    const char* contents;  // nullptr: a directory stands where the file should be
};

// Texts headed 1 are refused by their lines alone: 1e999, for one, is beyond the largest double,
// about 1.8e308. Texts headed 2 must also agree with their end line, and its parts are tested
// apart: "count too high" has the right checksum but says 3 for two keys, "a digit changed" has
// the right count but a checksum made for 812.25, and the capitals spell the right checksum in a
// form that is not accepted.
const DamageCase kDamage[] = {
    {"empty file", ""},
    {"wrong header", "snowscope-record 2\ntotalProgress 1\n"},
    {"no header", "totalProgress 1\n"},
    {"value is not a number", "snowscope-record 1\ntotalProgress lots\n"},
    {"value with trailing text", "snowscope-record 1\ntotalProgress 1x\n"},
    {"value out of range", "snowscope-record 1\ntotalProgress 1e999\n"},
    {"another spelling of inf", "snowscope-record 1\ntotalProgress infinity\n"},
    {"no value", "snowscope-record 1\ntotalProgress\n"},
    {"empty value", "snowscope-record 1\ntotalProgress \n"},
    {"two spaces", "snowscope-record 1\ntotalProgress  1\n"},
    {"carriage return", "snowscope-record 1\ntotalProgress 1\r\n"},
    {"blank line", "snowscope-record 1\n\ntotalProgress 1\n"},
    {"bad key", "snowscope-record 1\ntotal.Progress 1\n"},
    {"duplicate key", "snowscope-record 1\ntotalProgress 1\ntotalProgress 2\n"},
    {"last line cut off", "snowscope-record 1\ntotalProgress 1\nbestShot 9"},
    {"not a regular file", nullptr},
    // The current form: the end line holds the key count and the CRC-32 of the
    // bytes before it (b398a3e2 for the two lines here, 1ee6bb33 for none).
    {"intact but for its end line", "snowscope-record 2\nbestShot 812.25\ntotalProgress 3\n"},
    {"header alone", "snowscope-record 2\n"},
    {"end line cut off", "snowscope-record 2\nbestShot 812.25\ntotalProgress 3\nend 2 b398a3e"},
    {"end line without its newline", "snowscope-record 2\nbestShot 812.25\ntotalProgress 3\nend 2 b398a3e2"},
    {"a key line lost", "snowscope-record 2\ntotalProgress 3\nend 2 b398a3e2\n"},
    {"count too high", "snowscope-record 2\nbestShot 812.25\ntotalProgress 3\nend 3 b398a3e2\n"},
    {"a digit changed", "snowscope-record 2\nbestShot 812.26\ntotalProgress 3\nend 2 b398a3e2\n"},
    {"checksum in capitals", "snowscope-record 2\nbestShot 812.25\ntotalProgress 3\nend 2 B398A3E2\n"},
    {"a line after the end", "snowscope-record 2\nbestShot 812.25\ntotalProgress 3\nend 2 b398a3e2\nmedals 1\n"},
    {"end line of an empty record, then keys", "snowscope-record 2\nend 0 1ee6bb33\nbestShot 1\n"},
};

TEST_F(RecordStoreTest, CurrentFormPassesItsCheckAndTheFirstFormStillReads) {
    fs::create_directories(dir());
    spit(file(".record"), "snowscope-record 2\nbestShot 812.25\ntotalProgress 3\nend 2 b398a3e2\n");
    EXPECT_EQ(m_store.read("save"), kFirst);
    spit(file(".record"), "snowscope-record 2\nend 0 1ee6bb33\n");
    EXPECT_EQ(m_store.read("save"), Record{});
    // With no backup present, a refused file would also have read as empty. That nothing was set
    // aside shows that both texts passed.
    EXPECT_FALSE(fs::exists(file(".record.corrupt-1")));

    // A record written before the end line existed loads, and the next write puts
    // it, and the new record, in the current form.
    spit(file(".record"), "snowscope-record 1\nbestShot 812.25\ntotalProgress 3\n");
    EXPECT_EQ(m_store.read("save"), kFirst);
    ASSERT_TRUE(m_store.write("save", kSecond));
    // The backup is the old record written out again in the current form, with an end line, and
    // not a copy of the old file's bytes.
    EXPECT_EQ(slurp(file(".record.bak")), "snowscope-record 2\nbestShot 812.25\ntotalProgress 3\nend 2 b398a3e2\n");
    // Searching backwards from position 0 can only match at the very start, so this tests a
    // prefix.
    EXPECT_EQ(slurp(file(".record")).rfind("snowscope-record 2\n", 0), 0u);
    EXPECT_EQ(m_store.read("save"), kSecond);
    EXPECT_FALSE(fs::exists(file(".record.corrupt-1")));
}

// Outside damage (a copy that stopped early, a sync tool, a filesystem losing a
// file's tail) cuts a record at any byte, also at a line boundary: the cut file is
// set aside, the backup read, and the next write keeps the backup as it was.
TEST_F(RecordStoreTest, RecordCutAnywhereIsSetAsideAndItsBackupKept) {
    // After the two writes below, good is in the backup and next in the main file. They share all
    // four keys but differ in two scores, so the result of a read shows which file it came from.
    const Record good{{"level02Score", 12000}, {"level03Score", 800}, {"totalScore", 25000}, {"zoomLevel", 1}};
    const Record next{{"level02Score", 12500}, {"level03Score", 800}, {"totalScore", 25500}, {"zoomLevel", 1}};
    ASSERT_TRUE(m_store.write("save", good));
    ASSERT_TRUE(m_store.write("save", next));
    const std::string whole = slurp(file(".record"));
    const std::string backupText = slurp(file(".record.bak"));

    int lineCuts = 0;
    // Stops one short of the full size, since the whole file is valid. The longest cut lacks
    // nothing but the final newline and must be refused all the same.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE("cut to " + std::to_string(length) + " bytes");
        // The file has six newlines: the header, four keys and the end line. The last one is
        // present only in the uncut file, so five cuts fall on a line boundary.
        if (length > 0 && whole[length - 1] == '\n') ++lineCuts;
        // Starting from an empty folder makes the set-aside copy number 1 in every round.
        fs::remove_all(dir());
        fs::create_directories(dir());
        spit(file(".record.bak"), backupText);
        spit(file(".record"), whole.substr(0, length));

        EXPECT_EQ(m_store.read("save"), good);
        EXPECT_EQ(slurp(file(".record.corrupt-1")), whole.substr(0, length));
        // The read has moved the cut file away, so this write finds no good current record to back
        // up and has to leave the existing backup alone.
        ASSERT_TRUE(m_store.write("save", next));
        EXPECT_EQ(slurp(file(".record.bak")), backupText);
        EXPECT_EQ(m_store.read("save"), next);
    }
    EXPECT_EQ(lineCuts, 5) << "the header and the four key lines";
}

// The directory gets a file inside for two reasons: a non-empty directory cannot be deleted by a
// plain remove or replaced by a rename, and the contents show later that it was moved intact.
void plantDamage(const fs::path& path, const DamageCase& damage) {
    if (damage.contents == nullptr) {
        fs::create_directory(path);
        spit(path / "inside", "x");
    } else {
        spit(path, damage.contents);
    }
}

// Counterpart of plantDamage: whatever was planted must turn up under the new name with its type
// and contents unchanged.
void expectSetAside(const fs::path& setAside, const DamageCase& damage) {
    if (damage.contents == nullptr) {
        EXPECT_TRUE(fs::is_directory(setAside)) << setAside;
        EXPECT_EQ(slurp(setAside / "inside"), "x");
    } else {
        EXPECT_TRUE(fs::is_regular_file(setAside)) << setAside;
        EXPECT_EQ(slurp(setAside), damage.contents);
    }
}

TEST_F(RecordStoreTest, DamagedFileIsSetAsideAndTheBackupRead) {
    for (const DamageCase& damage : kDamage) {
        SCOPED_TRACE(damage.label);
        fs::remove_all(dir());
        ASSERT_TRUE(m_store.write("save", kFirst));
        ASSERT_TRUE(m_store.write("save", kSecond));
        const std::string backupText = slurp(file(".record.bak"));
        // The good file has to go first, because a directory cannot be created where a regular
        // file stands.
        fs::remove(file(".record"));
        plantDamage(file(".record"), damage);

        EXPECT_EQ(m_store.read("save"), kFirst);
        // Reading is not passive here: the read itself moves the damaged file aside, so the next
        // one finds only the backup.
        EXPECT_FALSE(fs::exists(file(".record")));
        expectSetAside(file(".record.corrupt-1"), damage);
        // Read again, and after a write: the good backup is not lost.
        EXPECT_EQ(m_store.read("save"), kFirst);
        ASSERT_TRUE(m_store.write("save", kSecond));
        EXPECT_EQ(m_store.read("save"), kSecond);
        EXPECT_EQ(slurp(file(".record.bak")), backupText);
    }
}

TEST_F(RecordStoreTest, WriteOverDamagedFileSetsItAsideAndKeepsTheOlderBackup) {
    ASSERT_TRUE(m_store.write("save", kFirst));
    ASSERT_TRUE(m_store.write("save", kSecond));
    const std::string backupText = slurp(file(".record.bak"));
    // No read comes between this damage and the write, so the write has to check the current file
    // by itself. If it took the file as it is for the previous record, "garbage" would replace
    // kFirst in the backup.
    spit(file(".record"), "garbage");

    ASSERT_TRUE(m_store.write("save", kSecond));
    EXPECT_EQ(slurp(file(".record.corrupt-1")), "garbage");
    EXPECT_EQ(slurp(file(".record.bak")), backupText);
    EXPECT_EQ(m_store.read("save"), kSecond);
}

TEST_F(RecordStoreTest, BothDamagedReadsEmptyAndKeepsEveryFile) {
    ASSERT_TRUE(m_store.write("save", kFirst));
    // The last line has no newline, which counts as cut off in the first form.
    spit(file(".record"), "snowscope-record 1\ntotalProgress 1");
    spit(file(".record.bak"), "snowscope-record 1\nbestShot ?\n");
    // Number 1 is taken beforehand, so the store must look for a free number: the main file
    // becomes 2 and the backup, tried after it, becomes 3.
    spit(file(".record.corrupt-1"), "from an earlier run");

    EXPECT_TRUE(m_store.read("save").empty());
    EXPECT_EQ(slurp(file(".record.corrupt-1")), "from an earlier run");
    EXPECT_EQ(slurp(file(".record.corrupt-2")), "snowscope-record 1\ntotalProgress 1");
    EXPECT_EQ(slurp(file(".record.corrupt-3")), "snowscope-record 1\nbestShot ?\n");
    EXPECT_FALSE(fs::exists(file(".record")));
    EXPECT_FALSE(fs::exists(file(".record.bak")));

    // Setting both files aside leaves the name usable, and saving goes on as if for a new record.
    ASSERT_TRUE(m_store.write("save", kSecond));
    EXPECT_EQ(m_store.read("save"), kSecond);
}

// Matches ".tmp" anywhere in the name, which covers both the bare suffix and the ones with numbers
// after it. The folder must exist, or the iterator throws; the order of the result is unspecified.
std::vector<std::string> temporaries(const fs::path& directory) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(directory)) {
        if (entry.path().filename().string().find(".tmp") != std::string::npos) found.push_back(entry.path().filename());
    }
    return found;
}

TEST_F(RecordStoreTest, TemporaryFilesLeftByCrashesAreIgnoredThenSwept) {
    ASSERT_TRUE(m_store.write("save", kFirst));
    ASSERT_TRUE(m_store.write("other", kFirst));
    // The fixed name of earlier versions, and writers of this one killed halfway.
    for (const char* suffix : {".record.tmp", ".record.tmp-4242-0", ".record.tmp-4242-1"})
        spit(file(suffix), "snowscope-record 2\ntotalProgress 99\nhalf-writ");
    // Belongs to the record "other", so a write of "save" must not touch it.
    spit(file(".record.tmp-77-0", "other"), "");

    EXPECT_EQ(m_store.read("save"), kFirst);
    ASSERT_TRUE(m_store.write("save", kSecond));
    EXPECT_EQ(m_store.read("save"), kSecond);
    // Another record's leftovers wait for that record's next write.
    EXPECT_EQ(temporaries(dir()), std::vector<std::string>{"other.record.tmp-77-0"});
}

// Restores the file size limit and the SIGXFSZ action when it goes.
class FileSizeLimit {
public:
    // Going over the limit raises SIGXFSZ, which by default ends the process; with the signal
    // ignored, the write fails with "File too large" instead. Only the soft limit is lowered: the
    // hard one stays, so the destructor can raise the soft limit again without privileges.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // A copy would restore the saved limit and handler a second time, possibly in the middle of
    // another limit's scope.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        ::signal(SIGXFSZ, m_savedHandler);
    }

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};

TEST_F(RecordStoreTest, WriteThatFailsBeforeTheRenameLeavesTheOldRecord) {
    Record big;
    // Even the shortest line, "key0 0.5" with its newline, takes 9 bytes, so 200 of them come to
    // at least 1800 and run far past the 256 byte limit.
    for (int i = 0; i < 200; ++i) big["key" + std::to_string(i)] = i + 0.5;

    struct FailureCase {
        const char* label;
        // Sets up the obstacle and then writes, in one call, because a good record has to be saved
        // before the obstacle exists.
        std::function<bool(RecordStore&)> failingWrite;
        const char* report;  // the end of the path, and the reason
    };
    const std::vector<FailureCase> cases = {
        {"backup path taken by a directory",
         [&](RecordStore& store) {
             fs::create_directory(file(".record.bak"));
             spit(file(".record.bak") / "inside", "x");
             return store.write("save", kSecond);
         },
         "save.record.bak: cannot replace: "},
        {"disk full halfway through the temporary file",
         [&](RecordStore& store) {
             // Lives until the lambda returns, after the write's result is worked out, so the rest
             // of the test runs without the limit.
             const FileSizeLimit limit(256);
             return store.write("save", big);
         },
         "save.record: cannot write: File too large"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove_all(dir());
        ASSERT_TRUE(m_store.write("save", kFirst));
        const std::string before = slurp(file(".record"));
        std::vector<std::string> reports;
        m_store.onWriteFailure([&](const RecordStore::Failure& f) { reports.push_back(f.path.string() + ": " + f.reason); });

        EXPECT_FALSE(c.failingWrite(m_store));
        // The callback refers to this round's reports, so it is taken off before that vector goes
        // out of scope.
        m_store.onWriteFailure({});
        EXPECT_EQ(slurp(file(".record")), before);
        EXPECT_EQ(m_store.read("save"), kFirst);
        EXPECT_TRUE(temporaries(dir()).empty());
        ASSERT_EQ(reports.size(), 1u);
        // Looks for a part of the report only, because the first case ends in a system message
        // that is not spelled out here.
        EXPECT_NE(reports[0].find(c.report), std::string::npos) << reports[0];
    }
}

TEST_F(RecordStoreTest, FailedWritesAreReportedWithThePathAndTheReason) {
    // Each round runs arrange, then write, then compares the one report with expected. The
    // expected text is a function because it contains the test's temporary path.
    struct ReportCase {
        const char* label;
        std::function<void()> arrange;
        std::function<bool(RecordStore&)> write;
        std::function<std::string()> expected;
    };
    const auto plainWrite = [](RecordStore& store) { return store.write("save", kFirst); };
    const std::vector<ReportCase> cases = {
        {"a file where the folder's parent should be", [&] { spit(m_root / "data", "x"); }, plainWrite,
         [&] { return (m_root / "data").string() + ": is not a folder"; }},
        {"a file where the folder should be",
         [&] {
             fs::create_directories(m_root / "data");
             spit(dir(), "x");
         },
         plainWrite, [&] { return dir().string() + ": is not a folder"; }},
        {"a key that is not a plain name", [] {},
         [](RecordStore& store) { return store.write("save", {{"two words", 1}}); },
         [&] { return file(".record").string() + ": not a valid key: two words"; }},
        {"no folder at all", [] {},
         [](RecordStore&) {
             // A store of its own, so its failure never reaches the callback on m_store. That is
             // why this case has no expected text and checks the report itself.
             RecordStore nowhere{fs::path{}};
             bool reported = false;
             nowhere.onWriteFailure([&](const RecordStore::Failure& f) {
                 reported = f.path == "save.record" && f.reason == "there is no folder to keep records in";
             });
             // The write must stand on the left: it is what sets reported. The result is false, as
             // the loop wants, only if the write failed and the right report arrived; with an
             // empty folder, the reported path is the bare file name.
             return nowhere.write("save", kFirst) || !reported;
         },
         {}},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove_all(m_root / "data");
        c.arrange();
        std::vector<std::string> reports;
        m_store.onWriteFailure([&](const RecordStore::Failure& f) { reports.push_back(f.path.string() + ": " + f.reason); });
        EXPECT_FALSE(c.write(m_store));
        m_store.onWriteFailure({});
        // An empty function means that the case has done its own checking.
        if (c.expected) {
            EXPECT_EQ(reports, std::vector<std::string>{c.expected()});
        }
    }
    // A good write tells nothing.
    fs::remove_all(m_root / "data");
    int reports = 0;
    m_store.onWriteFailure([&](const RecordStore::Failure&) { ++reports; });
    EXPECT_TRUE(m_store.write("save", kFirst));
    EXPECT_EQ(reports, 0);
}

TEST(WriteFailureLog, OneLinePerFailureAtMostOncePerIntervalAndTheRestCounted) {
    using namespace std::chrono_literals;
    // The log reads this variable through the lambda, so the test moves time by adding to it and
    // never sleeps.
    std::chrono::steady_clock::time_point now{};
    std::ostringstream out;
    {
        platform::WriteFailureLog log(out, "snowshot", 10s, [&] { return now; });
        log.report({"/data/save.record", "cannot write: No space left on device"});
        // At 3 s the 10 s interval from the first line is still running, so the next two failures
        // are counted and not printed.
        now += 3s;
        log.report({"/data/save.record", "cannot write: No space left on device"});
        log.report({"/data/save.record", "cannot create a temporary file: Read-only file system"});
        EXPECT_EQ(out.str(), "snowshot: cannot save /data/save.record: cannot write: No space left on device\n");
        // Now 11 s after the first line, so the next failure is printed and carries the count of
        // 2. The newline in its path comes out as \x0a, which keeps the report on one line.
        now += 8s;
        log.report({"/data/line\nbreak", "is not a folder"});
        // Only 1 s after the last printed line, so this failure is held back until the log's
        // destructor, at the end of the scope, prints it.
        now += 1s;
        log.report({"/data/save.record", "cannot write: File too large"});
    }
    EXPECT_EQ(out.str(),
              "snowshot: cannot save /data/save.record: cannot write: No space left on device\n"
              "snowshot: cannot save /data/line\\x0abreak: is not a folder (2 more failed since the last report)\n"
              "snowshot: 1 more save failed, the last: cannot save /data/save.record: cannot write: File too large\n");
}

// Several processes saving into one folder at once (two game instances, or the
// game and a tool): every read sees a whole record, and nothing good is set aside.
TEST_F(RecordStoreTest, ConcurrentWritersNeverSetAGoodRecordAside) {
    constexpr int kWriters = 4, kWrites = 60;
    // Saved before any child starts, so there is a record to find from the first read on and an
    // empty result can only mean a failure.
    ASSERT_TRUE(m_store.write("save", {{"writer", -1}, {"write", 0}}));
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child opens its own store, as a separate process would, and leaves through
            // _exit: a normal return would carry on with the test and its teardown, deleting the
            // folder under the others.
            RecordStore store(dir());
            int failed = 0;
            for (int i = 1; i <= kWrites; ++i) failed += store.write("save", {{"writer", w}, {"write", i}}) ? 0 : 1;
            ::_exit(failed == 0 ? 0 : 1);
        }
        children.push_back(pid);
    }
    // Read meanwhile, as a second game starting up would.
    int emptyReads = 0, reads = 0;
    std::map<pid_t, int> ended;
    // Keeps reading for as long as any writer is unreaped. WNOHANG lets the poll return at once,
    // and children already in ended are skipped because a process can be waited for only once.
    while (ended.size() < children.size()) {
        const Record seen = RecordStore(dir()).read("save");
        ++reads;
        // The first record and those of all the writers have exactly two keys, so any other size
        // is a record that was missing or not whole.
        if (seen.size() != 2) ++emptyReads;
        for (const pid_t pid : children) {
            int status = 0;
            if (ended.count(pid) == 0 && ::waitpid(pid, &status, WNOHANG) == pid) ended[pid] = status;
        }
    }
    for (const auto& [pid, status] : ended) EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
    EXPECT_EQ(emptyReads, 0) << "of " << reads << " reads";
    std::vector<std::string> setAside;
    for (const auto& entry : fs::directory_iterator(dir())) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) setAside.push_back(entry.path().filename());
    }
    EXPECT_EQ(setAside, std::vector<std::string>{});
    // Whichever write lands last is the final one of its own writer, so the number is 60 no matter
    // which process wins.
    EXPECT_EQ(m_store.read("save").at("write"), kWrites);
    EXPECT_TRUE(temporaries(dir()).empty());
}

TEST_F(RecordStoreTest, FilesArePrivateWhateverTheUmask) {
    // Mask 0 removes nothing, so the modes must be asked for narrowly. Mask 0277 removes too much:
    // 0700 would become 0500 and 0600 would become 0400, so asking at creation is not enough to
    // end up with the expected modes.
    for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{0277}}) {
        SCOPED_TRACE(mask);
        fs::remove_all(m_root / "data");
        // The umask belongs to the whole process, so it is put back before the assertion below,
        // which can leave the test early.
        const mode_t saved = ::umask(mask);
        // The second write is there to produce a backup, whose mode is checked too.
        const bool written = m_store.write("save", kFirst) && m_store.write("save", kSecond);
        ::umask(saved);
        ASSERT_TRUE(written);
        EXPECT_EQ(permissions(m_root / "data"), 0700u);
        EXPECT_EQ(permissions(dir()), 0700u);
        EXPECT_EQ(permissions(file(".record")), 0600u);
        EXPECT_EQ(permissions(file(".record.bak")), 0600u);
    }
}

TEST_F(RecordStoreTest, OnlyPlainNamesAndKeysAreAccepted) {
    struct NameCase {
        std::string name;
        std::string key;
        bool accepted;
    };
    // The limit is 64 characters for names and keys alike: 64 pass and 65 do not. The name with a
    // NUL is built with its length, 8, since otherwise the string would end after "nul" and be a
    // valid name.
    const std::vector<NameCase> cases = {
        {"totalProgress", "bestShot", true},
        {"a-Z_09", "k-Z_09", true},
        {std::string(64, 'n'), std::string(64, 'k'), true},
        {"", "k", false},
        {std::string(65, 'n'), "k", false},
        {"..", "k", false},
        {"../escape", "k", false},
        {"/tmp/escape", "k", false},
        {"sub/save", "k", false},
        {"save.record", "k", false},
        {"two words", "k", false},
        {"line\nbreak", "k", false},
        {"caf\xc3\xa9", "k", false},
        {std::string("nul\0byte", 8), "k", false},
        {"save", "", false},
        {"save", std::string(65, 'k'), false},
        {"save", "two words", false},
        {"save", "line\nbreak", false},
        {"save", "dotted.key", false},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.name) + " / " + testing::PrintToString(c.key));
        fs::remove_all(m_root / "data");
        // The good key beside the tested one shows that a single bad key refuses the whole record,
        // not just its own line.
        const Record record{{"fine", 1}, {c.key, 2}};
        EXPECT_EQ(m_store.write(c.name, record), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(m_store.read(c.name), record);
        } else {
            // A refusal comes before anything is created, so not even the folders appear.
            EXPECT_FALSE(fs::exists(m_root / "data"));
            EXPECT_TRUE(m_store.read(c.name).empty());
        }
    }

    // No directory at all (no home could be found): nothing is kept.
    RecordStore nowhere{fs::path{}};
    EXPECT_FALSE(nowhere.write("save", kFirst));
    EXPECT_TRUE(nowhere.read("save").empty());
}

// Sets or unsets an environment variable, restoring it when it goes.
class ScopedEnv {
public:
    // The old value is copied, since the pointer from getenv may not survive the setenv that
    // follows. A variable that was unset leaves m_saved empty, which is kept apart from one that
    // was set to nothing.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_saved = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    // Unsets the variable if it did not exist before, so that later code does not find it set but
    // empty.
    ~ScopedEnv() {
        if (m_saved) {
            ::setenv(m_name, m_saved->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers here pass
    // literals.
    const char* m_name;
    std::optional<std::string> m_saved;
};

TEST(RecordStoreDefaultDirectory, FollowsXdgDataHomeThenHome) {
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    // The last resort when the environment gives no usable folder: the home directory from the
    // user database.
    const fs::path fromUserDatabase = fs::path(user->pw_dir) / ".local/share/snowscope";

    struct EnvCase {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        fs::path expected;
    };
    // XDG_DATA_HOME wins and gets just the program's folder appended, while a home directory gets
    // .local/share in between. An empty or relative value is passed over as if it were unset:
    // "relative/xdg" falls through to HOME, and "relative/home" to the user database.
    const std::vector<EnvCase> cases = {
        {"/srv/xdg", "/home/tester", "/srv/xdg/snowscope"},
        {"/srv/xdg", std::nullopt, "/srv/xdg/snowscope"},
        {std::nullopt, "/home/tester", "/home/tester/.local/share/snowscope"},
        {"", "/home/tester", "/home/tester/.local/share/snowscope"},
        {"relative/xdg", "/home/tester", "/home/tester/.local/share/snowscope"},
        {std::nullopt, std::nullopt, fromUserDatabase},
        {std::nullopt, "", fromUserDatabase},
        {std::nullopt, "relative/home", fromUserDatabase},
    };
    for (const EnvCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.dataHome) + " / " + testing::PrintToString(c.home));
        // Both variables are set for one round only and restored at its end, so no case sees the
        // values of the one before.
        const ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        const ScopedEnv home("HOME", c.home);
        EXPECT_EQ(RecordStore::defaultDirectory(), c.expected);
    }
}

}  // namespace

// The record store: exact number round trips, the file format, backups, damaged
// files set aside, interrupted writes, permissions, names and the default place.

#include "platform/RecordStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::RecordStore;
using Record = RecordStore::Record;

namespace {

const Record kFirst{{"totalProgress", 3}, {"bestShot", 812.25}};
const Record kSecond{{"totalProgress", 4}, {"bestShot", 905.5}, {"medals", 2}};

std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void spit(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

unsigned permissions(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

// A fresh temporary root per test; the store lives two levels below it so that
// the first write has to create parents.
class RecordStoreTest : public ::testing::Test {
protected:
    static fs::path makeRoot() {
        std::string pattern = (fs::temp_directory_path() / "snowscope-records-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        return pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    fs::path dir() const { return m_root / "data" / "snowscope"; }
    fs::path file(const std::string& suffix, const std::string& name = "save") const { return dir() / (name + suffix); }

    const fs::path m_root = makeRoot();
    RecordStore m_store{m_root / "data" / "snowscope"};
};

struct ValueCase {
    const char* key;
    double value;
    const char* text;
};

TEST_F(RecordStoreTest, NumbersRoundTripBitForBitAsReadableText) {
    const double inf = std::numeric_limits<double>::infinity();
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
    std::string expectedText = "snowscope-record 1\n";
    for (const ValueCase& c : cases) {
        record[c.key] = c.value;
        expectedText += std::string(c.key) + " " + c.text + "\n";
    }
    ASSERT_TRUE(m_store.write("save", record));
    EXPECT_EQ(slurp(file(".record")), expectedText);

    const Record back = RecordStore(dir()).read("save");
    ASSERT_EQ(back.size(), cases.size());
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_EQ(back.count(c.key), 1u);
        const double got = back.at(c.key);
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(got));
        } else {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(c.value));
        }
    }
}

TEST_F(RecordStoreTest, MissingRecordReadsEmptyAndCreatesNothing) {
    EXPECT_TRUE(m_store.read("totalProgress").empty());
    EXPECT_FALSE(fs::exists(m_root / "data"));
}

TEST_F(RecordStoreTest, WritesReplaceTheRecordAndKeepThePreviousAsBackup) {
    ASSERT_TRUE(m_store.write("save", kFirst));
    EXPECT_EQ(m_store.read("save"), kFirst);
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
    EXPECT_TRUE(fs::exists(file(".record")));
    EXPECT_EQ(slurp(file(".record.bak")), secondText);
    EXPECT_EQ(m_store.read("other"), kFirst);
    EXPECT_FALSE(fs::exists(file(".record.tmp")));
}

struct DamageCase {
    const char* label;
    const char* contents;  // nullptr: a directory stands where the file should be
};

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
};

void plantDamage(const fs::path& path, const DamageCase& damage) {
    if (damage.contents == nullptr) {
        fs::create_directory(path);
        spit(path / "inside", "x");
    } else {
        spit(path, damage.contents);
    }
}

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
        fs::remove(file(".record"));
        plantDamage(file(".record"), damage);

        EXPECT_EQ(m_store.read("save"), kFirst);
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
    spit(file(".record"), "garbage");

    ASSERT_TRUE(m_store.write("save", kSecond));
    EXPECT_EQ(slurp(file(".record.corrupt-1")), "garbage");
    EXPECT_EQ(slurp(file(".record.bak")), backupText);
    EXPECT_EQ(m_store.read("save"), kSecond);
}

TEST_F(RecordStoreTest, BothDamagedReadsEmptyAndKeepsEveryFile) {
    ASSERT_TRUE(m_store.write("save", kFirst));
    spit(file(".record"), "snowscope-record 1\ntotalProgress 1");
    spit(file(".record.bak"), "snowscope-record 1\nbestShot ?\n");
    spit(file(".record.corrupt-1"), "from an earlier run");

    EXPECT_TRUE(m_store.read("save").empty());
    EXPECT_EQ(slurp(file(".record.corrupt-1")), "from an earlier run");
    EXPECT_EQ(slurp(file(".record.corrupt-2")), "snowscope-record 1\ntotalProgress 1");
    EXPECT_EQ(slurp(file(".record.corrupt-3")), "snowscope-record 1\nbestShot ?\n");
    EXPECT_FALSE(fs::exists(file(".record")));
    EXPECT_FALSE(fs::exists(file(".record.bak")));

    ASSERT_TRUE(m_store.write("save", kSecond));
    EXPECT_EQ(m_store.read("save"), kSecond);
}

TEST_F(RecordStoreTest, TemporaryFileLeftByACrashIsIgnoredThenReplaced) {
    ASSERT_TRUE(m_store.write("save", kFirst));
    spit(file(".record.tmp"), "snowscope-record 1\ntotalProgress 99\nhalf-writ");

    EXPECT_EQ(m_store.read("save"), kFirst);
    ASSERT_TRUE(m_store.write("save", kSecond));
    EXPECT_EQ(m_store.read("save"), kSecond);
    EXPECT_FALSE(fs::exists(file(".record.tmp")));
}

// Restores the file size limit and the SIGXFSZ action when it goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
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
    for (int i = 0; i < 200; ++i) big["key" + std::to_string(i)] = i + 0.5;

    struct FailureCase {
        const char* label;
        std::function<bool(RecordStore&)> failingWrite;
        bool temporaryRemains;
    };
    const fs::path temporary = file(".record.tmp");
    const std::vector<FailureCase> cases = {
        {"temporary path taken by a directory",
         [&](RecordStore& store) {
             fs::create_directory(temporary);
             spit(temporary / "inside", "x");
             return store.write("save", kSecond);
         },
         true},
        {"disk full halfway through the temporary file",
         [&](RecordStore& store) {
             const FileSizeLimit limit(256);
             return store.write("save", big);
         },
         false},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove_all(dir());
        ASSERT_TRUE(m_store.write("save", kFirst));
        const std::string before = slurp(file(".record"));

        EXPECT_FALSE(c.failingWrite(m_store));
        EXPECT_EQ(slurp(file(".record")), before);
        EXPECT_EQ(m_store.read("save"), kFirst);
        EXPECT_EQ(fs::exists(temporary), c.temporaryRemains);
    }
}

TEST_F(RecordStoreTest, FilesArePrivateWhateverTheUmask) {
    for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{0277}}) {
        SCOPED_TRACE(mask);
        fs::remove_all(m_root / "data");
        const mode_t saved = ::umask(mask);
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
        const Record record{{"fine", 1}, {c.key, 2}};
        EXPECT_EQ(m_store.write(c.name, record), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(m_store.read(c.name), record);
        } else {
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
    ~ScopedEnv() {
        if (m_saved) {
            ::setenv(m_name, m_saved->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

private:
    const char* m_name;
    std::optional<std::string> m_saved;
};

TEST(RecordStoreDefaultDirectory, FollowsXdgDataHomeThenHome) {
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    const fs::path fromUserDatabase = fs::path(user->pw_dir) / ".local/share/snowscope";

    struct EnvCase {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        fs::path expected;
    };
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
        const ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        const ScopedEnv home("HOME", c.home);
        EXPECT_EQ(RecordStore::defaultDirectory(), c.expected);
    }
}

}  // namespace

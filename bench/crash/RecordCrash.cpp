// record_crash: many processes save one record into one folder while they are
// killed (SIGKILL) at random instants; every read along the way, and one at the
// end, must find a whole record. Prints the count of damaged records and exits
// 1 when there is any.
//
//   cmake --build build/release --target record_crash
//   build/release/bench/record_crash [--processes 8] [--kills 1000] [--seed S] [--dir DIR]
//
// Each writer saves a record of 39 keys that all hold the same number, its save
// count, so a record mixed from two saves, cut short or lost shows. Each writer
// starts by reading the record, as a game starting up does, and so does this
// program after every kill. A damaged record is one of:
//   - a read that comes back empty or with keys that disagree,
//   - a file the store set aside as damaged (*.corrupt-N),
//   - a writer that could not save (a lock kept by a killed process, a temporary
//     file in the way).
// Without --dir the folder is a fresh one under the temporary directory, removed
// at the end. It runs for some seconds; it is not part of the test suite.

#include "platform/RecordStore.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kName = "totalProgress";
constexpr int kKeys = 39;

platform::RecordStore::Record recordOf(double count, int writer) {
    platform::RecordStore::Record r;
    for (int k = 0; k < kKeys - 1; ++k) r["key" + std::to_string(k)] = count;
    r["writer"] = writer;
    return r;
}

// Whole: every key present, the counted ones all equal.
bool whole(const platform::RecordStore::Record& r) {
    if (r.size() != static_cast<std::size_t>(kKeys)) return false;
    const auto first = r.find("key0");
    if (first == r.end()) return false;
    for (int k = 0; k < kKeys - 1; ++k) {
        const auto it = r.find("key" + std::to_string(k));
        if (it == r.end() || it->second != first->second) return false;
    }
    return r.count("writer") == 1;
}

// Writers tell the parent of what they found through a pipe, one byte each:
// 'D' a damaged read, 'F' a failed save. Single-byte writes never interleave.
[[noreturn]] void writer(const fs::path& dir, int id, int report) {
    platform::RecordStore store(dir);
    store.onWriteFailure([report](const platform::RecordStore::Failure& f) {
        std::fprintf(stderr, "record_crash: writer: %s: %s\n", f.path.c_str(), f.reason.c_str());
        (void)!::write(report, "F", 1);
    });
    if (!whole(store.read(kName))) (void)!::write(report, "D", 1);
    // A failed save is reported through the failure handler above; the writer keeps going.
    for (double count = 1;; ++count) (void)store.write(kName, recordOf(count, id));
}

struct Options {
    int processes = 8;
    int kills = 1000;
    unsigned seed = std::random_device{}();
    std::string dir;
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (i + 1 >= argc) throw std::runtime_error("missing the value of " + std::string(a));
        const char* v = argv[++i];
        if (a == "--processes") o.processes = std::max(1, std::atoi(v));
        else if (a == "--kills") o.kills = std::max(0, std::atoi(v));
        else if (a == "--seed") o.seed = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
        else if (a == "--dir") o.dir = v;
        else throw std::runtime_error("unknown option " + std::string(a));
    }
    return o;
}

pid_t spawn(const fs::path& dir, int id, int report) {
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) writer(dir, id, report);
    return pid;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options o = parse(argc, argv);
        fs::path dir = o.dir;
        const bool ownDir = dir.empty();
        if (ownDir) {
            std::string pattern = (fs::temp_directory_path() / "record-crash-XXXXXX").string();
            if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
            dir = pattern;
        }
        platform::RecordStore store(dir);
        if (!store.write(kName, recordOf(0, -1))) throw std::runtime_error("the first save failed in " + dir.string());

        int pipeFds[2];
        if (::pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
        ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);

        std::mt19937 random(o.seed);
        std::vector<pid_t> writers;
        int nextId = 0;
        for (int p = 0; p < o.processes; ++p) writers.push_back(spawn(dir, nextId++, pipeFds[1]));

        int damagedReads = 0, failedSaves = 0, reads = 0;
        auto drain = [&] {
            char buffer[256];
            for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
                for (ssize_t i = 0; i < n; ++i) (buffer[i] == 'D' ? damagedReads : failedSaves) += 1;
            }
        };
        auto check = [&] {
            ++reads;
            if (!whole(store.read(kName))) ++damagedReads;
        };

        const auto started = std::chrono::steady_clock::now();
        std::uniform_int_distribution<int> delayUs(0, 4000);
        for (int k = 0; k < o.kills; ++k) {
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
            const std::size_t victim = std::uniform_int_distribution<std::size_t>(0, writers.size() - 1)(random);
            ::kill(writers[victim], SIGKILL);
            ::waitpid(writers[victim], nullptr, 0);
            check();
            writers[victim] = spawn(dir, nextId++, pipeFds[1]);
            drain();
        }
        for (const pid_t pid : writers) ::kill(pid, SIGKILL);
        for (const pid_t pid : writers) ::waitpid(pid, nullptr, 0);
        drain();
        check();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

        int setAside = 0, temporaries = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string file = entry.path().filename().string();
            if (file.find(".corrupt-") != std::string::npos) ++setAside;
            if (file.find(".tmp") != std::string::npos) ++temporaries;
        }
        // The next save sweeps what the killed writers left.
        const bool lastSave = store.write(kName, recordOf(1, -1));
        int leftAfterSave = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().filename().string().find(".tmp") != std::string::npos) ++leftAfterSave;
        }

        const int damaged = damagedReads + setAside + failedSaves + (lastSave ? 0 : 1);
        std::printf("record_crash: %d processes, %d kills in %.1f s (seed %u) in %s\n", o.processes, o.kills, seconds, o.seed,
                    dir.c_str());
        std::printf("  reads checked: %d after kills, and one by each writer that lived to read (%d started)\n", reads, nextId);
        std::printf("  temporary files left by killed writers: %d, after the next save: %d\n", temporaries, leftAfterSave);
        std::printf("  damaged reads: %d, files set aside: %d, failed saves: %d\n", damagedReads, setAside,
                    failedSaves + (lastSave ? 0 : 1));
        std::printf("damaged records: %d\n", damaged);
        if (ownDir) fs::remove_all(dir);
        return damaged == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "record_crash: %s\n", e.what());
        return 2;
    }
}

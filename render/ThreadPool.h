#pragma once
// Threads kept for drawing, asleep between frames, started the first time a
// job asks for them. `run` hands out the tasks of one job to the calling
// thread and the workers until all are done; the calling thread is
// participant 0. One job runs at a time: a second caller waits for the first
// to finish.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace render {

class ThreadPool {
public:
    // At most `participants` threads in all, the caller included (at least 1).
    explicit ThreadPool(int participants);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    int participants() const { return m_participants; }

    // Calls task(index, participant) once for each index 0..count-1, spread over
    // at most `limit` participants, and returns when every call has returned.
    // A task must not throw.
    void run(int count, int limit, const std::function<void(int index, int participant)>& task);

    // One pool for the process, with a participant per processor.
    static ThreadPool& shared();

private:
    void work(int participant);
    void take(int participant);

    int m_participants;
    std::vector<std::thread> m_workers;
    std::mutex m_runMutex;  // one job at a time
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const std::function<void(int, int)>* m_task = nullptr;
    std::uint64_t m_generation = 0;
    int m_count = 0;
    int m_next = 0;        // the next index to hand out
    int m_limit = 0;       // participants 0..limit-1 take part
    int m_busy = 0;        // workers inside the current job
    bool m_stop = false;
};

}  // namespace render

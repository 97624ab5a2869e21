/*
 * Shares out one job's indices between the calling thread and waiting workers. run publishes the
 * job under m_mutex with a new m_generation; each thread that joins draws indices in take, and run
 * returns when none is left and m_busy is 0. Until then the task, which is held by pointer only,
 * has to stay alive.
 */
#include "render/ThreadPool.h"

#include <algorithm>

namespace render {

ThreadPool::ThreadPool(int participants) : m_participants(std::max(1, participants)) {}

ThreadPool::~ThreadPool() {
    {
        // Set under the lock, or a worker between its check and its sleep would miss the wake-up.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_workers) t.join();
}

ThreadPool& ThreadPool::shared() {
    static ThreadPool pool(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    return pool;
}

void ThreadPool::run(int count, int limit, const std::function<void(int, int)>& task) {
    if (count <= 0) return;
    limit = std::clamp(limit, 1, participants());
    if (limit == 1 || count == 1) {
        for (int i = 0; i < count; ++i) task(i, 0);
        return;
    }
    // Held for the whole job, so a task must not start another job here that needs workers: it
    // would wait for itself.
    std::lock_guard runLock(m_runMutex);
    // Workers not started yet start now (they find no job until it is set below).
    while (static_cast<int>(m_workers.size()) + 1 < limit) {
        const int participant = static_cast<int>(m_workers.size()) + 1;
        m_workers.emplace_back([this, participant] { work(participant); });
    }
    {
        std::lock_guard lock(m_mutex);
        m_task = &task;
        m_count = count;
        m_next = 0;
        m_limit = limit;
        m_busy = 0;
        ++m_generation;
    }
    m_wake.notify_all();
    take(0);
    // Every index is handed out; wait for the workers still inside a task.
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_busy == 0; });
    m_task = nullptr;
}

// Takes indices of the current job until none is left.
void ThreadPool::take(int participant) {
    for (;;) {
        int index;
        {
            std::lock_guard lock(m_mutex);
            if (m_next >= m_count) return;
            index = m_next++;
        }
        (*m_task)(index, participant);
    }
}

void ThreadPool::work(int participant) {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            // A worker that wakes after the last index is handed out sleeps on, so it never meets
            // a cleared m_task; seen keeps it from joining one job twice.
            m_wake.wait(lock, [&] { return m_stop || (m_generation != seen && m_next < m_count); });
            if (m_stop) return;
            seen = m_generation;
            if (participant >= m_limit) continue;
            ++m_busy;
        }
        take(participant);
        {
            std::lock_guard lock(m_mutex);
            --m_busy;
        }
        m_done.notify_one();
    }
}

}  // namespace render

#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace yomba::strategy {

// A few std::thread workers that run one batch of independent items at a time (the solver runs
// a batch per layer of states). The threads live as long as the pool.
class WorkerPool {
public:
    using Job = std::function<void(unsigned worker, std::size_t item)>;

    explicit WorkerPool(unsigned workers)
    {
        for (unsigned w = 0; w < workers; ++w)
            m_threads.emplace_back([this, w] { loop(w); });
    }
    ~WorkerPool()
    {
        {
            std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        for (auto& t : m_threads)
            t.join();
    }
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Runs job(worker, item) for every item in [0, items) and returns when all have run. While
    // it waits it calls tick() on the calling thread every tickEvery; once tick() returns false
    // the workers take no more items and the batch is left unfinished.
    void run(std::size_t items, const Job& job, const std::function<bool()>& tick,
             std::chrono::milliseconds tickEvery = std::chrono::milliseconds(100))
    {
        {
            std::lock_guard lock(m_mutex);
            m_job = &job;
            m_items = items;
            m_next.store(0);
            m_stop.store(false);
            m_busy = static_cast<unsigned>(m_threads.size());
            ++m_batch;
        }
        m_wake.notify_all();
        std::unique_lock lock(m_mutex);
        while (!m_done.wait_for(lock, tickEvery, [this] { return m_busy == 0; })) {
            lock.unlock();
            if (tick && !tick())
                m_stop.store(true);
            lock.lock();
        }
        m_job = nullptr;
    }

private:
    void loop(unsigned w)
    {
        std::uint64_t seen = 0;
        for (;;) {
            const Job* job;
            std::size_t items;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [&] { return m_quit || m_batch != seen; });
                if (m_quit)
                    return;
                seen = m_batch;
                job = m_job;
                items = m_items;
            }
            // One item at a time: items differ widely in cost.
            for (std::size_t i;
                 !m_stop.load(std::memory_order_relaxed) && (i = m_next.fetch_add(1)) < items;)
                (*job)(w, i);
            {
                std::lock_guard lock(m_mutex);
                if (--m_busy == 0)
                    m_done.notify_all();
            }
        }
    }

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    const Job* m_job = nullptr;
    std::size_t m_items = 0;
    std::atomic<std::size_t> m_next{0};
    std::atomic<bool> m_stop{false};
    unsigned m_busy = 0;
    std::uint64_t m_batch = 0;
    bool m_quit = false;
};

} // namespace yomba::strategy

#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace yomba::strategy {

// The workers to run for a request of threads: as asked, or one per hardware thread for 0.
inline unsigned resolveThreads(unsigned requested)
{
    return requested > 0 ? requested : std::max(1u, std::thread::hardware_concurrency());
}

// A few std::thread workers that run one batch of independent items at a time (the solver runs
// a batch per layer of states). The threads live as long as the pool. A thread the system will
// not start is done without: the pool goes on with those it has, and with none it runs the
// items on the calling thread as worker 0.
class WorkerPool {
public:
    using Job = std::function<void(unsigned worker, std::size_t item)>;
    // Starts a thread running the body; throws std::system_error when it cannot.
    using Starter = std::function<std::thread(std::function<void()> body)>;

    explicit WorkerPool(unsigned workers, const Starter& start = {})
    {
        try {
            for (unsigned w = 0; w < workers; ++w) {
                std::function<void()> body = [this, w] { loop(w); };
                m_threads.push_back(start ? start(std::move(body)) : std::thread(std::move(body)));
            }
        } catch (const std::system_error&) {
            // The system is short of threads or address space: half of those started go again,
            // so that the work itself still finds room.
            retire(m_threads.size() / 2);
        }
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

    // The workers running; worker numbers are below it, and at least one.
    unsigned size() const { return std::max(1u, static_cast<unsigned>(m_threads.size())); }

    // Runs job(worker, item) for every item in [0, items) and returns when all have run. While
    // it waits it calls tick() on the calling thread every tickEvery; once tick() returns false
    // the workers take no more items and the batch is left unfinished.
    void run(std::size_t items, const Job& job, const std::function<bool()>& tick,
             std::chrono::milliseconds tickEvery = std::chrono::milliseconds(100))
    {
        if (m_threads.empty()) {
            auto due = std::chrono::steady_clock::now() + tickEvery;
            for (std::size_t i = 0; i < items; ++i) {
                if (std::chrono::steady_clock::now() >= due) {
                    if (tick && !tick())
                        return;
                    due = std::chrono::steady_clock::now() + tickEvery;
                }
                job(0, i);
            }
            return;
        }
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
    // Ends the last n threads, before any batch.
    void retire(std::size_t n)
    {
        {
            std::lock_guard lock(m_mutex);
            m_retireFrom = static_cast<unsigned>(m_threads.size() - n);
        }
        m_wake.notify_all();
        for (std::size_t i = m_threads.size() - n; i < m_threads.size(); ++i)
            m_threads[i].join();
        m_threads.resize(m_threads.size() - n);
    }

    void loop(unsigned w)
    {
        std::uint64_t seen = 0;
        for (;;) {
            const Job* job;
            std::size_t items;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [&] { return m_quit || w >= m_retireFrom || m_batch != seen; });
                if (m_quit || w >= m_retireFrom)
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
    unsigned m_retireFrom = ~0u;
};

} // namespace yomba::strategy

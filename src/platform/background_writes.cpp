#include "platform/background_writes.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace ardensk {

namespace {

struct QueuedWrite {
    std::string key;
    BackgroundWrite write;
};

// The one worker and its queue. The thread starts with the first write and
// is joined when the program ends, after the queue has been written out, so
// that quitting never drops a pending write.
class BackgroundWriter {
public:
    ~BackgroundWriter()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        work_.notify_one();
        if (worker_.joinable()) worker_.join();
    }

    void queue(const std::string& key, BackgroundWrite write)
    {
        {
            std::lock_guard lock(mutex_);
            std::erase_if(queue_, [&](const QueuedWrite& queued) { return queued.key == key; });
            queue_.push_back({key, std::move(write)});
            if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
        }
        work_.notify_one();
    }

    void wait()
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return queue_.empty() && !writing_; });
    }

    int take_failures()
    {
        std::lock_guard lock(mutex_);
        return std::exchange(failures_, 0);
    }

private:
    void run()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            work_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and everything written
            QueuedWrite next = std::move(queue_.front());
            queue_.pop_front();
            writing_ = true;
            lock.unlock();
            const bool written = next.write();
            next.write = nullptr;  // its bytes go before the next write begins
            lock.lock();
            writing_ = false;
            if (!written) ++failures_;
            if (queue_.empty()) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable work_;   ///< a write was queued, or the program ends
    std::condition_variable idle_;   ///< the queue is empty and no write runs
    std::deque<QueuedWrite> queue_;  ///< writes not yet begun, oldest first
    bool writing_ = false;           ///< the worker is running a write
    bool stopping_ = false;          ///< the program ends: write out the queue, then stop
    int failures_ = 0;               ///< failed writes not yet taken
    std::thread worker_;
};

BackgroundWriter& writer()
{
    static BackgroundWriter instance;
    return instance;
}

}  // namespace

void queue_background_write(const std::string& key, BackgroundWrite write)
{
    writer().queue(key, std::move(write));
}

void wait_for_background_writes()
{
    writer().wait();
}

int take_failed_background_writes()
{
    return writer().take_failures();
}

}  // namespace ardensk

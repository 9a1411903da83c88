// The background writes: they run in the order handed over, a newer write
// of the same file drops an older one not yet begun, a wait returns only
// once all have ended, and failures are counted once.
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "platform/background_writes.h"

namespace ardensk {
namespace {

TEST(BackgroundWrites, RunInOrderAndOnlyTheNewestOfAFileNotYetBegunIsWritten)
{
    std::mutex mutex;
    std::vector<std::string> written;
    const auto note = [&](std::string what) {
        std::lock_guard lock(mutex);
        written.push_back(std::move(what));
    };
    // The first write holds the worker until the others are queued.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    queue_background_write("first", [&, released] {
        released.wait();
        note("first");
        return true;
    });
    queue_background_write("save", [&] { note("save, older"); return true; });
    queue_background_write("other", [&] { note("other"); return false; });
    queue_background_write("save", [&] { note("save, newer"); return true; });
    release.set_value();
    wait_for_background_writes();
    EXPECT_EQ(written, (std::vector<std::string>{"first", "other", "save, newer"}));
    EXPECT_EQ(take_failed_background_writes(), 1);
    EXPECT_EQ(take_failed_background_writes(), 0);
}

TEST(BackgroundWrites, AWaitWithNothingPendingReturnsAtOnce)
{
    wait_for_background_writes();
    EXPECT_EQ(take_failed_background_writes(), 0);
}

}  // namespace
}  // namespace ardensk

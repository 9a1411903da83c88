/*
 * Passes a platform name and two display names straight to the check as values, then tests the
 * text for when none is there.
 */
#include <gtest/gtest.h>

#include "platform/display_check.h"

namespace ardensk {
namespace {

TEST(DisplayCheck, APlatformOrADisplayIsEnough)
{
    // Null and empty both count as absent: the last row's empty x is passed over and its wayland
    // name alone suffices.
    const struct {
        const char* platform;
        const char* x;
        const char* wayland;
        bool available;
    } cases[] = {
        {nullptr, nullptr, nullptr, false},
        {"", "", "", false},
        {"offscreen", nullptr, nullptr, true},
        {nullptr, ":0", nullptr, true},
        {nullptr, "", "wayland-0", true},
    };
    // Streaming a null char pointer is undefined, so nulls print as "-".
    for (const auto& c : cases)
        EXPECT_EQ(display_available(c.platform, c.x, c.wayland), c.available)
            << (c.platform ? c.platform : "-") << " " << (c.x ? c.x : "-") << " " << (c.wayland ? c.wayland : "-");
}

TEST(DisplayCheck, TheMessageIsOneLineNamingTheOffscreenPlatform)
{
    const std::string text = kNoDisplayText;
    // Even a trailing line break fails this.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_NE(text.find("QT_QPA_PLATFORM=offscreen"), std::string::npos);
}

}  // namespace
}  // namespace ardensk

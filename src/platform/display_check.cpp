/*
 * Looks only for a non-empty value among three settings, without trying to connect to a display;
 * the overload without arguments takes them from the environment.
 */
#include "platform/display_check.h"

#include <cstdlib>

namespace ardensk {

namespace {

bool named(const char* value)
{
    return value != nullptr && value[0] != '\0';
}

}  // namespace

bool display_available(const char* qpa_platform, const char* x_display, const char* wayland_display)
{
    return named(qpa_platform) || named(x_display) || named(wayland_display);
}

bool display_available()
{
    return display_available(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
}

}  // namespace ardensk

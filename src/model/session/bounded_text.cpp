/*
 * Formats into a fixed stack buffer, so a longer text is cut to fit and a formatting error gives
 * an empty string.
 */
#include "model/session/bounded_text.h"

#include <cstdarg>
#include <cstdio>

#include "model/store/store.h"

namespace ardensk {

std::string bounded_text(const char* format, ...)
{
    char text[kMessageBufferSize];
    va_list arguments;
    va_start(arguments, format);
    const int written = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return written < 0 ? std::string() : std::string(text);
}

}  // namespace ardensk

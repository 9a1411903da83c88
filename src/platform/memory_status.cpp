/*
 * Scales the counts of Linux's sysinfo to bytes, with buffers counted as available; a failed call
 * gives zeros.
 */
#include "platform/memory_status.h"

#include <sys/sysinfo.h>

namespace ardensk {

MemoryStatus memory_status()
{
    struct sysinfo info {};
    if (sysinfo(&info) != 0) return {};
    const std::uint64_t unit = info.mem_unit == 0 ? 1 : info.mem_unit;
    return {static_cast<std::uint64_t>(info.totalram) * unit,
            (static_cast<std::uint64_t>(info.freeram) + info.bufferram) * unit};
}

}  // namespace ardensk

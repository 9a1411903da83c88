// The machine's physical memory, as the developer dialog shows it.
#pragma once

#include <cstdint>

namespace ardensk {

/// Total and available physical memory in bytes; both 0 when the system
/// does not say.
struct MemoryStatus {
    std::uint64_t total = 0;      ///< physical memory in bytes
    std::uint64_t available = 0;  ///< physical memory free for use, in bytes
};

/// The memory status now.
MemoryStatus memory_status();

}  // namespace ardensk

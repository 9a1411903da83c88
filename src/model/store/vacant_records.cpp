#include "model/store/vacant_records.h"

#include <cstring>

namespace ardensk {

namespace {

// The third probe's byte at `i`: neither 0 nor 0xFF, and unlike the bytes
// around it.
std::byte probe_byte(std::size_t i)
{
    return static_cast<std::byte>(1 + (i * 37) % 253);
}

}  // namespace

VacantPattern::VacantPattern(const DatabaseBlock& block)
{
    if (block.vacate == nullptr) return;
    // Three probes: all zeros, all ones, and a byte pattern that differs
    // from its neighbours, which gives away a field copied from another.
    std::vector<std::byte> probes[3];
    for (int p = 0; p < 3; ++p) {
        probes[p].resize(block.record_size);
        for (std::size_t i = 0; i < block.record_size; ++i)
            probes[p][i] = p == 0 ? std::byte{0} : p == 1 ? std::byte{0xFF} : probe_byte(i);
    }
    const std::vector<std::byte> third = probes[2];
    for (std::vector<std::byte>& probe : probes) block.vacate(probe.data());
    values_ = probes[0];
    for (std::size_t at = 0; at < block.record_size;) {
        const bool set = probes[0][at] == probes[1][at] && probes[1][at] == probes[2][at];
        if (!set) {
            // A byte vacate leaves must come out of each probe as it went in.
            if (probes[0][at] != std::byte{0} || probes[1][at] != std::byte{0xFF} || probes[2][at] != third[at])
                return;
            ++at;
            continue;
        }
        const std::size_t first = at;
        while (at < block.record_size && probes[0][at] == probes[1][at] && probes[1][at] == probes[2][at]) ++at;
        runs_.emplace_back(first, at - first);
    }
    usable_ = true;
}

bool VacantPattern::vacant(const std::byte* record) const
{
    if (!usable_) return false;
    for (const auto& [offset, length] : runs_)
        if (std::memcmp(record + offset, values_.data() + offset, length) != 0) return false;
    return true;
}

}  // namespace ardensk

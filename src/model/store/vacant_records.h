// Which bytes a placed block's vacate function sets, and to what: a record
// of the store that already holds those values is vacant, and the reader can
// leave it alone without copying it and vacating the copy.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "model/store/database_block_table.h"

namespace ardensk {

/// The bytes a vacate function writes, found by vacating three probe records
/// (all zeros, all ones, a varied pattern): a byte all come out with alike is
/// set to that value, a byte each keeps is left. A function that writes
/// anything else (a value taken from the record) gives no pattern.
class VacantPattern {
public:
    /// The pattern of `block`'s vacate function; none for a block without one.
    explicit VacantPattern(const DatabaseBlock& block);

    /// Whether the pattern was found (vacate writes fixed values only).
    bool usable() const { return usable_; }

    /// Whether `record` already holds every value vacate sets, so that
    /// vacating it would change nothing; false without a pattern.
    bool vacant(const std::byte* record) const;

private:
    std::vector<std::byte> values_;                         ///< a vacated record's set bytes
    std::vector<std::pair<std::size_t, std::size_t>> runs_; ///< set bytes as (offset, length)
    bool usable_ = false;
};

}  // namespace ardensk

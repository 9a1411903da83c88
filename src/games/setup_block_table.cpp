#include "games/setup_block_table.h"

namespace ardensk {

namespace {

using B = SetupBounds;

int unit_records(const B& bounds)
{
    return bounds.unit_count;
}

bool unit_written(const std::byte* record)
{
    return reinterpret_cast<const COUNTER*>(record)->in_use();
}

constexpr SetupBlock unit_block()
{
    SetupBlock b = records_block<&SetupFile::units, B>("units").counted(&unit_records);
    b.written = &unit_written;
    return b;
}

const SetupBlock kBlocks[] = {
    records_block<&SetupFile::header, B>("header"),
    unit_block(),
};

}  // namespace

std::span<const SetupBlock> setup_blocks()
{
    return kBlocks;
}

SetupBounds setup_bounds(std::size_t size)
{
    SetupBounds bounds;
    if (size <= sizeof(SETUP_HEADER)) return bounds;
    // A file with more records than unit slots states one too many, which
    // the unit block refuses.
    const std::size_t records = (size - sizeof(SETUP_HEADER)) / sizeof(COUNTER);
    bounds.unit_count = records > kUnitCount ? kUnitCount + 1 : static_cast<int>(records);
    return bounds;
}

}  // namespace ardensk

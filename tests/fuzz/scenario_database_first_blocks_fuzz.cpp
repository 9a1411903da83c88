// The scenario database reader past its header: the input stands for the
// blocks before the nations (header, options, game state, map, seats) and
// the rest of the demo database follows it, so that a mutated count or
// offset meets real blocks behind it.
#include "model/store/scenario_database.h"
#include "support/scratch_files.h"
#include "support/store_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ardensk::fuzz;
    const auto& real = demo_file(".\\Data\\databases\\*.ged");
    read_database_and_check(write_spliced_file("input.ged", real, 0, ardensk::kGedNationBlockOffset, Bytes(data, size)));
    return 0;
}

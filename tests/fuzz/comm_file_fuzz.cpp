// The reader of received communication files: the input is the whole file,
// applied with the sequence check to the demo scenario as the game of the
// seat of Great Britain. A refused file changes nothing; an accepted one
// leaves every unit within the map's tables and every box listing units.
#include "support/comm_file_checks.h"
#include "support/scratch_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ardensk::fuzz;
    apply_comm_file_and_check(write_scratch_file("commin/input.pbm", {Bytes(data, size)}));
    return 0;
}

// The external combat results reader: the input is a results file written
// by a combat system outside the game for the battle in hand of the demo
// scenario. A refused file changes nothing.
#include "support/battle_file_checks.h"
#include "support/external_combat_checks.h"
#include "support/scratch_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ardensk::fuzz;
    set_up_battle_in_hand();
    read_external_results_and_check(write_scratch_file("Battles/input.res", {Bytes(data, size)}));
    return 0;
}

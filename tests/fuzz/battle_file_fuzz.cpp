// The battle exchange file reader: the input is a received battle file for
// the battle in hand of the demo scenario. A refused file changes nothing.
#include "support/battle_file_checks.h"
#include "support/scratch_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ardensk::fuzz;
    set_up_battle_in_hand();
    load_battle_file_and_check(write_scratch_file("Battles/input.battle", {Bytes(data, size)}));
    return 0;
}

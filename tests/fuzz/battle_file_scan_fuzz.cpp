// The scan of received battle files when the map is shown: the input lies
// in the battle folder under this game's name; the scan sets up and loads
// it, and whatever it takes changes no more of a unit than its factors.
#include "support/battle_file_checks.h"
#include "support/scratch_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ardensk::fuzz;
    set_up_battle_in_hand();
    scan_battle_files_and_check(write_scratch_file("Battles/pbembattle_Fuzz_Input0.battle", {Bytes(data, size)}));
    return 0;
}

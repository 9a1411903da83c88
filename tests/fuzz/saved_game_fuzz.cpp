// The saved-game reader on whole state files: the input is the state file
// beside a valid record file.
#include "support/saved_game_checks.h"
#include "support/scratch_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ardensk::fuzz;
    const std::string record = write_saved_game_record();
    write_scratch_file("Save/input.sav.dat", {Bytes(data, size)});
    load_saved_game_and_check(record);
    return 0;
}

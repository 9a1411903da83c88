// The check and update of a saved game against its database, on state
// files: the input is the state file, beside the demo database.
#include "model/store/save_database_check.h"
#include "model/store/save_database_update.h"
#include "support/scratch_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ardensk;
    using namespace ardensk::fuzz;
    // The database is the same for every input: written once.
    static const std::string database =
        write_scratch_file("Data/databases/demo001.ged", {Bytes(demo_file(".\\Data\\databases\\*.ged"))});
    const std::string state = write_scratch_file("Save/input.sav.dat", {Bytes(data, size)});
    (void)check_save_against_database(state.c_str());
    (void)update_save_from_database(state.c_str());
    return 0;
}

// The game definition reader: the input is the file, read as the program
// reads its Data\*.gdf, and the phase records are then asked as the phase
// walk asks them.
#include "model/tables/game_definition_file.h"
#include "support/scratch_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ardensk::fuzz;
    ardensk::load_gdf(write_scratch_file("Data/input.gdf", {Bytes(data, size)}).c_str(), 0);
    (void)ardensk::game_definition_has_month_end();
    return 0;
}

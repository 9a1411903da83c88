// The saved-game reader's trailer: the demo database stands for the state,
// its header's two trailer counts are the first eight bytes of the input,
// and the rest of the input follows the state as the trailer.
#include <cstddef>
#include <vector>

#include "model/layout/ged_header.h"
#include "support/saved_game_checks.h"
#include "support/scratch_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ardensk::fuzz;
    constexpr std::size_t kCounts = offsetof(ardensk::GED_HEADER, headline_count);
    constexpr std::size_t kCountBytes = 8;
    static_assert(offsetof(ardensk::GED_HEADER, log_line_count) == kCounts + 4);
    if (size < kCountBytes) return 0;
    const std::string record = write_saved_game_record();
    const std::vector<std::uint8_t>& real = demo_file(".\\Data\\databases\\*.ged");
    const Bytes input(data, size);
    write_scratch_file("Save/input.sav.dat",
                       {Bytes(real).first(kCounts), input.first(kCountBytes), Bytes(real).subspan(kCounts + kCountBytes),
                        input.subspan(kCountBytes)});
    load_saved_game_and_check(record);
    return 0;
}

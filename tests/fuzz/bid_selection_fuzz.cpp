// The bid selection file reader of the players screen: a refused file
// changes no seat and no start war; an accepted one leaves every war entry
// -1 or 1 and every seat's texts ended within their fields.
#include <cstring>

#include "games/bid_selection.h"
#include "games/seats.h"
#include "model/store/store.h"
#include "support/scratch_files.h"
#include "support/store_checks.h"

using namespace ardensk;
using namespace ardensk::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    reset_staged_players();
    clear_start_war_table();
    PLAYER before[10];
    std::memcpy(before, player_staging.data(), sizeof before);
    const bool imported = import_bid_selection(write_scratch_file("input.sel", {Bytes(data, size)}));
    if (!imported) require(std::memcmp(before, player_staging.data(), sizeof before) == 0, "a refused file changed a seat");
    for (const auto& row : game_context.seats.start_war_table)
        for (int entry : row) require(entry == -1 || (imported && entry == 1), "a start war entry is neither -1 nor 1");
    for (const PLAYER& seat : player_staging)
        require(strnlen(seat.name, sizeof seat.name) < sizeof seat.name &&
                    strnlen(seat.email, sizeof seat.email) < sizeof seat.email,
                "a seat's text runs past its field");
    return 0;
}

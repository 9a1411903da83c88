// The master bid file reader and the resolution of what it read: at most
// ten entries, every text ended within its field, and every winner's seat
// holding texts that end within the seat's fields.
#include <cstring>

#include "games/bidding.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "support/scratch_files.h"
#include "support/store_checks.h"

namespace {

using namespace ardensk;
using namespace ardensk::fuzz;

template <std::size_t N>
bool ends(const char (&field)[N])
{
    return strnlen(field, N) < N;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (int n = 0; n < 7; ++n) {
        nation_info[n].kind = NATION_KIND_MAJOR;
        nation_info[n].bid_column = n;
        set_text(nation_info[n].name, "Power");
    }
    bid_winners.clear();
    const int read = load_bid_master(write_scratch_file("Bids/input.bidmaster", {Bytes(data, size)}));
    require(read >= kBidBadFile && read <= bid_table.size, "the master reader returned a count it cannot have");
    for (const BID& bid : bid_table)
        require(ends(bid.name) && ends(bid.email) && ends(bid.password), "a bid's text runs past its field");
    resolve_bids();
    for (const PLAYER& seat : bid_winners)
        require(ends(seat.name) && ends(seat.email) && ends(seat.password), "a winner's text runs past its field");
    return 0;
}

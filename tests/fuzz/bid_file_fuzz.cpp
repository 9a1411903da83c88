// The player bid file reader, as the bid form loads a file (its password
// prompt cancelled) and as an organiser adds it to the master table: a
// refused file changes nothing, and every text taken in ends within its field.
#include <cstring>

#include "games/bidding.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "support/scratch_files.h"
#include "support/store_checks.h"

namespace {

using namespace ardensk;
using namespace ardensk::fuzz;

void add_majors()
{
    const char* const names[7] = {"France", "Great Britain", "Spain", "Prussia", "Turkey", "Russia", "Austria"};
    for (int n = 0; n < 7; ++n) {
        nation_info[n].kind = NATION_KIND_MAJOR;
        nation_info[n].bid_column = n;
        set_text(nation_info[n].name, names[n]);
    }
}

bool ended(const BID& bid)
{
    return strnlen(bid.name, sizeof bid.name) < sizeof bid.name &&
           strnlen(bid.email, sizeof bid.email) < sizeof bid.email &&
           strnlen(bid.password, sizeof bid.password) < sizeof bid.password;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    add_majors();
    bid_table.clear();
    std::memset(&bid_record, 0, sizeof bid_record);
    const std::string path = write_scratch_file("Bids/input.bids", {Bytes(data, size)});
    BidForm shown;
    // No one types the password here: the prompt is cancelled.
    const int loaded = load_player_bid(path, shown);
    require(loaded == kBidWrongPassword || loaded == kBidBadFile, "the bid file reader returned a code it does not name");
    require(shown.name.empty() && shown.bids.empty(), "a refused bid file filled the form");
    const int added = add_bid_to_master(path);
    require(added == 0 || added == kBidUnreadable, "adding to an empty master table gave another code");
    if (added == 0) require(ended(bid_table[0]) && ended(bid_record), "a bid's text runs past its field");
    for (int i = 1; i < bid_table.size; ++i) require(!bid_table.used(i), "one file filled two entries");
    return 0;
}

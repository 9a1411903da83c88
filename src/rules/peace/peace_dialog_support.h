// What the two halves of the peace conditions window's model share: the
// blocks its lists are stored into and the line of a province.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/nations/nation_blocks.h"
#include "rules/peace/peace_terms.h"

namespace ardensk {

/// One list of a surrender block for one loser: its entries and their ticks.
struct PeaceEntries {
    std::int32_t* values;  ///< kSurrenderListEntries entries; -1 empty
    std::int32_t* ticks;   ///< the ticks at the same places
};

/// Losers a surrender block has lists for.
inline bool valid_peace_loser(int nation) { return nation >= 0 && nation < kSurrenderLosers; }

/// The window's working copy of the local nation's surrender block.
SURRENDER_TERMS& surrender_edit_block();

/// The working copy and, for a nation number, that nation's surrender block:
/// the two a list click writes at once.
std::vector<SURRENDER_TERMS*> peace_blocks(int local);

/// "%s. %d$/%d": the province's name, income and manpower; empty outside
/// the table.
std::string province_line(int province);

}  // namespace ardensk

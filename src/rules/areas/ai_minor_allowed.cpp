/*
 * Answers whether one nation may campaign in another's land by asking two rules in turn. The
 * peninsula rule comes first, and when it applies its answer is final. Otherwise the land's number
 * is mapped to an Opened class, which is then tested against the acting nation or the current
 * year.
 */
#include "rules/areas/ai_minor_allowed.h"

#include "model/areas/strength_sums.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {
constexpr int kOpenFromYear = k1806;      ///< nation 41 opens after the first year
constexpr int kOpenLateNation = kSyria;
constexpr int kOpenToTurkeyOnly = 70;
constexpr int kClosedToTurkeyAndRussia = 69;

enum class Opened { none, everybody, southern_powers, late, not_turkey_nor_russia, turkey_only };

Opened opened_for(int nation)
{
    switch (nation) {
    case 11: case 12:
    case 31: case 33: case 34: case 35: case 36: case 37: case 38: case 39: case 40:
    case 43: case 44: case 45: case 47:
    case 74: case 75:
        return Opened::everybody;
    case 27: case 28: case 29: case 30: case 51:
        return Opened::southern_powers;
    case kOpenLateNation:
        return Opened::late;
    case kClosedToTurkeyAndRussia:
        return Opened::not_turkey_nor_russia;
    case kOpenToTurkeyOnly:
        return Opened::turkey_only;
    // A land not listed above, majors included, is closed to everybody under the list.
    default:
        return Opened::none;
    }
}

bool allowed_by_list(int acting_nation, int nation)
{
    switch (opened_for(nation)) {
    case Opened::everybody:
        return true;
    case Opened::southern_powers:
        return acting_nation == MAJOR_GREAT_BRITAIN || acting_nation == MAJOR_SPAIN || acting_nation == MAJOR_TURKEY;
    case Opened::late:
        // Depends on the year alone and is read at each call, so this answer can change as the
        // game goes on.
        return game_state.year >= kOpenFromYear;
    case Opened::not_turkey_nor_russia:
        return acting_nation != MAJOR_TURKEY && acting_nation != MAJOR_RUSSIA;
    case Opened::turkey_only:
        return acting_nation == MAJOR_TURKEY;
    case Opened::none:
        break;
    }
    return false;
}

// Great Britain fights France in the peninsula while France fights Spain
// there or is still bound to peace with it.
bool peninsula_open_to_britain(int acting_nation, int nation)
{
    if (acting_nation != MAJOR_GREAT_BRITAIN || (nation != MAJOR_SPAIN && nation != kPortugal)) return false;
    // The record must be in use before its enforced_peace entry is read below.
    if (!nation_info.used(MAJOR_FRANCE) || !at_war(MAJOR_GREAT_BRITAIN, MAJOR_FRANCE)) return false;
    return at_war(MAJOR_FRANCE, MAJOR_SPAIN) || nation_info[MAJOR_FRANCE].enforced_peace[MAJOR_SPAIN] > 0;
}

}  // namespace

int ai_minor_allowed(int acting_nation, int nation)
{
    if (!nation_info.valid_index(acting_nation) || !nation_info.valid_index(nation)) return -1;
    if (peninsula_open_to_britain(acting_nation, nation)) {
        // Strength in either land closes both: with British troops in Portugal, a question about
        // Spain also gives -1.
        const bool landed = strength_in_nation_territory(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN) > 0 ||
                            strength_in_nation_territory(MAJOR_GREAT_BRITAIN, kPortugal) > 0;
        return landed ? -1 : nation;
    }
    return allowed_by_list(acting_nation, nation) ? nation : -1;
}

}  // namespace ardensk

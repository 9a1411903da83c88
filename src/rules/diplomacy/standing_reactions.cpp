/*
 * Copies a player's reactions and changed alliance requests into the nation's record.
 */
#include "rules/diplomacy/standing_reactions.h"

#include "model/store/change_marks.h"
#include "model/store/store.h"

namespace ardensk {

void store_standing_reactions(int nation, const REACTIONS& reactions, const AllianceRequests& requests)
{
    if (!nation_info.used(nation)) return;
    NATION& record = nation_info[nation];
    record.reactions = reactions;
    // An unchanged partner keeps its recorded relation, even though requests.relation holds 0 for
    // it by default.
    for (std::size_t partner = 0; partner < requests.relation.size(); ++partner)
        if (requests.changed[partner]) record.relation[partner] = requests.relation[partner];
    mark_nation_changed(nation);
}

}  // namespace ardensk

/*
 * Picks a shore for a sea area by checking each neighbour's border type and the nation's relation
 * to its controller; the landing step itself does nothing.
 */
#include "ai/ai_landings.h"

#include "model/areas/geography.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"

namespace ardensk {

// Least form: no amphibious operation carries corps yet.
void ai_execute_landings(int /*nation*/) {}

int ai_find_landing_area(int nation, int sea_area)
{
    if (!nation_info.valid_index(nation) || !ainfo.valid_index(sea_area)) return -1;
    int found = -1;
    for (int next : ainfo[sea_area].neighbours) {
        if (!ainfo.valid_index(next)) continue;
        const int border = border_type(sea_area, next);
        if (border != BORDER_COASTAL && border != BORDER_PORT_LINK) continue;
        const int controller = ainfo[next].controller;
        const int relation = relation_of(nation, controller);
        // The scan goes on after a match, so with matches at entries 1 and 4 the area of entry 4
        // is returned.
        if (controller == nation || relation == RELATION_WAR || relation == RELATION_FREE_STATE) found = next;
    }
    return found;
}

}  // namespace ardensk

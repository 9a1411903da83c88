#include "rules/diplomacy/multiple_declarations.h"

#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/relation_reads.h"

namespace ardensk {

namespace {

bool declaration_pending(int from, int to)
{
    const int code = relation_of(from, to);
    return code == RELATION_DOW_PENDING || code == RELATION_DOW_PENDING_ALLY;
}

}  // namespace

int find_multiple_dow_target(int nation)
{
    if (!nation_info.used(nation)) return -1;
    for (int target : nation_info.used_indices()) {
        if (target == nation || !declaration_pending(nation, target)) continue;
        for (int other : nation_info.used_indices())
            if (other != nation && nation_info[other].kind == NATION_KIND_MAJOR && declaration_pending(other, target))
                return target;
    }
    return -1;
}

}  // namespace ardensk

/*
 * Looks for a computer-played major power allied to a nation, and shows an error when the local
 * nation has none.
 */
#include "ui/information_actions.h"

#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

constexpr int kNoComputerAllyError = 101;

}  // namespace

int computer_played_major_ally(int nation)
{
    if (!nation_info.used(nation)) return -1;
    // The alliance is read from the asking nation's own relations, and the first match in index
    // order wins.
    for (int n : nation_info.used_indices())
        if (n != nation && nation_info[nation].relation[n] == RELATION_ALLIED &&
            nation_info[n].kind == NATION_KIND_MAJOR && is_computer_player(n) != 0)
            return n;
    return -1;
}

bool may_ask_computer_ally()
{
    if (computer_played_major_ally(get_local_nation()) != -1) return true;
    show_error(kNoComputerAllyError, true);
    return false;
}

}  // namespace ardensk

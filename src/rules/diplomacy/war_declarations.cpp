#include "rules/diplomacy/war_declarations.h"

#include "model/store/change_marks.h"
#include "model/store/store.h"

namespace ardensk {

int execute_dow(int declarer, int target)
{
    if (declarer == target || !nation_info.used(declarer) || !nation_info.used(target)) return kDowRefused;
    nation_info[declarer].relation[target] = RELATION_WAR;
    nation_info[target].relation[declarer] = RELATION_WAR;
    mark_nation_changed(declarer);
    mark_nation_changed(target);
    return kDowDeclared;
}

}  // namespace ardensk

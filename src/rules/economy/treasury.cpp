#include "rules/economy/treasury.h"

#include "model/store/change_marks.h"
#include "model/store/store.h"

namespace ardensk {

void spend_money(int nation, int amount)
{
    if (!nation_info.valid_index(nation)) return;
    nation_info[nation].money -= amount;
    mark_nation_changed(nation);
}

void bank_special_counter(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    NATION& n = nation_info[nation];
    n.money += n.special_counter;
    n.special_counter = 0;
    mark_nation_changed(nation);
}

}  // namespace ardensk

/*
 * Changes a nation's money directly and marks the nation changed after each write; an invalid
 * nation number leaves everything untouched.
 */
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

void pledge_money(int giver, int receiver, int amount)
{
    if (!nation_info.valid_index(giver) || !nation_info.valid_index(receiver)) return;
    NATION& n = nation_info[giver];
    // Money given counts as negative here: a pledge of 10 takes an entry of 0 to -10 and money
    // from 50 to 40.
    n.transfer_to[receiver] -= amount;
    n.money -= amount;
    mark_nation_changed(giver);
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

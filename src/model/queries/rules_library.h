// Queries of the rules library that the program asks by number.
#pragma once

namespace ardensk {

/// The special rules of a nation that the program tests by number.
enum NATION_SPECIAL_RULE : int {
    SPECIAL_RULE_GUERRILLAS = 1,           ///< the nation raises guerrillas
    SPECIAL_RULE_MANPOWER_KEPT = 2,        ///< the nation keeps its manpower over the year end
    SPECIAL_RULE_COSSACK_LEVY = 3,         ///< the nation levies Cossack units
    SPECIAL_RULE_NO_GARRISON_MILITIA = 5,  ///< feudal units come and go; the nation's new garrisons take no militia
    SPECIAL_RULE_INSURRECTION = 6,         ///< the nation has insurrection areas, hatched on its map
    SPECIAL_RULE_COMBAT = 7,               ///< read by combat
    SPECIAL_RULE_MAP_ACTIONS = 8,          ///< read by the legality check of map actions
    SPECIAL_RULE_KINGDOM_MONEY = 9,        ///< a kingdom sends money to its creator in December
};

/// 0, 1 or 2: whether special rule k (1..16) of the nation is on; every
/// rule is 0 when its special-rules text starts with '0'.
int nation_special_rule(int nation, int rule);

}  // namespace ardensk

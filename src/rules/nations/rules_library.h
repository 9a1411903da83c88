// Queries of the rules library that the program asks by number.
#pragma once

namespace ardensk {

/// The special rules of a nation that the program tests by number.
enum NATION_SPECIAL_RULE : int {
    SPECIAL_RULE_NO_GARRISON_MILITIA = 5,  ///< the nation's new garrisons take no militia
    SPECIAL_RULE_INSURRECTION = 6,         ///< the nation has insurrection areas, hatched on its map
};

/// 0, 1 or 2: whether special rule k (1..16) of the nation is on; every
/// rule is 0 when its special-rules text starts with '0'.
int nation_special_rule(int nation, int rule);

}  // namespace ardensk

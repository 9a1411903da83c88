// City assaults: the besieger's attempt to breach a besieged city before a
// siege battle. One die, less the fortification and plus one for a thin
// garrison, decides whether the walls are breached, the attempt fails, or
// the defender may sally out.
#pragma once

namespace ardensk {

/// Results of assault_city.
enum ASSAULT_RESULT : int {
    ASSAULT_FAILED = 0,      ///< the assault failed; no battle this phase
    ASSAULT_SORTIE = 1,      ///< the defender was offered a sortie; no battle this phase
    ASSAULT_BREACHED = 2,    ///< the walls are breached (or no roll is made): the siege battle follows
};

/// Nation `nation`'s assault on the besieged city of the area: ASSAULT_RESULT.
int assault_city(int nation, int area);

/// One unit in a city box of the area loses `count` factors of every type:
/// the defender's (the city holder's) when `defender` is 1, else the
/// attacker's. A garrison that loses its last factors is gone; the city
/// falls when its nation has nothing left in that box and does not besiege
/// it, and the garrison's leader is then captured by the besieger.
void assault_factor_loss(int attacker, int area, int count, int defender);

}  // namespace ardensk

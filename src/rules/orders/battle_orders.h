// The orders that start a battle from the map: a pending battle fought,
// the attack on an enemy port from its blockade box, an attack on ships at
// sea, the assault of a besieged city by the units laying siege to it, and
// the awaited result of an e-mail battle taken from its file.
#pragma once

#include <string>

namespace ardensk {

/// What an order of this file returns, besides an error line of the program
/// texts (0 and up) and the outcomes of order_outcomes.h.
inline constexpr int kOrderPortAttackNotCreated = -3;  ///< the port attack's battle could not be made
inline constexpr int kOrderBattleFileNotLoaded = -4;    ///< the chosen file is not the awaited battle's
inline constexpr int kOrderBattleNotConcluded = -5;     ///< the battle of the file has not been fought to its end

/// The garrison of the area (a valid area) whose standing orders give up
/// the city surrenders it to `nation` instead of fighting: true when it
/// surrendered, false (nothing changed) when its orders fight.
bool surrender_by_garrison_orders(int area, int nation);

/// The nation whose ships `attacker` would attack in the port of the area
/// (a valid area): one in the port box, else the lender of a unit lent by
/// an enemy; -1 when there is nobody to attack.
int port_attack_defender(int attacker, int area);

/// `attacker` attacks `defender`'s ships in the port of the area: units
/// lent by the attacker's enemies there go back to their lenders, then the
/// port attack's battle is set up, led by the attacker's first fleet in the
/// blockade box or else by `attacking_unit` (the unit the order is given
/// from). kOrderDone, or kOrderPortAttackNotCreated.
int attack_port(int attacker, int defender, int area, int attacking_unit);

/// `nation` attacks the ships of `enemy` in the area (a valid area) with
/// its stack of box `slot`: the naval battle is set up, then the stack
/// halts there. False when the battle could not be made (nothing halted).
bool start_naval_attack(int nation, int enemy, int area, int slot);

/// `attacker` declares war on the neutral `carrier`, whose fleet in the
/// area carries an enemy's forces; the declaration is made whatever
/// follows. `nation` then sets up the naval battle against the carrier:
/// false when it could not be made.
bool attack_neutral_carrier(int attacker, int carrier, int nation, int area);

/// The battle [area][slot] awaited in an e-mail game is taken from the file
/// the player chose at `path` and, fought to its end, concluded.
/// kOrderDone, kOrderBattleFileNotLoaded (nothing changed) or
/// kOrderBattleNotConcluded (the file's battle stays).
int take_awaited_battle_result(int area, int slot, const std::string& path);

/// `nation`'s pending battle of the area's slot (0 or 1) begins afresh (not
/// as a resumed one) in the battle window, a siege after the assault
/// question (start_battle).
void start_pending_battle(int nation, int area, int slot);

/// `nation`'s besiegers of the area (a valid area) assault its city;
/// `unit` is the unit the player acts with (-1 none), whose side's
/// factors in the city count as something to assault. Engaged besiegers go
/// up to the walls first. In a land combat phase a breach (or the
/// developer switch "Auto Breach") makes the assault battle, fought in the
/// battle window, unless the garrison's orders surrender the city; a
/// failed assault leaves the siege standing. kOrderDone when the assault
/// was made, kOrderUnchanged when the area has no besieger of the nation's
/// side, else the error line of the first refusal.
int assault_besieged_city(int nation, int area, int unit);

}  // namespace ardensk

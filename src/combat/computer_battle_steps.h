// The steps of the computer's battle resolution, one concern to a file:
// the opening of a pass (sieges, captures, a human defender), the naval
// battle, the rounds of sieges, garrison attacks and trivial combat, the
// field battle's days, and the end with the siege that may follow.
#pragma once

#include <string>

#include "combat/battle_record.h"

namespace ardensk {

/// What one call of the computer's battle resolution keeps from pass to pass.
struct ComputerBattle {
    int acting = -1;             ///< the computer nation the battle is fought for
    int area = -1;               ///< the battle's area
    int slot = 0;                ///< the battle's slot (0 once a siege follows)
    int start_type = -1;         ///< BATTLE_TYPE when the fight began
    int side_nation[2] = {-1, -1};  ///< each side's nation: a minor fighting alone counts as itself
    int winner = -255;           ///< winning nation, -255 for none or a tie
    bool withdrew = false;       ///< the defender withdrew (kept over the days and the siege after)
    std::string attack_name;     ///< the day's attack chit
    std::string defense_name;    ///< the day's defence chit
};

/// How a pass of the fight ended.
enum class PassEnd {
    concluded,  ///< the battle was concluded: a siege may follow
    stopped,    ///< the fight is over without a siege to follow
};

/// How a part of the fight ended.
enum class FightEnd {
    fought,     ///< fought to its end: the battle is concluded next
    not_begun,  ///< a side had nothing to fight with: the battle is cleared unfought
};

/// The opening of a siege: the besieged side's sortie check, the breach
/// and the garrison's surrender. True when the siege battle is to be fought;
/// false when the pass ends (the record and the area's pending battle are
/// cleared).
bool open_siege(ComputerBattle& fight);

/// The captures before any round; true when they decided the battle.
bool battle_decided_by_captures(const ComputerBattle& fight);

/// Whether the attacker is the computer's and the defender a person at
/// this machine, who then fights the defence in the battle window.
bool defender_fights_in_window(const ComputerBattle& fight);

/// The battle window for the human defender, then the retreats by the
/// winner, the conclusion and the record cleared.
void fight_human_defence(ComputerBattle& fight);

/// The battle window's preparation of the fight's battle, which counts
/// the forces at the start, and day 1, round 0: the battle, or nullptr when
/// a side starts without anything to fight with (start counts `attacker`
/// and `defender` are 0: land factors 4 and 5, ships 6 and 7).
BATTLE* begin_fight(const ComputerBattle& fight, int attacker, int defender);

/// A naval battle fought by the computer for both sides.
FightEnd fight_naval_battle(ComputerBattle& fight);

/// A siege, garrison attack or trivial combat fought for both sides.
FightEnd fight_city_rounds(ComputerBattle& fight);

/// A field battle fought day by day for both sides.
FightEnd fight_field_battle(ComputerBattle& fight);

/// The end of a fought battle: the winner noted, the report and the
/// conclusion; the record is cleared when the conclusion left it.
void end_computer_battle(ComputerBattle& fight);

/// After a field battle that the attacker won, or that the defender left by
/// withdrawing, the attacker besieges the enemy-held city of the area: true
/// when a siege battle stands in slot 0 to be fought next.
bool siege_follows_field_battle(ComputerBattle& fight);

/// The loss the port's guns inflict on a port attack: `percent` of the
/// harbour defence, rounded half up at the first decimal, never below 0.
int port_guns_loss(int harbor_defense, int percent);

/// The side's chit of the field battle's day (0 attack, 1 defence) for
/// the battle being fought: a preset chit once, else draws until one suits
/// the forces (a bounded number of draws, then the safe default). The chit,
/// its name into `name`; recorded as the day's chit.
int pick_field_chit(const ComputerBattle& fight, int side, std::string& name);

/// Whether the chit is refused for the side: `corps` the side's corps at
/// the start, `ratio` the attacker's land factors over the defender's.
bool field_chit_refused(const ComputerBattle& fight, int side, const std::string& name, int corps, int ratio);

/// The outflanks the day's two chits give: the side that outflanks forms
/// its outflank group; neither side's outflank is made yet.
void settle_chit_outflanks(const ComputerBattle& fight);

/// The guard of each side of the battle being fought is committed when
/// it has guard, its own morale is at most 0.6 and the other side's above
/// 1.0, with a headline for each commitment.
void commit_guard_when_losing(const ComputerBattle& fight);

/// The debug lines of round `round` (0..2) of the current day: its heading,
/// then each side's nation, die, losses and morale inflicted, strength and
/// losses owed.
void log_computer_round(const ComputerBattle& fight, int round, const std::string& heading);

/// The side pursues the beaten other side: wiped out, or its pursuit
/// losses taken. The pursuit's text.
std::string pursue_beaten_side(const ComputerBattle& fight, int pursuer);

}  // namespace ardensk

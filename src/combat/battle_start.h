// The one start of a battle that the current nation attacks, for the map's
// click on the area and for its "nextbattle" action alike: the questions
// before a guerrilla attack, a garrison attack or a siege, the assault on
// the walls, the wind gauge, the captures before the fight, the battle
// window and the map's share of a naval battle against the computer. The
// defender's seat is lent to the computer for the battle where the e-mail
// play needs it. The caller shows the texts and redraws.
#pragma once

namespace ardensk {

/// Results of start_battle.
enum BattleStartResult : int {
    BATTLE_START_NO_BATTLE = -1,  ///< the nation attacks in no battle of the area's slot
    BATTLE_START_DONE = 0,        ///< fought, or settled before a fight: the area has no pending battle
    BATTLE_START_ENDED = 1,       ///< ended before the fight by an answer or a surrender
};

/// The nation's answer to the siege of the area: 1 fight the siege battle
/// (the walls breached by the assault, or by the developer switch "Auto
/// Breach"), 7 declined or failed, 2 cancelled (also for an area out of
/// range). A declined siege clears the area's battle of slot 0.
int siege_assault_prompt(int nation, int area);

/// Starts the battle battles[area][slot] that `nation` (the current
/// nation) attacks: BATTLE_START_NO_BATTLE for an area or slot out of range
/// or a battle the nation does not attack; otherwise the result above.
int start_battle(int nation, int area, int slot);

/// Fights the prepared battle of the area's slot in the battle window (its
/// screen set up, the window shown by the game host) and returns once the
/// window has closed.
void fight_prepared_battle(int area, int slot);

/// Whether the defender of the battle makes no choices of its own in an
/// e-mail game (the defender's seat is e-mail played, or the game is played
/// by e-mail, and "PBEM Quick Combat" is on or the defender has nothing to
/// decide): its seat is then lent to the computer for the battle.
bool defender_seat_lent_for_battle(int area, int slot);

/// While it lives, the seat of `nation` (its controlling power's for a
/// minor) is played by the computer ("Hard AI"): the seat queries answer
/// so from the combat state, and no save or e-mail file of the game is
/// written. The seat record itself, which travels to the other players, is
/// left as it is. A second loan while one stands does nothing.
class SeatLoan {
public:
    explicit SeatLoan(int nation);
    ~SeatLoan();
    SeatLoan(const SeatLoan&) = delete;
    SeatLoan& operator=(const SeatLoan&) = delete;

private:
    bool lent_ = false;  ///< this loan made the seat the computer's
};

}  // namespace ardensk

// A battle started by a click on its area in a combat phase: the questions
// and captures before it, the defender's seat lent to the computer where
// e-mail play needs it, and the battle window.
#pragma once


namespace ardensk {

class MapClickWindow;

/// The nation's answer to the siege of the area: 1 fight the siege battle,
/// 7 declined or ended by the assault, 2 cancelled.
int siege_assault_prompt(int nation, int area);

/// Starts the battle of the clicked area (Edit_Area); true when the click
/// ends here, false when it goes on.
bool start_battle_from_map(MapClickWindow& window, int area);

/// While it lives, the defender's seat plays as the computer ("Hard AI")
/// and no save or e-mail file of the game is written (the saves and the
/// turn files look at the loan in the combat state); its former type is
/// back on every way out.
class SeatLoan {
public:
    explicit SeatLoan(int nation);
    ~SeatLoan();
    SeatLoan(const SeatLoan&) = delete;
    SeatLoan& operator=(const SeatLoan&) = delete;

private:
    int seat_ = -1;        ///< the lent seat, -1 none
    int former_type_ = 0;  ///< its PLAYER.type before the loan
};

}  // namespace ardensk

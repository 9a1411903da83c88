// The map window's turn controls: which page of phase buttons is up and
// what the buttons show now, and the end of a phase's memory of a victory
// the players chose to play on after.
#pragma once

namespace ardensk {

struct PhaseButtonState {
    int phase_button_page = 0;     ///< page of phase buttons asked for: 0 first, 1 second
    int phase_buttons_phase = -1;  ///< phase index the phase buttons show; -1 not built yet
    int phase_buttons_page = -1;   ///< page the phase buttons show; -1 not built yet
};

struct EndOfPhaseState {
    int play_on_after_victory = 0;  ///< 1 once the players chose to play on after a victory
    int systems_test_switch = 0;    ///< the developer dialog's systems-test switch: refused ends are counted
};

}  // namespace ardensk

// The checks of the end of a phase about war and peace and about the other
// players of a diplomacy phase: a capital in enemy hands, several powers
// declaring war on one nation, wars without chosen peace conditions, and
// the powers an e-mail game still waits for.
#pragma once

#include "ui/end_of_phase_checks.h"

namespace ardensk {

/// A nation whose capital an enemy holds must settle with a minor holder
/// first, or sue a major holder for peace.
PhaseEndCheck check_capital_held(MapClickWindow& window);

/// Warns of a declaration of war that another major power makes on the same
/// nation; "No" shows that nation's capital.
PhaseEndCheck check_multiple_declarations(MapClickWindow& window);

/// Asks about every major power the local nation is at war with and has
/// chosen no peace conditions for.
PhaseEndCheck check_wars_without_conditions(MapClickWindow& window);

/// The last nation of an e-mail diplomacy phase waits for the others.
PhaseEndCheck check_waiting_for_others(MapClickWindow& window);

}  // namespace ardensk

// The checks of the end of a phase, in the order they run. Each says
// whether the end stops and what it showed or asked.
#pragma once

#include <string>

#include "ui/end_of_phase.h"

namespace ardensk {

/// What one check decided.
struct PhaseEndCheck {
    bool stop = false;  ///< true: the phase goes on
    std::string text;   ///< what the check showed or asked; empty when silent
};

/// A check: its number in the list and what it does.
struct PhaseEndCheckEntry {
    int number;
    PhaseEndCheck (*run)(MapClickWindow& window);
};

/// A refusal of the end: the systems test counts it as an illegal turn
/// advance while its switch is on.
PhaseEndCheck refused_end(std::string text);

/// A question to the nation whose "No" stops the end; cancel counts as yes.
PhaseEndCheck ask_to_go_on(int nation, const std::string& question, const char* prompt);

/// The checks in order; the first that stops ends the action.
const PhaseEndCheckEntry* phase_end_checks(int& count);

}  // namespace ardensk

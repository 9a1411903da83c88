// The economic manipulation dialog without its window (Tgov): the seven
// levels with the money, political status and manpower effects the
// nation's rules table gives each, the level chosen, and the capital test
// that decides whether the current nation may change it.
#pragma once

#include <string>

#include "rules/economy/manipulation_level.h"

namespace ardensk {

/// The dialog's figures.
struct ManipulationDialog {
    std::string title;                       ///< Label1: "%s Economic Manipulation"
    int level = kNeutralManipulation;        ///< the level chosen so far (the form's Tag)
    std::string money[kManipulationLevels];     ///< Label2 .. Label8
    std::string psa[kManipulationLevels];       ///< Label9 .. Label15
    std::string manpower[kManipulationLevels];  ///< Label16 .. Label22
};

/// The dialog as it opens for the local nation: its title, its stored level
/// (the neutral level when the stored one lies outside 0..6), and each
/// level's figures from its table "%demd"; a table that lacks a figure
/// leaves that level's figures empty and is reported once.
ManipulationDialog open_manipulation_dialog();

/// A level button (0..6): chosen when the current nation passes the capital
/// test; otherwise a beep and nothing changes. True when chosen.
bool choose_manipulation_level(ManipulationDialog& dialog, int level);

/// OK: the current nation's level := the level chosen when it passes the
/// capital test (set_manipulation_level), and true (the OK result);
/// otherwise nothing is written and false (the Cancel result).
bool store_manipulation_level(const ManipulationDialog& dialog);

}  // namespace ardensk

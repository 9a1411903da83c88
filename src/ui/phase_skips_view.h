// The phase-skip dialog without its window (Tskipform): for each diplomacy,
// builds and naval-move phase, a "skip one time" and a "continuous skip"
// item, ticked from the current nation's skip flag of the phase's group.
#pragma once

#include <string>
#include <vector>

namespace ardensk {

inline constexpr const char* kNavalSkipRefusal = "Cannot Edit Skip For Naval Phases While In A Naval Phase!";

/// One item of the list.
struct PhaseSkipItem {
    std::string text;  ///< "%s. (Skip One Time)" or "%s. (Continuous Skip)" with the phase's name
    int slot = -1;     ///< the skip-flag slot of the phase's group (PHASE_SKIP_SLOT)
    int skip = 0;      ///< the flag the item stands for: PHASE_SKIP_ONCE or PHASE_SKIP_ALWAYS
    bool ticked = false;
};

/// The list: two items per phase definition in use of type 1, 2 or 3.
struct PhaseSkipsDialog {
    std::vector<PhaseSkipItem> items;
    int selected = -1;  ///< the row selected, kept across every fill
};

/// The dialog as it opens, from the current nation's flags.
PhaseSkipsDialog open_phase_skips();

/// The player ticked (or unticked) item `item`: the current nation's flag
/// of the item's slot := the item's skip when ticked, 0 when unticked, and
/// the nation is marked changed. During a naval move or naval combat phase
/// the local current nation may not change the naval slot: the refusal is
/// shown with a beep and nothing changes. The list is filled again (so at
/// most one item of a group stays ticked) with the item selected.
void click_phase_skip(PhaseSkipsDialog& dialog, int item, bool ticked);

}  // namespace ardensk

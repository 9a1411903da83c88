/*
 * Fills the manipulation dialog and takes the player's choice. Opening reads the local nation,
 * while choosing and storing act for the current nation; a choice stays in the dialog until it is
 * stored.
 */
#include "ui/manipulation_view.h"

#include "model/lookups/lookups_economy.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "ui/map_action_common.h"

namespace ardensk {

namespace {

// Guards the dialog's arrays, whose indices run from 0 to kManipulationLevels - 1.
bool valid_level(int level) { return level >= 0 && level < kManipulationLevels; }

}  // namespace

ManipulationDialog open_manipulation_dialog()
{
    ManipulationDialog dialog;
    const int local = get_local_nation();
    dialog.title = bounded_text("%s Economic Manipulation", nation_name_of(local));
    // An unused nation gets a title, the neutral level and empty figures, as its record must not
    // be read.
    if (!nation_info.used(local)) return dialog;
    const int stored = nation_info[local].manipulation_level;
    dialog.level = valid_level(stored) ? stored : kNeutralManipulation;
    for (int level = 0; level < kManipulationLevels; ++level) {
        int money = 0;
        int manpower = 0;
        int psa = 0;
        // One report of a missing table is enough; the levels after it stay empty.
        if (get_psa(local, level, money, manpower, psa) == 0) break;
        dialog.money[level] = std::to_string(money);
        dialog.psa[level] = std::to_string(psa);
        dialog.manpower[level] = std::to_string(manpower);
    }
    return dialog;
}

bool choose_manipulation_level(ManipulationDialog& dialog, int level)
{
    // A refused choice leaves the dialog's earlier level standing, so a later store still writes
    // that one.
    if (!valid_level(level) || !may_change_manipulation(game_state.current_nation)) {
        window_seam_beep();
        return false;
    }
    dialog.level = level;
    return true;
}

bool store_manipulation_level(const ManipulationDialog& dialog)
{
    return set_manipulation_level(game_state.current_nation, dialog.level);
}

}  // namespace ardensk

/*
 * Builds the list of skip items from the current nation's flags and writes a clicked item back to
 * its flag. The flags are the only lasting state: every path through click_phase_skip ends in
 * fill, which makes the list anew from them, so the ticks show what is stored and not what was
 * clicked.
 */
#include "ui/phase_skips_view.h"

#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/phase_codes.h"
#include "model/queries/play_order.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "rules/phases/phase_skips.h"

namespace ardensk {

namespace {

bool offered(int type) { return type == PHASE_DIPLOMACY || type == PHASE_BUILDS || type == PHASE_NAVAL_MOVE; }

void fill(PhaseSkipsDialog& dialog)
{
    dialog.items.clear();
    const int nation = game_state.current_nation;
    for (const PHASE_DEF& phase : phase_defs) {
        if (!phase.in_use() || !offered(phase.type)) continue;
        // The slot depends on the type alone, so two phases of one type share a flag and their
        // items are ticked together.
        const int slot = phase_skip_slot_of_type(phase.type);
        const int flag = nation_skip_flag(nation, slot);
        dialog.items.push_back({bounded_text("%s. (Skip One Time)", phase.name), slot, PHASE_SKIP_ONCE,
                                flag == PHASE_SKIP_ONCE});
        dialog.items.push_back({bounded_text("%s. (Continuous Skip)", phase.name), slot, PHASE_SKIP_ALWAYS,
                                flag == PHASE_SKIP_ALWAYS});
    }
    // A selection past the end of a shorter list is dropped; otherwise the row number survives the
    // refill.
    if (dialog.selected >= static_cast<int>(dialog.items.size())) dialog.selected = -1;
}

}  // namespace

PhaseSkipsDialog open_phase_skips()
{
    PhaseSkipsDialog dialog;
    fill(dialog);
    return dialog;
}

void click_phase_skip(PhaseSkipsDialog& dialog, int item, bool ticked)
{
    if (item < 0 || item >= static_cast<int>(dialog.items.size())) return fill(dialog);
    dialog.selected = item;
    // This refers into dialog.items, which fill clears, so it must not be used after a refill.
    const PhaseSkipItem& clicked = dialog.items[static_cast<std::size_t>(item)];
    const int current = game_state.current_nation;
    const int type = current_phase_type();
    const int local = get_local_nation();
    // The lock holds only while the local nation is the current one, and for naval combat as well
    // as naval moves.
    if (clicked.slot == PHASE_SKIP_SLOT_NAVAL && local == current &&
        (type == PHASE_NAVAL_MOVE || type == PHASE_NAVAL_COMBAT)) {
        show_game_message(local, kNavalSkipRefusal, true);
        return fill(dialog);
    }
    // One flag holds the choice, so ticking the continuous item replaces a one-time skip, and
    // unticking either item clears the flag.
    set_phase_skip(current, clicked.slot, ticked ? clicked.skip : PHASE_SKIP_NONE);
    fill(dialog);
}

}  // namespace ardensk

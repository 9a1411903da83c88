/*
 * Turns the diplomacy recorded by the players into effects by calling the rules' steps one after
 * another. The steps pass results on through the shared store, above all nation_marks, which tells
 * resolve_minor_control which minors to settle. The two marking and clearing helpers at the end
 * are not called by the chain itself.
 */
#include "turns/diplomacy_chain.h"

#include "ai/diplomacy/dow_withdrawals.h"
#include "model/headlines/headline_log.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/mark_lists.h"
#include "rules/diplomacy/access_and_trade.h"
#include "rules/diplomacy/alliance_calls.h"
#include "rules/diplomacy/diplomacy_texts.h"
#include "rules/diplomacy/minor_control.h"
#include "rules/diplomacy/minor_diplomacy.h"
#include "rules/diplomacy/war_declarations.h"
#include "rules/nations/garrison_battles.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_forces.h"
#include "rules/nations/political_status_check.h"
#include "rules/peace/peace_resolution.h"
#include "rules/phases/phase_skips.h"
#include "turns/player_phase.h"

namespace ardensk {

void run_diplomacy_chain()
{
    ai_withdraw_illegal_dows();
    clear_nation_marks();
    // Marks left from earlier use would make resolve_minor_control settle minors on which no war
    // was declared this turn, so they go before the declarations are resolved.
    resolve_minor_diplomacy();
    resolve_dow_recalls();
    resolve_declarations_of_war();
    resolve_dows_and_recalls();
    // The nations declared war on call their allies here, and the aggressors
    // theirs: the calls' own headlines follow the declarations'.
    resolve_ally_calls();
    resolve_sue_for_peace();
    resolve_alliance_requests();
    resolve_access();
    report_lost_minor_states();
    resolve_minor_control();
    resolve_minor_support_wars();
    summon_minor_allies_to_war();
    resolve_trade_requests();
    clear_all_peace_requests();
    fight_garrison_battles();
    cancel_phase_skips();
    play_owed_computer_setups();
}

void report_lost_minor_states()
{
    for (int major = 0; major < kNationCount; ++major) {
        if (!is_major_power(major) || nation_info[major].status == NATION_STATUS_OUT) continue;
        // The check returns the number of minor states lost; zero gives no headline.
        const int lost = political_status_check(major);
        if (lost > 0) add_headline(bounded_text("%s Lost %d Minor States", nation_name_of(major), lost));
    }
}

void resolve_minor_control()
{
    for (int minor = 0; minor < kNationCount; ++minor) {
        if (nation_marks[minor] != 1 || !nation_info.used(minor)) continue;
        const int controller = resolve_minor_control_roll(-1, minor);
        // A free state keeps its master, and a minor nobody is at war with
        // is not conquered: either keeps its forces where they stand.
        if (controller == kMinorIsFreeState) continue;
        // A result of -1 names no controller. If a major is at war with the minor the pass goes
        // on, and -1 itself is set as its controller.
        if (controller == -1 && !minor_has_enemy_major(minor)) continue;
        set_minor_status(minor, controller, true);
        // The ship factors are saved while the units still have their places; a minor without
        // units has nothing to save.
        if (count_nation_units(minor) > 0) save_nation_ship_factors(minor);
        unplace_minor_units(minor);
    }
}

void mark_enemy_majors(int nation)
{
    // Cleared before the index is checked, so an invalid nation leaves an empty table and not
    // stale marks. This is the table resolve_minor_control reads, so a call between the
    // declarations and that step would replace its minors with majors.
    clear_nation_marks();
    if (!nation_info.valid_index(nation)) return;
    for (int major = 0; major < kNationCount; ++major)
        if (is_major_power(major) && at_war(nation, major)) nation_marks[major] = 1;
}

void clear_peace_requests(int nation)
{
    NATION* record = nation_info.valid_index(nation) ? &nation_info[nation] : nullptr;
    if (record == nullptr) return;
    // Only the nation's own requests are cleared; those other nations hold toward it stay in their
    // records.
    for (int& request : record->peace_request) request = 0;
}

}  // namespace ardensk

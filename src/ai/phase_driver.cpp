/*
 * Plays one computer nation's share of the current phase. The phase type is first turned into a
 * status text, which doubles as the test of whether the computer plays that type at all. With a
 * text, the host shows it, the routines for the type run in a fixed order and the host display is
 * closed again; without one, an error box appears and nothing is played.
 */
#include "ai/phase_driver.h"

#include "ai/diplomacy/diplomacy_phase.h"
#include "ai/naval/naval_planner.h"
#include "ai/naval/transport_escorts.h"
#include "ai/phase_entries.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/game_host.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "platform/window_seam.h"
#include "rules/units/unit_support_check.h"

namespace ardensk {

namespace {

// The status text of each phase type the computer plays, by type; nullptr
// for the month end.
const char* status_format(int phase_type)
{
    // Keep these types in step with play_phase_routines: a type missing here ends in the error
    // box, and one listed only here shows its status but plays nothing. Each format takes exactly
    // one name.
    switch (phase_type) {
    case PHASE_SETUP: return "%s Playing Setup...";
    case PHASE_DIPLOMACY:
    case PHASE_DIPLOMACY_MULTI_DOW: return "%s Playing Diplomacy...";
    case PHASE_BUILDS: return "%s Placing Builds...";
    case PHASE_NAVAL_MOVE: return "%s Playing Naval Moves...";
    case PHASE_LAND_MOVE: return "%s Playing Land Moves...";
    case PHASE_NAVAL_COMBAT: return "%s Playing Naval Combat...";
    case PHASE_LAND_COMBAT: return "%s Playing Land Combat...";
    case PHASE_ECONOMIC: return "%s Playing Economic...";
    default: return nullptr;
    }
}

// The routines of the phase type, in their order.
void play_phase_routines(int nation, int phase_type)
{
    switch (phase_type) {
    case PHASE_SETUP:
        ai_play_setup(nation);
        check_unit_support();
        break;
    case PHASE_DIPLOMACY:
    case PHASE_DIPLOMACY_MULTI_DOW: ai_play_diplomacy(nation); break;
    case PHASE_BUILDS:
        ai_play_reinforcements(nation);
        ai_play_client_reinforcements(nation);
        check_unit_support();
        break;
    case PHASE_NAVAL_MOVE:
        ai_play_naval_moves(nation);
        // Runs after the moves, because it looks at where the transports and fleets now stand.
        ai_gather_escorts_after_naval_moves(nation);
        check_unit_support();
        break;
    case PHASE_LAND_MOVE:
        ai_play_land_moves(nation);
        check_unit_support();
        break;
    case PHASE_NAVAL_COMBAT:
        ai_play_combat(nation, kAiCombatNaval, -1);
        ai_gather_escorts_after_naval_combat(nation);
        break;
    case PHASE_LAND_COMBAT:
        ai_play_combat(nation, kAiCombatLand, -1);
        check_unit_support();
        break;
    case PHASE_ECONOMIC:
        ai_play_economics(nation);
        ai_post_economic_pass(nation);
        check_unit_support();
        break;
    default: break;
    }
}

}  // namespace

std::string ai_phase_status_text(int nation, int phase_type)
{
    const char* format = status_format(phase_type);
    // The index is checked before the name is read, so a bad nation also gives an empty text.
    if (format == nullptr || !nation_info.valid_index(nation)) return {};
    return bounded_text(format, nation_info[nation].name);
}

void AI_PLAY_PHASE(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    // The lines added from here on are the nation's part of the phase.
    nation_info[nation].log_mark = static_cast<int>(headline_log().headlines.size());

    const int phase_type = current_phase_type();
    const std::string status = ai_phase_status_text(nation, phase_type);
    // The nation was checked above and each format has fixed words, so an empty text here means an
    // unplayed phase type.
    if (status.empty()) {
        show_message_box(kInvalidAiPhaseText, true);
    } else {
        show_status(status);
        game_host().show_computer_phase(status);
        debug_log(status);
        play_phase_routines(nation, phase_type);
        game_host().end_computer_phase();
    }
    // Clears the status line on both paths; an invalid nation returns earlier and leaves it
    // untouched.
    show_status("");
}


}  // namespace ardensk

#include "turns/pbem_admin_turns.h"

#include <string>

#include "ai/diplomacy/nation_setup.h"
#include "ai/knowledge/nation_record.h"
#include "ai/setup_phase.h"
#include "games/local_seat.h"
#include "games/pbem_admin.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "turns/player_phase.h"

namespace ardensk {

namespace {

// The phase index at which the computer sets up the minors its nation has
// newly come to control.
constexpr int kControlledMinorsPhaseIndex = 2;

// The clock as the part began.
struct AdminPart {
    int nation = game_state.current_nation;
    int phase = game_state.phase;
    int year = game_state.year;
    int month = game_state.month;
};

// Sends the part, moves the turn on and says so; the map follows the seat.
void send_admin_part(const AdminPart& part)
{
    const std::string created =
        bounded_text("%s Turn File Created For %s", phase_name_at(part.phase), nation_name_of(part.nation));
    admin_raise_sequence();
    run_ai_turns_after_admin_file(part.phase, part.year, part.month);
    show_game_message(get_local_nation(), created, false);
    if (is_pbem_view_mode() != 1) show_status("");
}

}  // namespace

int admin_quick_play()
{
    const AdminPart part;
    admin_selected_row = part.nation + 1;
    if (!admin_confirms("Use AI For Current Player Phase",
                        bounded_text("Use AI To Play %s's %s Phase?", nation_name_of(part.nation),
                                     phase_name_at(part.phase))))
        return 0;
    if (game_state.phase == kControlledMinorsPhaseIndex) ai_setup_controlled_minors(part.nation);
    if (ai_nation.valid_index(part.nation) && ai_nation[part.nation].init_mark == -1) ai_init_nation(part.nation);
    play_computer_part(part.nation);
    send_admin_part(part);
    return 1;
}

int admin_skip_player()
{
    const AdminPart part;
    if (current_phase_type() == PHASE_LAND_MOVE) {
        show_game_message(get_local_nation(), kAdminCannotSkipLandText, false);
        return 0;
    }
    admin_selected_row = part.nation + 1;
    if (!admin_confirms("Skip Current Player Phase",
                        bounded_text("Skip %s's %s Phase?", nation_name_of(part.nation), phase_name_at(part.phase))))
        return 0;
    send_admin_part(part);
    return 1;
}

}  // namespace ardensk

/*
 * Replays a nation's moves in a game by e-mail by sending its moved units to one end of their
 * move, and remembers the direction last played in the nation's record.
 */
#include "rules/movement/move_playback.h"

#include "games/player_record.h"
#include "model/queries/play_mode_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/movement/unit_moves.h"

namespace ardensk {

void playback_move_units(int nation, int forward)
{
    if (!is_email_play()) return;
    if (!nation_info.valid_index(nation)) return;
    NATION& n = nation_info[nation];
    if (n.playback_direction == forward) return;
    // Stored before the loop, so a unit refused below is not tried again by a second call in the
    // same direction. A forward value other than 1 plays back to the start.
    n.playback_direction = forward;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.nation != nation && relation_of(u.nation, nation) != RELATION_FREE_STATE) continue;
        if (u.start_area == u.moved_area && u.start_slot == u.moved_slot) continue;
        const int area = forward == 1 ? u.moved_area : u.start_area;
        const int box = forward == 1 ? u.moved_slot : u.start_slot;
        if (move_unit(unit, area, box) == 0)
            show_message_box(forward == 1 ? "COULD NOT MOVE UNIT IN PLAYBACK [FF]" : "COULD NOT MOVE UNIT IN PLAYBACK [REW]");
    }
}

void playback_noop() {}

}  // namespace ardensk

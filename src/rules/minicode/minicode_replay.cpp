/*
 * Carries out a seat's recorded commands in slot order and returns how many declarations, setups
 * and alliances counted. MC_exe_player_move asks minicode_refusal about a record just before
 * replaying it, so the check comes after the changes of earlier records; a refused record is
 * skipped, logged and counted. replay_record picks the handler by kind, then makes a headline of
 * the text still left in the record.
 */
#include "rules/minicode/minicode_replay.h"

#include <cstring>
#include <string>

#include "model/areas/area_boxes.h"
#include "model/areas/force_pools.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/window_seam.h"
#include "rules/areas/area_placement.h"
#include "rules/diplomacy/war_between.h"
#include "rules/minicode/minicode_codes.h"
#include "rules/minicode/minicode_replay_checks.h"
#include "rules/movement/move_playback.h"

namespace ardensk {

namespace {

// The record's text, ended within its field whatever the sender wrote.
std::string received_text(const MINICODE& r)
{
    return std::string(r.text, strnlen(r.text, sizeof r.text - 1));
}

// Any character but 1, or a text that ends too early, turns a game option off: with "1*0" entry 0
// goes on and entry 2 off. Entries outside the game group keep their local value.
void replay_options(MINICODE& r)
{
    const std::string flags = received_text(r);
    for (int j = 0; j < kMinicodeOptionFlags; ++j) {
        OPTION* option = option_table.find(j);
        if (option == nullptr || option->text[0] != kOptionGroupGame) continue;
        const bool on = j < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(j)] == '1';
        option->on = on ? 1 : 0;
    }
    // Emptied so that replay_record does not show the flags as a headline.
    std::memset(r.text, 0, sizeof r.text);
}

void replay_reinforcements(const MINICODE& r)
{
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) force_pool_set(r.arg[0], game_state.turn, t, r.arg[1 + t]);
    mark_nation_changed(r.arg[0]);
}

bool unit_in_play(const COUNTER& c) { return c.id >= 0 && c.name[0] != '\0'; }

// Uses the record's numbers directly as table indices, so it must run only after minicode_refusal
// has let the record through.
void replay_unit_setup(const MINICODE& r)
{
    const int unit = r.arg[0];
    COUNTER& c = unit_info[unit];
    // A garrison taken during the sender's turn is made again from the record.
    if (unit_classes[r.unit_class].kind == UNIT_KIND_GARRISON && c.id == -1) {
        // Id and name are set first because unit_in_play tests them below; without them the
        // garrison would not be placed.
        c.id = unit;
        c.nation = static_cast<std::int8_t>(r.nation);
        c.class_index = static_cast<std::int8_t>(r.unit_class);
        set_text(c.name, ainfo[r.area].city_name);
    }
    // The unit leaves its old box before entering the new one, so a move from box 2 to box 3 does
    // not list it in both. A failed removal shows a message and the replay goes on.
    if ((c.area != r.area || c.slot != r.area_slot) && unit_in_play(c)) {
        if (remove_from_area(c.area, c.slot, unit) == -1) show_message_box(kReplayRemoveFailed);
    }
    // The search keeps a unit that already stands in the box from being added twice.
    if (unit_in_play(c) && box_index_of_unit(r.area, r.area_slot, unit) == -1) {
        if (add_to_area(unit, r.area, r.area_slot) != kPlacementDone) show_message_box(kReplayAddFailed);
    }
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t)
        c.factors[t][COUNTER::factor_current] = static_cast<std::int8_t>(r.arg[1 + t]);
    mark_unit_changed(unit);
}

// 1 when the alliance was made (or undone), 0 when it stood already.
int replay_alliance(MINICODE& r, int undo)
{
    const int a = r.arg[0];
    const int b = r.arg[3];
    // An alliance already in place earns no second point, and the emptied text prevents a second
    // headline.
    if (nation_info[b].relation[a] == RELATION_ALLIED) {
        std::memset(r.text, 0, sizeof r.text);
        return 0;
    }
    const std::int8_t code = undo != 0 ? RELATION_NEUTRAL : RELATION_ALLIED;
    nation_info[a].relation[b] = code;
    nation_info[b].relation[a] = code;
    if (undo == 0) {
        for (int n : {a, b}) {
            nation_info[n].pp = static_cast<std::int8_t>(nation_info[n].pp + 1);
            clamp_political_points(n);
        }
    }
    mark_nation_changed(a);
    mark_nation_changed(b);
    return 1;
}

// Carries out one checked record; 1 when it counts among the replayed
// declarations, setups and alliances.
int replay_record(MINICODE& r, int undo)
{
    int counted = 0;
    switch (r.kind) {
    case MC_KIND_PLAYBACK_ON: minicode_replay.playback_buttons = 1; break;
    case MC_KIND_PLAYBACK_SHUTDOWN:
        minicode_replay.playback_buttons = 0;
        playback_noop();
        break;
    case MC_KIND_OPTIONS: replay_options(r); break;
    case MC_KIND_REINFORCEMENTS: replay_reinforcements(r); break;
    case MC_KIND_UNIT_SETUP:
        replay_unit_setup(r);
        counted = 1;
        break;
    case MC_KIND_ALLIANCE: counted = replay_alliance(r, undo); break;
    case MC_KIND_DECLARATION_OF_WAR:
        if (apply_dow(r.arg[0], r.arg[3]) == 0) show_message_box(kReplayWarFailed);
        counted = 1;
        break;
    default: break;
    }
    // Read after the switch, because options and repeated alliances empty the text there.
    const std::string text = received_text(r);
    if (!text.empty()) add_headline(text);
    return counted;
}

const char* sender_name(int sender) { return nation_info[sender].name; }

}  // namespace

int MC_exe_player_move(int nation, int undo)
{
    // Reset before the seat check, so a number without a seat does not leave an earlier count
    // standing.
    minicode_replay.refused_records = 0;
    if (!minicode.valid_index(nation)) return 0;
    MinicodeBuffer& buffer = minicode[nation];
    int counted = 0;
    const char* first_refusal = nullptr;
    for (int i = 0; i < MinicodeBuffer::size; ++i) {
        MINICODE& r = buffer[i];
        if (!r.in_use()) continue;
        // With slots 0 to 2 in use and slot 1 refused, 0 and 2 are still replayed and
        // refused_records is 1.
        if (const char* refusal = minicode_refusal(nation, i, r)) {
            if (first_refusal == nullptr) first_refusal = refusal;
            ++minicode_replay.refused_records;
            debug_log(bounded_text("Refused Command %d (Kind %d) From %s: %s", i, r.kind, sender_name(nation), refusal));
            continue;
        }
        counted += replay_record(r, undo);
    }
    // One message covers the whole buffer and quotes the first reason; the log holds one line per
    // refusal.
    if (first_refusal != nullptr)
        show_message_box(bounded_text("%s: %d Received Commands Refused (%s)", sender_name(nation),
                                      minicode_replay.refused_records, first_refusal),
                         true);
    return counted;
}

}  // namespace ardensk

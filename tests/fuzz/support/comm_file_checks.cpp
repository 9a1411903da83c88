/*
 * Applies a communication file's bytes to a fresh demo store and compares the outcome with a
 * snapshot, and builds one real turn file for the inputs to start from. Both jobs replace
 * game_context.store, so whatever a caller had set up there is lost, in demo_turn_file on its
 * first call only.
 */
#include "support/comm_file_checks.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

#include "games/comm_file_apply.h"
#include "games/comm_file_codes.h"
#include "games/comm_file_writer.h"
#include "model/session/seat_signing_keys.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "platform/paths.h"
#include "support/store_checks.h"

namespace ardensk::fuzz {

// The codes are compared one by one and not as a range, so a code added to the reader must be
// listed here too or its first appearance is reported as a finding.
bool known_comm_result(int result)
{
    for (int code : {kCommDone, kCommCannotOpen, kCommHeaderFailed, kCommOutOfSequence, kCommWrongVersion,
                     kCommForeignRecord, kCommRecordOutOfRange, kCommForgedAdmin, kCommOtherGame, kCommWrongKind,
                     kCommUnsignedFormat, kCommNoSeatKey, kCommBadSignature, kCommNotAwaitedPart, kCommForeignLink,
                     kCommBadBattle, kCommUnplayableRecord})
        if (result == code) return true;
    return false;
}

void apply_comm_file_and_check(const std::string& path)
{
    game_context.store = demo_scenario_store();
    game_state.play_mode = PLAY_MODE_PBEM_CLIENT;
    player_info[1].type = PLAYER_TYPE_HUMAN;
    set_text(game_context.saved_game.save_header.sequence, "3");
    // Taken after the seat, play mode and sequence are set, so that these settings do not count as
    // changes made by the file.
    const auto before = std::make_unique<GameStore>(game_context.store);
    // The stages after the seat's signature: an input no seat signed still
    // reaches the reading.
    std::ifstream in(resolve_game_path(path), std::ios::binary);
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const int result = apply_comm_bytes(std::as_bytes(std::span(chars.data(), chars.size())), true);
    require(known_comm_result(result), "the reader returned a code it does not name");
    if (result != kCommDone) {
        require(std::memcmp(before.get(), &game_context.store, sizeof(GameStore)) == 0, "a refused file changed the store");
        return;
    }
    require_units_in_place();
}

const std::vector<std::uint8_t>& demo_turn_file()
{
    static const std::vector<std::uint8_t> bytes = [] {
        game_context.store = demo_scenario_store();
        // Marks left from earlier work are cleared first; otherwise they would stand beside those
        // of nation 0 set below.
        clear_change_marks();
        for (int unit : unit_info.used_indices())
            if (unit_info[unit].nation == 0) mark_unit_changed(unit);
        for (int area : ainfo.used_indices())
            if (ainfo[area].controller == 0) mark_area_changed(area);
        mark_nation_changed(0);
        mark_player_changed(0);
        require(make_seat_key(0, ""), "the demo seat's key was not made");
        const auto name = comm_file_name(COMM_MOVE_FILE, 0, 1805, 0, 0);
        // The name is tested before the write, so a missing one stops here and is not dereferenced
        // below. Both calls take the same arguments, so the name leads to the file just written.
        require(name && write_comm_file(COMM_MOVE_FILE, 0, 1805, 0, 0) == kCommDone, "the demo turn file was not written");
        std::ifstream in(resolve_game_path(std::string(kCommOutFolder) + "\\" + *name), std::ios::binary);
        return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    return bytes;
}

}  // namespace ardensk::fuzz

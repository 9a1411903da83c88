#include "turns/turn_file_receipt.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

#include "games/autosave.h"
#include "games/comm_file_apply.h"
#include "games/comm_file_codes.h"
#include "games/comm_file_signature.h"
#include "games/comm_file_writer.h"
#include "games/comm_messages.h"
#include "games/local_seat.h"
#include "games/player_record.h"
#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/phase_codes.h"
#include "model/queries/play_order.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "platform/paths.h"
#include "platform/window_seam.h"
#include "rules/minicode/minicode_buffers.h"
#include "rules/nations/turn_housekeeping.h"
#include "rules/supply/supply_cost.h"
#include "turns/phase_work.h"
#include "turns/player_phase.h"

namespace ardensk {

namespace {

// The game path of the nation's turn file of the part now played, or
// nothing when its name cannot be made.
std::optional<std::string> turn_file_of(int nation)
{
    const std::optional<std::string> name =
        comm_file_name(COMM_MOVE_FILE, nation, game_state.year, game_state.month, game_state.phase);
    if (!name) return std::nullopt;
    return std::string(kCommInFolder) + "\\" + *name;
}

bool file_exists(const std::string& game_path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(resolve_game_path(game_path), error);
}

std::string file_name_of(const std::string& game_path)
{
    return std::filesystem::path(resolve_game_path(game_path)).filename().string();
}

// The nation's part of the diplomacy has come in a file already read.
bool part_taken(int nation)
{
    const NATION* n = nation_info.find(nation);
    return n != nullptr && n->pbem_phase_done == 2;
}

// Reads one turn file; false (after the failure's message to the local
// nation) when it was refused.
bool read_turn_file(const std::string& path, const char* failure)
{
    if (process_move_file(path) >= 0) return true;
    show_game_message(get_local_nation(), failure, true);
    return false;
}

// The seats 0..9 in the order of play of the current phase, a lower nation
// first within a position. The host plays its computer seats' diplomacy in
// that order, and a part may change what an earlier one changed (a supply
// reckoning resets every depot): their files are read in the same order.
std::vector<int> seats_in_play_order()
{
    std::vector<int> seats;
    for (int nation = 0; nation < kPlayerCount; ++nation) seats.push_back(nation);
    const int phase = game_state.phase;
    std::stable_sort(seats.begin(), seats.end(), [phase](int a, int b) {
        return play_order_position(a, phase) < play_order_position(b, phase);
    });
    return seats;
}

// The diplomacy, which every seat plays at once, begins on the host with
// its computer seats' parts, whose files came with the one that opened it:
// they are read at once, but for the file that closes the phase. False
// when one failed.
bool read_computer_diplomacy_files()
{
    const int last = last_nation_in_phase(game_state.phase, 0);
    std::vector<std::string> paths;
    for (int nation : seats_in_play_order()) {
        if (nation == last || !is_major_power(nation) || is_computer_player(nation) != 1 || part_taken(nation))
            continue;
        const std::optional<std::string> path = turn_file_of(nation);
        if (path && file_exists(*path)) paths.push_back(*path);
    }
    return read_turn_files(paths);
}

// The part of the nation to play begins here as on the machine that wrote
// the files, whoever plays it: the command buffers emptied (the nation's
// own too when a person plays it here), its turn fields reset and its
// headline mark set.
void open_received_part()
{
    mc_clear_all();
    const int current = game_state.current_nation;
    if (is_pbem_view_mode() != 1) mc_clear(current);
    reset_nation_turn_fields(current);
    if (NATION* nation = nation_info.find(current))
        nation->log_mark = static_cast<std::int32_t>(headline_log().headlines.size());
}

}  // namespace

std::vector<std::string> awaited_turn_files()
{
    std::vector<std::string> paths;
    if (current_phase_type() != PHASE_DIPLOMACY) {
        const std::optional<std::string> path = turn_file_of(game_state.current_nation);
        if (path && game_state.current_nation != get_local_nation() && file_exists(*path)) paths.push_back(*path);
        return paths;
    }
    const int local = get_local_nation();
    const int last = last_nation_in_phase(game_state.phase, 0);
    for (int nation : seats_in_play_order()) {
        if (nation == local || nation == last || !is_major_power(nation) || part_taken(nation)) continue;
        const std::optional<std::string> path = turn_file_of(nation);
        if (path && file_exists(*path)) paths.push_back(*path);
    }
    if (last != local && is_major_power(last)) {
        const std::optional<std::string> path = turn_file_of(last);
        if (path && file_exists(*path)) paths.push_back(*path);
    }
    return paths;
}

std::string turn_file_filter()
{
    const std::optional<std::string> path = turn_file_of(game_state.current_nation);
    return std::string("Move File|") + (path ? file_name_of(*path) : std::string("*.pbm"));
}

bool read_turn_files(const std::vector<std::string>& paths)
{
    const bool diplomacy = current_phase_type() == PHASE_DIPLOMACY;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const bool last = diplomacy && paths.size() > 1 && i + 1 == paths.size();
        if (diplomacy) add_headline(bounded_text(last ? "Loading %s Last" : "Loading %s", file_name_of(paths[i]).c_str()));
        if (!read_turn_file(paths[i], last ? kLastTurnFileFailed : kTurnFileFailed)) return false;
    }
    return true;
}

bool read_computer_seats_files()
{
    for (;;) {
        if (current_phase_type() == PHASE_DIPLOMACY) return read_computer_diplomacy_files();
        if (is_computer_player(game_state.current_nation) != 1) return true;
        const std::vector<std::string> paths = awaited_turn_files();
        if (paths.empty()) return true;
        if (!read_turn_files(paths)) return false;
        start_received_part(comm_header.sender);
    }
}

bool receive_turn_files(const std::vector<std::string>& paths)
{
    if (!read_turn_files(paths)) return false;
    start_received_part(comm_header.sender);
    if (!read_computer_seats_files()) return false;
    // The host plays its computer seats as soon as the turn is theirs.
    if (game_state.play_mode == PLAY_MODE_PBEM_HOST) run_ai_players();
    open_received_part();
    return true;
}

void prepare_the_part()
{
    const int current = game_state.current_nation;
    const int type = current_phase_type();
    if (type == PHASE_BUILDS && current == get_local_nation()) replay_headlines();
    if (type == PHASE_NAVAL_MOVE || type == PHASE_LAND_MOVE) {
        if (type == PHASE_LAND_MOVE) show_supply_cost();
        open_movement_part_between_machines(current);
    }
    autosave_game();
    autosave_pbem_game();
    clear_change_marks();
    const PLAYER* local = player_info.find(get_local_nation());
    const bool host = local != nullptr && local->type == PLAYER_TYPE_EMAIL_HOST;
    if (host && current == first_nation_in_phase(game_state.phase) && (type == PHASE_DIPLOMACY || type == PHASE_BUILDS) &&
        backup_saves_for_pbem_players() == -1)
        show_game_message(-1, kBackupFailed, true);
}

namespace {

// The kinds the message load reads: the notices between the seats and the
// host's player sync. A turn, battle, edits or game-start file read here
// would skip the checks of its own load (a game start would set up the game
// and its key anew).
bool read_as_message(int type)
{
    return type == COMM_MESSAGE_VALUE || (type >= COMM_SURRENDER_FIRST && type <= COMM_SURRENDER_LAST) ||
           type == COMM_PLAYER_SYNC || type == COMM_ACCESS_REQUEST || type == COMM_ACCESS_GRANTED ||
           type == COMM_ACCESS_DENIED;
}

}  // namespace

std::string not_a_message_text(const COMM_HEADER& header)
{
    return bounded_text(kNotAMessageText, nation_name_of(header.sender));
}

void receive_message_file(const std::string& path)
{
    const int local = get_local_nation();
    COMM_HEADER header{};
    if (read_comm_header(path, header) != kCommDone) return show_message_box(kMessageNotOpened);
    if (!read_as_message(header.type)) return show_game_message(-1, not_a_message_text(header), true);
    const int applied = apply_comm_file(path, true);
    if (applied == kCommOutOfSequence) return show_game_message(-1, kMessageOutOfSequence, true);
    if (applied == kCommOtherGame) return show_message_box(kMessageOfAnotherGame);
    if (const std::string unsigned_text = comm_signature_refusal_text(applied, comm_header); !unsigned_text.empty())
        return show_game_message(-1, unsigned_text, true);
    if (applied != kCommDone) return show_message_box(kMessageNotOpened);
    if (process_comm_message(comm_header) == 0) show_message_box(kMessageNotProcessed);
    // The host's seat keeps its type, by which the host knows itself.
    if (game_state.play_mode == PLAY_MODE_PBEM_CLIENT && player_info.valid_index(local))
        player_info[local].type = PLAYER_TYPE_HUMAN;
}

}  // namespace ardensk

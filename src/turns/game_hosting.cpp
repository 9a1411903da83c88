#include "turns/game_hosting.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "games/autosave.h"
#include "games/comm_admin_key.h"
#include "games/comm_file_apply.h"
#include "games/comm_file_codes.h"
#include "games/comm_file_writer.h"
#include "games/comm_messages.h"
#include "games/ip_buffer_file.h"
#include "games/local_seat.h"
#include "games/player_record.h"
#include "games/saved_games.h"
#include "games/scenario_loading.h"
#include "games/seat_checks.h"
#include "games/seat_password.h"
#include "games/seats.h"
#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/phase_codes.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/session/option_queries.h"
#include "model/session/seat_signing_keys.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/util/number_text.h"
#include "model/util/version.h"
#include "platform/paths.h"
#include "platform/window_seam.h"
#include "rules/minicode/minicode_buffers.h"
#include "rules/minicode/minicode_builders.h"
#include "rules/nations/turn_housekeeping.h"
#include "turns/player_phase.h"

namespace ardensk {

namespace {

constexpr int kForcedMinorNation = kPortugal;

StartOutcome refused_with_status(const std::string& status)
{
    StartOutcome outcome;
    outcome.status = status;
    outcome.beep = true;
    return outcome;
}

StartOutcome refused_with_message(const std::string& message, bool beep)
{
    StartOutcome outcome;
    outcome.message = message;
    outcome.beep = beep;
    return outcome;
}

// A game name every file of the game can be named from.
bool usable_game_name(const std::string& name)
{
    if (name.empty() || name.size() >= sizeof game_state.game_name) return false;
    const std::string underscored = [&] {
        std::string out = name;
        std::replace(out.begin(), out.end(), ' ', '_');
        return out;
    }();
    const std::optional<std::string> safe = sanitize_file_name(underscored + "_gamestart.pbm");
    return safe && *safe == underscored + "_gamestart.pbm";
}

void make_nation_minor(int nation)
{
    if (nation_info.valid_index(nation)) nation_info[nation].kind = 0;
}

void start_log_at_present(int nation)
{
    if (nation_info.valid_index(nation))
        nation_info[nation].log_mark = static_cast<std::int32_t>(headline_log().headlines.size());
}

// The part of the nation to play begins as the map begins a part: its turn
// fields are reset. A computer seat's part is left to the host's files,
// which the map's file action follows.
void begin_part_to_play()
{
    const int nation = game_state.current_nation;
    if (is_computer_player(nation) == 0) reset_nation_turn_fields(nation);
}

// The host's options for the others to replay; false after its message.
bool record_host_options(int nation)
{
    mc_clear(nation);
    if (mc_add_options(nation) == 1) return true;
    show_message_box(kCouldNotRecordOptionsText);
    return false;
}

// The local seat's password when hot-seat passwords are on: a seat without
// one creates it, one with a password enters it. False when cancelled.
// The host's seat of the staged seats gets a key pair of its own, and the
// computer's seats, which the host plays and whose files it writes (their
// first parts as the game starts), sign with it.
bool make_host_seat_keys()
{
    forget_seat_keys();
    int host = -1;
    for (int seat = 0; seat < kPlayerCount && host == -1; ++seat) {
        const int type = player_staging[seat].type;
        if (type == PLAYER_TYPE_EMAIL_HOST || type == PLAYER_TYPE_HOST_IP) host = seat;
    }
    if (host == -1 || !make_seat_key(host, "")) return false;
    for (int seat = 0; seat < kPlayerCount; ++seat) {
        const int type = player_staging[seat].type;
        if (type >= PLAYER_TYPE_EASY_AI && type <= PLAYER_TYPE_HARD_AI) share_seat_key(seat, host);
    }
    return true;
}

// A joining player's program makes the key of the seats it plays; the
// host learns it from the first file the player sends.
bool make_joined_seat_keys(const std::vector<int>& seats)
{
    if (seats.empty() || !make_seat_key(seats.front(), "")) return false;
    for (int seat : seats) share_seat_key(seat, seats.front());
    return true;
}

bool local_password_given(int nation)
{
    if (!is_hotseat_passwords_on() || !player_info.valid_index(nation)) return true;
    if (!seat_has_password(nation)) return create_player_password(nation) != 0;
    return check_player_password(nation) == 1;
}

bool same_address(const char* seat_email, const std::string& typed)
{
    const std::size_t length = strnlen(seat_email, sizeof PLAYER::email);
    if (length != typed.size()) return false;
    for (std::size_t i = 0; i < length; ++i)
        if (std::tolower(static_cast<unsigned char>(seat_email[i])) != std::tolower(static_cast<unsigned char>(typed[i])))
            return false;
    return true;
}

// The e-mail seats whose address is the typed one, letter case aside. The
// computer's seats carry the host's address only so that their files reach
// the host; they never become a person's seat.
std::vector<int> seats_of_address(const std::string& typed)
{
    std::vector<int> seats;
    for (int seat = 0; seat < kPlayerCount; ++seat) {
        const PLAYER& p = player_staging[seat];
        const bool email_seat = p.type == PLAYER_TYPE_EMAIL_HOST || p.type == PLAYER_TYPE_EMAIL_CLIENT;
        if (email_seat && !typed.empty() && same_address(p.email, typed)) seats.push_back(seat);
    }
    return seats;
}

bool host_version_matches(const COMM_HEADER& header)
{
    const int code = header.version != 0 ? header.version : comm_version_code();
    return version_text(code) == kProgramVersion;
}

// Reads the game-start file into the staged seats, the held nations and the
// game's key, and replays the host's options. Empty when it was taken.
std::string take_game_start_file(const std::string& start_file)
{
    COMM_HEADER header{};
    if (read_comm_header(start_file, header) != kCommDone) return kPbemFileProblemText;
    if (!host_version_matches(header) && !is_dev_build())
        return bounded_text(kHostVersionText, version_text(header.version).c_str());
    // Only a game-start file may set up a game: any other kind would put
    // its records into the game before one exists.
    if (header.type != COMM_GAME_START) return kPbemFileProblemText;
    // No host names a game so that its files could not be named from it.
    if (!usable_game_name(std::string(header.game_name))) return kPbemFileProblemText;
    // The game joined brings its own keys; those of an earlier game go.
    forget_admin_key();
    forget_seat_keys();
    if (apply_game_start_file(start_file) != kCommDone) return kPbemFileProblemText;
    // The host's seats go live before its commands are replayed: only the
    // host's seat may send the game's options.
    trim_staged_player_names();
    commit_player_records();
    if (process_comm_message(header) == 0) return kPbemFileProblemText;
    return {};
}

}  // namespace

StartOutcome start_hosted_pbem_game(int entry, const std::string& game_name, const ScenarioLoader& load)
{
    StartOutcome outcome;
    if (!usable_game_name(game_name)) return refused_with_status(kBadGameNameText);
    game_context.communication.scenario_checksum = scenario_file_checksum(entry);
    give_computer_seats_the_host_address(false);
    // The computer's first parts write their turn files as the host's.
    set_text(game_state_staging.game_name, game_name.c_str());
    game_state_staging.play_mode = PLAY_MODE_PBEM_HOST;
    set_text(save_header.sequence, "1");
    clear_held_nations();
    backup_options();
    if (!make_host_seat_keys()) return refused_with_message(kSeatKeyFailedText, true);
    if (init_new_game(entry, load) != 1) return outcome;
    make_nation_minor(kForcedMinorNation);
    restore_options();
    game_state_staging = game_state;
    commit_player_records();
    set_text(comm_header.game_name, game_name.c_str());
    const int local = get_local_nation();
    if (!record_host_options(local)) return outcome;
    set_text(save_header.sequence, "1");
    if (!local_password_given(local)) return outcome;
    // Every hosted game has a key of its own, even one hosted again from a
    // game that already had one.
    if (choose_admin_key() != 1) return refused_with_message(kGameKeyFailedText, true);
    if (write_comm_file(COMM_GAME_START, local, -1, -1, -1) != kCommDone)
        return refused_with_message(kGameStartFileFailedText, true);
    game_state = game_state_staging;
    begin_part_to_play();
    outcome.map_mode = watching_map_mode();
    start_log_at_present(local);
    autosave_pbem_game();
    const int type = current_phase_type();
    if ((type == PHASE_DIPLOMACY || type == PHASE_BUILDS) && backup_saves_for_pbem_players() == -1)
        show_game_message(-1, kDiskFullText, true);
    if (type == PHASE_SETUP) replay_headlines();
    outcome.started = true;
    return outcome;
}

StartOutcome start_joined_pbem_game(const std::string& email, const std::string& start_file,
                                    const ScenarioLoader& load)
{
    clear_held_nations();
    if (const std::string problem = take_game_start_file(start_file); !problem.empty())
        return refused_with_message(problem, true);
    const std::string game_name(comm_header.game_name, strnlen(comm_header.game_name, sizeof comm_header.game_name));
    StartOutcome outcome;
    outcome.status = kMatchingScenarioText;
    const int entry = find_scenario_by_checksum(comm_header.scenario, comm_header.param4);
    if (entry < 0) return refused_with_message(kNoMatchingScenarioText, true);
    outcome.scenario_entry = entry;
    set_text(save_header.sequence, "1");
    const std::vector<int> own_seats = seats_of_address(email);
    if (own_seats.empty()) {
        outcome.message = bounded_text(kInvalidEmailText, email.c_str());
        outcome.beep = true;
        return outcome;
    }
    if (!is_dev_build()) {
        std::error_code ec;
        std::filesystem::remove(resolve_game_path(start_file), ec);
    }
    commit_player_records();
    backup_options();
    make_nation_minor(kForcedMinorNation);
    // The host plays the computer's seats and sends their turn files; this
    // machine only starts the game.
    set_text(game_state_staging.game_name, game_name.c_str());
    game_state_staging.play_mode = PLAY_MODE_PBEM_CLIENT;
    if (init_new_game(entry, load) != 1) return outcome;
    make_nation_minor(kForcedMinorNation);
    restore_options();
    for (int seat : own_seats) player_info[seat].type = PLAYER_TYPE_HUMAN;
    if (!make_joined_seat_keys(own_seats)) return refused_with_message(kSeatKeyFailedText, true);
    game_state.play_mode = PLAY_MODE_PBEM_CLIENT;
    set_text(game_state.game_name, game_name.c_str());
    begin_part_to_play();
    outcome.map_mode = watching_map_mode();
    const int local = get_local_nation();
    outcome.status.clear();
    if (!local_password_given(local)) return outcome;
    start_log_at_present(local);
    autosave_pbem_game();
    if (current_phase_type() == PHASE_SETUP) replay_headlines();
    outcome.started = true;
    return outcome;
}

StartOutcome start_hosted_ip_game(int entry, const std::string& game_name, const ScenarioLoader& load)
{
    StartOutcome outcome;
    if (!usable_game_name(game_name)) return refused_with_status(kBadGameNameText);
    if (entry < 0) return refused_with_status(no_scenario_text());
    game_context.communication.scenario_checksum = scenario_file_checksum(entry);
    give_computer_seats_the_host_address(true);
    // Nations a turn or game-start file read earlier in this run left held
    // would otherwise be committed over the fresh scenario.
    clear_held_nations();
    if (!make_host_seat_keys()) return refused_with_message(kSeatKeyFailedText, true);
    if (init_new_game(entry, load) != 1) return outcome;
    make_nation_minor(kForcedMinorNation);
    commit_player_records();
    game_state.play_mode = PLAY_MODE_IP_HOST;
    set_text(game_state.game_name, game_name.c_str());
    set_text(comm_header.game_name, game_name.c_str());
    const int local = get_local_nation();
    if (!record_host_options(local)) return outcome;
    if (choose_admin_key() != 1) return refused_with_message(kGameKeyFailedText, true);
    if (write_comm_file(COMM_GAME_START, local, -1, -1, -1) != kCommDone)
        return refused_with_message(kGameStartFileFailedText, true);
    run_ai_players();
    outcome.map_mode = watching_map_mode();
    outcome.started = true;
    return outcome;
}

StartOutcome open_ip_join(const std::string& host_address, int seat)
{
    if (!is_host_address(host_address)) return refused_with_status(kBadHostAddressText);
    commit_player_records();
    // The joining seat's file brings the host the key it signs with.
    forget_seat_keys();
    if (!make_seat_key(seat, "")) return refused_with_message(kSeatKeyFailedText, true);
    if (write_comm_file(COMM_IP_BUFFER, seat, game_state.year, game_state.month, game_state.phase) != kCommDone ||
        open_ip_buffer_file(seat, host_address) != 1)
        return refused_with_message(kPbemFileProblemText, true);
    StartOutcome outcome;
    outcome.status = kJoiningGameText;
    return outcome;
}

}  // namespace ardensk

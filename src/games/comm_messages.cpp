/*
 * Writes signed notices between seats and carries out what a received header asks for by its type.
 * For sending, write_message_file picks a free name, fills and signs a header, writes both, and
 * then updates comm_header. For receiving, process_comm_message replays commands, marks a seat
 * connected or handles an access notice. An access request sets a bit in the asking nation's
 * access_asked once its file is written; the answer is accepted while that bit is set and clears
 * it. Answering a request goes back through write_message_file with the two seats exchanged.
 */
#include "games/comm_messages.h"

#include <cstring>
#include <span>

#include "games/comm_file_block_table.h"
#include "games/comm_file_codes.h"
#include "games/comm_file_writer.h"
#include "model/headlines/headline_log.h"
#include "model/queries/calendar.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/seat_signing_keys.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "platform/window_seam.h"
#include "rules/minicode/minicode_replay.h"
#include "rules/questions/questions.h"
#include "rules/questions/question_codes.h"

namespace ardensk {

namespace {

constexpr int kAnswerYes = 6;
constexpr int kAccessVoluntary = 1;
// message_file_name tries 1 to 99999 and gives nullopt when all of them are taken.
constexpr int kFirstFreeNumberLimit = 100000;

bool is_seat(int nation)
{
    return nation >= 0 && nation < kPlayerCount;
}

bool pbem_mode()
{
    return game_state.play_mode == PLAY_MODE_PBEM_HOST || game_state.play_mode == PLAY_MODE_PBEM_CLIENT;
}

bool taken(const std::string& name)
{
    // With the error code passed, a failing lookup counts as no file there instead of throwing.
    std::error_code ec;
    for (const char* folder : {kCommOutFolder, kCommInFolder})
        if (fs::exists(resolve_game_path(std::string(folder) + "\\" + name), ec)) return true;
    return false;
}

bool writes_type(int type)
{
    return type == COMM_MESSAGE_VALUE || (type >= COMM_SURRENDER_FIRST && type <= COMM_SURRENDER_LAST) ||
           type == COMM_ACCESS_REQUEST || type == COMM_ACCESS_GRANTED || type == COMM_ACCESS_DENIED;
}

// Fills just the parameters the type uses; the rest stay 0 from the caller's empty header. Grants
// and denials need none, because sender and next_nation already say who answers whom.
void set_parameters(COMM_HEADER& h, int type, int from, int to, int value)
{
    switch (type) {
    case COMM_MESSAGE_VALUE:
    case COMM_ACCESS_REQUEST: h.param1 = value; break;
    case 8:
    case 10:
    case 12:
        h.param1 = from;
        h.param2 = to;
        break;
    // Type 9 carries its value in param3 and type 11 in param4, so a reader has to look at the
    // type before taking the value.
    case 9:
        h.param1 = from;
        h.param2 = to;
        h.param3 = value;
        break;
    case 11:
        h.param1 = from;
        h.param2 = to;
        h.param4 = value;
        break;
    default: break;
    }
}

std::string with_name(const char* format, int nation)
{
    // The format must contain "%s": without it find gives npos and replace throws
    // std::out_of_range.
    std::string text = format;
    text.replace(text.find("%s"), 2, nation_name_of(nation));
    return text;
}

// An access notice must come from another seat and be for the local one.
bool notice_for_local_seat(const COMM_HEADER& h)
{
    // Besides addressing, this bounds both numbers, which the access functions then use to index
    // nation_info and as shift counts.
    return is_seat(h.sender) && is_seat(h.next_nation) && h.sender != h.next_nation &&
           h.next_nation == get_local_nation();
}

void answer_access_request(const COMM_HEADER& h)
{
    const int answer = ask_player(h.sender, h.next_nation, QUESTION_ACCESS);
    const bool yes = answer == kAnswerYes;
    // The access is an entry of the granting nation's record, which only
    // its own seat's files may carry: it is set here, and travels with this
    // seat's next turn file.
    if (yes) set_access(h.sender, h.next_nation, kAccessVoluntary);
    // The reply goes the other way: the addressee of the request becomes its sender, and the
    // asking seat its addressee.
    if (write_message_file(yes ? COMM_ACCESS_GRANTED : COMM_ACCESS_DENIED, h.next_nation, h.sender, 0) != kCommDone)
        show_message_box(yes ? "Could Not Create yesalliance Msg File" : "Could Not Create denyalliance Msg File");
}

int asked_bit(int nation)
{
    // Seat 3 gives 8 and seat 9 gives 512. The number has to be a seat, since a shift by a
    // negative or too large count is undefined.
    return 1 << nation;
}

// The request for access of `asking` to `asked` is on its way, or answered.
void note_access_request(int asking, int asked, bool open)
{
    NATION& n = nation_info[asking];
    // Other requests of the same nation stay as they are: with seats 3 and 5 asked the value is 8
    // + 32 = 40, and closing the request to 5 leaves 8.
    n.access_asked = open ? n.access_asked | asked_bit(asked) : n.access_asked & ~asked_bit(asked);
    mark_nation_changed(asking);
}

// An answer is taken once, and only for a request its addressee sent to
// its sender: a notice from a nation never asked, or read again, is refused.
bool answers_an_open_request(const COMM_HEADER& h)
{
    // The bit is looked up in the record of the seat that asked, which is the answer's addressee,
    // under the number of the answer's sender.
    if ((nation_info[h.next_nation].access_asked & asked_bit(h.sender)) != 0) return true;
    show_message_box(bounded_text("Access Answer From %s Refused! %s Awaits No Answer From It!",
                                  nation_name_of(h.sender), nation_name_of(h.next_nation)));
    return false;
}

// Takes the answer for its addressee, the seat that asked, whatever nation
// plays now.
void take_access_answer(const COMM_HEADER& h, bool granted)
{
    // A grant and a denial both close the request, so a second answer of either kind no longer
    // finds its bit.
    note_access_request(h.next_nation, h.sender, false);
    if (granted) {
        show_status(with_name("Access To %s Granted!", h.sender));
        // The granting seat's own file brings its record with the access;
        // it is not sent again from here, where it is not this seat's.
        nation_info[h.sender].access[h.next_nation] = kAccessVoluntary;
    } else {
        show_status(with_name("Request For Access To %s Was Denied!", h.sender));
    }
    NATION& asking = nation_info[h.next_nation];
    // The count stops at 0, even when an answer arrives while no reply is being counted.
    if (asking.awaiting_replies > 0) --asking.awaiting_replies;
}

}  // namespace

std::optional<std::string> message_file_name(int from, int to)
{
    std::string stem = "ipcommbuffer";
    const char* extension = ".ip";
    if (pbem_mode()) {
        stem = std::string(text_view(game_state.game_name)) + "_msg_to_" + nation_name_of(to) + "_from_" +
               nation_name_of(from);
        extension = ".pbm";
    }
    for (int n = 1; n < kFirstFreeNumberLimit; ++n) {
        // The number is added before sanitising, so the name tested in both folders is the one
        // that will be used. If ipcommbuffer_1.ip lies in either folder, the next try is
        // ipcommbuffer_2.ip.
        const std::optional<std::string> name = sanitize_file_name(stem + "_" + std::to_string(n) + extension);
        if (!name) return std::nullopt;
        if (!taken(*name)) return name;
    }
    return std::nullopt;
}

int write_message_file(int type, int from, int to, int value)
{
    // Checked before anything is named or signed, so a refused call leaves no trace; the seat test
    // also bounds the shift in note_access_request.
    if (!writes_type(type) || !is_seat(from) || !is_seat(to)) return kCommCannotOpen;
    const std::optional<std::string> name = message_file_name(from, to);
    if (!name) return kCommCannotOpen;
    // Starting from zeros leaves all record counts at 0, which tells a reader that no records
    // follow the header, and the game name empty outside the e-mail modes.
    COMM_HEADER h{};
    h.sequence = static_cast<std::int32_t>(std::strtol(game_context.saved_game.save_header.sequence, nullptr, 10));
    h.type = type;
    if (pbem_mode()) set_text(h.game_name, game_state.game_name);
    h.sender = from;
    h.next_nation = to;
    set_parameters(h, type, from, to, value);
    h.version = comm_version_code();
    h.format = kCommSignedFormat;
    // The notice is its header and the sending seat's signature of it.
    COMM_SEAT_SIGNATURE signature{};
    // The signature covers the whole header, so each field has to be set before this line; a later
    // change to h would no longer match it. Signing comes before the folder and file are made, so
    // a missing key leaves nothing on disk.
    if (!sign_as_seat(from, std::as_bytes(std::span(&h, 1)), signature.signature)) return kCommNoSeatKey;
    const fs::path path = resolve_game_path(std::string(kCommOutFolder) + "\\" + *name);
    std::error_code ec;
    // An error here is not returned by itself; a folder that could not be made shows when the file
    // is opened.
    fs::create_directories(path.parent_path(), ec);
    AtomicFile out;
    if (!out.open(path)) return kCommCannotOpen;
    if (!out.write(&h, sizeof h) || !out.write(&signature, sizeof signature) || !out.commit()) return kCommHeaderFailed;
    // Reached after a successful commit, so a failed write leaves comm_header at the last good
    // header and no request marked open that was never sent.
    comm_header = h;
    if (type == COMM_ACCESS_REQUEST) note_access_request(from, to, true);
    return kCommDone;
}

int process_comm_message(const COMM_HEADER& h)
{
    switch (h.type) {
    case COMM_GAME_START:
        if (!is_seat(h.sender)) return 0;
        // The clock is set before the replay, so the sender's commands run in the turn and phase
        // the header names. The header has no year, which is why that comes from the scenario's
        // start.
        game_state.turn = h.turn;
        game_state.phase = static_cast<std::int8_t>(h.phase);
        game_state.current_nation = h.next_nation;
        game_state.year = scenario_start_year();
        game_context.saved_game.save_header.scenario = h.scenario;
        (void)MC_exe_player_move(h.sender, 0);
        return 1;
    // Unlike a game start, a turn file leaves the clock alone here and just replays the sender's
    // commands.
    case COMM_MOVE_FILE:
        if (!is_seat(h.sender)) return 0;
        (void)MC_exe_player_move(h.sender, 0);
        return 1;
    case COMM_MESSAGE_VALUE:
    case COMM_PLAYER_SYNC:
    case COMM_BATTLE: return 1;
    case COMM_IP_BUFFER: {
        // The sender indexes the staged seats below, so a number outside the seats is turned away
        // first.
        if (!is_seat(h.sender)) return 0;
        PLAYER& seat = game_context.seats.player_staging[h.sender];
        seat.type = PLAYER_TYPE_CLIENT_IP;
        show_status(std::string(text_view(seat.name)) + " Connected!");
        return 1;
    }
    case COMM_ACCESS_REQUEST:
        if (!notice_for_local_seat(h)) return 0;
        answer_access_request(h);
        return 1;
    case COMM_ACCESS_GRANTED:
    case COMM_ACCESS_DENIED:
        if (!notice_for_local_seat(h)) return 0;
        // The open request has to be checked before the answer is taken, as taking it clears the
        // bit this test reads.
        if (!answers_an_open_request(h)) return kMessageRefused;
        take_access_answer(h, h.type == COMM_ACCESS_GRANTED);
        return 1;
    default:
        if (h.type >= COMM_SURRENDER_FIRST && h.type <= COMM_SURRENDER_LAST)
            show_message_box("Invalid Surrender Method Being Used");
        return 0;
    }
}

}  // namespace ardensk

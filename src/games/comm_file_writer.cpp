#include "games/comm_file_writer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "games/comm_admin.h"
#include "games/comm_admin_key.h"
#include "games/comm_admin_records.h"
#include "games/comm_file_block_table.h"
#include "games/comm_file_signature.h"
#include "games/companion_calls.h"
#include "games/seat_password.h"
#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/queries/battle_records.h"
#include "model/queries/calendar.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_order.h"
#include "model/session/option_queries.h"
#include "model/session/seat_signing_keys.h"
#include "model/store/change_marks.h"
#include "model/tables/game_definition_record.h"
#include "model/util/file_utils.h"
#include "model/util/number_text.h"
#include "model/util/version.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "platform/window_seam.h"
#include "rules/economy/nation_unit_searches.h"
#include "rules/minicode/minicode_buffers.h"
#include "rules/minicode/minicode_replay_checks.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

// The seats a game-start or player-sync file always carries.
constexpr int kSeatsAlwaysSent = 7;
// In a quarter-end month the month ends with the phase record of this index.
constexpr int kQuarterEndPhaseIndex = 7;

std::string underscored(std::string_view text)
{
    std::string out(text);
    std::replace(out.begin(), out.end(), ' ', '_');
    return out;
}

std::string game_name()
{
    return underscored(text_view(game_state.game_name));
}

const char* area_name(int area)
{
    return ainfo.used(area) ? ainfo[area].name : "";
}

void fill_common_header(COMM_HEADER& h, int type, int sender)
{
    std::memset(&h, 0, sizeof h);
    h.sequence = static_cast<std::int32_t>(std::strtol(game_context.saved_game.save_header.sequence, nullptr, 10));
    h.type = type;
    set_text(h.game_name, game_state.game_name);
    h.scenario = game_context.saved_game.save_header.scenario;
    h.turn = game_state.turn;
    h.phase = game_state.phase;
    h.next_nation = game_state.current_nation;
    h.sender = sender;
    h.version = comm_version_code();
    h.format = kCommSignedFormat;
}

// The majors' recorded commands, seat by seat in slot order: only those of
// the majors the sender acts for. The reader replays every command as the
// sender's, so another seat's commands left in this machine's buffers (the
// computer's seats' at the host, the files read here) would be refused there
// or take the slots of the sender's own. A file of the administrator carries
// every buffer.
int copy_minicode(CommFile& f)
{
    const int sender = f.header.sender;
    const bool administrator = game_context.communication.comm_admin_override != 0;
    int count = 0;
    for (int seat = 0; seat < kPlayerCount; ++seat) {
        if (!nation_info.used(seat) || nation_info[seat].kind != NATION_KIND_MAJOR) continue;
        if (!administrator && !sender_acts_for(sender, seat)) continue;
        for (const MINICODE& record : minicode[seat])
            if (record.in_use() && count < kCommMinicodeCapacity) f.minicode[count++] = record;
    }
    return count;
}

template <typename Table, typename Staged, std::size_t MarkCount>
int copy_marked(const Table& table, Staged& staged, const std::int32_t (&marks)[MarkCount])
{
    int count = 0;
    for (int i = 0; i < Table::size; ++i)
        if (marks[i] != 0) staged[count++] = table[i];
    return count;
}

// The marked records of the table that are in use: a free slot, which some
// rule may have marked, carries nothing another machine could take.
template <typename Table, typename Staged, std::size_t MarkCount>
int copy_marked_in_use(const Table& table, Staged& staged, const std::int32_t (&marks)[MarkCount])
{
    int count = 0;
    for (int i = 0; i < Table::size; ++i)
        if (marks[i] != 0 && table.used(i)) staged[count++] = table[i];
    return count;
}

// A deleted unit travels with id -1 and its number as its name, which is
// how the receiver knows which unit to delete (a garrison's deletion already
// leaves its number there; any other unit's is written into the copy).
int copy_marked_units(CommFile& f)
{
    const int count = copy_marked(unit_info, f.units, change_marks.changed_units);
    for (int i = 0, unit = 0; i < count; ++i, ++unit) {
        while (change_marks.changed_units[unit] == 0) ++unit;
        if (f.units[i].id == -1) set_text(f.units[i].name, std::to_string(unit).c_str());
    }
    return count;
}

// A seat leaves this machine without its password hash, and names its seat.
void copy_seat(CommFile& f, int at, int seat)
{
    PLAYER& copy = f.players[at];
    copy = player_info[seat];
    strip_password_hash(copy);
    set_comm_file_seat(copy, seat);
}

int copy_marked_seats(CommFile& f)
{
    int count = 0;
    for (int seat = 0; seat < kPlayerCount; ++seat)
        if (change_marks.changed_players[seat] != 0) copy_seat(f, count++, seat);
    return count;
}

// The lines the headline list gained during the sender's part, oldest first.
int copy_log_lines(CommFile& f, int sender)
{
    const auto& lines = headline_log().headlines;
    const int gained = std::clamp(count_new_log_lines(sender), 0, static_cast<int>(lines.size()));
    const int count = std::min(gained, kCommLogLineLimit);
    for (int i = 0; i < count; ++i) set_text(f.log_lines[i].text, lines[static_cast<std::size_t>(count - 1 - i)].c_str());
    return count;
}

int copy_turn_headlines(CommFile& f)
{
    const int count = count_turn_headlines();
    for (int i = 0; i < count; ++i) set_text(f.turn_headlines[i].text, turn_headlines[i].text);
    return count;
}

// The records the change marks name, into the file's record blocks.
void copy_marked_records(CommFile& f)
{
    COMM_HEADER& h = f.header;
    h.area_count = copy_marked_in_use(ainfo, f.areas, change_marks.changed_areas);
    h.province_count = copy_marked(province_info, f.provinces, change_marks.changed_provinces);
    h.nation_count = copy_marked(nation_info, f.nations, change_marks.changed_nations);
    h.player_count = copy_marked_seats(f);
    h.unit_count = copy_marked_units(f);
}

// After an edits file the host's marks keep only its own seat's records:
// the others went out under the seal, and an unsealed file of the host
// carrying them again would change what the host neither plays nor
// controls.
void unmark_sent_edits(int sender)
{
    for (int n = 0; n < kNationCount; ++n)
        if (!sender_acts_for(sender, n)) change_marks.changed_nations[n] = 0;
    for (int a = 0; a < kAreaCount; ++a)
        if (!ainfo.used(a) || !sender_acts_for(sender, ainfo[a].controller)) change_marks.changed_areas[a] = 0;
    for (int p = 0; p < kProvinceCount; ++p)
        if (!province_info.used(p) || !sender_acts_for(sender, province_info[p].controller))
            change_marks.changed_provinces[p] = 0;
    for (int u = 0; u < kUnitCount; ++u)
        if (!unit_info.used(u) || !sender_acts_for(sender, unit_info[u].nation)) change_marks.changed_units[u] = 0;
    for (int seat = 0; seat < kPlayerCount; ++seat)
        if (seat != sender) change_marks.changed_players[seat] = 0;
}

// A sealed file that no administrator's turn tool has numbered (the edits
// alone, or a move file sealed for them) takes a new sequence counter, so
// that every reader tells it from the files before it.
bool takes_new_sequence(int type)
{
    if (type == COMM_ADMIN_EDITS) return true;
    return type == COMM_MOVE_FILE && game_context.communication.comm_admin_override == 0 && admin_edits_unsent() &&
           has_admin_signing_key();
}

void raise_sequence()
{
    char (&sequence)[kSaveHeaderTextSize] = game_context.saved_game.save_header.sequence;
    set_text(sequence, std::to_string(std::strtol(sequence, nullptr, 10) + 1).c_str());
}

void mark_seats_always_sent()
{
    for (int seat = 0; seat < kSeatsAlwaysSent; ++seat) mark_player_changed(seat);
}

// Fills the staged file of the type; a result other than kCommDone ends the write.
int stage_file(CommFile& f, int type, int sender, int month, int phase)
{
    COMM_HEADER& h = f.header;
    fill_common_header(h, type, sender);
    switch (type) {
    case COMM_PLAYER_SYNC:
        mark_seats_always_sent();
        h.player_count = copy_marked_seats(f);
        break;
    case COMM_GAME_START: {
        mark_seats_always_sent();
        h.minicode_count = copy_minicode(f);
        h.nation_count = copy_marked(nation_info, f.nations, change_marks.changed_nations);
        h.player_count = copy_marked_seats(f);
        h.next_nation = first_nation_in_phase(game_state.phase);
        h.param4 = game_context.communication.scenario_checksum;
        if (!admin_public_key(f.admin_key[0]) && (choose_admin_key() == 0 || !admin_public_key(f.admin_key[0])))
            return kCommNoAdminKey;
        break;
    }
    case COMM_MOVE_FILE:
        h.minicode_count = copy_minicode(f);
        copy_marked_records(f);
        h.param1 = copy_log_lines(f, sender);
        h.param2 = copy_turn_headlines(f);
        h.param3 = comm_end_of_month_marker(sender, month, phase);
        if (game_context.communication.comm_admin_override != 0) {
            if (!has_admin_signing_key()) return kCommNoAdminKey;
            h.admin_marker = admin_key_marker();
        }
        // The administrator's edits may touch any nation: the host's next
        // file carries them under its seal, which the readers require.
        if (admin_edits_unsent() && has_admin_signing_key()) h.admin_marker = admin_key_marker();
        break;
    case COMM_ADMIN_EDITS:
        // The edits alone: no part was played, so no commands and no lines.
        copy_marked_records(f);
        if (!has_admin_signing_key()) return kCommNoAdminKey;
        h.admin_marker = admin_key_marker();
        break;
    case COMM_IP_BUFFER:
        if (!player_info.valid_index(sender)) return kCommCannotOpen;
        copy_seat(f, 0, sender);
        h.player_count = 1;
        break;
    case COMM_BATTLE: {
        const BATTLE* b = find_battle_const(game_context.selection.Edit_Area, game_context.selection.battle_slot);
        if (b == nullptr) return kCommOtherFailed;
        f.battle[0] = *b;
        h.has_battle = 1;
        break;
    }
    default: return kCommCannotOpen;
    }
    fill_comm_seat_keys(f);
    return kCommDone;
}

// The code a failed write of each block gives.
int block_code(std::string_view name)
{
    if (name == "header") return kCommHeaderFailed;
    if (name == "areas") return kCommAreaFailed;
    if (name == "provinces") return kCommProvinceFailed;
    if (name == "nations") return kCommNationFailed;
    if (name == "seats") return kCommPlayerFailed;
    if (name == "units") return kCommUnitFailed;
    return kCommOtherFailed;
}

// Writes the staged blocks: an administrator file's seal is made over
// every byte before it, and the signature, last, over every byte before
// it, the seal's too.
int write_staged(CommFile& f, const fs::path& path)
{
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    AtomicFile out;
    if (!out.open(path)) return kCommCannotOpen;
    std::vector<std::byte> written;
    for (const CommBlock& b : comm_file_blocks()) {
        const std::size_t size = b.record_size * static_cast<std::size_t>(comm_block_count(b, f.header));
        if (size == 0) continue;
        std::byte* first = b.records(f);
        const std::string_view name(b.name);
        if (name == "seal" && !seal_admin_file(written, f.admin_seal[0])) return kCommNoAdminKey;
        if (name == "signature" && !sign_comm_bytes(f.header, written, f.signature[0])) return kCommNoSeatKey;
        written.insert(written.end(), first, first + size);
        if (!out.write(first, size)) return block_code(b.name);
    }
    return out.commit() ? kCommDone : kCommHeaderFailed;
}

void hand_to_companions(int sender, const std::string& game_path)
{
    if (is_integrated_compression_on()) {
        const int zipped = zip_pbem_file(game_path);
        if (zipped != 1) show_message_box("Integrated Compression ERROR Return = " + std::to_string(zipped));
    }
    if (is_integrated_email_on()) (void)email_send(sender, game_path);
}

}  // namespace

int comm_version_code()
{
    return digits_to_int(kProgramVersion);
}

std::optional<std::string> comm_file_name(int type, int sender, int year, int month, int phase)
{
    std::string name;
    switch (type) {
    case COMM_GAME_START: name = game_name() + "_gamestart.pbm"; break;
    case COMM_MOVE_FILE:
        name = game_name() + "_" + underscored(nation_name_of(sender)) + "_" + std::to_string(year) + "_" +
               month_name(month) + "_" + underscored(phase_name_at(phase)) + ".pbm";
        break;
    case COMM_PLAYER_SYNC: name = game_name() + "_playersync.pbm"; break;
    case COMM_BATTLE: name = std::string("Battle_of_") + area_name(game_context.selection.Edit_Area) + ".pbm"; break;
    case COMM_IP_BUFFER: name = "ipbuffer.ip"; break;
    case COMM_ADMIN_EDITS:
        name = game_name() + "_admin_edits_" + std::to_string(std::strtol(
                                                   game_context.saved_game.save_header.sequence, nullptr, 10)) +
               ".pbm";
        break;
    default: return std::nullopt;
    }
    return sanitize_file_name(name);
}

int comm_end_of_month_marker(int sender, int month, int phase)
{
    if (last_nation_in_phase(phase, 0) != sender) return 0;
    const int type = phase_type_at(phase);
    if (is_quarter_end_month(month) != 0) return phase == kQuarterEndPhaseIndex ? kCommEndOfMonth : 0;
    if (type == PHASE_LAND_COMBAT) return kCommEndOfMonth;
    int slot = -1;
    if (type == PHASE_LAND_MOVE && first_area_with_attack(sender, slot) == -1) return kCommEndOfMonth;
    return 0;
}

int write_comm_file(int type, int sender, int year, int month, int phase)
{
    SAVE_HEADER& save = game_context.saved_game.save_header;
    char kept_sequence[sizeof save.sequence];
    std::memcpy(kept_sequence, save.sequence, sizeof kept_sequence);
    if (takes_new_sequence(type)) raise_sequence();
    // A file not written leaves the counter as it was.
    const auto failed = [&](int code) {
        std::memcpy(save.sequence, kept_sequence, sizeof kept_sequence);
        return code;
    };
    const std::optional<std::string> name = comm_file_name(type, sender, year, month, phase);
    if (!name) return failed(kCommCannotOpen);
    auto staged = std::make_unique<CommFile>();
    if (const int staging = stage_file(*staged, type, sender, month, phase); staging != kCommDone)
        return failed(staging);
    comm_header = staged->header;
    const std::string game_path = std::string(kCommOutFolder) + "\\" + *name;
    if (const int written = write_staged(*staged, resolve_game_path(game_path)); written != kCommDone)
        return failed(written);
    if (staged->header.admin_marker != 0) {
        change_marks.admin_edits_unsent = 0;
        note_admin_records(*staged);
    }
    if (type == COMM_ADMIN_EDITS) unmark_sent_edits(sender);
    hand_to_companions(sender, game_path);
    if (is_dev_build()) {
        const std::string copy = std::string(kCommInFolder) + "\\" + *name;
        std::error_code ec;
        fs::create_directories(resolve_game_path(kCommInFolder), ec);
        if (copy_file(game_path.c_str(), copy.c_str()) == 0) show_message_box("Could Not Copy PBM File!");
    }
    return kCommDone;
}

int read_comm_header(const std::string& path, COMM_HEADER& header)
{
    std::FILE* file = std::fopen(resolve_game_path(path).c_str(), "rb");
    if (file == nullptr) return kCommCannotOpen;
    COMM_HEADER h{};
    const bool read = std::fread(&h, sizeof h, 1, file) == 1;
    std::fclose(file);
    if (!read) return kCommHeaderFailed;
    h.game_name[sizeof h.game_name - 1] = '\0';
    comm_header = h;
    header = h;
    return kCommDone;
}

int read_comm_header(const std::string& path)
{
    COMM_HEADER header{};
    return read_comm_header(path, header);
}

}  // namespace ardensk

#include "games/saved_games.h"

#include <sodium.h>

#include <algorithm>
#include <string>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "dialogs/transfers.h"
#include "games/comm_admin_key.h"
#include "games/player_record.h"
#include "games/seat_password.h"
#include "model/areas/map_hit_tests.h"
#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/session/game_host.h"
#include "model/session/option_queries.h"
#include "model/session/pending_interactions.h"
#include "model/session/seat_signing_keys.h"
#include "model/store/change_marks.h"
#include "model/store/database_block_table.h"
#include "model/store/saved_game_file.h"
#include "model/store/scenario_database.h"
#include "model/store/streamed_database_read.h"
#include "model/store/store.h"
#include "model/tables/table_project_file.h"
#include "model/units/units_in_place.h"
#include "model/util/number_text.h"
#include "model/util/version.h"
#include "platform/atomic_file.h"
#include "platform/background_writes.h"
#include "platform/paths.h"
#include "platform/whole_file.h"
#include "platform/window_seam.h"
#include "rules/nations/provinces.h"

namespace ardensk {

namespace {

// Writes the state file's bytes: the store, zeros up to the trailer's place,
// then the trailer. The header carries the trailer's two counts.
bool write_state(AtomicFile& out)
{
    const std::vector<std::string>& log_lines = headline_log().headlines;
    db_header.log_line_count = static_cast<std::int32_t>(log_lines.size());
    db_header.headline_count = count_turn_headlines();
    if (!write_database_blocks(out)) return false;
    const std::uint64_t trailer_at = trailer_offset(db_header.battle_count, db_header.option_count);
    if (out.written() < trailer_at) {
        const std::vector<char> gap(static_cast<std::size_t>(trailer_at - out.written()), '\0');
        if (!out.write(gap.data(), gap.size())) return false;
    }
    const std::vector<char> trailer = trailer_records(log_lines, db_header.headline_count);
    return out.write(trailer.data(), trailer.size());
}

// The version test: a save whose version number is greater than the
// engine's is refused; one without a version text takes the engine's.
bool version_accepted(SAVE_HEADER& header)
{
    const int saved = digits_to_int(header.version);
    if (saved == 0) {
        set_text(header.version, kProgramVersion);
        return true;
    }
    return saved <= digits_to_int(kProgramVersion);
}

// Which of the two state files a record names: "1" in its generation text
// names the second; anything else (an old save's empty text) the first.
int state_generation(const SAVE_HEADER& header)
{
    return std::strcmp(header.state_generation, "1") == 0 ? 1 : 0;
}

std::string state_file_of(const std::string& path, int generation)
{
    return generation == 1 ? path + ".1.dat" : path + ".dat";
}

// The generation the record file at `record_path` (a file system path)
// names; -1 without a readable one.
int recorded_generation(const fs::path& record_path)
{
    const std::optional<WholeFile> file = read_whole_file(record_path, kSaveRecordFileBytes);
    if (!file || !file->complete() || file->bytes().size() < sizeof(SAVE_HEADER)) return -1;
    SAVE_HEADER header;
    std::memcpy(static_cast<void*>(&header), file->bytes().data(), sizeof header);
    header.terminate_texts();
    return state_generation(header);
}

// What the password check reads of a state file, placed as the store would
// hold it: read from the file before anything of it reaches the store, so
// that the prompt (and the autosave of a violation) see the running game.
struct SeatTables {
    decltype(GameStore::game_state) game_state{};
    decltype(GameStore::player_info) player_info;
    decltype(GameStore::option_table) option_table;
};

using SeatTablesBlock = FileBlock<SeatTables, DatabaseBounds>;

// The database block `name` read into the table `Member` of SeatTables:
// the same records, counts and placing, another home.
template <auto Member>
SeatTablesBlock seat_tables_block(const char* name)
{
    const DatabaseBlock& from = database_blocks()[static_cast<std::size_t>(database_block_index(name))];
    SeatTablesBlock b = records_block<Member, DatabaseBounds>(name);
    b.count = from.count;
    b.place = from.place;
    b.written = from.written;
    b.stamp = from.stamp;
    b.vacate = from.vacate;
    b.terminate = from.terminate;
    b.clear = from.clear;
    b.end = from.end;
    return b;
}

// A saved game read and checked, its state in the store through the
// stream's rollback log, not yet taken into the game.
struct StagedGame {
    SavedGameState record;          ///< the save header as the record file holds it
    SavedGameTrailer trailer;       ///< the headline log and the turn headlines
    SeatTables seats;               ///< what the password check reads of the state
    int local_seat = -1;            ///< the seat whose own password was given, -1 none
    std::string local_password;     ///< that password, to open the seat's signing key with
};

int read_record(const char* path, StagedGame& staged)
{
    const std::optional<WholeFile> file = read_whole_file(resolve_game_path(path), kSaveRecordFileBytes);
    if (!file) return SAVE_NO_RECORD_FILE;
    if (file->too_large()) return SAVE_FILE_TOO_LARGE;
    std::vector<BlockExtent> extents;
    if (!file->complete() || !check_blocks(save_record_blocks(), SaveRecordBounds{}, file->bytes(), 0, extents))
        return SAVE_BAD_RECORD;
    place_blocks(save_record_blocks(), std::span<const BlockExtent>(extents), file->bytes(), staged.record);
    return SAVE_OK;
}

// Opens the state file the record names and lays its blocks out: a regular
// file is read as it goes, anything else read whole first into `whole`.
int open_state(const char* path, const StagedGame& staged, DatabaseStream& stream, std::optional<WholeFile>& whole)
{
    const fs::path state_path = resolve_game_path(state_file_of(path, state_generation(staged.record.save_header)));
    const StreamOpened opened = stream.open(state_path, kLargestStateFileBytes);
    if (opened == StreamOpened::too_large) return SAVE_FILE_TOO_LARGE;
    if (opened == StreamOpened::unusable) {
        whole = read_whole_file(state_path, kLargestStateFileBytes);
        if (whole && whole->too_large()) return SAVE_FILE_TOO_LARGE;
        if (!whole || !whole->complete()) return SAVE_BAD_STATE;
        stream.open(whole->bytes());
    }
    return stream.lay_out() == DB_OK ? SAVE_OK : SAVE_BAD_STATE;
}

// Reads the blocks of SeatTables from the laid-out state file; false when a
// record names a place outside its table or the file does not give them.
bool read_seat_tables(DatabaseStream& stream, SeatTables& tables)
{
    static const SeatTablesBlock blocks[] = {
        seat_tables_block<&SeatTables::game_state>("game state"),
        seat_tables_block<&SeatTables::player_info>("seats"),
        seat_tables_block<&SeatTables::option_table>("options"),
    };
    std::vector<std::byte> bytes;
    for (const SeatTablesBlock& b : blocks) {
        const BlockExtent& extent = stream.layout().extents[static_cast<std::size_t>(database_block_index(b.name))];
        bytes.resize(b.record_size * static_cast<std::size_t>(extent.present));
        if (!stream.read_at(extent.offset, bytes.data(), bytes.size())) return false;
        for (int i = 0; b.place != nullptr && i < extent.present; ++i) {
            const int index = b.place(bytes.data() + b.record_size * static_cast<std::size_t>(i));
            if (index < 0 || index >= b.capacity) return false;
        }
        const BlockExtent here{0, extent.present, extent.wanted};
        place_blocks(std::span<const SeatTablesBlock>(&b, 1), std::span<const BlockExtent>(&here, 1), bytes, tables);
    }
    return true;
}

// The name of nation `nation` in the laid-out state file; empty for a
// nation the file does not hold.
std::string nation_name_in(DatabaseStream& stream, int nation)
{
    const auto b = static_cast<std::size_t>(database_block_index("nations"));
    const BlockExtent& extent = stream.layout().extents[b];
    if (nation < 0 || nation >= extent.present) return {};
    const auto record = std::make_unique<NATION>();
    const std::size_t at = extent.offset + sizeof(NATION) * static_cast<std::size_t>(nation);
    if (!stream.read_at(at, reinterpret_cast<std::byte*>(record.get()), sizeof(NATION))) return {};
    record->terminate_texts();
    return record->name;
}

// Reads the state's blocks into the live store and its trailer, and checks
// what the store then holds; on a refusal the store is put back as it was.
int read_state(DatabaseStream& stream, StagedGame& staged)
{
    const std::optional<int> read = stream.read_blocks();
    if (read == DB_NO_GAME) return SAVE_NO_GAME;
    if (read != DB_OK) return SAVE_BAD_STATE;
    const std::optional<TrailerPlace> place =
        find_trailer(stream.header(), stream.layout().header_offset, stream.size());
    std::vector<std::byte> lines(place ? stream.size() - place->offset : 0);
    if (!place || !stream.read_at(place->offset, lines.data(), lines.size()) || !units_in_place(live_store)) {
        stream.undo();
        return SAVE_BAD_STATE;
    }
    read_trailer_lines(reinterpret_cast<const char*>(lines.data()), *place, staged.trailer);
    return SAVE_OK;
}

// With hot-seat passwords on in the saved game, its local seat must give
// its password before the game is loaded. A seat whose password was kept as
// typed has it replaced by its hash in the staged seat.
int check_local_password(DatabaseStream& stream, StagedGame& staged, int& rehashed_seat)
{
    rehashed_seat = -1;
    SeatTables& tables = staged.seats;
    if (!is_switch_on_in(tables.option_table, kHotseatPasswordsOption)) return SAVE_OK;
    const int local = local_nation_of(tables.game_state, tables.player_info);
    if (!tables.player_info.valid_index(local)) return SAVE_OK;
    bool rehashed = false;
    const std::string name = nation_name_in(stream, local);
    const int result = check_seat_password(tables.player_info[local], name.c_str(), rehashed, staged.local_password);
    if (!staged.local_password.empty()) staged.local_seat = local;
    if (result == kPasswordViolation) return SAVE_PASSWORD_VIOLATION;
    if (result != 1) return SAVE_PASSWORD_REFUSED;
    if (rehashed) rehashed_seat = local;
    return SAVE_OK;
}

// Takes a checked saved game, its state already in the store, into the
// running game.
void take_staged_game(StagedGame& staged, int rehashed_seat)
{
    reset_map_selection();
    clear_turn_headlines();
    if (rehashed_seat >= 0) {
        player_info[rehashed_seat] = staged.seats.player_info[rehashed_seat];
        mark_player_changed(rehashed_seat);
    }
    // No seat keeps a password as typed beyond the load of an old save.
    for (int seat = 0; seat < kPlayerCount; ++seat)
        if (hash_typed_password(player_info[seat])) mark_player_changed(seat);
    keep_admin_seed_for(staged.record.save_header);
    save_header = staged.record.save_header;
    take_saved_seat_keys(staged.record.seat_keys);
    if (staged.local_seat >= 0) seat_password_given(staged.local_seat, staged.local_password);
    sodium_memzero(staged.local_password.data(), staged.local_password.size());
    HeadlineLog& log = headline_log();
    log.headlines = staged.trailer.log_lines;
    log.log = staged.trailer.log_lines;
    game_host().headlines_changed();
    set_turn_headlines_from(staged.trailer.headline_records.data(), staged.trailer.headline_count);
}

// The two files of a save as bytes, made from the running game at the
// moment of the save, and where they go: what a write needs that touches
// no game state, so that it may run on another thread.
struct SavedGameFiles {
    fs::path record_path;             ///< the record file
    fs::path state_paths[2];          ///< the state file of each generation
    std::vector<std::byte> record;    ///< the save header as the record file holds it
    std::vector<std::byte> state;     ///< the state file's bytes
};

// The memory of the last state written, handed back by its write for the
// next save: the state is large, and memory freshly taken from the system
// costs a fault on every page. Never destroyed, as a background write may
// hand it back while the program ends.
struct SpareState {
    std::mutex mutex;
    std::vector<std::byte> bytes;
};

SpareState& spare_state()
{
    static SpareState* const spare = new SpareState;
    return *spare;
}

std::vector<std::byte> take_spare_state()
{
    SpareState& spare = spare_state();
    std::lock_guard lock(spare.mutex);
    return std::exchange(spare.bytes, {});
}

void give_back_spare_state(std::vector<std::byte> bytes)
{
    SpareState& spare = spare_state();
    std::lock_guard lock(spare.mutex);
    if (bytes.capacity() > spare.bytes.capacity()) spare.bytes = std::move(bytes);
}

SavedGameFiles saved_game_files(const char* path)
{
    SavedGameFiles files;
    files.record_path = resolve_game_path(path);
    files.state_paths[0] = resolve_game_path(state_file_of(path, 0));
    files.state_paths[1] = resolve_game_path(state_file_of(path, 1));
    AtomicFile record;
    record.open_in_memory(kSaveRecordFileBytes);
    (void)write_blocks(save_record_blocks(), game_context.saved_game, record);
    files.record = record.take_bytes();
    AtomicFile state;
    state.open_in_memory(trailer_offset(db_header.battle_count, db_header.option_count) +
                             (headline_log().headlines.size() + kTurnHeadlineCount) * kTrailerLineBytes,
                         take_spare_state());
    (void)write_state(state);
    files.state = state.take_bytes();
    return files;
}

// Names the state file of `generation` in the record's bytes.
void name_state_generation(std::vector<std::byte>& record, int generation)
{
    if (record.size() < sizeof(SAVE_HEADER)) return;
    SAVE_HEADER header;
    std::memcpy(static_cast<void*>(&header), record.data(), sizeof header);
    set_text(header.state_generation, generation == 1 ? "1" : "0");
    std::memcpy(record.data(), static_cast<const void*>(&header), sizeof header);
}

// Writes the pair: the new state goes into the state file the present
// record does not name, and the record that names it is put in place last,
// so that until then the previous pair stands whole, whatever fails. The
// generation written in `generation`; SAVE_OK or what failed.
int write_saved_game_files(SavedGameFiles& files, const FileReplacer& replacer, int& generation)
{
    std::error_code ignored;
    const fs::path& record_path = files.record_path;
    if (record_path.has_parent_path()) fs::create_directories(record_path.parent_path(), ignored);
    // Saves the program was ended in the middle of left their temporary files.
    (void)remove_stale_temporaries(record_path.has_parent_path() ? record_path.parent_path() : fs::path("."),
                                   {".sav", ".dat"});
    const int previous = recorded_generation(record_path);
    generation = previous == 0 ? 1 : 0;
    name_state_generation(files.record, generation);
    AtomicFile record;
    if (!record.open(record_path)) return SAVE_NO_RECORD_FILE;
    if (!record.write(files.record.data(), files.record.size())) return SAVE_BAD_RECORD;
    const fs::path& state_path = files.state_paths[generation];
    AtomicFile state;
    if (!state.open(state_path) || !state.write(files.state.data(), files.state.size()) || !state.commit(replacer))
        return SAVE_BAD_STATE;
    if (!record.commit(replacer)) {
        fs::remove(state_path, ignored);
        return SAVE_BAD_RECORD;
    }
    // The state the old record named is no longer any record's.
    if (previous >= 0) fs::remove(files.state_paths[1 - generation], ignored);
    return SAVE_OK;
}

}  // namespace

int save_game(const char* path, const FileReplacer& replacer)
{
    if (path == nullptr) return SAVE_NO_RECORD_FILE;
    SavedGameFiles files = saved_game_files(path);
    // A save written in the background may have its temporaries in the same
    // folder, which the write below clears away first.
    wait_for_background_writes();
    int generation = 0;
    const int result = write_saved_game_files(files, replacer, generation);
    give_back_spare_state(std::move(files.state));
    if (result == SAVE_OK) set_text(save_header.state_generation, generation == 1 ? "1" : "0");
    return result;
}

int save_game_in_background(const char* path)
{
    if (path == nullptr) return SAVE_NO_RECORD_FILE;
    auto files = std::make_shared<SavedGameFiles>(saved_game_files(path));
    const std::string key = files->record_path.string();
    queue_background_write(key, [files] {
        // A replacer of its own: the write may run while the program ends.
        const FileReplacer replacer;
        int generation = 0;
        const bool written = write_saved_game_files(*files, replacer, generation) == SAVE_OK;
        give_back_spare_state(std::move(files->state));
        return written;
    });
    return SAVE_OK;
}

int save_game(const char* path)
{
    return save_game(path, system_file_replacer());
}

int load_game(const char* path)
{
    if (path == nullptr) return SAVE_NO_RECORD_FILE;
    // A save still being written in the background is read once whole.
    wait_for_background_writes();
    StagedGame staged;
    if (const int result = read_record(path, staged); result != SAVE_OK) return result;
    if (!version_accepted(staged.record.save_header)) return SAVE_NEWER_VERSION;
    std::optional<WholeFile> whole;
    DatabaseStream stream(live_store);
    if (const int result = open_state(path, staged, stream, whole); result != SAVE_OK) return result;
    if (!read_seat_tables(stream, staged.seats)) return SAVE_BAD_STATE;
    int rehashed_seat = -1;
    if (const int result = check_local_password(stream, staged, rehashed_seat); result != SAVE_OK) return result;
    if (const int result = read_state(stream, staged); result != SAVE_OK) return result;

    take_staged_game(staged, rehashed_seat);
    if (db_header.table_file[0] != '\0' && read_table_project(db_header.table_file) < 0) {
        window_seam().beep();
        show_message_box(kTableProjectNotFound);
    }
    return_provinces_to_owners();
    // The transfers count the force pools of the loaded game, not the last one.
    if (current_phase_type() == PHASE_BUILDS) refresh_pool_counts();
    const int nation = game_state.current_nation;
    if (first_pending_interaction(nation) >= 0) open_pending_interaction(nation);
    return SAVE_OK;
}

std::string saved_game_state_path(const std::string& path)
{
    wait_for_background_writes();
    return state_file_of(path, std::max(recorded_generation(resolve_game_path(path)), 0));
}

std::string saved_game_path(const std::string& name)
{
    const std::optional<std::string> safe = sanitize_file_name(name);
    if (!safe) return {};
    return std::string(kSaveFolder) + "\\" + *safe + ".sav";
}


}  // namespace ardensk

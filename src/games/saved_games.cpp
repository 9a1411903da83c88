#include "games/saved_games.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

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
#include "model/store/change_marks.h"
#include "model/store/database_block_table.h"
#include "model/store/saved_game_file.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/tables/table_project_file.h"
#include "model/util/number_text.h"
#include "model/util/version.h"
#include "platform/atomic_file.h"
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

// The generation the record file at `path` names; -1 without a readable one.
int recorded_generation(const std::string& path)
{
    const std::optional<WholeFile> file = read_whole_file(resolve_game_path(path), sizeof(SAVE_HEADER));
    if (!file || !file->complete() || file->bytes().size() != sizeof(SAVE_HEADER)) return -1;
    SAVE_HEADER header;
    std::memcpy(static_cast<void*>(&header), file->bytes().data(), sizeof header);
    header.terminate_texts();
    return state_generation(header);
}

// The small tables of a state file that the checks before a load read,
// placed as the store would hold them: the units, their classes and the
// areas the checks also read are looked at where they lie in the file.
struct CheckedTables {
    decltype(GameStore::game_state) game_state{};
    decltype(GameStore::player_info) player_info;
    decltype(GameStore::nation_info) nation_info;
    decltype(GameStore::option_table) option_table;
};

using CheckedTablesBlock = FileBlock<CheckedTables, DatabaseBounds>;

// The database block `name` read into the table `Member` of CheckedTables:
// the same records, counts and placing, another home.
template <auto Member>
CheckedTablesBlock checked_tables_block(const char* name)
{
    const DatabaseBlock& from = database_blocks()[static_cast<std::size_t>(database_block_index(name))];
    CheckedTablesBlock b = records_block<Member, DatabaseBounds>(name);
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

// A block of a checked state file seen as a table of records where they lie
// in the file: record i by position, or for a block placed by its records'
// own fields the last record naming i; one the file does not hold is unused.
template <typename Record, int Count>
class FileTable {
public:
    FileTable(std::span<const std::byte> file, const CheckedDatabase& checked, const char* block)
    {
        const auto b = static_cast<std::size_t>(database_block_index(block));
        const DatabaseBlock& kind = database_blocks()[b];
        const BlockExtent& extent = checked.extents[b];
        for (int i = 0; i < extent.present; ++i) {
            const std::byte* record = file.data() + extent.offset + kind.record_size * static_cast<std::size_t>(i);
            const int index = kind.place != nullptr ? kind.place(record) : i;
            if (index >= 0 && index < Count) records_[static_cast<std::size_t>(index)] = record;
        }
    }

    bool used(int i) const { return i >= 0 && i < Count && records_[static_cast<std::size_t>(i)] != nullptr && get(i).in_use(); }

    // Record i, which must be used; records are packed, so any byte may start one.
    const Record& get(int i) const { return *reinterpret_cast<const Record*>(records_[static_cast<std::size_t>(i)]); }

private:
    std::array<const std::byte*, Count> records_{};
};

// The units, classes and areas of a checked state file.
struct StateTables {
    StateTables(std::span<const std::byte> file, const CheckedDatabase& checked)
        : unit_classes(file, checked, "unit classes"), unit_info(file, checked, "units"), ainfo(file, checked, "areas")
    {
    }
    FileTable<UNIT_CLASS, kUnitClassCount> unit_classes;
    FileTable<COUNTER, kUnitCount> unit_info;
    FileTable<AINFO, kAreaCount> ainfo;
};

// Places the blocks CheckedTables holds from a checked state file.
void place_checked_tables(std::span<const std::byte> file, const CheckedDatabase& checked, CheckedTables& tables)
{
    static const CheckedTablesBlock blocks[] = {
        checked_tables_block<&CheckedTables::game_state>("game state"),
        checked_tables_block<&CheckedTables::player_info>("seats"),
        checked_tables_block<&CheckedTables::nation_info>("nations"),
        checked_tables_block<&CheckedTables::option_table>("options"),
    };
    std::vector<BlockExtent> extents;
    for (const CheckedTablesBlock& b : blocks)
        extents.push_back(checked.extents[static_cast<std::size_t>(database_block_index(b.name))]);
    place_blocks(std::span<const CheckedTablesBlock>(blocks), std::span<const BlockExtent>(extents), file, tables);
}

// A saved game read and checked whole, not yet taken into the game.
struct StagedGame {
    SavedGameState record;          ///< the save header as the record file holds it
    WholeFile state;                ///< the state file's bytes
    CheckedDatabase checked;        ///< where the state's blocks lie
    SavedGameTrailer trailer;       ///< the headline log and the turn headlines
    std::unique_ptr<CheckedTables> tables;  ///< what the checks read of the state
};

int read_record(const char* path, StagedGame& staged)
{
    const std::optional<WholeFile> file = read_whole_file(resolve_game_path(path), sizeof(SAVE_HEADER));
    if (!file) return SAVE_NO_RECORD_FILE;
    if (file->too_large()) return SAVE_FILE_TOO_LARGE;
    std::vector<BlockExtent> extents;
    if (!file->complete() || !check_blocks(save_record_blocks(), SaveRecordBounds{}, file->bytes(), 0, extents))
        return SAVE_BAD_RECORD;
    place_blocks(save_record_blocks(), std::span<const BlockExtent>(extents), file->bytes(), staged.record);
    return SAVE_OK;
}

bool unit_or_none_in(const StateTables& state, int unit)
{
    return unit == -1 || state.unit_info.used(unit);
}

bool in_box_list_of(const AINFO& area, int box, int unit)
{
    if (box < 0 || box >= AREALOC_BOX_COUNT) return false;
    // The record lies in the file's bytes: its fields are read through it.
    for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i)
        if (area.loc_units[box][i] == unit) return true;
    return false;
}

// What a state must hold to be played on: every unit of a class that is a
// class, linked only to units, and standing off the map or in a used area
// and in the box list of its place. A state file that passes the block
// checks and fails these was damaged or made by hand.
bool units_in_place(const StateTables& state)
{
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!state.unit_info.used(unit)) continue;
        const COUNTER& u = state.unit_info.get(unit);
        if (!state.unit_classes.used(u.class_index)) return false;
        if (u.leader_link != -1 && u.leader_link != kLeaderLinkCommanding && !state.unit_info.used(u.leader_link))
            return false;
        if (!unit_or_none_in(state, u.carrier)) return false;
        for (int i = 0; i < kCargoEntries; ++i)
            if (!unit_or_none_in(state, u.cargo[i])) return false;
        if (u.area < 0) continue;
        if (!state.ainfo.used(u.area) || !in_box_list_of(state.ainfo.get(u.area), u.slot, unit)) return false;
    }
    return true;
}

int read_state(const char* path, StagedGame& staged)
{
    const std::string state_path = state_file_of(path, state_generation(staged.record.save_header));
    std::optional<WholeFile> file = read_whole_file(resolve_game_path(state_path), kLargestStateFileBytes);
    if (file && file->too_large()) return SAVE_FILE_TOO_LARGE;
    if (!file || !file->complete()) return SAVE_BAD_STATE;
    staged.state = std::move(*file);
    const std::span<const std::byte> bytes = staged.state.bytes();
    const int checked = check_scenario_database(bytes, staged.checked);
    if (checked == DB_NO_GAME) return SAVE_NO_GAME;
    if (checked != DB_OK) return SAVE_BAD_STATE;
    if (!read_trailer(bytes, staged.checked.header_offset, staged.trailer)) return SAVE_BAD_STATE;
    staged.tables = std::make_unique<CheckedTables>();
    place_checked_tables(bytes, staged.checked, *staged.tables);
    return units_in_place(StateTables(bytes, staged.checked)) ? SAVE_OK : SAVE_BAD_STATE;
}

// With hot-seat passwords on in the saved game, its local seat must give
// its password before the game is loaded. A seat whose password was kept as
// typed has it replaced by its hash in the staged seat.
int check_local_password(StagedGame& staged, int& rehashed_seat)
{
    rehashed_seat = -1;
    CheckedTables& store = *staged.tables;
    if (!is_switch_on_in(store.option_table, kHotseatPasswordsOption)) return SAVE_OK;
    const int local = local_nation_of(store.game_state, store.player_info);
    if (!store.player_info.valid_index(local)) return SAVE_OK;
    bool rehashed = false;
    const int result = check_seat_password(store.player_info[local], store.nation_info[local].name, rehashed);
    if (result == kPasswordViolation) return SAVE_PASSWORD_VIOLATION;
    if (result != 1) return SAVE_PASSWORD_REFUSED;
    if (rehashed) rehashed_seat = local;
    return SAVE_OK;
}

// Takes a checked saved game into the running game.
void take_staged_game(StagedGame& staged, int rehashed_seat)
{
    reset_map_selection();
    clear_turn_headlines();
    place_scenario_database(staged.state.bytes(), staged.checked, live_store);
    if (rehashed_seat >= 0) {
        player_info[rehashed_seat] = staged.tables->player_info[rehashed_seat];
        mark_player_changed(rehashed_seat);
    }
    // No seat keeps a password as typed beyond the load of an old save.
    for (int seat = 0; seat < kPlayerCount; ++seat)
        if (hash_typed_password(player_info[seat])) mark_player_changed(seat);
    keep_admin_seed_for(staged.record.save_header);
    save_header = staged.record.save_header;
    HeadlineLog& log = headline_log();
    log.headlines = staged.trailer.log_lines;
    log.log = staged.trailer.log_lines;
    game_host().headlines_changed();
    set_turn_headlines_from(staged.trailer.headline_records.data(), staged.trailer.headline_count);
}

}  // namespace

int save_game(const char* path, const FileReplacer& replacer)
{
    if (path == nullptr) return SAVE_NO_RECORD_FILE;
    const fs::path record_path = resolve_game_path(path);
    std::error_code ignored;
    if (record_path.has_parent_path()) fs::create_directories(record_path.parent_path(), ignored);
    // Saves the program was ended in the middle of left their temporary files.
    (void)remove_stale_temporaries(record_path.has_parent_path() ? record_path.parent_path() : fs::path("."),
                                   {".sav", ".dat"});
    // The new state goes into the state file the present record does not
    // name, and the record that names it is put in place last: until then
    // the previous pair stands whole, whatever fails.
    const int previous = recorded_generation(path);
    const int generation = previous == 0 ? 1 : 0;
    const SAVE_HEADER kept = save_header;
    set_text(save_header.state_generation, generation == 1 ? "1" : "0");
    AtomicFile record;
    int result = SAVE_OK;
    if (!record.open(record_path)) result = SAVE_NO_RECORD_FILE;
    else if (!write_blocks(save_record_blocks(), game_context.saved_game, record)) result = SAVE_BAD_RECORD;
    const fs::path state_path = resolve_game_path(state_file_of(path, generation));
    AtomicFile state;
    if (result == SAVE_OK && (!state.open(state_path) || !write_state(state) || !state.commit(replacer)))
        result = SAVE_BAD_STATE;
    if (result == SAVE_OK && !record.commit(replacer)) {
        result = SAVE_BAD_RECORD;
        fs::remove(state_path, ignored);
    }
    if (result != SAVE_OK) {
        save_header = kept;
        return result;
    }
    // The state the old record named is no longer any record's.
    if (previous >= 0) fs::remove(resolve_game_path(state_file_of(path, 1 - generation)), ignored);
    return SAVE_OK;
}

int save_game(const char* path)
{
    return save_game(path, system_file_replacer());
}

int load_game(const char* path)
{
    if (path == nullptr) return SAVE_NO_RECORD_FILE;
    StagedGame staged;
    if (const int result = read_record(path, staged); result != SAVE_OK) return result;
    if (!version_accepted(staged.record.save_header)) return SAVE_NEWER_VERSION;
    if (const int result = read_state(path, staged); result != SAVE_OK) return result;
    int rehashed_seat = -1;
    if (const int result = check_local_password(staged, rehashed_seat); result != SAVE_OK) return result;

    take_staged_game(staged, rehashed_seat);
    if (db_header.table_file[0] != '\0' && read_table_project(db_header.table_file) < 0) {
        window_seam().beep();
        show_message_box(kTableProjectNotFound);
    }
    return_provinces_to_owners();
    const int nation = game_state.current_nation;
    if (first_pending_interaction(nation) >= 0) open_pending_interaction(nation);
    return SAVE_OK;
}

std::string saved_game_state_path(const std::string& path)
{
    return state_file_of(path, std::max(recorded_generation(path), 0));
}

void invalidate_save_header()
{
    save_header.scenario = -1;
}

std::string saved_game_path(const std::string& name)
{
    const std::optional<std::string> safe = sanitize_file_name(name);
    if (!safe) return {};
    return std::string(kSaveFolder) + "\\" + *safe + ".sav";
}


}  // namespace ardensk

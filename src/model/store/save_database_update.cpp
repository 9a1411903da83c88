/*
 * Carries a fixed choice of fields from a scenario database into a saved state file. Both files
 * are read and checked and their counts compared before anything is changed; the tables of fields
 * then drive take_fields for the header and take_block for nations, areas and provinces. The edits
 * are made in memory, the header in the shared save_state_header and the records in a copy of the
 * file's bytes, and the two are joined just before the file is written and committed.
 */
#include "model/store/save_database_update.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "model/store/checked_database_file.h"
#include "model/store/save_database_check.h"
#include "model/store/store.h"
#include "model/util/version.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"

namespace ardensk {

namespace {

/// A field a save takes from its database.
struct TakenField {
    std::size_t offset;  ///< first byte in the record
    std::size_t size;    ///< bytes of the field
    bool text;           ///< a zero-terminated text, compared up to its end
};

// Offsets and sizes come from the record types, so a further field needs only another row. A text
// must be marked true, or leftover bytes behind its terminator would count as a difference.
constexpr TakenField kHeaderFields[] = {
    {offsetof(GED_HEADER, map_picture), sizeof(GED_HEADER::map_picture), true},
    {offsetof(GED_HEADER, table_file), sizeof(GED_HEADER::table_file), true},
};

constexpr TakenField kNationFields[] = {
    {offsetof(NATION, capital_area), sizeof(NATION::capital_area), false},
    {offsetof(NATION, capital_loss_pp), sizeof(NATION::capital_loss_pp), false},
    {offsetof(NATION, second_capital_area), sizeof(NATION::second_capital_area), false},
};

constexpr TakenField kAreaFields[] = {
    {offsetof(AINFO, name), sizeof(AINFO::name), true},
    {offsetof(AINFO, city_name), sizeof(AINFO::city_name), true},
    {offsetof(AINFO, harbor_defense), sizeof(AINFO::harbor_defense), false},
    {offsetof(AINFO, weather_zone), sizeof(AINFO::weather_zone), false},
    {offsetof(AINFO, neighbours), sizeof(AINFO::neighbours), false},
    {offsetof(AINFO, border_types), sizeof(AINFO::border_types), false},
};

constexpr TakenField kProvinceFields[] = {
    {offsetof(PROVINCE, manpower), sizeof(PROVINCE::manpower), false},
    {offsetof(PROVINCE, income), sizeof(PROVINCE::income), false},
    {offsetof(PROVINCE, owner), sizeof(PROVINCE::owner), false},
    {offsetof(PROVINCE, capital_area), sizeof(PROVINCE::capital_area), false},
};

bool field_differs(const std::byte* to, const std::byte* from, const TakenField& f)
{
    if (!f.text) return std::memcmp(to + f.offset, from + f.offset, f.size) != 0;
    const char* a = reinterpret_cast<const char*>(to + f.offset);
    const char* b = reinterpret_cast<const char*>(from + f.offset);
    // Only the part before the terminator counts: two fields that both read "Rome" but hold
    // different bytes after the zero have length 4 each and are equal, while "Rome" and "Romes"
    // differ by length, 4 against 5.
    const std::size_t length = strnlen(a, f.size);
    return length != strnlen(b, f.size) || std::memcmp(a, b, length) != 0;
}

// The record `to` takes every field of `fields` that differs in `from`;
// true when any did. A text taken ends within its field.
bool take_fields(std::byte* to, const std::byte* from, std::span<const TakenField> fields)
{
    bool changed = false;
    for (const TakenField& f : fields) {
        if (!field_differs(to, from, f)) continue;
        std::memcpy(to + f.offset, from + f.offset, f.size);
        // A text that fills all f.size bytes loses its last character to the terminator.
        if (f.text) to[f.offset + f.size - 1] = std::byte{0};
        changed = true;
    }
    return changed;
}

// Every record of the block in the save takes the fields of the database's
// record at the same position; the counts were found equal.
bool take_block(std::vector<std::byte>& save, const CheckedDatabase& save_blocks, const CheckedDatabaseFile& db,
                const char* block, std::span<const TakenField> fields)
{
    bool changed = false;
    const int count = records_present(db.checked, block);
    for (int i = 0; i < count; ++i) {
        // The two offsets are found separately because the same block can start at different
        // places: a file with the format tag has a prefix before its header, one without it does
        // not.
        const std::optional<std::size_t> from = record_offset(db.checked, block, i);
        const std::optional<std::size_t> to = record_offset(save_blocks, block, i);
        if (!from || !to) break;
        if (take_fields(save.data() + *to, db.file.bytes().data() + *from, fields)) changed = true;
    }
    return changed;
}

// Turns a file check into this update's codes, with 1 meaning go on. The caller supplies the codes
// that tell database and state file apart; a missing header gives the same code for both.
int read_result(int checked, int unopened, int damaged)
{
    switch (checked) {
    case CHECKED_FILE_OK: return 1;
    case CHECKED_FILE_UNOPENED: return unopened;
    case CHECKED_FILE_NO_HEADER: return SAVE_UPDATE_HEADER;
    default: return damaged;
    }
}

}  // namespace

int update_save_from_database(const char* state_path)
{
    // Must come before the search, which takes a null path to mean the game now loaded and could
    // return a database for it.
    if (state_path == nullptr) return SAVE_UPDATE_STATE_UNOPENED;
    const std::string database = find_save_database(state_path);
    if (database.empty()) return SAVE_UPDATE_NO_DATABASE;
    CheckedDatabaseFile db;
    const int db_read = read_result(read_checked_database_file(database, db), SAVE_UPDATE_DB_UNOPENED, SAVE_UPDATE_DB_RECORDS);
    if (db_read != 1) return db_read;
    CheckedDatabaseFile state;
    const int state_read =
        read_result(read_checked_database_file(state_path, state), SAVE_UPDATE_STATE_UNOPENED, SAVE_UPDATE_STATE_RECORDS);
    if (state_read != 1) return state_read;
    db_header_copy = db.header();
    // From here on save_state_header is the working copy of the save's header: it takes the header
    // fields and the version, and reaches the file's bytes only at the end.
    save_state_header = state.header();
    // Records are matched by position: files of other counts would be
    // matched wrongly, so they are refused and the save is left alone.
    if (!database_counts_match(db.checked, state.checked)) {
        say_save_counts_differ(db_header_copy.version);
        return SAVE_UPDATE_COUNTS_DIFFER;
    }

    const std::span<const std::byte> old_bytes = state.file.bytes();
    // Starting from a full copy means that record fields not listed in the tables are written back
    // just as they were read.
    std::vector<std::byte> save(old_bytes.begin(), old_bytes.end());
    bool changed = take_fields(reinterpret_cast<std::byte*>(&save_state_header),
                               reinterpret_cast<const std::byte*>(&db_header_copy), kHeaderFields);
    // Each call stands in its own condition so that it runs whatever came before; joined as
    // changed || take_block(...), a first difference would skip the remaining blocks.
    if (take_block(save, state.checked, db, "nations", kNationFields)) changed = true;
    if (take_block(save, state.checked, db, "areas", kAreaFields)) changed = true;
    if (take_block(save, state.checked, db, "provinces", kProvinceFields)) changed = true;

    message_buffer[0] = '\0';
    if (changed)
        if (std::snprintf(message_buffer, sizeof message_buffer, "Game Database Was Updated From Version %s To %s!",
                          save_state_header.version, kProgramVersion) < 0)
            message_buffer[0] = '\0';
    // Done even when no field differed, and the file is written in that case too, so that the save
    // stops counting as older than its database.
    set_text(save_state_header.version, db_header_copy.version);
    // Overwrites the header in place at the offset found when the file was checked, which is past
    // the prefix if there is one. The size stays the same, so the blocks after it do not move.
    std::memcpy(save.data() + state.checked.header_offset, &save_state_header, sizeof save_state_header);

    AtomicFile out;
    // A failed open and a failed write share one code; the write is tried only once the file is
    // open.
    if (!out.open(resolve_game_path(state_path)) || !out.write(save.data(), save.size())) return SAVE_UPDATE_WRITE;
    if (!out.commit()) return SAVE_UPDATE_REPLACE;
    return changed ? SAVE_UPDATE_CHANGED : SAVE_UPDATE_UNCHANGED;
}

}  // namespace ardensk

/*
 * Pairs a save's state file with the scenario database that carries the same scenario code, and
 * judges whether that database can bring the save up to date. The check compares headers first,
 * which is cheap, and reads both files whole only for a newer database; a good verdict hands the
 * path to update_save_from_database, which searches again for itself. Headers and refusals pass
 * through the shared db_header_copy, save_state_header and message_buffer, so a later call here
 * can replace what an earlier one left.
 */
#include "model/store/save_database_check.h"

#include <cstdio>
#include <cstring>

#include "model/store/checked_database_file.h"
#include "model/store/database_catalogue.h"
#include "model/store/save_database_update.h"
#include "model/store/store.h"
#include "model/util/number_text.h"
#include "platform/paths.h"

namespace ardensk {

namespace {

bool same_text(const char* a, const char* b, std::size_t field)
{
    return std::strncmp(a, b, field) == 0;
}

void clear_message()
{
    message_buffer[0] = '\0';
}

// The first stored area's name in a checked file, or nullptr when the
// file holds no area.
const char* first_area_name(const CheckedDatabaseFile& f)
{
    const std::optional<std::size_t> at = record_offset(f.checked, "areas", 0);
    if (!at) return nullptr;
    // Points into the bytes held by f, so the name may be used only while f is alive.
    return reinterpret_cast<const char*>(f.file.bytes().data() + *at + offsetof(AINFO, name));
}

}  // namespace

void say_save_counts_differ(const char* version)
{
    // An overlong text is cut and still terminated; only a negative result leaves the buffer in
    // doubt, and then it is emptied.
    if (std::snprintf(message_buffer, sizeof message_buffer,
                      "Game is not compatible with version %s: its areas or provinces differ from the database's",
                      version) < 0)
        clear_message();
}

std::string find_save_database(const char* state_path)
{
    if (state_path != nullptr && state_path[0] != '\0') {
        if (read_database_header(state_path, save_state_header) != DB_OK) return {};
    } else {
        save_state_header = db_header;
    }
    for (const fs::path& file : find_game_files(std::string(kDatabaseFolder) + "\\*.ged")) {
        const std::string path = database_game_path(file.filename().string());
        // A database that cannot be read is passed over, so one broken file does not end the
        // search. On a match db_header_copy holds the matching header; otherwise it keeps that of
        // the last file read.
        if (path.empty() || read_database_header(path.c_str(), db_header_copy) != DB_OK) continue;
        if (same_text(db_header_copy.scenario_code, save_state_header.scenario_code, sizeof db_header.scenario_code))
            return path;
    }
    return {};
}

int compare_save_with_database(const char* state_path)
{
    const std::string database = find_save_database(state_path);
    // A state file with an unreadable header ends here too, because the search returns an empty
    // path for it as well.
    if (database.empty()) return SAVE_DB_NONE;
    const int db_read = read_database_header(database.c_str(), db_header_copy);
    if (db_read == DB_CANNOT_OPEN) return SAVE_DB_UNOPENED;
    if (db_read != DB_OK) return SAVE_DB_HEADER;
    const int save_read = read_database_header(state_path, save_state_header);
    if (save_read == DB_CANNOT_OPEN) return SAVE_DB_STATE_UNOPENED;
    if (save_read != DB_OK) return SAVE_DB_STATE_HEADER;
    if (compare_version_texts(db_header_copy.version, save_state_header.version) <= 0) return SAVE_DB_NOT_NEWER;

    // A newer database: both files are read whole and checked, so that no
    // record is read at a place the file's own counts do not give.
    CheckedDatabaseFile db_file;
    // A header failure at this stage also counts as SAVE_DB_AREA: only a file that does not open
    // is told apart.
    if (const int r = read_checked_database_file(database, db_file); r != CHECKED_FILE_OK)
        return r == CHECKED_FILE_UNOPENED ? SAVE_DB_UNOPENED : SAVE_DB_AREA;
    CheckedDatabaseFile save_file;
    if (const int r = read_checked_database_file(state_path, save_file); r != CHECKED_FILE_OK)
        return r == CHECKED_FILE_UNOPENED ? SAVE_DB_STATE_UNOPENED : SAVE_DB_STATE_AREA;
    if (!database_counts_match(db_file.checked, save_file.checked)) {
        say_save_counts_differ(db_header_copy.version);
        return SAVE_DB_INCOMPATIBLE;
    }
    const char* db_name = first_area_name(db_file);
    if (db_name == nullptr) return SAVE_DB_AREA;
    const char* save_name = first_area_name(save_file);
    if (save_name == nullptr) return SAVE_DB_STATE_AREA;
    if (!same_text(db_name, save_name, sizeof AINFO::name)) {
        if (std::snprintf(message_buffer, sizeof message_buffer, "Game is not compatible with version %s",
                          db_header_copy.version) < 0)
            clear_message();
        return SAVE_DB_INCOMPATIBLE;
    }
    return SAVE_DB_NEWER;
}

int check_save_against_database(const char* state_path)
{
    const int compared = compare_save_with_database(state_path);
    // An update result of 0 becomes -1 here, yet the save was rewritten with the database's
    // version, so the next check finds the database no longer newer.
    if (compared == SAVE_DB_NEWER) return update_save_from_database(state_path) == 1 ? 1 : -1;
    if (compared == SAVE_DB_INCOMPATIBLE) return SAVE_DB_INCOMPATIBLE;
    clear_message();
    return 0;
}

int read_database_unit(int unit_number, const char* state_path, COUNTER& unit)
{
    if (!unit_info.valid_index(unit_number)) return -1;
    const std::string database = find_save_database(state_path);
    if (database.empty()) return -1;
    CheckedDatabaseFile db_file;
    switch (read_checked_database_file(database, db_file)) {
    case CHECKED_FILE_OK: break;
    case CHECKED_FILE_UNOPENED: return -2;
    case CHECKED_FILE_NO_HEADER: return -4;
    default: return -5;
    }
    db_header_copy = db_file.header();
    const std::byte* bytes = db_file.file.bytes().data();
    for (int i = 0; i < records_present(db_file.checked, "units"); ++i) {
        const std::size_t at = *record_offset(db_file.checked, "units", i);
        // The id decides, not the position: if record 7 is unused and holds -1, and no other
        // record holds 7, asking for unit 7 gives -1.
        if (field_at<std::int32_t>(bytes + at, offsetof(COUNTER, id)) != unit_number) continue;
        // The only write to unit, so a failed call leaves the caller's record as it was.
        std::memcpy(&unit, bytes + at, sizeof unit);
        unit.terminate_texts();
        return unit_number;
    }
    return -1;
}

}  // namespace ardensk

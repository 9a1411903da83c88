#include "model/store/scenario_database.h"

#include <cstdio>
#include <memory>

#include "model/store/area_record_init.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"

namespace ardensk {

namespace {

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

FileHandle open_for_reading(const char* path)
{
    if (path == nullptr) return FileHandle(nullptr, &std::fclose);
    return FileHandle(std::fopen(resolve_game_path(path).c_str(), "rb"), &std::fclose);
}

bool read_exact(std::FILE* f, void* into, std::size_t size)
{
    return std::fread(into, 1, size, f) == size;
}

template <typename Record>
bool read_records(std::FILE* f, Record* first, int count)
{
    return read_exact(f, first, sizeof(Record) * static_cast<std::size_t>(count));
}

template <typename Record>
bool write_record(AtomicFile& out, const Record& r)
{
    return out.write(&r, sizeof r);
}

template <typename Record>
void terminate_record_texts(Record& r)
{
    if constexpr (requires { r.terminate_texts(); }) r.terminate_texts();
}

template <typename Record, int Count>
void terminate_record_texts(RecordArray<Record, Count>& table)
{
    for (Record& r : table) terminate_record_texts(r);
}

// Every text field read from a file ends with a zero within its field.
void terminate_store_texts(GameStore& s)
{
    terminate_record_texts(s.db_header);
    terminate_record_texts(s.rule_options);
    terminate_record_texts(s.game_state);
    terminate_record_texts(s.map_layout);
    terminate_record_texts(s.working_dir_block);
    terminate_record_texts(s.player_info);
    terminate_record_texts(s.nation_info);
    terminate_record_texts(s.unit_classes);
    terminate_record_texts(s.unit_info);
    terminate_record_texts(s.screens);
    terminate_record_texts(s.minicode);
    terminate_record_texts(s.battles);
    terminate_record_texts(s.ai_nation);
    terminate_record_texts(s.ainfo);
    terminate_record_texts(s.province_info);
    terminate_record_texts(s.option_table);
    terminate_record_texts(s.change_marks);
    terminate_record_texts(s.pending_interactions);
}

bool within(int value, int limit)
{
    return value >= 0 && value <= limit;
}

// A counts block that asks for more records than the tables hold (or for a
// negative number) marks a damaged file.
bool counts_fit(const GED_COUNTS& c)
{
    return within(c.nation_count, kNationCount) && within(c.area_count, kAreaCount) &&
           within(c.province_count, kProvinceCount) && within(c.class_count, kUnitClassCount) &&
           within(c.unit_count, kUnitCount) && within(c.player_count, kPlayerCount);
}

bool header_counts_fit(const GED_HEADER& h)
{
    return within(h.area_count, kAreaCount) && within(h.province_count, kProvinceCount) &&
           within(h.battle_count, kAreaCount * kBattleSlots) && within(h.option_count, kOptionCount);
}

// The second store the reader loads into; static, like the live one.
GameStore& staging_store()
{
    static GameStore staging;
    return staging;
}

// Reads the file into `s` (a copy of the live store); DB_OK or the failure.
int read_into(std::FILE* f, GameStore& s)
{
    std::uint32_t tag = 0;
    if (!read_exact(f, &tag, sizeof tag)) return DB_BAD_BEGINNING;
    if (tag == kGedFormatTag) {
        if (!read_exact(f, &s.db_counts, sizeof s.db_counts)) return DB_BAD_BEGINNING;
        if (!counts_fit(s.db_counts)) return DB_BROKEN;
    } else {
        if (std::fseek(f, 0, SEEK_SET) != 0) return DB_BROKEN;
        s.db_counts = GED_COUNTS::fixed();
    }
    const GED_COUNTS counts = s.db_counts;

    if (!read_exact(f, &s.db_header, sizeof s.db_header)) return DB_BROKEN;
    const GED_HEADER header = s.db_header;
    if (!header_counts_fit(header)) return DB_BROKEN;

    if (!read_records(f, s.rule_options.data(), kRuleOptionCount)) return DB_BROKEN;
    if (!read_exact(f, &s.db_spare_block, sizeof s.db_spare_block)) return DB_BROKEN;
    if (!read_exact(f, &s.game_state, sizeof s.game_state)) return DB_BROKEN;
    if (!read_exact(f, &s.map_settings, sizeof s.map_settings)) return DB_BROKEN;
    if (!read_exact(f, &s.map_layout, sizeof s.map_layout)) return DB_BROKEN;
    if (!read_exact(f, &s.working_dir_block, sizeof s.working_dir_block)) return DB_BROKEN;
    if (!read_records(f, s.player_info.data(), counts.player_count)) return DB_BROKEN;
    if (!read_records(f, s.nation_info.data(), counts.nation_count)) return DB_BROKEN;
    if (!read_records(f, s.unit_classes.data(), counts.class_count)) return DB_BROKEN;
    if (!read_records(f, s.unit_info.data(), counts.unit_count)) return DB_BROKEN;
    if (!read_records(f, s.screens.data(), kScreenCount)) return DB_BROKEN;
    if (!read_records(f, s.minicode.data(), counts.player_count)) return DB_BROKEN;

    // Battles, areas, provinces and options are placed by their own fields.
    for (int i = 0; i < header.battle_count; ++i) {
        if (!read_exact(f, &battle_read_buffer, sizeof battle_read_buffer)) return DB_BROKEN;
        const int area = battle_read_buffer.area;
        const int slot = battle_read_buffer.slot;
        if (!s.battles.valid_index(area) || !AreaBattles::valid_index(slot)) return DB_BROKEN;
        s.battles[area][slot] = battle_read_buffer;
    }

    if (!read_records(f, s.ai_nation.data(), counts.nation_count)) return DB_BROKEN;

    init_area_records(s);
    for (int i = 0; i < header.area_count; ++i) {
        if (!read_exact(f, &area_read_buffer, sizeof area_read_buffer)) return DB_BROKEN;
        const int id = area_read_buffer.id;
        if (!s.ainfo.valid_index(id)) return DB_BROKEN;
        s.ainfo[id] = area_read_buffer;
    }
    for (int i = 0; i < header.province_count; ++i) {
        if (!read_exact(f, &province_read_buffer, sizeof province_read_buffer)) return DB_BROKEN;
        const int id = province_read_buffer.id;
        if (!s.province_info.valid_index(id)) return DB_BROKEN;
        s.province_info[id] = province_read_buffer;
    }

    for (OPTION& option : s.option_table) option.slot = -1;
    for (int i = 0; i < header.option_count; ++i) {
        if (!read_exact(f, &option_staged, sizeof option_staged)) return DB_BROKEN;
        const int slot = option_staged.slot;
        if (!s.option_table.valid_index(slot)) return DB_BROKEN;
        s.option_table[slot] = option_staged;
    }

    // A file may end inside the change marks or the pending interactions:
    // what it holds is taken, and what it lacks is empty, never stale.
    CHANGE_MARKS marks;
    clear_record(marks);
    const std::size_t got = std::fread(&marks, 1, sizeof marks, f);
    if (got == 0) return DB_BROKEN;
    clear_record(s.change_marks);
    std::memcpy(static_cast<void*>(&s.change_marks), &marks, got);

    bool file_ended = got < sizeof marks;
    for (int seat = 0; seat < counts.player_count; ++seat) {
        for (INTERACTION& record : s.pending_interactions[seat]) {
            if (!file_ended) file_ended = !read_exact(f, &record, sizeof record);
            if (file_ended) clear_record(record);
        }
    }

    terminate_store_texts(s);
    return DB_OK;
}

}  // namespace

int count_used_areas()
{
    return ainfo.count_used();
}

int count_used_provinces()
{
    return province_info.count_used();
}

int count_used_battles()
{
    int n = 0;
    for (const AreaBattles& area : battles)
        for (const BATTLE& b : area) n += b.is_stored() ? 1 : 0;
    return n;
}

int count_used_options()
{
    return option_table.count_used();
}

int write_scenario_database(const char* path)
{
    db_header.area_count = count_used_areas();
    db_header.province_count = count_used_provinces();
    db_header.battle_count = count_used_battles();
    db_header.option_count = count_used_options();

    if (path == nullptr) return DB_CANNOT_OPEN;
    AtomicFile out;
    if (!out.open(resolve_game_path(path))) return DB_CANNOT_OPEN;

    db_counts = GED_COUNTS::fixed();
    bool ok = write_record(out, db_header);
    for (const RULE_OPTION& r : rule_options) ok = ok && write_record(out, r);
    ok = ok && write_record(out, db_spare_block) && write_record(out, game_state) &&
         write_record(out, map_settings) && write_record(out, map_layout) &&
         write_record(out, working_dir_block);
    for (const PLAYER& r : player_info) ok = ok && write_record(out, r);
    for (int n = 0; n < kNationCount && ok; ++n) {
        if (nation_info[n].id != -1) nation_info[n].id = n;
        ok = write_record(out, nation_info[n]);
    }
    for (const UNIT_CLASS& r : unit_classes) ok = ok && write_record(out, r);
    for (const COUNTER& r : unit_info) ok = ok && write_record(out, r);
    for (const SCREEN& r : screens) ok = ok && write_record(out, r);
    for (const MinicodeBuffer& buffer : minicode)
        for (const MINICODE& r : buffer) ok = ok && write_record(out, r);
    for (int area = 0; area < kAreaCount && ok; ++area) {
        for (int slot = 0; slot < kBattleSlots && ok; ++slot) {
            BATTLE& b = battles[area][slot];
            if (!b.is_stored()) continue;
            b.area = area;
            b.slot = slot;
            ok = write_record(out, b);
        }
    }
    for (const AI_NATION& r : ai_nation) ok = ok && write_record(out, r);
    for (int a : ainfo.used_indices()) ok = ok && write_record(out, ainfo[a]);
    for (int p : province_info.used_indices()) ok = ok && write_record(out, province_info[p]);
    for (int o : option_table.used_indices()) ok = ok && write_record(out, option_table[o]);
    ok = ok && write_record(out, change_marks);
    for (const SeatInteractions& seat : pending_interactions)
        for (const INTERACTION& r : seat) ok = ok && write_record(out, r);

    if (!ok || !out.commit()) return DB_BROKEN;
    return DB_OK;
}

int read_scenario_database(const char* path)
{
    FileHandle file = open_for_reading(path);
    if (!file) return DB_CANNOT_OPEN;
    GameStore& staging = staging_store();
    staging = live_store;
    const int result = read_into(file.get(), staging);
    if (result == DB_OK) live_store = staging;
    return result;
}

int read_scenario_header(const char* path)
{
    FileHandle file = open_for_reading(path);
    if (!file) return DB_CANNOT_OPEN;
    // A file shorter than a header leaves the rest of db_header as it was.
    GED_HEADER header = db_header;
    (void)std::fread(&header, 1, sizeof header, file.get());
    if (std::ferror(file.get())) return DB_BROKEN;
    header.terminate_texts();
    db_header = header;
    return DB_OK;
}

}  // namespace ardensk

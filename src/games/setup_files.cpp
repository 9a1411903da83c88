#include "games/setup_files.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "games/setup_block_table.h"
#include "model/areas/force_pools.h"
#include "model/context/context_trial.h"
#include "model/queries/game_clock.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "platform/whole_file.h"
#include "rules/areas/area_placement.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_forces.h"
#include "rules/units/factor_operations.h"
#include "rules/units/unit_counters.h"

namespace ardensk {

namespace {

// The check of a setup file: the exclusive or of every byte after the
// header, each taken as a signed byte extended to 32 bits (the same sum as
// file_xor_checksum from offset 40, over the bytes in memory).
std::int32_t xor_of(std::span<const std::byte> bytes)
{
    std::uint32_t sum = 0;
    for (std::byte b : bytes)
        sum ^= static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int8_t>(b)));
    return static_cast<std::int32_t>(sum);
}

bool in_setup_of(const COUNTER& u, int nation)
{
    return u.area >= 0 && (u.nation == nation || relation_of(u.nation, nation) == RELATION_FREE_STATE);
}

// The kind of the class a record names, -1 for none.
int record_kind(const COUNTER& record)
{
    return unit_classes.used(record.class_index) ? unit_classes[record.class_index].kind : -1;
}

// The bytes a setup restores besides the factors: 227..231 and 233..237 of
// the record, inside its otherwise unused run from 224.
void copy_kept_bytes(COUNTER& to, const COUNTER& from)
{
    for (std::size_t offset : {std::size_t{227}, std::size_t{233}})
        std::memcpy(reinterpret_cast<std::uint8_t*>(&to) + offset,
                    reinterpret_cast<const std::uint8_t*>(&from) + offset, 5);
}

// Whether a record may be laid out at all: its nation and place lie in
// their tables, and a leader link names a unit in use, -1 or "commanding".
bool record_in_range(const COUNTER& r)
{
    if (!nation_info.valid_index(r.nation) || !ainfo.valid_index(r.area)) return false;
    return r.leader_link == -1 || r.leader_link == kLeaderLinkCommanding || unit_info.used(r.leader_link);
}

// The unit a record goes into: a new slot for a garrison, otherwise the
// live unit of its number, which must be in use and of the same nation.
// -1 when the record is refused.
int target_unit(const COUNTER& r)
{
    const int kind = record_kind(r);
    if (kind < 0) return -1;
    if (kind == UNIT_KIND_GARRISON) return find_free_unit_slot();
    if (!unit_info.used(r.id) || unit_info[r.id].nation != r.nation) return -1;
    return r.id;
}

// The live unit before a record is merged into it: out of any box list or
// carrier it still stands in (the reset took the nation's placed units off
// the map; a unit aboard, or a dependant's, may remain).
void take_off_map(int unit)
{
    COUNTER& u = unit_info[unit];
    if (u.area >= 0 || u.area == LOCATION_ABOARD) (void)remove_from_area(u.area, u.slot, unit);
    if (u.area == LOCATION_ABOARD) u.carrier = -1;
}

// Stores the record into the unit, off the map until it is placed: a
// garrison whole under its new number (carrying nothing, since a file's
// cargo would name other units), any other unit only its current factors,
// the kept bytes and its leader.
void store_record(int unit, const COUNTER& r)
{
    COUNTER& u = unit_info[unit];
    if (record_kind(r) == UNIT_KIND_GARRISON) {
        u = r;
        u.id = unit;
        std::fill(std::begin(u.cargo), std::end(u.cargo), -1);
        u.carrier = -1;
    } else {
        take_off_map(unit);
        for (int t = 0; t < FACTOR_TYPE_COUNT; ++t)
            u.factors[t][COUNTER::factor_current] = r.factors[t][COUNTER::factor_current];
        copy_kept_bytes(u, r);
        u.leader_link = r.leader_link;
    }
    u.area = LOCATION_UNPLACED;
    u.slot = -1;
}

// A minor's or a creatable state's factors on the map come out of its pool.
void take_from_pool(const COUNTER& u)
{
    const int kind = nation_kind_of(u.nation);
    if (kind != NATION_KIND_MINOR && kind != NATION_KIND_CREATABLE) return;
    mark_nation_changed(u.nation);
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) {
        const int count = u.factors[t][COUNTER::factor_current];
        if (count != 0) (void)force_pool_take(u.nation, game_state.turn, t, count);
    }
}

// What became of one record of the file.
enum class LaidOut { laid, left_out, place_refused };

// Lays one record of the file out: a record naming no unit is left out;
// one the placement refuses where the file puts it refuses the file.
LaidOut lay_out_record(const COUNTER& r)
{
    if (!record_in_range(r)) return LaidOut::left_out;
    const int unit = target_unit(r);
    if (unit < 0) return LaidOut::left_out;
    store_record(unit, r);
    mark_unit_changed(unit);
    // The placement fills the box list and sets the place from the file,
    // which must be a box of the area that holds units.
    if (!area_box_holds_units(r.area, r.slot) || add_to_area(unit, r.area, r.slot) != kPlacementDone)
        return LaidOut::place_refused;
    take_from_pool(unit_info[unit]);
    return LaidOut::laid;
}

// The most factors of a type a garrison may hold: five for each size of
// its city, as a garrison is fed.
int garrison_factor_limit(const COUNTER& r)
{
    return ainfo.used(r.area) ? 5 * ainfo[r.area].city_size : 0;
}

// The most factors of a type the live unit a record merges into may hold:
// the larger of its own maximum and its class's, so that a unit weakened
// since the save still takes its file. -1 for a record naming no live
// unit of its nation, which is left out and bounds nothing.
int unit_factor_limit(const COUNTER& r, int type)
{
    if (!unit_info.used(r.id) || unit_info[r.id].nation != r.nation) return -1;
    const COUNTER& live = unit_info[r.id];
    const int class_maximum = unit_classes.used(live.class_index) ? unit_classes[live.class_index].max_factors[type] : 0;
    return std::max<int>(live.factors[type][COUNTER::factor_maximum], class_maximum);
}

// Whether the record's factors lie between none and its maximum, and that
// maximum within what the unit may hold (a garrison's its city's limit,
// another unit's unit_factor_limit). A unit whose maximum shrank since the
// save gives the factors above it back to the pool once laid out.
bool factors_in_bounds(const COUNTER& r)
{
    const bool garrison = record_kind(r) == UNIT_KIND_GARRISON;
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) {
        const int maximum = r.factors[t][COUNTER::factor_maximum];
        const int current = r.factors[t][COUNTER::factor_current];
        if (current < 0 || current > maximum) return false;
        const int limit = garrison ? garrison_factor_limit(r) : unit_factor_limit(r, t);
        if (limit >= 0 && maximum > limit) return false;
    }
    return true;
}

bool every_record_in_bounds(const SetupFile& file, int count)
{
    for (int i = 0; i < count; ++i)
        if (file.units[i].in_use() && !factors_in_bounds(file.units[i])) return false;
    return true;
}

// Every record is the file's nation's or one of its free states'.
bool records_of_the_nation(const SetupFile& file, int count, int nation)
{
    for (int i = 0; i < count; ++i) {
        const COUNTER& r = file.units[i];
        if (!r.in_use()) continue;
        if (r.nation != nation && (!nation_info.valid_index(r.nation) || relation_of(r.nation, nation) != RELATION_FREE_STATE))
            return false;
    }
    return true;
}

// A record that names a live unit of its own nation names it with its class:
// a file of another game whose unit numbers happen to match is not taken.
bool units_of_this_game(const SetupFile& file, int count)
{
    for (int i = 0; i < count; ++i) {
        const COUNTER& r = file.units[i];
        if (!r.in_use() || !unit_info.used(r.id) || unit_info[r.id].nation != r.nation) continue;
        if (record_kind(r) != UNIT_KIND_GARRISON && unit_info[r.id].class_index != r.class_index) return false;
    }
    return true;
}

}  // namespace

std::string setup_name_prefix(int nation)
{
    if (!nation_info.valid_index(nation)) return "";
    std::string prefix;
    for (int i = 0; i < 2 && nation_info[nation].name[i] != '\0'; ++i) prefix.push_back(nation_info[nation].name[i]);
    return prefix + db_header.scenario_code;
}

std::optional<std::string> setup_file_name(int nation, const std::string& name)
{
    if (!nation_info.used(nation)) return std::nullopt;
    const char* nation_name = nation_info[nation].name;
    const bool own_prefix = (!name.empty() && name[0] == nation_name[0]) ||
                            (name.size() > 1 && nation_name[0] != '\0' && name[1] == nation_name[1]);
    const std::string file = own_prefix ? name : setup_name_prefix(nation) + "_" + name + ".set";
    return sanitize_file_name(file);
}

std::optional<std::filesystem::path> setup_file_path(int nation, const std::string& name)
{
    const auto file = setup_file_name(nation, name);
    if (!file) return std::nullopt;
    return resolve_game_path(kSetupFolder) / *file;
}

int save_setup_file(int nation, const std::string& name)
{
    const auto path = setup_file_path(nation, name);
    if (!path) return kSetupCannotOpen;
    auto staged = std::make_unique<SetupFile>();
    SETUP_HEADER& header = staged->header;
    header.check = 0;
    header.nation = nation;
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) header.reinforcements[t] = force_pool_count(nation, 0, t);
    staged->units.clear();
    std::uint32_t check = 0;
    for (int i : unit_info.used_indices()) {
        if (!in_setup_of(unit_info[i], nation)) continue;
        staged->units[i] = unit_info[i];
        check ^= static_cast<std::uint32_t>(
            xor_of(std::as_bytes(std::span<const COUNTER, 1>(&staged->units[i], 1))));
    }
    header.check = static_cast<std::int32_t>(check);

    std::error_code ec;
    std::filesystem::create_directories(path->parent_path(), ec);
    AtomicFile file;
    if (!file.open(*path)) return kSetupCannotOpen;
    if (!write_blocks(setup_blocks(), *staged, file) || !file.commit()) return kSetupBadData;
    return kSetupDone;
}

int load_setup_file(const std::string& path, int nation)
{
    const auto file = read_whole_file(resolve_game_path(path), kLargestSetupFileBytes);
    if (!file) return kSetupCannotOpen;
    if (file->too_large()) return kSetupTooLarge;
    const std::span<const std::byte> bytes = file->bytes();
    if (!file->complete() || bytes.size() < sizeof(SETUP_HEADER)) return kSetupBadData;
    const SetupBounds bounds = setup_bounds(bytes.size());
    std::vector<BlockExtent> extents;
    if (!check_blocks(setup_blocks(), bounds, bytes, 0, extents)) return kSetupBadData;
    const auto stored_check = field_at<std::int32_t>(bytes.data(), offsetof(SETUP_HEADER, check));
    if (stored_check != 0 && stored_check != xor_of(bytes.subspan(sizeof(SETUP_HEADER)))) return kSetupBadCheck;
    const auto file_nation = field_at<std::int32_t>(bytes.data(), offsetof(SETUP_HEADER, nation));
    if (!nation_info.used(file_nation)) return kSetupBadData;
    if (file_nation != nation) return kSetupWrongNation;

    auto staged = std::make_unique<SetupFile>();
    staged->units.clear();
    place_blocks(setup_blocks(), extents, bytes, *staged);
    if (!records_of_the_nation(*staged, bounds.unit_count, nation)) return kSetupWrongNation;
    if (!units_of_this_game(*staged, bounds.unit_count)) return kSetupOtherGame;
    if (!every_record_in_bounds(*staged, bounds.unit_count)) return kSetupFactorsOutOfBounds;

    // The layout is taken whole or not at all: a place refused once the
    // nation's units are off the map puts everything back.
    ContextTrial trial;
    (void)reset_nation_units_for_turn(nation, true);
    for (int i = 0; i < bounds.unit_count; ++i)
        if (lay_out_record(staged->units[i]) == LaidOut::place_refused) {
            trial.undo();
            return kSetupPlaceRefused;
        }
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) (void)force_pool_set(nation, 0, t, staged->header.reinforcements[t]);
    (void)return_excess_factors_to_pool(nation);
    return kSetupDone;
}

int first_reinforceable_factor(int nation, int unit)
{
    if (!unit_info.used(unit)) return -1;
    const COUNTER& u = unit_info[unit];
    const bool port_pool = current_phase_type() != PHASE_SETUP && u.area >= 0;
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) {
        if (u.factors[t][COUNTER::factor_current] >= u.factors[t][COUNTER::factor_maximum]) continue;
        const bool ship = t >= FACTOR_FIRST_SHIP;
        const int available = ship && port_pool ? area_pool_count(u.area, game_state.turn, t)
                                                : force_pool_count(nation, game_state.turn, t);
        if (available > 0) return t;
    }
    return -1;
}

}  // namespace ardensk

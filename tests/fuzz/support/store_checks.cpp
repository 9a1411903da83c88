/*
 * Supplies the demo scenario as a starting store and the rules that a store must keep after a
 * read. A check copies the live store, runs the reader and passes each rule to `require`, which
 * aborts on the first one broken. Units are checked at two depths: a quick pass over areas and box
 * entries, and a full one over each unit's number, class, links and place. Except where a copy is
 * passed in, the checks look at the live store.
 */
#include "support/store_checks.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "model/store/database_block_table.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "support/scratch_files.h"

namespace ardensk::fuzz {

const GameStore& demo_scenario_store()
{
    // The first call reads the database into the live store and so replaces the game there; later
    // calls only return the copy. A caller that has set up a game must ask for the store first.
    static const std::unique_ptr<GameStore> store = [] {
        const std::string path = write_scratch_file("demo.ged", {Bytes(demo_file(".\\Data\\databases\\*.ged"))});
        require(read_scenario_database(path.c_str()) == DB_OK, "the demo scenario could not be read");
        return std::make_unique<GameStore>(game_context.store);
    }();
    return *store;
}

void require_units_in_place()
{
    for (const COUNTER& unit : unit_info) {
        // A negative area means off the map, which is allowed.
        if (!unit.in_use() || unit.area < 0) continue;
        require(ainfo.valid_index(unit.area), "a unit stands outside the areas");
    }
    for (const AINFO& area : ainfo)
        for (int box = 0; box < AREALOC_BOX_COUNT; ++box)
            for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i) {
                const int entry = area.loc_units[box][i];
                require(entry == -1 || unit_info.valid_index(entry), "a box lists no unit");
            }
}

void require(bool holds, const char* what)
{
    if (holds) return;
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

void read_database_and_check(const std::string& path)
{
    // One copy for the life of the process: the store is large.
    static const std::unique_ptr<GameStore> before = std::make_unique<GameStore>();
    // A byte copy, padding included, since the comparison after a refusal is by memcmp.
    std::memcpy(static_cast<void*>(before.get()), &live_store, sizeof(GameStore));
    const int result = read_scenario_database(path.c_str());
    require(result == DB_OK || result == DB_CANNOT_OPEN || result == DB_BROKEN || result == DB_BAD_BEGINNING ||
                result == DB_NO_GAME || result == DB_TOO_LARGE,
            "the database reader returned a code it does not name");
    if (result != DB_OK)
        require(std::memcmp(before.get(), &live_store, sizeof(GameStore)) == 0,
                "a database the reader refused changed the store");
}

namespace {

bool unit_or_none(int unit) { return unit == -1 || unit_info.used(unit); }

bool in_box_list(int unit, const AINFO& area, int box)
{
    // The box comes from the unit's record and may hold anything, so it is checked before it is
    // used as an index.
    if (box < 0 || box >= AREALOC_BOX_COUNT) return false;
    for (int entry : area.loc_units[box])
        if (entry == unit) return true;
    return false;
}

void require_unit_in_place(int unit)
{
    const COUNTER& u = unit_info[unit];
    // The links are checked for units off the map as well; only the area and box rules are left
    // out for them.
    require(u.id == unit, "an accepted file left a unit without its own number");
    require(unit_classes.used(u.class_index), "an accepted file left a unit of a class that is no class");
    require(u.leader_link == -1 || u.leader_link == kLeaderLinkCommanding || unit_info.used(u.leader_link),
            "an accepted file linked a unit to a leader that is no unit");
    require(unit_or_none(u.carrier), "an accepted file put a unit aboard a carrier that is no unit");
    for (int cargo : u.cargo) require(unit_or_none(cargo), "an accepted file loaded cargo that is no unit");
    if (u.area < 0) return;
    require(ainfo.used(u.area), "an accepted file put a unit in an area that is not used");
    require(in_box_list(unit, ainfo[u.area], u.slot), "an accepted file left a unit outside the box list of its place");
}

}  // namespace

void require_units_in_place(const std::vector<int>& touched)
{
    if (!touched.empty()) {
        for (int unit : touched)
            if (unit_info.used(unit)) require_unit_in_place(unit);
        return;
    }
    for (int unit : unit_info.used_indices()) require_unit_in_place(unit);
}

std::vector<int> units_changed_since(const GameStore& before)
{
    // Compares whole records, so units that were added or removed are listed along with changed
    // ones.
    std::vector<int> changed;
    for (int unit = 0; unit < kUnitCount; ++unit)
        if (std::memcmp(&before.unit_info[unit], &unit_info[unit], sizeof(COUNTER)) != 0) changed.push_back(unit);
    return changed;
}

BlockSpan written_block_span(const char* block_name)
{
    DatabaseBounds bounds{};
    bounds.counts = GED_COUNTS::fixed();
    std::size_t offset = 0;
    for (const DatabaseBlock& b : database_blocks()) {
        // A block without a count function is written at its full capacity. The offset is the sum
        // of the blocks before: after 10 records of 4 bytes and 5 of 8, the next block starts at
        // 80.
        const int count = b.count != nullptr ? b.count(bounds) : b.capacity;
        const std::size_t size = b.record_size * static_cast<std::size_t>(count);
        if (std::strcmp(b.name, block_name) == 0) return BlockSpan{offset, size};
        offset += size;
    }
    require(false, "no such database block");
    return {};
}

}  // namespace ardensk::fuzz

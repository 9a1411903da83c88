#include "support/store_checks.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "model/store/database_block_table.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "support/scratch_files.h"

namespace ardensk::fuzz {

const GameStore& demo_scenario_store()
{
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
    std::memcpy(static_cast<void*>(before.get()), &live_store, sizeof(GameStore));
    const int result = read_scenario_database(path.c_str());
    require(result == DB_OK || result == DB_CANNOT_OPEN || result == DB_BROKEN || result == DB_BAD_BEGINNING,
            "the database reader returned a code it does not name");
    if (result != DB_OK)
        require(std::memcmp(before.get(), &live_store, sizeof(GameStore)) == 0,
                "a database the reader refused changed the store");
}

BlockSpan written_block_span(const char* block_name)
{
    DatabaseBounds bounds{};
    bounds.counts = GED_COUNTS::fixed();
    std::size_t offset = 0;
    for (const DatabaseBlock& b : database_blocks()) {
        const int count = b.count != nullptr ? b.count(bounds) : b.capacity;
        const std::size_t size = b.record_size * static_cast<std::size_t>(count);
        if (std::strcmp(b.name, block_name) == 0) return BlockSpan{offset, size};
        offset += size;
    }
    require(false, "no such database block");
    return {};
}

}  // namespace ardensk::fuzz

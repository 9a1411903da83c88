#include "support/store_checks.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "model/store/database_block_table.h"
#include "model/store/store.h"
#include "model/store/scenario_database.h"

namespace ardensk::fuzz {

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

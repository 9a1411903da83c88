// The replay of a received command buffer: the input is the sender's seat
// (first byte), the undo flag (second byte) and the bytes of its buffer,
// replayed into the demo scenario. Whatever the records say, every unit
// stays within the map's tables and every box lists only unit numbers.
#include <algorithm>
#include <cstring>
#include <memory>

#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "rules/minicode/minicode_replay.h"
#include "support/scratch_files.h"
#include "support/store_checks.h"

namespace {

using namespace ardensk;

// The demo scenario as read once, copied back before each input.
const GameStore& demo_store()
{
    static const std::unique_ptr<GameStore> store = [] {
        using namespace ardensk::fuzz;
        const std::string path = write_scratch_file("demo.ged", {Bytes(demo_file(".\\Data\\databases\\*.ged"))});
        require(read_scenario_database(path.c_str()) == DB_OK, "the demo scenario could not be read");
        return std::make_unique<GameStore>(game_context.store);
    }();
    return *store;
}

void check_places()
{
    using ardensk::fuzz::require;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    game_context.store = demo_store();
    const int sender = data[0] % kPlayerCount;
    const int undo = data[1] & 1;
    MinicodeBuffer& buffer = minicode[sender];
    const std::size_t bytes = std::min(size - 2, sizeof buffer);
    std::memcpy(static_cast<void*>(buffer.data()), data + 2, bytes);
    MC_exe_player_move(sender, undo);
    ardensk::fuzz::require(minicode_replay.refused_records <= kMinicodePerPlayer, "more refusals than records");
    check_places();
    return 0;
}

// The setup file reader: the input is the file, laid out into the demo
// scenario. A refused file changes nothing; whatever a file holds, every
// unit in use carries its own number and every box entry the load wrote
// names a unit in use that stands in that area.
#include <cstring>
#include <memory>

#include "games/setup_files.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "support/scratch_files.h"
#include "support/store_checks.h"

namespace {

using namespace ardensk;
using namespace ardensk::fuzz;

constexpr int kFuzzedNation = 0;  ///< France, whose setup the seeds hold, sets up

// The demo scenario as loaded, kept for the life of the process.
const GameStore& demo_store()
{
    static const std::unique_ptr<GameStore> store = [] {
        const std::string path =
            write_scratch_file("demo.ged", {Bytes(demo_file(".\\Data\\databases\\*.ged"))});
        require(read_scenario_database(path.c_str()) == DB_OK, "the demo database did not load");
        auto copy = std::make_unique<GameStore>();
        std::memcpy(static_cast<void*>(copy.get()), &live_store, sizeof(GameStore));
        return copy;
    }();
    return *store;
}

// Entries the demo's own lists hold are left to the load's repairs.
void check_box_lists(const GameStore& demo)
{
    for (int area = 0; area < kAreaCount; ++area)
        for (int box = 0; box < AREALOC_BOX_COUNT; ++box)
            for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i) {
                const std::int32_t unit = ainfo[area].loc_units[box][i];
                if (unit == -1 || unit == demo.ainfo[area].loc_units[box][i]) continue;
                require(unit_info.used(unit) && unit_info[unit].area == area,
                        "a box list names a unit that does not stand there");
            }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const GameStore& demo = demo_store();
    std::memcpy(static_cast<void*>(&live_store), &demo, sizeof(GameStore));
    const int result = load_setup_file(write_scratch_file("Setups/input.set", {Bytes(data, size)}), kFuzzedNation);
    require(result == kSetupDone || result == kSetupBadData || result == kSetupBadCheck ||
                result == kSetupTooLarge || result == kSetupWrongNation || result == kSetupOtherGame ||
                result == kSetupFactorsOutOfBounds || result == kSetupPlaceRefused,
            "the setup reader returned a code it does not name");
    if (result != kSetupDone)
        require(std::memcmp(&demo, &live_store, sizeof(GameStore)) == 0, "a refused setup file changed the store");
    for (int i : unit_info.used_indices()) require(unit_info[i].id == i, "a unit does not carry its own number");
    check_box_lists(demo);
    if (result == kSetupDone) require_units_in_place(units_changed_since(demo));
    return 0;
}

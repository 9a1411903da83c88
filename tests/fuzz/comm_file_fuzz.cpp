// The reader of received communication files: the input is the whole file,
// applied with the sequence check to the demo scenario as the game of the
// seat of Great Britain. A refused file changes nothing; an accepted one
// leaves every unit within the map's tables and every box listing units.
#include <cstring>
#include <memory>

#include "games/comm_file_apply.h"
#include "games/comm_file_codes.h"
#include "games/comm_messages.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "support/scratch_files.h"
#include "support/store_checks.h"

namespace {

using namespace ardensk;
using namespace ardensk::fuzz;

bool known_result(int result)
{
    for (int code : {kCommDone, kCommCannotOpen, kCommHeaderFailed, kCommOutOfSequence, kCommWrongVersion,
                     kCommForeignRecord, kCommRecordOutOfRange, kCommForgedAdmin, kCommOtherGame})
        if (result == code) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    game_context.store = demo_scenario_store();
    game_state.play_mode = PLAY_MODE_PBEM_CLIENT;
    player_info[1].type = PLAYER_TYPE_HUMAN;
    set_text(game_context.saved_game.save_header.sequence, "3");
    const std::string path = write_scratch_file("commin/input.pbm", {Bytes(data, size)});
    const auto before = std::make_unique<GameStore>(game_context.store);
    const int result = apply_comm_file(path, true);
    require(known_result(result), "the reader returned a code it does not name");
    if (result != kCommDone) {
        require(std::memcmp(before.get(), &game_context.store, sizeof(GameStore)) == 0, "a refused file changed the store");
        return 0;
    }
    require_units_in_place();
    return 0;
}

// Acting on a received message file: the input is the 152-byte header,
// read and applied as the map's message loading does it, on the demo
// scenario as the game of the seat of Great Britain. Whatever the header
// says, nothing outside the tables is touched and the result is 0 or 1.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>

#include "games/comm_file_apply.h"
#include "games/comm_file_codes.h"
#include "games/comm_file_writer.h"
#include "games/comm_messages.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "platform/paths.h"
#include "support/scratch_files.h"
#include "support/store_checks.h"

namespace {

using namespace ardensk;
using namespace ardensk::fuzz;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    game_context.store = demo_scenario_store();
    game_state.play_mode = PLAY_MODE_PBEM_CLIENT;
    player_info[1].type = PLAYER_TYPE_HUMAN;
    set_text(game_context.saved_game.save_header.sequence, "3");
    // The stages after the seat's signature: an input no seat signed still
    // reaches the reading.
    const std::size_t header = std::min(size, sizeof(COMM_HEADER));
    (void)write_scratch_file("commin/message.pbm", {Bytes(data, header)});
    if (apply_comm_bytes(std::as_bytes(std::span(data, header)), true) == kCommDone) {
        const int acted = process_comm_message(comm_header);
        require(acted == 0 || acted == 1, "a message was acted on with a result it does not name");
    }
    // The answers written go nowhere; the next input starts without them.
    std::error_code ec;
    std::filesystem::remove_all(resolve_game_path(kCommOutFolder), ec);
    return 0;
}

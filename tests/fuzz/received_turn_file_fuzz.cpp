// The content stage of a received turn file (what its records may bring
// into the game, past any check of who wrote it): the input is the whole
// file, taken on the demo scenario by the seat of Great Britain while
// France's part is awaited.
#include "support/received_turn_file_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ardensk::fuzz::take_received_turn_file_and_check(ardensk::fuzz::Bytes(data, size));
    return 0;
}

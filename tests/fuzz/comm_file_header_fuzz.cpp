// The reader of received communication files past their header: the input
// stands for the 152-byte header and France's real turn file on the demo
// scenario follows it, so that mutated counts, types and markers meet real
// records behind them.
#include "games/comm_header_record.h"
#include "support/comm_file_checks.h"
#include "support/scratch_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ardensk::fuzz;
    const auto& real = demo_turn_file();
    apply_comm_file_and_check(
        write_spliced_file("commin/input.pbm", real, 0, sizeof(ardensk::COMM_HEADER), Bytes(data, size)));
    return 0;
}

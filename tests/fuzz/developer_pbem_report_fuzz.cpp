// The developer dialog's listing of a received communication file: the
// input stands for the file's 152-byte header, France's real turn file on
// the demo scenario follows it, and the file is applied and its header,
// seats and held nations listed into the developer log.
#include "games/comm_header_record.h"
#include "model/headlines/debug_log.h"
#include "support/comm_file_checks.h"
#include "support/scratch_files.h"
#include "ui/developer_dialog_reports.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ardensk::fuzz;
    const auto& real = demo_turn_file();
    ardensk::clear_debug_log();
    ardensk::developer_load_pbem_report(
        write_spliced_file("commin/input.pbm", real, 0, sizeof(ardensk::COMM_HEADER), Bytes(data, size)));
    return 0;
}

// The table project reader on whole files, followed by lookups on what it
// loaded: the input is the file.
#include "support/scratch_files.h"
#include "support/table_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ardensk::fuzz;
    read_tables_and_look_up(write_scratch_file("input.tbl", {Bytes(data, size)}));
    return 0;
}

// The scenario database reader on whole files: the input is the file.
#include "support/scratch_files.h"
#include "support/store_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ardensk::fuzz;
    read_database_and_check(write_scratch_file("input.ged", {Bytes(data, size)}));
    return 0;
}

// The systems-test statistics file: the input is the file. Its header lines
// end within their fields whatever the file holds.
#include <cstring>

#include "model/session/systems_test_log.h"
#include "support/scratch_files.h"
#include "support/store_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ardensk::fuzz;
    write_scratch_file(ardensk::kSystemsTestFile, {Bytes(data, size)});
    ardensk::load_systems_test_log();
    for (const char* line : ardensk::systems_test.header_lines)
        require(std::memchr(line, '\0', ardensk::kSystemsTestLineSize) != nullptr, "a header line runs past its field");
    return 0;
}

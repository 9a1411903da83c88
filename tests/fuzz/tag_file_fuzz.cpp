// The tag file reader ("<user>someone<" lines, written by the companion
// programs): the input is the file.
#include "model/util/tag_file.h"
#include "support/scratch_files.h"
#include "support/store_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ardensk::fuzz;
    const auto value = ardensk::read_tag_value(write_scratch_file("input.txt", {Bytes(data, size)}).c_str(), "user");
    require(value.has_value(), "an existing tag file was not read");
    require(value->find('<') == std::string::npos, "a tag value holds '<'");
    return 0;
}

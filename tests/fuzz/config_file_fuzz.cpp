// The program's settings file ".\kvl.cfg": the input is the file. A file
// shorter than the block leaves the defaults; a whole block is taken with
// its texts ended within their fields.
#include <cstring>

#include "model/session/config_file.h"
#include "support/scratch_files.h"
#include "support/store_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ardensk::fuzz;
    write_scratch_file("kvl.cfg", {Bytes(data, size)});
    const int result = ardensk::read_config_file();
    require(result == (size >= sizeof(ardensk::CONFIG_FILE) ? 1 : -2), "the settings file got the wrong result");
    const ardensk::CONFIG_FILE& c = ardensk::config_block;
    for (const char* font : {c.font1_name, c.font2_name, c.font3_name})
        require(std::memchr(font, '\0', sizeof c.font2_name) != nullptr, "a font name runs past its field");
    return 0;
}

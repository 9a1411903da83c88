// The map window's text file as the program reads it from disk: the input
// is ".\Data\programtext\Map.ini", read line by line and as Name=Value pairs.
#include <string>
#include <vector>

#include "model/session/program_texts.h"
#include "platform/text_lines.h"
#include "support/scratch_files.h"
#include "support/store_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ardensk::fuzz;
    write_scratch_file("Data/programtext/Map.ini", {Bytes(data, size)});
    std::vector<std::string> lines;
    require(ardensk::read_text_lines(".\\Data\\programtext\\Map.ini", lines), "an existing text file was not read");
    (void)ardensk::first_name_values(lines);
    return 0;
}

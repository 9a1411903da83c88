// The scenario header reader (the scenario lists and the editor read only
// the header): the input is the file; every text must end within its field.
#include <cstring>

#include "model/store/scenario_database.h"
#include "support/scratch_files.h"
#include "support/store_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ardensk::fuzz;
    const int result = ardensk::read_scenario_header(write_scratch_file("input.ged", {Bytes(data, size)}).c_str());
    require(result == ardensk::DB_OK, "an existing file's header was not read");
    const ardensk::GED_HEADER& h = ardensk::db_header;
    for (const char* text : {h.scenario_code, h.version, h.map_picture, h.table_file, h.scenario_name, h.start_year,
                             h.start_month})
        require(std::memchr(text, '\0', 255) != nullptr, "a header text runs past its field");
    require(std::memchr(h.description, '\0', sizeof h.description) != nullptr, "the description runs past its field");
    return 0;
}

// The table project reader with the demo project behind the input: the
// input stands for the first table, the demo project's other tables follow.
#include "model/tables/rules_table_record.h"
#include "support/scratch_files.h"
#include "support/table_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ardensk::fuzz;
    const auto& real = demo_file(".\\Data\\tables\\*.tbl");
    read_tables_and_look_up(write_spliced_file("input.tbl", real, 0, sizeof(ardensk::RULES_TABLE), Bytes(data, size)));
    return 0;
}

// The screen layouts as the scenario database brings them: the input stands
// for the block of twenty layouts inside the demo database; a layout taken
// must have every text ended within its field.
#include <cstring>

#include "model/store/store.h"
#include "support/scratch_files.h"
#include "support/store_checks.h"

namespace {

bool texts_end_within_fields(const ardensk::SCREEN& s)
{
    bool ended = std::memchr(s.name, '\0', sizeof s.name) != nullptr;
    for (int i = 0; i < ardensk::kScreenElements; ++i) {
        ended = ended && std::memchr(s.label_name[i], '\0', sizeof s.label_name[i]) != nullptr;
        ended = ended && std::memchr(s.label_text[i], '\0', sizeof s.label_text[i]) != nullptr;
        ended = ended && std::memchr(s.control_name[i], '\0', sizeof s.control_name[i]) != nullptr;
    }
    for (const auto& list : s.scroll_list) ended = ended && std::memchr(list, '\0', sizeof list) != nullptr;
    for (const auto& picture : s.scroll_picture) ended = ended && std::memchr(picture, '\0', sizeof picture) != nullptr;
    return ended;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ardensk::fuzz;
    const auto& real = demo_file(".\\Data\\databases\\*.ged");
    const BlockSpan screens = written_block_span("screens");
    read_database_and_check(
        write_spliced_file("input.ged", real, screens.offset, screens.offset + screens.size, Bytes(data, size)));
    for (const ardensk::SCREEN& s : ardensk::screens) require(texts_end_within_fields(s), "a layout text runs past its field");
    return 0;
}

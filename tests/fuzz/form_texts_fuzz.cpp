// The per-window text files' lines: the input is the text of a ".ini" file,
// split into lines and read as Name=Value pairs as a window applies them.
#include <string_view>

#include "platform/text_lines.h"
#include "support/store_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ardensk::fuzz;
    const auto lines = ardensk::split_text_lines(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& line : lines) require(line.find('\n') == std::string::npos, "a line holds a line end");
    for (const auto& [name, value] : ardensk::first_name_values(lines))
        require(!name.empty() && name.find('=') == std::string::npos, "a name is empty or holds '='");
    return 0;
}

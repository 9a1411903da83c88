/*
 * Keeps a fixed set of text lists in memory and hands out single lines by list and number.
 * load_program_texts reads the files one after another through read_text_lines and moves each
 * result into the store behind list_lines, which program_text and program_text_line_count read. A
 * lookup before loading finds an empty list and gives an empty text or 0.
 */
#include "model/session/program_texts.h"

#include <optional>

#include "platform/paths.h"
#include "platform/text_lines.h"
#include "platform/whole_file.h"

namespace ardensk {

namespace {

// The index is not checked here: callers test valid_list first or loop within the count.
std::vector<std::string>& list_lines(int list)
{
    static std::vector<std::string> lists[kProgramTextListCount];
    return lists[list];
}

bool valid_list(int list) { return list >= 0 && list < kProgramTextListCount; }

}  // namespace

const char* program_text_file_name(int list)
{
    static const char* const kNames[kProgramTextListCount] = {
        "kvllabels.txt", "kvlerrs.txt", "kvltrooptypes.txt", "kvlaitalktext.txt", "kvlairesponsetext.txt"};
    return valid_list(list) ? kNames[list] : "";
}

bool read_text_lines(const std::string& game_path, std::vector<std::string>& lines)
{
    // A folder opens but cannot be read: it is not taken for an empty file.
    const std::optional<WholeFile> file = read_whole_file(resolve_game_path(game_path), kLargestTextFileBytes);
    // Leaving before the assignment keeps the caller's lines as they were.
    if (!file || !file->complete()) return false;
    const std::span<const std::byte> bytes = file->bytes();
    lines = split_text_lines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return true;
}

std::string load_program_texts()
{
    for (int list = 0; list < kProgramTextListCount; ++list) {
        const std::string path = std::string(".\\Data\\programtext\\") + program_text_file_name(list);
        std::vector<std::string> lines;
        // The lists before the failing file are already replaced; this one and the later ones keep
        // their former contents.
        if (!read_text_lines(path, lines)) return path;
        list_lines(list) = std::move(lines);
    }
    return {};
}

void set_program_text_lines(int list, std::vector<std::string> lines)
{
    if (valid_list(list)) list_lines(list) = std::move(lines);
}

// The reference points into the stored list, so it must not be held across a replacement of that
// list.
const std::string& program_text(int list, int n)
{
    static const std::string kEmpty;
    if (!valid_list(list)) return kEmpty;
    const auto& lines = list_lines(list);
    return n >= 0 && n < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(n)] : kEmpty;
}

int program_text_line_count(int list)
{
    return valid_list(list) ? static_cast<int>(list_lines(list).size()) : 0;
}

}  // namespace ardensk

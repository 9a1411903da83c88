/*
 * Keeps the program's five text lists in memory and hands out single lines by list number and line
 * number. load_program_texts fills the lists from disk through read_text_lines, or
 * set_program_text_lines replaces one directly; the readers then look into the same static store.
 * A bad list number or line number gives an empty text instead of a failure.
 */
#include "ui/program_texts.h"

#include <fstream>

#include "platform/paths.h"

namespace ardensk {

namespace {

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
    // Binary mode keeps each '\r' of a CRLF file, so it is taken off by hand below. A failed open
    // returns before the clear and leaves the caller's lines as they were.
    std::ifstream in(resolve_game_path(game_path), std::ios::binary);
    if (!in) return false;
    lines.clear();
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return true;
}

std::string load_program_texts()
{
    for (int list = 0; list < kProgramTextListCount; ++list) {
        const std::string path = std::string(".\\Data\\programtext\\") + program_text_file_name(list);
        std::vector<std::string> lines;
        // The lines go into a local vector first, so a list whose file does not open keeps its old
        // lines; lists before it are already replaced.
        if (!read_text_lines(path, lines)) return path;
        list_lines(list) = std::move(lines);
    }
    return {};
}

void set_program_text_lines(int list, std::vector<std::string> lines)
{
    if (valid_list(list)) list_lines(list) = std::move(lines);
}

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

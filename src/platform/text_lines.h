// Splitting a text file into lines and reading Name=Value lines, for the
// program's text files and the per-window text files a translator edits.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ardensk {

/// The most bytes a text file of the program is read with (its texts, the
/// window texts, the defaults, the test log): far beyond any real one.
inline constexpr std::size_t kLargestTextFileBytes = 16u << 20;

// The lines of `text`, each without its line end (LF, or CR LF). A last line
// without a line end counts; an empty text has no lines.
std::vector<std::string> split_text_lines(std::string_view text);

// The value of each name in `lines` of the form Name=Value (the name before
// the first '='). The first line of a name counts; a line without '=' or
// with an empty name is passed over.
std::map<std::string, std::string> first_name_values(const std::vector<std::string>& lines);

}  // namespace ardensk

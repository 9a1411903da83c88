// Reads one value from a tag file: lines such as "<user>someone<".
#pragma once

#include <optional>
#include <string>

namespace ardensk {

// The value of `tag` in the file at the game path `path`, or nullopt when
// the file cannot be opened for reading. The file is read line by line
// (pieces of up to 254 characters, the line end removed, surrounding blanks
// trimmed). A line whose text up to its first ">" is "<" followed by the tag
// holds the value that follows the ">" up to the next "<" on the line; a
// line without that closing "<", or with nothing between, is passed over.
// The first value found is returned; an empty text when there is none.
std::optional<std::string> read_tag_value(const char* path, const char* tag);

}  // namespace ardensk

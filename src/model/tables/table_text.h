// Small text helpers that live beside the rules tables. They work on
// zero-terminated texts, of which they read at most 254 characters, and
// return a new text; none changes its arguments. A null text reads as empty.
#pragma once

#include <string>

namespace ardensk {

inline constexpr int kTableTextLimit = 254;

// The text up to the first occurrence of the whole separator; the whole
// text when the separator does not occur (or is empty).
std::string text_before(const char* text, const char* separator);

// The text that follows the first occurrence of the separator; empty when
// it does not occur (or is empty).
std::string text_after(const char* text, const char* separator);

// The text with every character equal to `from` replaced by `to`.
std::string text_replace_char(const char* text, char from, char to);

// The text without its characters at indexes 0 up to the larger of
// `position` and `position + count - 1` (callers pass 0 and 1 to drop a
// leading character); the whole text when that index is negative.
std::string text_delete_chars(const char* text, int position, int count);

// The part of the text between an open and a close marker ("(" and ")").
// The scan runs once from the start: until an open marker is found, each
// position is tested for it, and a match starts the extract right after it
// (the scan resumes one character later); every other position is tested
// for the close marker, whose first match at or after the extract's start
// ends the extract. Without an open marker the extract starts at 0; without
// a close marker it runs to the end of the text. `consumed` receives the
// length of the open marker plus that of the extract plus that of the close
// marker.
std::string text_between(const char* text, const char* open_marker, const char* close_marker, int& consumed);

}  // namespace ardensk

// The readable sources of the demo data set: plain text, one record per line.
//
// A line is a record kind followed by words and key=value fields; words and
// values may be quoted ("Great Britain"); '#' starts a comment. A line
// "defaults key=value ..." gives fields to every later line of the same file
// that does not set them itself.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ardensk::data {

// A fault in a source, reported with its file and line.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SourceRecord {
    std::string file;                          // file name, for messages
    int line = 0;                              // 1-based line number
    std::string kind;                          // the first word of the line
    std::vector<std::string> words;            // the other words, in order
    std::map<std::string, std::string> fields; // key=value fields, defaults included

    // "file:line: " for messages.
    std::string where() const;
    [[noreturn]] void fail(const std::string& message) const;

    // The n-th word (after the kind); fails when missing.
    const std::string& word(std::size_t n) const;
    int word_int(std::size_t n) const;
    double word_double(std::size_t n) const;

    bool has(const std::string& key) const { return fields.count(key) != 0; }
    // A field's text; `fallback` when absent.
    std::string text(const std::string& key, const std::string& fallback = "") const;
    // A field as a whole number; fails when it is not one.
    int integer(const std::string& key, int fallback) const;
    double real(const std::string& key, double fallback) const;
    // A field that is one of `names`; its index in the list. Fails for other texts.
    int choice(const std::string& key, const std::vector<std::string>& names, int fallback) const;
};

// Splits one line into words; quoted words keep their blanks. Fails on an
// unclosed quote.
std::vector<std::string> split_source_line(const std::string& line, const std::string& where);

// Reads one source file.
std::vector<SourceRecord> read_source_file(const std::filesystem::path& path);

// Reads every ".txt" file of a folder, in file-name order.
std::vector<SourceRecord> read_source_folder(const std::filesystem::path& folder);

// Parses a whole number; nullopt when the text is not one.
std::optional<int> parse_int(const std::string& text);

// A list of whole numbers separated by commas ("77,79,90").
std::vector<int> parse_int_list(const SourceRecord& record, const std::string& key);

}  // namespace ardensk::data

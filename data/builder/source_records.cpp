/*
 * Reads the line-based source files into SourceRecords and gives typed access to their words and
 * fields. A folder is read file by file, each line is split into words, and the words are sorted
 * into the kind, plain words and key=value fields laid over the file's defaults. Numbers stay text
 * until a caller asks for them, so a malformed number is reported only then, with the file and
 * line the record carries.
 */
#include "source_records.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace ardensk::data {

std::string SourceRecord::where() const
{
    return file + ":" + std::to_string(line) + ": ";
}

// Never returns, which is why the callers below can use a value right after the check without an
// else branch.
void SourceRecord::fail(const std::string& message) const
{
    throw SourceError(where() + message);
}

const std::string& SourceRecord::word(std::size_t n) const
{
    if (n >= words.size()) fail("'" + kind + "' needs at least " + std::to_string(n + 1) + " words");
    return words[n];
}

int SourceRecord::word_int(std::size_t n) const
{
    std::optional<int> value = parse_int(word(n));
    if (!value) fail("'" + word(n) + "' is not a whole number");
    return *value;
}

// The whole word must be a number: strtod stops at the first character it cannot use, so "1.5x"
// leaves `end` on the x and fails. errno is cleared first because strtod sets it only on a range
// error.
double SourceRecord::word_double(std::size_t n) const
{
    const std::string& text = word(n);
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end == nullptr || *end != '\0' || errno != 0) fail("'" + text + "' is not a number");
    return value;
}

std::string SourceRecord::text(const std::string& key, const std::string& fallback) const
{
    auto it = fields.find(key);
    return it == fields.end() ? fallback : it->second;
}

// The fallback covers an absent key only. A key given with no value, as in "x=", fails, because
// parse_int() refuses empty text.
int SourceRecord::integer(const std::string& key, int fallback) const
{
    auto it = fields.find(key);
    if (it == fields.end()) return fallback;
    std::optional<int> value = parse_int(it->second);
    if (!value) fail(key + "=" + it->second + " is not a whole number");
    return *value;
}

double SourceRecord::real(const std::string& key, double fallback) const
{
    auto it = fields.find(key);
    if (it == fields.end()) return fallback;
    char* end = nullptr;
    double value = std::strtod(it->second.c_str(), &end);
    if (it->second.empty() || end == nullptr || *end != '\0') fail(key + "=" + it->second + " is not a number");
    return value;
}

// The result is the position in `names`, so the order of that list decides the number. The
// fallback is returned unchecked and may lie outside the list.
int SourceRecord::choice(const std::string& key, const std::vector<std::string>& names, int fallback) const
{
    auto it = fields.find(key);
    if (it == fields.end()) return fallback;
    auto found = std::find(names.begin(), names.end(), it->second);
    if (found == names.end()) fail(key + "=" + it->second + " is not one of the known values");
    return static_cast<int>(found - names.begin());
}

std::optional<int> parse_int(const std::string& text)
{
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    // `long` can be wider than int, so the range is tested as well as errno. The lowest accepted
    // value is -2147483647, one above the usual int minimum.
    long value = std::strtol(text.c_str(), &end, 10);
    if (end == nullptr || *end != '\0' || errno != 0 || value < -2147483647L || value > 2147483647L)
        return std::nullopt;
    return static_cast<int>(value);
}

// An absent or empty field gives an empty list. "77,,90" fails on its empty middle item, but a
// comma at the very end adds no item.
std::vector<int> parse_int_list(const SourceRecord& record, const std::string& key)
{
    std::vector<int> values;
    std::stringstream list(record.text(key));
    std::string item;
    while (std::getline(list, item, ',')) {
        std::optional<int> value = parse_int(item);
        if (!value) record.fail(key + " holds '" + item + "', not a whole number");
        values.push_back(*value);
    }
    return values;
}

// Quotes may open inside a word: name="Great Britain" becomes the single word name=Great Britain,
// and "" gives an empty word. A '#' starts a comment only where a word would begin, so one inside
// a word or inside quotes is kept. The carriage return counts as a blank, so files with Windows
// line ends split alike.
std::vector<std::string> split_source_line(const std::string& line, const std::string& where)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == '#') break;
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        std::string word;
        bool quoted_any = false;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            if (line[i] == '"') {
                std::size_t close = line.find('"', i + 1);
                if (close == std::string::npos) throw SourceError(where + "unclosed quote");
                word += line.substr(i + 1, close - i - 1);
                quoted_any = true;
                i = close + 1;
            } else if (line[i] == '#' && !quoted_any && word.empty()) {
                break;
            } else {
                word += line[i++];
            }
        }
        words.push_back(word);
    }
    return words;
}

std::vector<SourceRecord> read_source_file(const std::filesystem::path& path)
{
    std::ifstream in(path);
    if (!in) throw SourceError(path.string() + ": cannot be read");
    std::vector<SourceRecord> records;
    std::map<std::string, std::string> defaults;
    std::string line;
    int number = 0;
    const std::string name = path.filename().string();
    while (std::getline(in, line)) {
        ++number;
        const std::string where = name + ":" + std::to_string(number) + ": ";
        std::vector<std::string> words = split_source_line(line, where);
        if (words.empty()) continue;
        SourceRecord record;
        record.file = name;
        record.line = number;
        record.kind = words[0];
        std::map<std::string, std::string> own;
        for (std::size_t w = 1; w < words.size(); ++w) {
            // The first '=' divides key from value if no blank comes before it: "name=Great
            // Britain" is a field, "Great a=b" stays a word. A leading '=' has no key and also
            // leaves a word.
            std::size_t eq = words[w].find('=');
            // A key never holds blanks: "=" inside a quoted name stays a word.
            if (eq != std::string::npos && eq > 0 && words[w].find(' ') > eq) {
                own[words[w].substr(0, eq)] = words[w].substr(eq + 1);
            } else {
                record.words.push_back(words[w]);
            }
        }
        if (record.kind == "defaults") {
            // A later "defaults" line replaces the earlier one entirely; keys it does not repeat
            // are gone for the lines after it.
            defaults = own;
            continue;
        }
        record.fields = defaults;
        // Own fields are written last so that they win over the defaults.
        for (auto& [key, value] : own) record.fields[key] = value;
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<SourceRecord> read_source_folder(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting keeps the record order stable, and with it whatever
    // is numbered by that order, such as the screens.
    std::sort(files.begin(), files.end());
    std::vector<SourceRecord> all;
    for (const auto& file : files) {
        std::vector<SourceRecord> records = read_source_file(file);
        all.insert(all.end(), records.begin(), records.end());
    }
    return all;
}

}  // namespace ardensk::data

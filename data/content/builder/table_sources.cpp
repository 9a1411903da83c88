/*
 * Turns the records of table source files into filled slots of the shared rules_tables store. The
 * work has two stages: read_draft gathers one file into a TableDraft, replacing "@minors" by the
 * names it is handed, and store_draft checks that draft against the store's limits and copies it
 * into the first unused slot. Faults in the input end the run through the record's fail, which
 * knows the place in the file. The list from read_minor_names has to exist before a table is read,
 * because its order becomes the order of the expanded rows and columns.
 */
#include "table_sources.h"

#include <algorithm>
#include <set>

#include "model/layout/record_layout.h"
#include "model/tables/rules_tables.h"

namespace ardensk::data {

namespace {

constexpr const char* kMinorsKey = "@minors";

// A table as the source builds it, before it goes into the store.
struct TableDraft {
    std::string name;
    int row_step = 1;
    std::vector<std::string> columns;
    // Empty when the file gives no numbers; store_draft then numbers the columns by index.
    std::vector<int> column_numbers;
    std::vector<std::string> row_keys;
    std::vector<std::vector<std::string>> rows;  // [row][column] cell texts with their layers
};

// Cuts at each bar and keeps empty pieces, so the result has at least one entry: "2|-1" gives "2"
// and "-1", "" gives one empty layer, and "5|" gives "5" and an empty one.
std::vector<std::string> split_layers(const std::string& cell)
{
    std::vector<std::string> layers;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = cell.find('|', start);
        layers.push_back(cell.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return layers;
}

// The extra one is room for the terminating zero: a field of size 8 takes at most 7 characters.
void check_text(const SourceRecord& r, const std::string& text, std::size_t size, const char* what)
{
    if (text.size() + 1 > size) r.fail(std::string(what) + " '" + text + "' is too long");
}

// `first_cell` is the index in r.words where the cells begin, after the key. A lone cell is copied
// to the full width: with four columns, "row K 0" stores "0" four times. Repeated keys are
// accepted, since sub-rows share the key "".
void add_row(TableDraft& t, const SourceRecord& r, const std::string& key, std::size_t first_cell)
{
    if (t.columns.empty()) r.fail("a row before the columns");
    const std::size_t given = r.words.size() - first_cell;
    if (given != 1 && given != t.columns.size())
        r.fail("row '" + key + "' has " + std::to_string(given) + " cells for " + std::to_string(t.columns.size()) +
               " columns");
    std::vector<std::string> cells;
    for (std::size_t c = 0; c < t.columns.size(); ++c) cells.push_back(r.words[first_cell + (given == 1 ? 0 : c)]);
    t.row_keys.push_back(key);
    t.rows.push_back(cells);
}

// Collected from the whole file before drafting starts, so a minor's own row also counts when it
// stands below the "@minors" row.
std::set<std::string> explicit_row_keys(const std::vector<SourceRecord>& records)
{
    std::set<std::string> keys;
    for (const SourceRecord& r : records)
        if (r.kind == "row" && !r.words.empty() && r.words[0] != kMinorsKey) keys.insert(r.words[0]);
    return keys;
}

// Gives the first match or -1. Among rows with the same key, such as "", a cell record can
// therefore reach only the first.
int index_of(const std::vector<std::string>& keys, const std::string& key)
{
    const auto it = std::find(keys.begin(), keys.end(), key);
    return it == keys.end() ? -1 : static_cast<int>(it - keys.begin());
}

// Takes the records in file order, and an empty t.name means that no table line has been seen yet.
// Columns and column numbers are appended, so a long list may run over several lines.
TableDraft read_draft(const std::vector<SourceRecord>& records, const std::vector<MinorName>& minors)
{
    TableDraft t;
    const std::set<std::string> own_rows = explicit_row_keys(records);
    for (const SourceRecord& r : records) {
        if (r.kind == "table") {
            if (!t.name.empty()) r.fail("a second table in one file");
            t.name = r.word(0);
            t.row_step = r.integer("row_step", 1);
            if (t.row_step < 1 || t.row_step > kTableLayers) r.fail("row_step must be 1..3");
        } else if (t.name.empty()) {
            r.fail("'" + r.kind + "' before the table line");
        } else if (r.kind == "columns") {
            for (const std::string& key : r.words) {
                if (key != kMinorsKey) {
                    t.columns.push_back(key);
                    continue;
                }
                for (const MinorName& m : minors) t.columns.push_back(m.name);
            }
        } else if (r.kind == "column_numbers") {
            for (std::size_t i = 0; i < r.words.size(); ++i) t.column_numbers.push_back(r.word_int(i));
        } else if (r.kind == "row") {
            const std::string& key = r.word(0);
            if (key != kMinorsKey) {
                add_row(t, r, key, 1);
                continue;
            }
            // Minors with their own row are passed over here; otherwise they would appear twice,
            // and index_of would find only the earlier row.
            for (const MinorName& m : minors)
                if (own_rows.count(m.name) == 0) add_row(t, r, m.name, 1);
        } else if (r.kind == "cell") {
            // The lookup sees only rows drafted so far, which is why an override must follow its
            // row.
            const int row = index_of(t.row_keys, r.word(0));
            const int column = index_of(t.columns, r.word(1));
            if (row < 0) r.fail("no row '" + r.word(0) + "' above");
            if (column < 0) r.fail("no column '" + r.word(1) + "'");
            // Replaces the full text with its layers: "3" over "2|-1" leaves a single layer.
            t.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = r.word(2);
        } else {
            r.fail("unknown record '" + r.kind + "'");
        }
    }
    // Reached when the file has no records, as other records ahead of the table line have already
    // failed in the loop. With no record to blame, the error is built by hand.
    if (t.name.empty()) throw SourceError((records.empty() ? std::string("a table source") : records[0].file) +
                                          ": no table line");
    return t;
}

// `at` serves only to give faults a file and line; the caller passes the file's first record, so
// the line reported is not that of the faulty cell.
void store_draft(const TableDraft& t, const SourceRecord& at)
{
    if (t.columns.size() > static_cast<std::size_t>(kTableColumns)) at.fail("more than 60 columns");
    // The limit is on physical rows: 10 keys with row_step 3 count as 30.
    if (t.row_keys.size() * static_cast<std::size_t>(t.row_step) > static_cast<std::size_t>(kTableRows))
        at.fail("more rows than a table holds");
    if (!t.column_numbers.empty() && t.column_numbers.size() != t.columns.size())
        at.fail("column_numbers must give one number per column");
    if (find_table(t.name.c_str()) >= 0) at.fail("a second table named '" + t.name + "'");

    int slot = 0;
    while (slot < kRulesTableCount && rules_tables.used(slot)) ++slot;
    if (slot == kRulesTableCount) at.fail("more than 50 tables");
    check_text(at, t.name, kTableNameSize, "table name");

    RULES_TABLE& table = rules_tables[slot];
    table.clear();
    set_text(table.name, t.name.c_str());
    // Counts keys, not physical rows, so readers must multiply by row_step to reach the cells.
    table.row_count = static_cast<std::int32_t>(t.row_keys.size());
    table.column_count = static_cast<std::int32_t>(t.columns.size());
    table.row_step = t.row_step;
    for (int i = 0; i < kTableRows; ++i) table.row_numbers[i] = i < table.row_count ? i : -1;
    for (int i = 0; i < kTableColumns; ++i) {
        const bool used = i < table.column_count;
        const bool given = used && !t.column_numbers.empty();
        // Three columns without given numbers get 0, 1, 2, and the remaining entries get -1 to
        // mark them unused.
        table.column_numbers[i] = given ? t.column_numbers[static_cast<std::size_t>(i)] : (used ? i : -1);
    }
    for (std::size_t c = 0; c < t.columns.size(); ++c) {
        check_text(at, t.columns[c], kTableKeySize, "column key");
        set_text(table.column_keys[c], t.columns[c].c_str());
    }
    for (std::size_t r = 0; r < t.row_keys.size(); ++r) {
        check_text(at, t.row_keys[r], kTableKeySize, "row key");
        set_text(table.row_keys[r], t.row_keys[r].c_str());
        // With row_step 3 the key at index 4 writes to physical row 12; rows 13 and 14 stay as
        // clear() left them.
        const std::size_t physical = r * static_cast<std::size_t>(t.row_step);
        for (std::size_t c = 0; c < t.columns.size(); ++c) {
            const std::vector<std::string> layers = split_layers(t.rows[r][c]);
            if (layers.size() > static_cast<std::size_t>(kTableLayers)) at.fail("a cell with more than 3 layers");
            for (std::size_t layer = 0; layer < layers.size(); ++layer) {
                check_text(at, layers[layer], kTableCellSize, "cell");
                set_text(table.cells[layer][physical][c], layers[layer].c_str());
            }
        }
    }
}

}  // namespace

std::vector<MinorName> read_minor_names(const std::filesystem::path& nations_source)
{
    std::vector<MinorName> minors;
    for (const SourceRecord& r : read_source_file(nations_source)) {
        // r.kind is the type of the record, while text("kind") is a field inside a nation record.
        if (r.kind != "nation" || r.text("kind") == "major") continue;
        const std::string& name = r.word(1);
        if (!name.empty() && name[0] != '*') minors.push_back({r.word_int(0), name});
    }
    // Sorting makes the expansion independent of the order in the source; nations with equal
    // numbers would land in unspecified order.
    std::sort(minors.begin(), minors.end(), [](const MinorName& a, const MinorName& b) { return a.number < b.number; });
    return minors;
}

void fill_rules_table(const std::vector<SourceRecord>& records, const std::vector<MinorName>& minors)
{
    const TableDraft draft = read_draft(records, minors);
    // front() needs a record, and read_draft has already thrown if the list is empty.
    store_draft(draft, records.front());
}

int fill_rules_tables(const std::filesystem::path& folder, const std::vector<MinorName>& minors)
{
    // Has to come first: store_draft looks for free slots and for duplicate names in what the
    // store already holds.
    reset_rules_tables();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    // directory_iterator promises no order, so without the sort a table's slot could differ from
    // one machine to another.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) fill_rules_table(read_source_file(file), minors);
    return rules_tables.count_used();
}

}  // namespace ardensk::data

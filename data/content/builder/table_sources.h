// The rules tables of the demo data set, read from their readable sources
// into the game's table store. One source file holds one table:
//
//   table "Name" row_step=N        starts the table (row_step 1..3, default 1)
//   columns KEY KEY ...            the column keys, in order; "@minors" stands
//                                  for one column per minor country, by name
//   column_numbers N N ...         the columns' numbers (default: their index)
//   row KEY CELL CELL ...          the next row: its key and its cells; a row
//                                  with one cell gives that cell to every column
//   row @minors CELL ...           one such row for every minor country that
//                                  has no row of its own in the file
//   cell ROW COLUMN CELL           overrides one cell, by row and column key
//
// A row's key may be "" (a sub-row under the key above it). A cell holding
// "|" gives its layers in order ("2|-1": layer 0 "2", layer 1 "-1"). Each
// row line is the next key of the table; with row_step N its cells go to
// physical row N times its index.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "source_records.h"

namespace ardensk::data {

// A nation that is not a major power, as the name-keyed tables list it.
struct MinorName {
    int number = 0;
    std::string name;
};

// The minor countries and creatable states of the nations source, in
// number order (names beginning with '*' left out).
std::vector<MinorName> read_minor_names(const std::filesystem::path& nations_source);

// Fills the next free table of the store from one source file. Fails with a
// SourceError naming the file and line of a fault.
void fill_rules_table(const std::vector<SourceRecord>& records, const std::vector<MinorName>& minors);

// Empties the store and fills it from every ".txt" file of the folder, in
// file-name order; returns the number of tables.
int fill_rules_tables(const std::filesystem::path& folder, const std::vector<MinorName>& minors);

}  // namespace ardensk::data

// List and grid helpers of the dialogs.
#pragma once

#include <QComboBox>
#include <QTableWidget>
#include <string_view>

namespace ardensk::gui {

// Widens columns to their texts with one running maximum over all columns
// in order; columns are never narrowed.
void grid_autosize_columns(QTableWidget& grid);

// Sorts the rows from `first_row` on by their cells joined with ","
// (case-insensitive, duplicates dropped, rows with an empty first cell left
// out) and writes them back split at runs of commas. Rows beyond the sorted
// texts keep their contents.
void grid_sort_rows(QTableWidget& grid, int first_row);

// The text of a cell, empty when it has none.
QString grid_cell(const QTableWidget& grid, int row, int column);
void set_grid_cell(QTableWidget& grid, int row, int column, const QString& text);

}  // namespace ardensk::gui

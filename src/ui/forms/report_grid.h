// The grids of the reports: the lists' brown with white text, fixed cells
// in the darker brown, no headers of the toolkit's own, read only; filled
// from the rows a report's headless view works out.
#pragma once

#include <QTableWidget>
#include <string>
#include <vector>

namespace ardensk {

/// Styles the grid in the report look at `point_size`, every row
/// `row_height` pixels high; `whole_rows` selects a row at a time.
void style_report_grid(QTableWidget& grid, int point_size, int row_height, bool whole_rows);

/// Fills the grid with `cells` (rows of texts, the longest row giving the
/// columns); the first `fixed_rows` rows and `fixed_columns` columns take
/// the fixed cells' colour.
void fill_report_grid(QTableWidget& grid, const std::vector<std::vector<std::string>>& cells, int fixed_rows,
                      int fixed_columns);

/// Widens each column to at least `least[c]` pixels (the last entry for the
/// columns past the list) and to its widest text with a margin.
void fit_report_columns(QTableWidget& grid, const std::vector<int>& least);

/// The width the grid's columns take together, with its frame.
int report_grid_width(const QTableWidget& grid);

}  // namespace ardensk

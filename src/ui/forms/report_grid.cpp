/*
 * Gives a table widget the reports' look, fills it with texts and sizes its columns. The steps
 * build on each other: style_report_grid() sets the font that fit_report_columns() measures with,
 * fill_report_grid() supplies the texts it measures, and report_grid_width() adds up the widths it
 * has set. The grid itself holds all state between the calls.
 */
#include "ui/forms/report_grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPalette>
#include <algorithm>

#include "platform/gui/fonts.h"
#include "platform/gui/grid_utils.h"
#include "ui/forms/dialog_frame.h"

namespace ardensk {

namespace {

constexpr int kCellMargin = 8;

}  // namespace

void style_report_grid(QTableWidget& grid, int point_size, int row_height, bool whole_rows)
{
    grid.horizontalHeader()->hide();
    grid.verticalHeader()->hide();
    // The minimum is lowered first, as Qt keeps the default section size from going below it and a
    // small row_height would be raised.
    grid.verticalHeader()->setMinimumSectionSize(1);
    grid.verticalHeader()->setDefaultSectionSize(row_height);
    grid.horizontalHeader()->setMinimumSectionSize(1);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setSelectionBehavior(whole_rows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    grid.setFont(gui::game_font(kDialogFont, point_size));
    QPalette colours = grid.palette();
    colours.setColor(QPalette::Base, kDialogListColour);
    colours.setColor(QPalette::Window, kDialogListColour);
    colours.setColor(QPalette::Text, Qt::white);
    grid.setPalette(colours);
}

void fill_report_grid(QTableWidget& grid, const std::vector<std::vector<std::string>>& cells, int fixed_rows,
                      int fixed_columns)
{
    std::size_t columns = 0;
    for (const auto& row : cells) columns = std::max(columns, row.size());
    grid.clearContents();
    grid.setRowCount(static_cast<int>(cells.size()));
    grid.setColumnCount(static_cast<int>(columns));
    for (int r = 0; r < grid.rowCount(); ++r) {
        const auto& row = cells[static_cast<std::size_t>(r)];
        // Rows shorter than the longest are padded with empty cells, so that the brown covers them
        // too.
        for (int c = 0; c < static_cast<int>(columns); ++c) {
            const std::string text = c < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(c)] : "";
            gui::set_grid_cell(grid, r, c, QString::fromStdString(text));
            // The cell must be set before this: clearContents() removed the old items, and item()
            // gives null for a cell without one.
            QTableWidgetItem* item = grid.item(r, c);
            item->setForeground(Qt::white);
            item->setBackground(r < fixed_rows || c < fixed_columns ? kDialogFixedColour : kDialogListColour);
        }
    }
}

void fit_report_columns(QTableWidget& grid, const std::vector<int>& least)
{
    const QFontMetrics metrics(grid.font());
    for (int c = 0; c < grid.columnCount(); ++c) {
        // With `least` {50, 80} the columns start at 50, 80, 80, 80 and so on; an empty list
        // starts them at 0. A text 95 pixels wide then makes its column 95 + 8 = 103.
        int width = least.empty() ? 0 : least[std::min(static_cast<std::size_t>(c), least.size() - 1)];
        for (int r = 0; r < grid.rowCount(); ++r)
            width = std::max(width, metrics.horizontalAdvance(gui::grid_cell(grid, r, c)) + kCellMargin);
        grid.setColumnWidth(c, width);
    }
}

int report_grid_width(const QTableWidget& grid)
{
    int width = 2 * grid.frameWidth();
    for (int c = 0; c < grid.columnCount(); ++c) width += grid.columnWidth(c);
    return width;
}

}  // namespace ardensk

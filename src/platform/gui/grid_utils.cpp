/*
 * Reads, writes, sizes and sorts the text cells of a table widget. Sizing and sorting go through
 * the two cell helpers, which deal with cells that have no item, so neither has to test for null.
 * Sorting gathers all its rows as joined strings before it writes the first one back.
 */
#include "platform/gui/grid_utils.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

namespace ardensk::gui {

QString grid_cell(const QTableWidget& grid, int row, int column)
{
    const QTableWidgetItem* cell = grid.item(row, column);
    return cell ? cell->text() : QString();
}

void set_grid_cell(QTableWidget& grid, int row, int column, const QString& text)
{
    // A new item passes to the grid, which owns and deletes it.
    if (QTableWidgetItem* cell = grid.item(row, column))
        cell->setText(text);
    else
        grid.setItem(row, column, new QTableWidgetItem(text));
}

void grid_autosize_columns(QTableWidget& grid)
{
    const QFontMetrics metrics(grid.font());
    int widest = 0;
    for (int c = 0; c < grid.columnCount(); ++c) {
        const QString reference_text = c == 0 ? grid_cell(grid, 0, 0) : QString();
        const int reference = metrics.horizontalAdvance(reference_text) + 10;
        for (int r = 0; r < grid.rowCount(); ++r)
            widest = std::max(widest, metrics.horizontalAdvance(grid_cell(grid, r, c)));
        // The maximum carries over from the columns before: with texts 80 wide in column 0 and 30
        // wide in column 1, column 1 is set to 90.
        if (widest > reference) grid.setColumnWidth(c, widest + 10);
    }
}

void grid_sort_rows(QTableWidget& grid, int first_row)
{
    QStringList texts;
    for (int r = std::max(0, first_row); r < grid.rowCount(); ++r) {
        if (grid_cell(grid, r, 0).isEmpty()) continue;
        QStringList cells;
        for (int c = 0; c < grid.columnCount(); ++c) cells << grid_cell(grid, r, c);
        const QString joined = cells.join(',');
        const bool present = std::any_of(texts.begin(), texts.end(),
                                         [&](const QString& t) { return t.compare(joined, Qt::CaseInsensitive) == 0; });
        // Of rows that differ only in case, the first one met stays, in its own spelling.
        if (!present) texts << joined;
    }
    std::stable_sort(texts.begin(), texts.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    int row = std::max(0, first_row);
    for (const QString& text : texts) {
        const QStringList cells = text.split(',', Qt::SkipEmptyParts);
        for (int c = 0; c < cells.size() && c < grid.columnCount(); ++c) set_grid_cell(grid, row, c, cells[c]);
        ++row;
    }
}

}  // namespace ardensk::gui

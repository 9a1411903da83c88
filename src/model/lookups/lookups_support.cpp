/*
 * Builds text keys and wraps the general table lookup for the named lookups. Keys are returned by
 * value, so a temporary one lasts through the call it is passed to but must be stored if needed
 * longer. The cell readers only say whether the cell was found; the caller then takes the value
 * from table_results.
 */
#include "model/lookups/lookups_support.h"

#include <cstdio>

#include "model/store/store.h"
#include "platform/window_seam.h"

namespace ardensk::lookup_support {

KeyText number_key(int value)
{
    // Zero-filled, and snprintf cuts longer text to 31 characters plus the terminator.
    KeyText key{};
    std::snprintf(key.text, sizeof key.text, "%d", value);
    return key;
}

KeyText number_key(int value, const char* suffix)
{
    KeyText key{};
    std::snprintf(key.text, sizeof key.text, "%d%s", value, suffix != nullptr ? suffix : "");
    return key;
}

KeyText number_key(const char* prefix, int value)
{
    KeyText key{};
    std::snprintf(key.text, sizeof key.text, "%s%d", prefix != nullptr ? prefix : "", value);
    return key;
}

KeyText letter_key(char letter)
{
    KeyText key{};
    // The zero-filled rest of the array terminates the one-letter key.
    key.text[0] = letter;
    return key;
}

const char* nation_key(int nation)
{
    return nation_info[nation].name;
}

bool read_cell_by_keys(const char* table, const char* row_key, const char* column_key)
{
    return get_table_results(table, row_key, column_key, 0, 0, 0, 0, TABLE_BY_KEYS) == TABLE_FOUND;
}

bool read_cell_by_indexes(const char* table, int row, int column)
{
    return get_table_results(table, "", "", row, column, 0, 0, TABLE_BY_ROW_AND_COLUMN) == TABLE_FOUND;
}

bool read_rows(const char* table, const char* column, const RowRead* reads, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!read_cell_by_keys(table, reads[i].row, column)) {
            // Stopping at the first miss means one call shows at most one message.
            report_lookup_failure(reads[i].failure);
            return false;
        }
        *reads[i].into = table_results.values[0];
    }
    return true;
}

void report_lookup_failure(const char* text, bool beep)
{
    show_message_box(text, beep);
}

}  // namespace ardensk::lookup_support

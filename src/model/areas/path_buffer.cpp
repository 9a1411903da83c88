/*
 * Edits the shared route in place and copies it into a unit's planned move. The functions rely on
 * the route being packed from index 0, because appending, path_last and the copy all stop at the
 * first -1. Removal therefore closes the gap it makes, and reversal packs the entries again. Only
 * unit_orders_from_path changes a unit, and it marks that unit changed.
 */
#include "model/areas/path_buffer.h"

#include "model/areas/geography.h"
#include "model/store/change_marks.h"
#include "model/units/unit_classes.h"

namespace ardensk {

namespace {

constexpr int kPathSteps = static_cast<int>(sizeof(COUNTER::move_path) / sizeof(COUNTER::move_path[0]));

}  // namespace

void path_clear()
{
    for (int& entry : path_buffer) entry = -1;
}

int path_append(int area)
{
    if (!ainfo.valid_index(area)) return -1;
    for (int i = 0; i < kAreaCount; ++i) {
        if (path_buffer[i] == area) return -1;
        if (path_buffer[i] != -1) continue;
        path_buffer[i] = area;
        return i;
    }
    return -1;
}

int path_index_of(int area)
{
    if (area == -1) return -1;
    for (int i = 0; i < kAreaCount; ++i)
        if (path_buffer[i] == area) return i;
    return -1;
}

int path_remove(int area)
{
    const int i = path_index_of(area);
    if (i < 0) return -1;
    for (int k = i; k + 1 < kAreaCount; ++k) path_buffer[k] = path_buffer[k + 1];
    path_buffer[kAreaCount - 1] = -1;
    return i;
}

void path_reverse()
{
    int used[kAreaCount];
    int n = 0;
    for (int entry : path_buffer)
        if (entry != -1) used[n++] = entry;
    path_clear();
    for (int i = 0; i < n; ++i) path_buffer[i] = used[n - 1 - i];
}

int path_last()
{
    if (path_buffer[0] == -1) return -1;
    for (int i = 1; i < kAreaCount; ++i)
        if (path_buffer[i] == -1) return path_buffer[i - 1];
    return -1;
}

int path_length()
{
    int n = 0;
    for (int entry : path_buffer)
        if (entry != -1) ++n;
    return n;
}

int path_drop_redundant_steps()
{
    int removed = 0;
    // After a removal the index still moves on, so the shortened triple is not tested again in
    // this call. With 10, 11, 12, 13 and a plain border 10-12, the route becomes 10, 12, 13 and
    // the pair 10-13 is not compared.
    for (int i = 0; i + 2 < kAreaCount && path_buffer[i + 2] != -1; ++i) {
        if (border_type(path_buffer[i], path_buffer[i + 2]) != BORDER_PLAIN) continue;
        (void)path_remove(path_buffer[i + 1]);
        ++removed;
    }
    return removed;
}

int unit_orders_from_path(int unit)
{
    if (!unit_info.used(unit) || path_buffer[0] == -1) return 0;
    COUNTER& u = unit_info[unit];
    int j = -1;
    // A match needs a -1 behind it, so a plan that fills its last step finds none and the result
    // is 0.
    for (int k = 0; k + 1 < kPathSteps; ++k) {
        if (u.move_path[k] == path_buffer[0] && u.move_path[k + 1] == -1) {
            j = k;
            break;
        }
    }
    if (j < 0) return 0;
    const int box = unit_kind(unit) == UNIT_KIND_FLEET ? AREALOC_PORT : AREALOC_FIELD_FIRST;
    int written = 0;
    // The route's first area is written over the matching step and counted too: plan 5, 9 with
    // route 9, 14, 20 becomes 5, 9, 14, 20 and returns 3.
    for (int i = 0; j < kPathSteps && i < kAreaCount && path_buffer[i] != -1; ++i, ++j) {
        u.move_path[j] = path_buffer[i];
        u.move_slots[j] = box;
        ++written;
    }
    mark_unit_changed(unit);
    return written;
}

}  // namespace ardensk

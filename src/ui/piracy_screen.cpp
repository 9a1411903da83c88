/*
 * Fills one of two list screens, chosen by kind, with the units whose area is that mission's code
 * and whose owner is the nation or one of its free states. A screen that is not found ends the
 * work before anything is changed.
 */
#include "ui/piracy_screen.h"

#include <cstring>

#include "model/queries/relation_reads.h"
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kMajorSlots = 10;

// The major powers' names on the labels of the screen, from label 0.
void label_major_powers(SCREEN& s)
{
    int label = 0;
    // The second bound keeps the label index inside the screen's arrays; slots that are unused or
    // not major take no label.
    for (int nation = 0; nation < kMajorSlots && label < kScreenElements; ++nation) {
        if (!nation_info.used(nation) || nation_info[nation].kind != NATION_KIND_MAJOR) continue;
        set_text(s.label_text[label], nation_info[nation].name);
        s.label_visible[label] = 1;
        ++label;
    }
}

}  // namespace

void fill_piracy_screen(int n, int kind)
{
    const char* name = kind == 0 ? "Piracy" : "Antipiracy";
    const int screen = screen_find(name);
    if (screen == -1) return;
    if (kind == 0) label_major_powers(screens[screen]);
    screen_reset(name);
    if (!nation_info.valid_index(n)) return;
    const int area = kind == 0 ? kAreaPiracy : kAreaAntipiracy;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.area != area) continue;
        // The owner comes first in the relation asked for: it must be a free state of n, not the
        // reverse.
        if (u.nation == n || relation_of(u.nation, n) == RELATION_FREE_STATE) screen_add_unit(unit, name, "Units");
    }
}

}  // namespace ardensk

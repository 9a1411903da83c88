/*
 * Works on the fixed array of screen layouts: a layout, control or label name is turned into an
 * index, and the fields found there are read or changed. Some operations take the layout by name
 * or index, while others act on the current one, which screen_select sets through active_screen.
 * Units sit in control_unit by layer and control, and -1 stands for an empty slot, mark or
 * selection. A missing layout gives a neutral result or changes nothing; screen_select and
 * screen_reset also show a message box.
 */
#include "model/session/screen_layouts.h"

#include <algorithm>
#include <cstdio>

#include "model/store/store.h"
#include "platform/window_seam.h"

namespace ardensk {

namespace {

// Null for an index out of range, so the -1 of a failed screen_find or of no current layout passes
// through as null and callers need one test.
SCREEN* screen_at(int screen)
{
    return screen >= 0 && screen < kScreenCount ? &screens[screen] : nullptr;
}

SCREEN* named_screen(std::string_view name)
{
    return screen_at(screen_find(name));
}

SCREEN* current_screen()
{
    return screen_at(active_screen);
}

// The layout an empty name stands for is the current one.
SCREEN* named_or_current_screen(std::string_view name)
{
    return name.empty() ? current_screen() : named_screen(name);
}

bool valid_control(int control)
{
    return control >= 0 && control < kScreenElements;
}

// Strictly inside the box: a point on an edge is outside. The box comes as
// values, since some of a layout's fields are not aligned for a reference.
bool box_holds(int left, int top, int width, int height, int x, int y)
{
    // The sums are made in 64 bits because stored positions and sizes could overflow an int. With
    // left 10 and width 5, x 11 to 14 are inside while 10 and 15 are not.
    const std::int64_t right = std::int64_t{left} + width, bottom = std::int64_t{top} + height;
    return x > left && y > top && x < right && y < bottom;
}

int first_control_named(const SCREEN& s, std::string_view control_name)
{
    for (int i = 0; i < kScreenElements; ++i)
        if (field_equals(s.control_name[i], control_name)) return i;
    return -1;
}

int first_label_named(const SCREEN& s, std::string_view label_name)
{
    for (int i = 0; i < kScreenElements; ++i)
        if (field_equals(s.label_name[i], label_name)) return i;
    return -1;
}

// The slot of the list, in layer-major order, that holds `unit` (-1 for a
// free slot); false when there is none. The found slot is returned in the outs.
bool find_list_slot(const SCREEN& s, std::string_view control_name, int unit, int& control, int& layer)
{
    // The layer is the outer loop, so page 1 fills across the whole list before page 2. For a list
    // of controls 4 and 7 the order is layer 0 of 4, layer 0 of 7, layer 1 of 4, layer 1 of 7. The
    // outs are the loop counters themselves: after a miss they lie past the ends and must not be
    // used as indexes.
    for (layer = 0; layer < kScreenLayers; ++layer)
        for (control = 0; control < kScreenElements; ++control)
            if (field_equals(s.control_name[control], control_name) && s.control_unit[layer][control] == unit)
                return true;
    return false;
}

void set_position(const MAP_POINT* at, int& x, int& y)
{
    x = at != nullptr ? at->x : -1;
    y = at != nullptr ? at->y : -1;
}

}  // namespace

int screen_unit_in(const SCREEN& s, int control, int layer)
{
    // Callers pass the stored control_layer as the layer, so this check keeps an odd value in a
    // layout from reading outside control_unit.
    if (!valid_control(control) || layer < 0 || layer >= kScreenLayers) return -1;
    return s.control_unit[layer][control];
}

int screen_find(std::string_view name)
{
    for (int i = 0; i < kScreenCount; ++i)
        if (field_equals(screens[i].name, name)) return i;
    return -1;
}

void screen_select(std::string_view name)
{
    const int found = screen_find(name);
    if (found < 0) {
        show_message_box("Unable To Find Screen : " + std::string(name));
        return;
    }
    active_screen = found;
    // One byte is held back for the terminator. Clearing the whole buffer before the copy supplies
    // it and removes the tail of a longer former name.
    const std::size_t kept = std::min(name.size(), sizeof active_screen_name - 1);
    std::fill(std::begin(active_screen_name), std::end(active_screen_name), '\0');
    std::copy_n(name.data(), kept, active_screen_name);
}

void screen_reset(std::string_view name)
{
    SCREEN* s = named_screen(name);
    if (s == nullptr) {
        show_message_box("Unable To Find Screen LOC");
        return;
    }
    s->selection[0] = s->selection[1] = -1;
    // The layers lie one behind the other in memory, so a single fill from the first element
    // covers all 300 slots. The page shown, control_layer, is not reset here.
    std::fill(&s->control_unit[0][0], &s->control_unit[0][0] + kScreenLayers * kScreenElements, -1);
    std::fill(std::begin(s->control_mark), std::end(s->control_mark), -1);
}

void screen_clear_marks(int screen)
{
    if (SCREEN* s = screen_at(screen)) std::fill(std::begin(s->control_mark), std::end(s->control_mark), -1);
}

void screen_clear_all_marks()
{
    for (int i = 0; i < kScreenCount; ++i) screen_clear_marks(i);
}

int screen_has_no_marked_unit(int screen)
{
    const SCREEN* s = screen_at(screen);
    // A missing layout counts as one with nothing marked.
    if (s == nullptr) return 1;
    return std::all_of(std::begin(s->control_mark), std::end(s->control_mark), [](int m) { return m == -1; }) ? 1
                                                                                                              : 0;
}

void screen_toggle_mark(int control)
{
    SCREEN* s = current_screen();
    if (s == nullptr || !valid_control(control)) return;
    int& mark = s->control_mark[control];
    // There is one mark per control, not per layer: after a page turn, a toggle still removes the
    // mark set on the earlier page. Marking a control whose shown layer is empty stores -1 and so
    // leaves it unmarked.
    mark = mark == -1 ? screen_unit_in(*s, control, s->control_layer[control]) : -1;
}

int screen_control_index(std::string_view control_name)
{
    const SCREEN* s = current_screen();
    return s != nullptr ? first_control_named(*s, control_name) : -1;
}

// The result follows the highest layer in use, not the number of units: a lone unit in layer 2
// gives 3 pages even when layers 0 and 1 are empty.
int screen_layer_count(std::string_view control_name)
{
    const SCREEN* s = current_screen();
    if (s == nullptr) return 1;
    int highest = -1;
    for (int i = 0; i < kScreenElements; ++i) {
        if (!field_equals(s->control_name[i], control_name)) continue;
        for (int layer = 0; layer < kScreenLayers; ++layer)
            if (s->control_unit[layer][i] != -1) highest = std::max(highest, layer);
    }
    return highest + 1 > 0 ? highest + 1 : 1;
}

int screen_count_units(std::string_view control_name)
{
    const SCREEN* s = current_screen();
    if (s == nullptr) return 0;
    int count = 0;
    for (int i = 0; i < kScreenElements; ++i) {
        // An empty layer 0 skips the control with all its layers. Units in layers 0 and 1 count as
        // 2, but once the one in layer 0 is removed the control adds 0.
        if (!field_equals(s->control_name[i], control_name) || s->control_unit[0][i] == -1) continue;
        for (int layer = 0; layer < kScreenLayers; ++layer) count += s->control_unit[layer][i] != -1 ? 1 : 0;
    }
    return count;
}

void screen_turn_page(std::string_view control_name)
{
    SCREEN* s = current_screen();
    const int first = s != nullptr ? first_control_named(*s, control_name) : -1;
    if (first < 0) return;
    int& page = s->control_layer[first];
    // Page and limit are both read from the list's first control. With a limit of 3 the page runs
    // 0, 1, 2, 0; with a limit of 1 or less it stays at 0. The cap keeps the page within the
    // layers that exist.
    const int last_page = std::min(s->layer_limit[first], kScreenLayers);
    page = page + 1 >= last_page ? 0 : page + 1;
}

int screen_add_unit(int unit, std::string_view screen_name, std::string_view control_name)
{
    SCREEN* s = named_screen(screen_name);
    int control = -1, layer = -1;
    // Searching for unit -1 finds the first free slot. Whether the unit is already in the list is
    // not checked, so adding it twice fills two slots.
    if (s == nullptr || !find_list_slot(*s, control_name, -1, control, layer)) return -1;
    s->control_unit[layer][control] = unit;
    return control;
}

int screen_remove_unit(int unit, std::string_view screen_name, std::string_view control_name)
{
    SCREEN* s = named_screen(screen_name);
    int control = -1, layer = -1;
    // Without the test for -1 the search would match a free slot and report its control as if a
    // unit had been removed.
    if (s == nullptr || unit == -1 || !find_list_slot(*s, control_name, unit, control, layer)) return -1;
    s->control_unit[layer][control] = -1;
    return control;
}

std::string screen_find_unit_control(int unit)
{
    const SCREEN* s = current_screen();
    if (s == nullptr || unit == -1) return {};
    // Controls are the outer loop here, unlike in find_list_slot: the lowest control index wins,
    // whatever the layer.
    for (int i = 0; i < kScreenElements; ++i)
        for (int layer = 0; layer < kScreenLayers; ++layer)
            if (s->control_unit[layer][i] == unit) return std::string(text_view(s->control_name[i]));
    return {};
}

void screen_control_position(std::string_view control_name, int& x, int& y)
{
    const SCREEN* s = current_screen();
    const int i = s != nullptr ? first_control_named(*s, control_name) : -1;
    set_position(i >= 0 ? &s->control_pos[i] : nullptr, x, y);
}

void screen_label_position(std::string_view label_name, int& x, int& y)
{
    const SCREEN* s = current_screen();
    const int i = s != nullptr ? first_label_named(*s, label_name) : -1;
    set_position(i >= 0 ? &s->label_pos[i] : nullptr, x, y);
}

int screen_set_label_text(std::string_view screen_name, std::string_view label_name, std::string_view text)
{
    SCREEN* s = named_screen(screen_name);
    const int i = s != nullptr ? first_label_named(*s, label_name) : -1;
    if (i < 0) return -1;
    // A string_view need not end in a null character, so the text is copied into a string before
    // c_str is taken.
    set_text(s->label_text[i], std::string(text).c_str());
    return i;
}

void screen_set_visible(std::string_view name, bool visible)
{
    SCREEN* s = current_screen();
    if (s == nullptr) return;
    for (int i = 0; i < kScreenElements; ++i) {
        // Labels and controls are tested separately, since one name may be borne by both and then
        // switches both.
        if (field_equals(s->label_name[i], name)) s->label_visible[i] = visible ? 1 : 0;
        if (field_equals(s->control_name[i], name)) s->control_visible[i] = visible ? 1 : 0;
    }
}

int screen_set_element_visible(std::string_view screen_name, ScreenElementKind kind, std::string_view name,
                               bool visible)
{
    SCREEN* s = named_screen(screen_name);
    if (s == nullptr) return -1;
    const bool all = name == "ALL";
    for (int i = 0; i < kScreenElements; ++i) {
        if (kind == kScreenControls && (all || field_equals(s->control_name[i], name)))
            s->control_visible[i] = visible ? 1 : 0;
        if (kind == kScreenLabels && (all || field_equals(s->label_name[i], name)))
            s->label_visible[i] = visible ? 1 : 0;
    }
    // 1 tells that the layout was found, not that an element bore the name.
    return 1;
}

void screen_reset_control_states(std::string_view screen_name)
{
    // The draw styles are one array for all layouts, so the name decides just whether the reset
    // happens. An empty name resets them even when no layout is current.
    if (named_or_current_screen(screen_name) == nullptr && !screen_name.empty()) return;
    std::fill(std::begin(screen_draw_styles), std::end(screen_draw_styles), kScreenDefaultDrawStyle);
}

void screen_set_control_state(std::string_view screen_name, std::string_view control_name, int style)
{
    const SCREEN* s = named_or_current_screen(screen_name);
    if (s == nullptr || control_name.empty()) return;
    // The style is stored by control index alone, so it also stands for the control of the same
    // index in another layout until it is set again or reset.
    for (int i = 0; i < kScreenElements; ++i)
        if (field_equals(s->control_name[i], control_name)) screen_draw_styles[i] = style;
}

int screen_control_at(int screen, int x, int y)
{
    SCREEN* s = screen_at(screen);
    if (s == nullptr) return -1;
    for (int i = 0; i < kScreenElements; ++i) {
        const MAP_POINT at = s->control_pos[i];
        if (!box_holds(at.x, at.y, s->control_size[i][0], s->control_size[i][1], x, y)) continue;
        // Where boxes overlap, the lowest index wins. The unit is written on a hit alone, so after
        // a miss unit_at_cursor still holds that of an earlier hit.
        s->unit_at_cursor = screen_unit_in(*s, i, s->control_layer[i]);
        return i;
    }
    return -1;
}

int screen_label_at(int screen, int x, int y)
{
    SCREEN* s = screen_at(screen);
    if (s == nullptr) return -1;
    for (int i = 0; i < kScreenElements; ++i) {
        const MAP_POINT at = s->label_pos[i];
        if (!box_holds(at.x, at.y, s->label_size[i][0], s->label_size[i][1], x, y)) continue;
        // Sets the low byte to 1 and keeps the upper three: 0x1200 becomes 0x1201.
        s->label_clicked = (s->label_clicked & ~0xFF) | 1;
        return i;
    }
    return -1;
}

int screen_scroll_box_at(int screen, int x, int y)
{
    const SCREEN* s = screen_at(screen);
    if (s == nullptr) return -1;
    for (int box = 0; box < 2; ++box) {
        const MAP_POINT at = s->scroll_pos[box];
        // A button of zero width or height is never hit, since no point lies strictly between
        // equal edges.
        if (box_holds(at.x, at.y, s->scroll_size[box][0], s->scroll_size[box][1], x, y)) return box;
    }
    return -1;
}

}  // namespace ardensk

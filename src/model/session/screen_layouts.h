// The screen layouts' bookkeeping: finding a layout by name, making it
// current, filling its control lists with units and its labels with texts,
// marking, paging and hit-testing. The battle window and the map's list
// screens use the same operations; drawing is the forms' work.
//
// Controls bearing one name form a list. Its slots are walked layer by
// layer (layer 0 of controls 0..99, then layer 1, then layer 2), so a list
// fills page 1 before page 2. Names compare as exact byte strings and every
// lookup by name takes the first match in index order.
#pragma once

#include <string>
#include <string_view>

#include "model/context/game_context.h"

namespace ardensk {

inline int& active_screen = game_context.screen_layouts.active_screen;
inline auto& active_screen_name = game_context.screen_layouts.active_screen_name;
inline auto& screen_draw_styles = game_context.screen_layouts.screen_draw_styles;

/// The draw style `screen_reset_control_states` gives every control.
inline constexpr int kScreenDefaultDrawStyle = 3;

/// What `screen_set_element_visible` changes.
enum ScreenElementKind { kScreenControls = 0, kScreenLabels = 1 };

// The layout that bears the name, 0..19; -1 when none does.
int screen_find(std::string_view name);
// Makes the named layout current; a missing name is told to the player and
// leaves the current layout as it was.
void screen_select(std::string_view name);
// Empties the named layout for a new fill: selections, units and marks.
void screen_reset(std::string_view name);
void screen_clear_marks(int screen);
void screen_clear_all_marks();
// 1 when no control of the layout has a unit marked, else 0.
int screen_has_no_marked_unit(int screen);
// Marks a control of the current layout with the unit of its current layer,
// or unmarks it when it is marked.
void screen_toggle_mark(int control);

// Current layout: the index of the list's first control, -1 when none bears
// the name.
int screen_control_index(std::string_view control_name);
// Current layout: the pages the list needs, 1..3 (1 for an empty list).
int screen_layer_count(std::string_view control_name);
// Current layout: the units of the list's controls whose first layer holds one.
int screen_count_units(std::string_view control_name);
// Turns the list's page: one page on, back to the first past its last page.
void screen_turn_page(std::string_view control_name);

// Puts the unit into the list's first free slot; the control index, or -1
// when the layout or the list is missing or the list is full.
int screen_add_unit(int unit, std::string_view screen_name, std::string_view control_name);
// Clears the list's first slot holding the unit (the others stay where they
// are); the control index, or -1.
int screen_remove_unit(int unit, std::string_view screen_name, std::string_view control_name);
// Current layout: the name of the first control holding the unit; empty when
// none does or no layout is current.
std::string screen_find_unit_control(int unit);

// Current layout: the position of the list's first control, or of the first
// label of the name; -1, -1 when there is none.
void screen_control_position(std::string_view control_name, int& x, int& y);
void screen_label_position(std::string_view label_name, int& x, int& y);

// Writes the caption (cut to 127 characters) of the layout's first label of
// that name; the label index, or -1 when the layout or the label is missing.
int screen_set_label_text(std::string_view screen_name, std::string_view label_name, std::string_view text);
// Current layout: shows or hides every label and every control of the name.
void screen_set_visible(std::string_view name, bool visible);
// The named layout: shows or hides every control (or label) of the name, or
// all of them for "ALL"; 1, or -1 when the layout is missing.
int screen_set_element_visible(std::string_view screen_name, ScreenElementKind kind, std::string_view name,
                               bool visible);
// Every control's draw style back to the default. An empty screen name
// means the current layout; a missing layout changes nothing.
void screen_reset_control_states(std::string_view screen_name);
// The draw style of every control of the name in that layout (empty name:
// the current one).
void screen_set_control_state(std::string_view screen_name, std::string_view control_name, int style);

// Hit tests of a layout's boxes: a point on an edge is outside. The control
// test keeps the unit of the control's current layer as the unit at the
// cursor; the label test notes that a label was clicked.
int screen_control_at(int screen, int x, int y);
int screen_label_at(int screen, int x, int y);
// The page button under the point, 0 or 1; -1 none.
int screen_scroll_box_at(int screen, int x, int y);

// The unit in a control's layer, -1 when empty or out of range.
int screen_unit_in(const SCREEN& s, int control, int layer);

}  // namespace ardensk

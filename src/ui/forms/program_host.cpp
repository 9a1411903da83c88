#include "ui/forms/program_host.h"

#include "combat/forms/battle_window.h"
#include "combat/forms/external_combat_form.h"
#include "model/session/map_selection.h"
#include "platform/gui/desktop_links.h"
#include "platform/gui/form.h"
#include "ui/forms/loading_bar.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/nation_panels.h"
#include "ui/forms/shell_windows.h"

namespace ardensk {

namespace {

// The picture over the map while a computer nation plays its phase.
constexpr const char* kComputerPhasePicture = ".\\Graphics\\ui\\windows\\loading.bmp";

// Long enough to follow a stack area by area, short enough that a
// computer's turn of many moves does not drag.
constexpr int kComputerMovePauseMs = 250;

}  // namespace

TMap& ProgramHost::map()
{
    return *shell_windows().Map;
}

void ProgramHost::set_turn_controls(int /*value*/)
{
    reset_schedule_positions(map());
}

void ProgramHost::headlines_changed()
{
    map().show_headlines();
}

void ProgramHost::show_battle_window(int area, int slot)
{
    map();
    fight_battle_in_window(area, slot);
}

int ProgramHost::choose_external_combat(int area, int slot)
{
    map();
    Texternalcombat dialog;
    return dialog.choose(area, slot);
}

// The picture is drawn into the map's surface and painted at once: the
// computer plays without returning to the event loop.
void ProgramHost::show_computer_phase(const std::string& caption)
{
    TMap& shown = map();
    loading_bar_init(-1, -1, 0, 0, shown.map_surface, kComputerPhasePicture, QColor(0, 0, 0), QColor(255, 0, 0));
    loading_bar_update(0, 0, caption);
    shown.map_surface->repaint();
}

void ProgramHost::end_computer_phase()
{
    TMap& shown = map();
    loading_bar_update(1, 0, "");
    shown.map_surface->repaint();
}

// The counters are drawn disguised while the move is shown: the logic
// holds the flag for the length of the call, the pause included.
void ProgramHost::show_computer_move(int area)
{
    TMap& shown = map();
    if (area >= 0) shown.center_map_on_area(area);
    ardensk::redraw_map_overlays();
    shown.refresh_map();
    gui::pause_with_events(kComputerMovePauseMs);
}

void ProgramHost::redraw_area_counters(int area)
{
    TMap& shown = map();
    if (area < 0) return;
    ardensk::redraw_area_counters(area);
    ardensk::draw_area_units(area);
    shown.refresh_map();
}

void ProgramHost::redraw_map()
{
    TMap& shown = map();
    ardensk::redraw_map_overlays();
    shown.refresh_map();
}

void ProgramHost::update_nation_panels() { map().update_nation_panels(); }

void ProgramHost::show_turn_info() { map().show_turn_info(); }

bool ProgramHost::open_mail_link(const std::string& link)
{
    map();
    return gui::open_desktop_link(link);
}

void ProgramHost::clear_map_selection(MapSelectionPart part)
{
    if (part == MapSelectionPart::unit) {
        unit_selected = -1;
        return;
    }
    previous_edit_area = Edit_Area;
    Edit_Area = -1;
}

void ProgramHost::set_map_action_mode(int mode)
{
    map_action_mode = mode;
}

}  // namespace ardensk

/*
 * Stands in as the game host while it lives and turns the calls it gets into short lines. The
 * lines go to separate lists, so that a test comparing one list is not disturbed by another kind
 * of call. Some calls also run a test's callback or change the shared map selection.
 */
#include "support/recording_host.h"

#include <algorithm>

#include "ai/moves/move_display.h"
#include "model/session/map_selection.h"

namespace ardensk {

RecordingHost::RecordingHost()
{
    install_game_host(this);
}

RecordingHost::~RecordingHost()
{
    // Uninstalls itself only while it is still the current host, so a host installed later stays
    // in place when this one dies first.
    if (&game_host() == this) install_game_host(nullptr);
}

void RecordingHost::set_turn_controls(int value)
{
    calls.push_back("controls " + std::to_string(value));
}

void RecordingHost::headlines_changed()
{
    if (on_headlines_changed) on_headlines_changed();
}

void RecordingHost::show_battle_window(int area, int slot)
{
    // Logged before the callback runs, so whatever the callback causes to be logged comes after
    // this line.
    calls.push_back("battle window " + std::to_string(area) + " " + std::to_string(slot));
    if (on_battle_window) on_battle_window(area, slot);
}

int RecordingHost::choose_external_combat(int, int)
{
    return 2;
}

bool RecordingHost::open_mail_link(const std::string& link)
{
    mail_links.push_back(link);
    return mail_program_takes_links;
}

void RecordingHost::clear_map_selection(MapSelectionPart part)
{
    map_selection.push_back(part == MapSelectionPart::area ? "area cleared" : "unit cleared");
    if (part == MapSelectionPart::unit) {
        unit_selected = -1;
        return;
    }
    // The old area is saved before it is cleared: with 12 selected, the previous area becomes 12
    // and the current one -1. A second clearing in a row makes both -1.
    previous_edit_area = Edit_Area;
    Edit_Area = -1;
}

void RecordingHost::set_map_action_mode(int mode)
{
    map_selection.push_back("mode " + std::to_string(mode));
    map_action_mode = mode;
}

void RecordingHost::show_computer_phase(const std::string& caption)
{
    computer_phase_pictures.push_back("picture " + caption);
}

void RecordingHost::end_computer_phase()
{
    computer_phase_pictures.push_back("picture ended");
}

void RecordingHost::show_computer_move(int area)
{
    map_drawing.push_back("move shown " + std::to_string(area) + (showing_ai_move != 0 ? " disguised" : ""));
}

void RecordingHost::redraw_area_counters(int area)
{
    map_drawing.push_back("counters " + std::to_string(area));
}

void RecordingHost::redraw_map()
{
    map_drawing.push_back("map redrawn");
}

void RecordingHost::update_nation_panels() { map_panels.push_back("nation panels"); }

void RecordingHost::show_turn_info() { map_panels.push_back("turn info"); }

int RecordingHost::count(const std::string& line) const
{
    return static_cast<int>(std::count(calls.begin(), calls.end(), line));
}

}  // namespace ardensk

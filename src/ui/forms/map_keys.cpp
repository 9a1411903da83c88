// The map window's keyboard: the hidden typed command line, the move stack
// formed while Ctrl is held, Escape leaving the map mode, and the
// developer's reload of the last game file with F1.
#include <Qt>

#include "model/util/version.h"
#include "ui/ctrl_move_stack.h"
#include "ui/forms/map_click_target.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/map_graphics.h"
#include "ui/map_clicks.h"
#include "ui/typed_commands.h"

namespace ardensk {

void TMap::connect_keyboard()
{
    on_key_down = [this](int key) { FormKeyDown(key); };
    on_key_up = [this](int key, bool ctrl_held) { FormKeyUp(key, ctrl_held); };
    on_key_press = [this](const std::string& text) {
        for (char key : text) FormKeyPress(key);
    };
}

void TMap::FormKeyPress(char key)
{
    const TypedKeyOutcome outcome = map_key_typed(key, is_dev_build());
    if (outcome.rebuild_map_picture) {
        reset_map_picture();
        init_map_display();
    }
    if (outcome.redraw) {
        redraw_map_overlays();
        refresh_map();
    }
}

void TMap::FormKeyDown(int key)
{
    MapFormClicks window(*this);
    if (key == Qt::Key_Escape) {
        // Escape leaves the map mode the player is in (a planned move, a pick).
        leave_map_mode(window);
    } else if (key == Qt::Key_Control) {
        ctrl_pressed_on_map(window);
    } else if (key == Qt::Key_F1 && is_dev_build() && !last_loaded_game.empty()) {
        load_game_file(last_loaded_game);
    }
}

void TMap::FormKeyUp(int, bool ctrl_held)
{
    if (ctrl_held) return;
    MapFormClicks window(*this);
    ctrl_released_on_map(window);
}

}  // namespace ardensk

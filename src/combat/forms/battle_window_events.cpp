// The battle window's handlers of the player's input: the chit lists, the
// buttons, the clicks and double clicks on the field and the panel, each
// calling the headless step machine or battle input and showing the result;
// and the window shown modally for a battle.
#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <fstream>
#include <sstream>

#include "combat/battle_picks.h"
#include "combat/battle_screen_setup.h"
#include "combat/battle_window_input.h"
#include "combat/battle_window_view.h"
#include "combat/combat_step_machine.h"
#include "combat/forms/battle_window.h"
#include "games/autosave.h"
#include "model/queries/battle_records.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "platform/paths.h"
#include "platform/text_lines.h"
#include "ui/forms/developer_dialog_opening.h"
#include "ui/unit_pick_list.h"

namespace ardensk {

namespace {

// The lines of the step captions file of the battle's kind; none when it
// cannot be read (the steps then show no caption).
std::vector<std::string> read_step_captions(int area, int slot)
{
    const std::string file = battle_window_setup(area, slot).captions_file;
    if (file.empty()) return {};
    std::ifstream in(resolve_game_path(file), std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return split_text_lines(text.str());
}

}  // namespace

void Tcombatscr::chit_list_changed(int side, QComboBox* list)
{
    const int index = list->currentIndex();
    const int chosen =
        index < 0 ? -1 : choose_battle_chit(area_, slot_, side, index, list->currentText().toStdString());
    if (chosen == -1) list->setCurrentIndex(-1);
    select_battle_chit(area_, slot_, side, chosen);
    show_combat_step(combat_step);
}

void Tcombatscr::ComboBox1Change() { chit_list_changed(0, ComboBox1); }

void Tcombatscr::ComboBox2Change() { chit_list_changed(1, ComboBox2); }

void Tcombatscr::SpeedButtonClick(int n)
{
    if (n < 1 || n > 8) return;
    combat_block.loss_troop_type = n - 1;
    for (int t = 0; t < 8; ++t) SpeedButton[t]->setChecked(t == n - 1);
}

void Tcombatscr::guard_button(int commitment)
{
    int side = 0;
    const std::string text = press_guard_button(area_, slot_, commitment, side);
    (side == 0 ? Label1 : Label2)->setText(QString::fromStdString(text));
    show_combat_step(combat_step);
}

void Tcombatscr::combatbutton1Click() { guard_button(2); }

void Tcombatscr::combatbutton4Click() { guard_button(1); }

namespace {

// A battle handed to the other player by a battle file leaves this
// machine's e-mail game saved as it stands.
void save_after_hand_over()
{
    if (combat_step == STEP_HANDED_OVER) autosave_pbem_game();
}

}  // namespace

void Tcombatscr::combatbutton2Click()
{
    press_pursuit_button(area_, slot_);
    save_after_hand_over();
    show_combat_step(combat_step);
}

void Tcombatscr::combatbutton3Click()
{
    const ContinueOutcome outcome = press_continue_button(area_, slot_);
    save_after_hand_over();
    if (outcome == ContinueOutcome::closes) {
        battle_closes();
        return;
    }
    show_combat_step(combat_step);
}

void Tcombatscr::battle_closes()
{
    battle_closed_ = true;
    show_combat_step(combat_step);
    pictures_.free_chit_bitmaps();
    if (showing_modal()) close_modal(gui::MODAL_OK);
    hide();
}

void Tcombatscr::combatbutton5Click()
{
    const std::vector<int> offered = press_reinforcement_button(area_, slot_);
    if (!offered.empty()) offer_reinforcements(offered);
    show_combat_step(combat_step);
}

// The units that may join, in a menu at the mouse; it does not wait, and a
// unit chosen there joins the side.
void Tcombatscr::offer_reinforcements(const std::vector<int>& units)
{
    if (reinforcement_menu == nullptr) {
        reinforcement_menu = new QMenu(this);
        reinforcement_menu->setObjectName("PopupMenu1");
    }
    reinforcement_menu->clear();
    for (int item = 0; item < static_cast<int>(units.size()); ++item) {
        const int unit = units[static_cast<std::size_t>(item)];
        QAction* action = reinforcement_menu->addAction(QString::fromStdString(unit_pick_caption(item)));
        QObject::connect(action, &QAction::triggered, [this, unit] {
            if (!join_battle_reinforcement(area_, slot_, unit)) return;
            // The map keeps the unit that joined selected.
            unit_selected = unit;
            show_combat_step(combat_step);
        });
    }
    reinforcement_menu->popup(QCursor::pos());
}

void Tcombatscr::CombatfieldMouseDown(int button, int x, int y)
{
    switch (battle_field_press(area_, slot_, button, x, y)) {
    case FIELD_UNCHANGED: return;
    case FIELD_MAP_SHOWN: show_map_in_field(); return;
    case FIELD_MAP_LEFT:
        ListBox1->show();
        set_panel_enabled(true);
        show_combat_step(combat_step);
        return;
    case FIELD_REDRAWN: break;
    }
    BattleStepView buttons;
    show_side_buttons_view(area_, slot_, combat_step, buttons);
    apply_controls(buttons);
    apply_casualty_buttons();
    refresh_battle_fields();
    refresh_battle_screen();
}

void Tcombatscr::CombatfieldDblClick()
{
    if (battle_field_double_click(area_, slot_)) refresh_battle_fields();
    refresh_battle_screen();
}

void Tcombatscr::Panel1DblClick()
{
    if (developer_end_battle(area_, slot_)) combatbutton3Click();
}

void Tcombatscr::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    if (childAt(event->pos()) == Label25) return open_developer_dialog();
    if (event->pos().y() >= Combatfield->height()) Panel1DblClick();
}

int fight_battle_in_window(int area, int slot)
{
    Tcombatscr window;
    window.step_captions = read_step_captions(area, slot);
    window.open_battle(area, slot);
    // Over the map and inside the screen.
    window.centre_over_active_window();
    return window.show_modal();
}

}  // namespace ardensk

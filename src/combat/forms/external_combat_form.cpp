/*
 * Lays out a frameless dialog of four stacked buttons and turns the click into a number for the
 * caller. choose stores the battle and shows the dialog; the show hook then runs FormActivate,
 * which reads that battle, so area_ and slot_ must be set before show_modal. A click leaves its
 * number in Tag and closes the dialog, and choose reads Tag once show_modal has returned.
 */
#include "combat/forms/external_combat_form.h"

#include "combat/external_combat.h"
#include "platform/gui/bitmap.h"

namespace ardensk {

namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 260;
constexpr int kButtonWidth = 320;
constexpr int kButtonHeight = 34;

}  // namespace

Texternalcombat::Texternalcombat() : Form("externalcombat")
{
    setWindowFlag(Qt::FramelessWindowHint);
    externalcombatbkgnd = gui::make_component<gui::ImageBox>(*this, this, "externalcombatbkgnd");
    Button1 = gui::make_component<gui::SpeedButton>(*this, this, "Button1");
    Button2 = gui::make_component<gui::SpeedButton>(*this, this, "Button2");
    Button3 = gui::make_component<gui::SpeedButton>(*this, this, "Button3");
    Button4 = gui::make_component<gui::SpeedButton>(*this, this, "Button4");
    gui::lay_dialog_background(*this, *externalcombatbkgnd, kWidth, kHeight,
                               ".\\Graphics\\ui\\windows\\externalcombatbkgnd.bmp");
    int top = 40;
    // Each button is 34 high with a gap of 14, so the tops are 40, 88, 136 and 184, and the last
    // one ends at 218 of the 260.
    for (gui::SpeedButton* button : {Button1, Button2, Button3, Button4}) {
        button->setGeometry((kWidth - kButtonWidth) / 2, top, kButtonWidth, kButtonHeight);
        top += kButtonHeight + 14;
    }
    Button1->on_click = [this] { Button1Click(); };
    Button2->on_click = [this] { Button2Click(); };
    Button3->on_click = [this] { Button3Click(); };
    Button4->on_click = [this] { Button4Click(); };
    on_show_modal = [this] { FormActivate(); };
}

void Texternalcombat::FormActivate()
{
    const std::string base = external_combat_base_name(area_, slot_);
    battle_file = external_battle_file_path(area_, slot_);
    results_file = external_results_file_path(area_, slot_);
    const bool battle_file_there = !battle_file.empty() && gui::game_file_exists(battle_file);
    const bool results_there = !results_file.empty() && gui::game_file_exists(results_file);
    Button1->setEnabled(!battle_file_there && !base.empty());
    Button1->set_caption(battle_file_there ? "File Already Exists!" : "Create " + base + " Battle File");
    Button3->setEnabled(!battle_file_there);
    Button2->setEnabled(results_there);
    Button2->set_caption(results_there ? "Load " + base + " Results File" : "Not Ready");
    // Either file rules out fighting in the game's own window: a battle file was tested above, and
    // results alone are enough here.
    if (results_there) Button3->setEnabled(false);
    Button3->set_caption("Use WqM PC Combat");
    Button4->set_caption("Cancel");
}

void Texternalcombat::choose_button(int tag, int result)
{
    Tag = tag;
    close_modal(result);
}

void Texternalcombat::Button1Click() { choose_button(0, gui::MODAL_OK); }
void Texternalcombat::Button2Click() { choose_button(1, gui::MODAL_OK); }
void Texternalcombat::Button3Click() { choose_button(2, gui::MODAL_OK); }
void Texternalcombat::Button4Click() { choose_button(3, gui::MODAL_CANCEL); }

int Texternalcombat::choose(int area, int slot)
{
    area_ = area;
    slot_ = slot;
    // Start from the cancel number, so that a choice from an earlier showing cannot be returned
    // for this battle.
    Tag = 3;
    centre_over_active_window();
    if (show_modal() != gui::MODAL_OK) return -1;
    return Tag >= 0 && Tag <= 2 ? Tag : -1;
}

}  // namespace ardensk

// The main menu: the program's main window, from which a game is started,
// loaded, saved, resumed or left. Closing it ends the program.
#pragma once

#include <memory>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/media.h"

namespace ardensk {

class TMainmenu : public gui::Form {
public:
    TMainmenu();

    // Creation: memory check, rule options, intro video, game definition,
    // pictures and the button row. Returns false when the program must end
    // (too little memory).
    bool FormCreate();
    void FormActivate();
    void update_menu_buttons();

    void mmb1Click();
    void mmb6Click();
    void mmb7Click();
    void mmb8Click();
    void MediaPlayer1Notify();

    // True once the program was told to end (missing game definition, exit).
    bool ending() const { return ending_; }
    bool video_playing() const { return video_ && video_->playing(); }

    gui::ImageBox* Image1;
    gui::SpeedButton* mmb[10];  // mmb1 .. mmb9 at 1..9; index 0 unused
    gui::SpeedButton* editor;
    gui::Label* Label1;
    gui::Label* Label3;
    gui::Panel* Panel1;

private:
    void stop_intro_video();
    void show_menu_controls(bool shown);
    void layout_buttons();
    void end_program();

    std::unique_ptr<gui::VideoPlayer> video_;
    gui::SoundPlayer music_;
    bool ending_ = false;
};

// Layout constants of the main menu's button row.
inline constexpr int layout_margin_x = 10;
inline constexpr int layout_margin_y = 10;
inline constexpr int layout_button_step = 100;

}  // namespace ardensk

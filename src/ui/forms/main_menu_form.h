// The main menu: the program's main window, from which a game is started,
// loaded, saved, resumed or left. Closing it ends the program.
#pragma once

#include <memory>
#include <string>
#include <vector>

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
    // The box a loading bar is drawn in while a game loads from the menu:
    // sized to the picture and centred, shown above the buttons; nullptr
    // when the picture cannot be read. Hidden again when the load ends.
    gui::PaintBox* show_loading_box(const std::string& picture_file);
    void hide_loading_box();

    void mmb1Click();
    // Load Game and Save Game: the map window's load and save actions.
    void mmb2Click();
    void mmb3Click();
    void mmb6Click();
    void mmb7Click();
    void mmb8Click();
    void MediaPlayer1Notify();

    // True once the program was told to end (missing game definition, exit).
    bool ending() const { return ending_; }
    bool video_playing() const { return video_ && video_->playing(); }

    gui::ImageBox* title_picture = nullptr;      ///< "Image1"
    gui::SpeedButton* new_game_button = nullptr;  ///< "mmb1"
    gui::SpeedButton* load_button = nullptr;      ///< "mmb2"
    gui::SpeedButton* save_button = nullptr;      ///< "mmb3"
    gui::SpeedButton* resume_button = nullptr;    ///< "mmb4"
    gui::SpeedButton* options_button = nullptr;   ///< "mmb5"
    gui::SpeedButton* about_button = nullptr;     ///< "mmb6"
    gui::SpeedButton* exit_button = nullptr;      ///< "mmb7"
    gui::SpeedButton* help_button = nullptr;      ///< "mmb8"
    gui::SpeedButton* bidding_button = nullptr;   ///< "mmb9": opens the bid form, modal
    gui::SpeedButton* editor_button = nullptr;    ///< "editor"
    gui::Label* version_label = nullptr;          ///< "Label1"
    gui::Label* credit_label = nullptr;           ///< "Label3"
    gui::Panel* video_panel = nullptr;            ///< "Panel1": the intro video plays in it
    gui::PaintBox* loading_box = nullptr;         ///< "loadingbox": the loading bar's place, hidden

protected:
    /// A double click on the title picture or the version line opens the
    /// developer dialog in a developer build.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void stop_intro_video();
    void show_menu_controls(bool shown);
    // Loads the title and button pictures; the path of the first that does
    // not load, empty when all did.
    std::string load_menu_pictures();
    void layout_buttons();
    void end_program();
    // The nine numbered buttons, mmb1 .. mmb9 in that order, then the editor's.
    std::vector<gui::SpeedButton*> all_buttons() const;

    std::unique_ptr<gui::VideoPlayer> video_;
    gui::SoundPlayer music_;
    bool ending_ = false;
};

// Layout constants of the main menu's button row.
inline constexpr int layout_margin_x = 10;
inline constexpr int layout_margin_y = 10;
inline constexpr int layout_button_step = 100;

}  // namespace ardensk

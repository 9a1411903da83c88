// Tvictory: the full-screen victory screen over the main menu, naming the
// winner; its buttons end the game, show the victory point status, or play
// on. TTurninfo: the turn information the map shows at each change of turn.
#pragma once

#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "ui/victory_view.h"

namespace ardensk {

class Tvictory : public gui::Form {
public:
    Tvictory();

    /// Centres the picture, places the buttons and the winner's title (the
    /// Tag), and plays the victory music.
    void FormActivate();

    gui::ImageBox* victorybkgnd = nullptr;
    gui::Label* Label1 = nullptr;              ///< "<winner> <label line 59>"
    gui::SpeedButton* SpeedButton1 = nullptr;  ///< end the game
    gui::SpeedButton* SpeedButton2 = nullptr;  ///< the victory point status
    gui::SpeedButton* SpeedButton3 = nullptr;  ///< play on

private:
    // Fills the screen, centres the picture and stands the buttons on its
    // lower edge.
    void lay_out();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
};

class TTurninfo : public gui::Form {
public:
    TTurninfo();

    /// Fills the values from the game now and centres the title.
    void FormActivate();

    gui::ImageBox* turninfobkgnd = nullptr;
    gui::Label* Label1 = nullptr;  ///< "Year"
    gui::Label* Label2 = nullptr;  ///< "Month"
    gui::Label* Label3 = nullptr;  ///< "Active Country"
    gui::Label* Label4 = nullptr;  ///< "Current Phase"
    gui::Label* Label5 = nullptr;  ///< the year
    gui::Label* Label6 = nullptr;  ///< the month
    gui::Label* Label7 = nullptr;  ///< the nation to play
    gui::Label* Label8 = nullptr;  ///< the phase
    gui::Label* Label9 = nullptr;  ///< the title
    gui::SpeedButton* SpeedButton1 = nullptr;  ///< OK
};

}  // namespace ardensk

// The about box: the game's title, its credits and the engine version.
#pragma once

#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace ardensk {

class TAbout : public gui::Form {
public:
    TAbout();
    void FormCreate();
    void SpeedButton1Click() { close_modal(gui::MODAL_OK); }

    gui::ImageBox* aboutbkgnd;
    gui::ImageBox* logo1;
    gui::ImageBox* logo2;
    gui::Memo* Memo1;
    gui::Label* Label3;
    gui::Label* Label1;
    gui::Label* Label4;
    gui::Label* Label2;
    gui::SpeedButton* SpeedButton1;
};

}  // namespace ardensk

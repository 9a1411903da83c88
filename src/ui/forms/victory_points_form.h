// Tgps: the modal victory point status that the map's showgps action and
// the victory screen's statistics button open: each major power's victory
// points against those it needs, as labels and a bar chart drawn on the
// background picture, and how far the game has run.
#pragma once

#include <array>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "ui/victory_points_view.h"

namespace ardensk {

class Tgps : public gui::Form {
public:
    Tgps();

    /// Reloads the background, fills the labels and draws the chart.
    void FormActivate();

    gui::ImageBox* gpbkgnd = nullptr;
    gui::Label* Label22 = nullptr;  ///< the title
    gui::Label* Label30 = nullptr;  ///< "Game Status"
    gui::Label* Label31 = nullptr;  ///< the progress in percent
    gui::Label* Label32 = nullptr;  ///< "%"
    /// Per column: the "VPs" and "Needed" captions, the name and the points.
    std::array<gui::Label*, kVictoryPointColumns> vp_captions{};
    std::array<gui::Label*, kVictoryPointColumns> needed_captions{};
    std::array<gui::Label*, kVictoryPointColumns> names{};
    std::array<gui::Label*, kVictoryPointColumns> points{};
    gui::SpeedButton* SpeedButton1 = nullptr;  ///< OK

private:
    void draw_chart(const VictoryPointStatus& status);
};

}  // namespace ardensk

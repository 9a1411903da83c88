// Tpsa: the modal political standings that the map's showpsa action opens:
// each of the first seven major powers' political points as a bar over the
// four zones, with the values the political status table gives, and the
// table's reference strip; it shows what political_standings_view works out.
#pragma once

#include <QFrame>
#include <QTableWidget>
#include <array>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "ui/political_standings_view.h"

namespace ardensk {

class Tpsa : public gui::Form {
public:
    Tpsa();

    /// Fills the strip and the bars from the game now.
    void FormActivate();

    gui::ImageBox* psabkgnd = nullptr;
    gui::Label* title = nullptr;                        ///< "Political Standings"
    std::array<gui::Label*, 4> zone_captions{};         ///< over the four zones
    std::array<gui::Label*, 4> strip_captions{};        ///< "PS", "VPs", "PSA", "ELN"
    std::array<gui::Label*, kPoliticalStandingBars> names{};  ///< Label1..Label7
    std::array<QFrame*, kPoliticalStandingBars> bars{};       ///< Shape1..Shape7
    std::array<gui::Label*, kPoliticalStandingBars> texts{};  ///< Label17..Label23
    QTableWidget* StringGrid1 = nullptr;                ///< the reference strip
    gui::SpeedButton* SpeedButton8 = nullptr;           ///< OK
};

}  // namespace ardensk

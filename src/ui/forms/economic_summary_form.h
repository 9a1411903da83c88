// Tbankstatement: the modal statement of the local nation's money and the
// manpower it collects, opened by the turn-income action; it draws the
// lines that economic_summary_view works out.
#pragma once

#include <array>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "ui/economic_summary_view.h"

namespace ardensk {

class Tbankstatement : public gui::Form {
public:
    /// The statement's lines: the sources and costs, and the three totals.
    static constexpr int kLineCount = 16;

    Tbankstatement();

    /// Fills every line for the nation in the Tag.
    void FormActivate();

    gui::ImageBox* bankbkgnd = nullptr;
    gui::Label* Label1 = nullptr;   ///< the title
    gui::Label* Label12 = nullptr;  ///< "Collected Manpower"
    gui::Label* Label13 = nullptr;  ///< the manpower collected
    QFrame* Shape1 = nullptr;       ///< the rule over the sub-total
    gui::SpeedButton* SpeedButton1 = nullptr;  ///< OK
    /// Per line, its caption and its figure (the text before and after its tabs).
    std::array<gui::Label*, kLineCount> captions{};
    std::array<gui::Label*, kLineCount> figures{};
};

}  // namespace ardensk

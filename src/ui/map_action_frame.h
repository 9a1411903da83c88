// What every map action does first and last: the selection tested for none,
// the nation of the selected area, and the redraws and panels that follow a
// change. The economic and diplomacy actions share these.
#pragma once

#include "ui/map_click_window.h"

namespace ardensk {

/// The selected area (Edit_Area) when it is an area record in use, else -1.
int selected_area_or_none();

/// The nation of the selected area (AINFO.nation); -1 when no area is
/// selected or it is a sea area.
int selected_area_nation();

/// The selected unit when it is a unit record in use, else -1.
int selected_unit_or_none();

/// True when every number is a nation number 0..99: the actions test their
/// nations with it first, so that no entry outside a nation table is read.
template <typename... Nations>
constexpr bool nation_numbers(Nations... nations)
{
    return ((nations >= 0 && nations < 100) && ...);
}

/// The plain refusal of an action that lacks its selection: the message
/// beep, nothing changed.
void refuse_with_beep();

/// The nation whose part of the phase it is (GAME_STATE.current_nation).
int acting_current_nation();

/// Trading while `imposer` (-1 none) holds a no-trade peace term over the
/// nation: the nation is asked "You Are Violating An Agreement With %s And
/// They Can DOW You In The Next Diplomacy Phase!" / "Proceed And Trade
/// Anyway?"; false on no. Otherwise the order break_no_trade_peace_term
/// ends the term and the imposer's enforced peace, with the headline "%s Has Broken No-Trade Peace Terms Placed
/// By %s". True without an imposer.
bool break_no_trade_term(int nation, int imposer);

/// Counts the systems-test event while the developer dialog's systems-test
/// switch is on; nothing otherwise.
void count_action_test_event(int event);

/// The full redraw after a change: overlays, then the view.
void redraw_and_refresh(MapClickWindow& window);

}  // namespace ardensk

// The options' effects on the map window: the tags that enable the map
// actions of economic manipulation and piracy, and the user preferences
// (the edge-scrolling timer, the music).
#pragma once

#include <string_view>

#include "model/context/game_context.h"

namespace ardensk {

inline int& edge_scroll_interval_ms = game_context.map_view.edge_scroll_interval_ms;

/// The index of the map action with exactly that name, or -1.
int find_map_action(std::string_view name);

/// Applies the options to the game (see apply_game_options), then enables
/// the economic-manipulation action and the four piracy actions when their
/// options are on (and disables them when off).
void apply_options(bool pairs, bool reload);

/// Enables every map action; sets the edge-scrolling period from "Map
/// Scroll Delay" (value x 10 ms; the value 10 switches it off); stops the
/// playing sound when "Music" is off.
void apply_user_preferences();

}  // namespace ardensk

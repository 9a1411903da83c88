// What the options do to a game: the wars that pair options declare before
// the first phase, the borders that area-pair options add or take away, and
// the victory points each major power needs.
#pragma once

namespace ardensk {

inline constexpr const char* kPreDeclareWarRefused = "Could Not Pre-Declare War From Options!";

/// The options' effects on the game state. With `reload` the defaults file
/// is read first. With `pairs`, in phase 0 only: every war-pair option that
/// is on declares its war (a refused one says so and the walk goes on), and
/// every area-pair option links its two areas (on) or takes away the link
/// it added itself (off; a border of the map itself is never removed). The
/// victory-point targets follow "Economic Manipulation".
void apply_game_options(bool pairs, bool reload);

/// The border of area-pair option entry `index` follows its on flag at
/// once: both areas are marked changed, then switched on the two areas
/// border each other (border type 2), switched off the link it added is
/// taken away (a border of the map itself stays). Nothing for an entry of
/// another kind.
void apply_border_option(int index);

/// Each major power's NATION.vp_needed := its alternate target (with
/// `alternate`) or its standard target, plus the bid of its seat.
void set_vp_targets(bool alternate);

}  // namespace ardensk

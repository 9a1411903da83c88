// The computer's answer to where a beaten or endangered force falls back:
// the neighbour that brings it strictly nearer to its capital, a capital or
// port it holds, a depot, or a fixed fallback of the scenario.
#pragma once

namespace ardensk {

/// The neighbour of `area` that a force of `nation` (0..99) retreats into.
/// The target is the nation's capital when the area is its own or borders
/// its home areas and the nation holds the capital, else the capital of
/// the area's owner when the nation holds it, else its nearest controlled
/// port (for Britain in an allied Spain while it fights France, area 77).
/// On foreign ground it may not count on (forced or temporary access with
/// forces there, voluntary access in a low zone, France in Russia with its
/// German flank open, Russia in France without a German ally) it heads for
/// its nearest depot instead (France in Russia: area 763). Russia and
/// Britain then have fixed fallbacks of their campaigns. The neighbour is
/// the one nearest to the target, strictly nearer than the area itself,
/// across a border that is no obstacle, clear of enemies and open to the
/// nation by its owner; the target itself is returned when it is a
/// neighbour clear of enemy forces. -1 when no neighbour qualifies, when
/// there is no target, or a number is out of range. Changes nothing;
/// writes its choice to the developer log.
int ai_find_retreat_area(int nation, int area);

}  // namespace ardensk

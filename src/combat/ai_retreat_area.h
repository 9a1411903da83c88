// The computer's answer to where a beaten or endangered force falls back:
// the neighbour that brings it strictly nearer to its capital (or, when it
// does not hold the capital, to a capital or port it does hold).
#pragma once

namespace ardensk {

/// The neighbour of `area` that a force of `nation` (0..99) retreats into:
/// the target is the nation's capital when the area is its own or borders
/// its home areas and the nation holds the capital, else the capital of
/// the area's owner when the nation holds it, else its nearest controlled
/// port; the neighbour is the one nearest to the target, strictly nearer
/// than the area itself, across a passable border, clear of enemies and
/// open to the nation by its owner. The target itself is returned when it
/// is a neighbour clear of enemy forces. -1 when no neighbour qualifies (or
/// a number is out of range). Changes nothing; writes its choice to the
/// developer log.
int ai_find_retreat_area(int nation, int area);

}  // namespace ardensk

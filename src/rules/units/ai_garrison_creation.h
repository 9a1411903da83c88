// The computer player's garrisons split off its corps: a new garrison in a
// city it holds or fights for, or one factor more (or back) for the
// garrison it keeps there. The move planners, the combat phase and the
// surrender of a capital ask for it.
#pragma once

namespace ardensk {

/// Splits a garrison for the nation off its first fitting corps in the
/// area (a regular corps of the nation or of a nation it controls, with at
/// least 2 infantry and militia). Refused (-1) for an area without a city,
/// a city neither held by the nation nor of a nation it is at war with, a
/// besieged city, a corps facing an enemy or an area holding enemy land or
/// city factors.
///
/// Where the nation has no garrison and no land factors in the city, and
/// the city is its home nation's capital, a capital named by nations 76 or
/// 77 as the province's previous owner, or a port with the nation's fleets
/// or ships building, a new garrison (maxima 5 x city size) takes one
/// militia or one infantry from a corps with more than one infantry (two
/// infantry in the capitals of minors 7, 15, 26, 30, 33, 35 and 40), and
/// the city's controller becomes the garrison's owner; without a garrison
/// class for the owner the message "AI_GARRISON NOT CREATED" is shown and
/// the creation refused.
///
/// Otherwise the nation's garrison there is fed one factor while it holds
/// at most 5 (capital, blockaded port) or 1 (elsewhere) and the city box
/// has room, or hands one back to the corps when the box is full.
///
/// Returns the factors moved, 0 when nothing was done, -1 when refused
/// (also for a nation or area out of range).
int ai_create_garrison(int nation, int area);

}  // namespace ardensk

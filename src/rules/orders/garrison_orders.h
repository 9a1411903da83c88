// The orders that make and give up the garrison of a city: the garrison
// command's own garrison for the selected city (with the areas that the
// setup of the 1812 and 1813 scenarios lets France and Great Britain
// garrison whoever holds them), a new garrison from the pool, an empty one
// taken off the map again.
#pragma once

namespace ardensk {

/// The nation that garrisons the area in the setup phase whoever controls
/// it (France or Great Britain in the 1812 and 1813 scenarios); -1 when the
/// area is no such exception for `nation` and `year`.
int setup_exception_owner(int nation, int year, int area);

/// A new garrison of `owner` in the area's city, holding up to five
/// infantry per city size and, with `militia`, as much militia: its number,
/// or -1 after the message that tells why none was made.
int make_nation_garrison(int owner, int area, bool militia);

/// The garrison that `nation`'s garrison command fills in the city of the
/// area (a valid area): that of the nation of `unit` (-1 none: of the
/// area's nation) when there is one, else a new one from the pool (error 85
/// when neither the area's owner nor its controlling power has infantry or
/// militia there, error 1 when none may be made). `acting_unit` (-1 none)
/// is the unit the player acts with, which the legality test judges.
/// kOrderDone with its number in `garrison`; kOrderUnchanged when its
/// making failed after a message; else the error line of the first refusal.
int city_garrison_for(int nation, int acting_unit, int unit, int area, int& garrison);

/// Takes the garrison (in use) in the area off the map and frees its record.
void remove_empty_garrison(int garrison, int area);

/// A garrison the command made that received nothing: it commands no
/// leader any more and is taken off the map (remove_empty_garrison).
void give_up_new_garrison(int garrison, int area);

}  // namespace ardensk

// A person's request to a computer-played major ally, decided at once: the
// ally weighs its alliance and its concerns, rolls one ten-sided die, and
// writes what it grants into the game. An ally annoyed by a request refuses
// all others while its alliance is worth little to it.
#pragma once

#include <string>
#include <vector>

namespace ardensk {

/// The request kind (AI_REQUEST_KIND) whose name is exactly `text` among
/// the request texts 0..7; -1 when none is.
int find_request_kind(const std::string& text);

/// What the request dialog sends.
struct AllyRequest {
    std::string ally_name;  ///< the chosen ally's name; empty when none is chosen
    std::string request;    ///< the chosen request's name; empty when none is chosen
    std::string entry;      ///< the edit's text: the amount of a money request
};

/// Sends the local nation's request, with the selected area (Edit_Area)
/// and unit (unit_selected) as its object: the ally's answer lines in the
/// order it gives them (the dialog shows the newest on top). A request with
/// no ally or kind chosen, an ally that is no nation, or a missing or
/// ineligible object is refused with a beep. Whatever is granted is written
/// into the game at once and the changed records are marked; a die of 10
/// after the modifiers leaves the asker marked as a nuisance on the ally.
std::vector<std::string> send_ally_request(const AllyRequest& request);

/// The money a computer ally keeps back before it grants a person money:
/// its supply cost (halved in winter), at least half its corps on land,
/// times the month's factor (March, June, September 1; May, August,
/// December 2; February, April, July, November 3; October 4; January 5).
/// 0 for a nation outside 0..99.
int ally_money_reserve(int nation);

}  // namespace ardensk

// The bid selection file the players screen imports: for each of the seven
// major powers a bid, a name and an e-mail, the wars it declares when the
// game starts, and a password, which the seat keeps only as a salted hash.
#pragma once

#include <array>
#include <string>

namespace ardensk {

/// The seats the seven lines of each group of the file belong to, in order
/// (Great Britain, France, Russia, Austria, Prussia, Spain, Turkey); the
/// tokens of a war line name the nations in the same order.
inline constexpr std::array<int, 7> kBidSelectionSeats = {1, 0, 5, 6, 3, 2, 4};

/// Lines of a bid selection file: seven of bids, seven of wars, seven of
/// passwords.
inline constexpr int kBidSelectionLines = 21;

inline constexpr const char* kBidSelectionFilter = "Bid selection files|*.sel";
inline constexpr const char* kBidSelectionProblemText = "Bid Selection File Problem! No Seats Were Changed.";

/// Every entry of the start war table "no war" (-1).
void clear_start_war_table();

/// The war tokens of one line: each of its seven comma-separated tokens
/// that reads "War" (blanks around it allowed) sets start_war_table[row]
/// at the nation of the token's place. False, with nothing set, for a row
/// outside 0..9 or a line of fewer than seven tokens.
bool parse_bid_import_line(int row, const std::string& line);

/// Imports the bid selection file at the game path into the staged seats
/// 1, 0, 5, 6, 3, 2, 4: bid (a whole number, not limited to the players
/// screen's 30), name and e-mail as they stand (cut to their fields), the
/// start wars and the password's salted hash (none for an empty line). The
/// file is checked whole first: one that cannot be opened, has fewer than
/// 21 lines, a bid line of fewer than three tokens or a bid that is no
/// whole number of -128..127, or a war line of fewer than seven tokens
/// changes nothing, shows kBidSelectionProblemText and gives false.
bool import_bid_selection(const std::string& path);

}  // namespace ardensk

// Majors' diplomacy on minor countries: each major's two attempts of the
// turn, rolled against the minor's present patron, gain influence, turn
// influence into alliance or break another major's hold; and the random
// order in which the majors act.
#pragma once

#include <vector>

namespace ardensk {

/// The major powers (at most ten, index order) put into a random order:
/// each in turn draws slots 0..k-1 until it finds a free one. With
/// `skip_nation` 0..99, that nation takes no part.
std::vector<int> random_major_order(int skip_nation);

/// Every major's minor-diplomacy attempts, the majors in a random order:
/// the order is announced ("Minor Diplomacy Random Order" and the majors'
/// first two letters), each success is announced with the minor's new
/// status, and every attempt's target becomes -1 (the money stays).
void resolve_minor_diplomacy();

/// One attempt of the major on the minor with `money` put on it: the
/// major's d10 plus the money and twice its status and minor-diplomacy
/// modifiers against the defence (2..20 for a minor without another
/// patron, else d10 plus twice the patron's modifiers). A net at least the
/// minor's influence or alliance number, by its present ties, changes its
/// control. 1 on success, 0 otherwise (also for a minor with a declaration
/// of war pending, a free state, a conquered minor, one's own ally, or a
/// nation outside the table).
int resolve_minor_diplomacy_attempt(int major, int minor, int money);

/// The first nation (index order) toward which the nation's relation is
/// not 0, 6 or 7, in `partner`, with that code in `code`; partner -1 and
/// code 0 when none (or for a nation outside the table). Returns partner.
int find_first_relation(int nation, int& partner, int& code);

}  // namespace ardensk

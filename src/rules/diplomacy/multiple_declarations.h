// Several major powers declaring war on one nation in the same diplomacy
// phase: the search that warns a player before he ends that phase.
#pragma once

namespace ardensk {

/// The first nation (index order) on which `nation` has a declaration of
/// war pending (codes 12 or 14) while another major power has one pending
/// too; -1 when there is none or `nation` is no nation number.
int find_multiple_dow_target(int nation);

}  // namespace ardensk

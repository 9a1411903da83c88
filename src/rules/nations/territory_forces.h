// Forces that must leave a nation's territory when the relation or the
// access between two nations changed.
#pragma once

namespace ardensk {

/// After the relation between `nation` and `other` changed: other's units
/// are evacuated from every land area where the nation (or its free state)
/// no longer lets them stay, each evacuation told in a headline ("%s Forces
/// In %s Moved To %s" or "%s Forces In %s Removed").
void remove_forces_from_territory(int nation, int other);

/// Evacuates the units of the nation and of the nations it controls from
/// the area (only its city boxes with `inside_only` 1) and says so in a
/// headline: "%s Forces In %s Moved To %s", or "%s Forces In %s Removed"
/// when no destination was found. Nothing for a nation or area out of range.
void evacuate_forces_with_headline(int nation, int area, int inside_only);

/// When the access granted by g to n ended: n's units (and those of the
/// nations it controls) leave the city boxes of province capitals held by
/// g or by a minor g controls.
void leave_cities_after_access(int granting, int nation);

}  // namespace ardensk

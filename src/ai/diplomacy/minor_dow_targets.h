// Which minors the computer may weigh for a declaration of war, and how its
// forces would get there: the minors it leaves alone by rule, the reach of
// its corps by land, and the single sea crossing it may plan in a phase.
#pragma once

namespace ardensk {

/// The one amphibious invasion the computer plans in a diplomacy phase:
/// the fleet's area it embarks from and the minor it aims at (-1 none).
struct MinorDowSea {
    int embark_area = -1;
    int minor = -1;
    bool chosen() const { return embark_area != -1; }
    /// Forgets the invasion when it was chosen for this minor.
    void drop(int target)
    {
        if (minor == target) *this = MinorDowSea{};
    }
};

/// Whether the nation may weigh a declaration on the minor this phase and
/// has a way to it, by land or (at most once a phase) by sea: true with the
/// route's modifier added to `d`; false, with the reason logged where the
/// game logs it, when the minor is left alone.
bool ai_minor_dow_target_open(int nation, int minor, MinorDowSea& sea, int& d);

}  // namespace ardensk

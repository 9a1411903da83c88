// Whether a nation may declare war on another from the map, in the order
// the map tells its refusals, and the minor alliance such a war breaks.
// Reads only; the map's twin shows the refusal and asks its questions.
#pragma once

#include <string>

namespace ardensk {

/// The first refusal of a declaration of war by `declarer` on `target`
/// (both used nations), checked in this order; every field at its default
/// when neither refuses.
struct DeclarationRefusal {
    int error_line = -1;       ///< the map-action check's refusal, an error line; -1 none
    int held_area = -1;        ///< with error line 107: an area of the target's the declarer holds; -1 none
    std::string message;       ///< a refusal told in a message box; empty none
    bool unreachable = false;  ///< no refusal, but the declarer's forces cannot reach the minor this turn
};

/// The refusals before the question of a declaration: the map-action
/// check, the declarer's corps on the target's soil, enemy corps in the
/// declarer's homeland (against a major power), a minor an ally holds, and
/// a minor the declarer's forces cannot reach (its player decides).
DeclarationRefusal declaration_refusal(int declarer, int target);

/// The allied partner of `target` that is no major power and is allied to
/// `declarer` too: its alliance with the declarer breaks with the war. -1
/// when there is none.
int broken_minor_alliance(int declarer, int target);

}  // namespace ardensk

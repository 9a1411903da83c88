// The orders on states: a free state made of a conquered minor, a
// controlled minor downgraded, kingdoms created and grown by a province,
// and provinces (or the kingdom of Poland) ceded to an ally or for a
// pending interaction. Each takes
// the nations and province as inputs and marks what it changes; the caller
// has tested the action and asked its questions before.
#pragma once

#include "rules/orders/order_outcomes.h"

namespace ardensk {

/// The nation makes a free state of the conquered minor `target`: the
/// minor joins the nation's wars, gets its saved forces back, and the
/// nation pays a political point per province the minor owns (told on the
/// status line and in the headlines).
void make_free_state(int nation, int target);

/// How a downgrade of a minor goes on after its first step.
enum class DowngradeStart {
    sponsored,       ///< a sponsored free state: no downgrade
    made_conquered,  ///< a free state without units: conquered at once
    to_neutral,      ///< the player confirms a downgrade to neutral
};

/// The first step of the nation's downgrade of the minor `target`: the
/// target is marked changed (its record goes out with the attempt); a free
/// state without units becomes conquered at once, told on the status line
/// and in the headlines.
DowngradeStart start_downgrade(int nation, int target);

/// The minor `target` goes back to neutral from the nation's control, told
/// on the status line and in the headlines: an influenced minor keeps a
/// pending declaration, an influenced minor or free state loses the ships
/// in its ports, the nation's forces leave its territory, a free state or
/// conquered minor is no longer fallen; a conquered one costs 2 points.
void downgrade_to_neutral(int nation, int target);

/// Whether the province may join the existing kingdom: listed among the
/// kingdom's provinces, controlled by the nation (or its owner by the
/// nation's power) and without enemy forces of the nation.
bool may_join_kingdom(int nation, int kingdom, int province);

/// The province joins the nation's existing kingdom: the kingdom owns and
/// controls it, its areas, a minor owner's units and force pool go to the
/// kingdom, which becomes the nation's free state when the province has
/// areas. Told in the headlines.
void add_province_to_kingdom(int nation, int kingdom, int province);

/// The nation creates the kingdom `state` and gains its creation points,
/// told in the headlines: kOrderDone when created, 69 when create_kingdom refuses.
int found_kingdom(int nation, int state);

/// The nation cedes the province to its ally `receiver` (one point lost,
/// one cession counted): false when cede_province refused it.
bool cede_province_to_ally(int nation, int receiver, int province);

/// The reason `nation` may not cede the used province `province` for a
/// pending interaction now; nullptr when it may.
const char* interaction_cession_refusal(int nation, int province);

/// The nation cedes the province to `receiver` for a pending interaction,
/// told in the headlines, and loses one political point: false when
/// cede_province refused it (nothing changed).
bool cede_province_for_interaction(int nation, int receiver, int province);

/// The nation cedes the kingdom of Poland, through the province, to its
/// ally: every Polish area and province follows, the receiver holding
/// Poland as the nation did (conquered or free state).
void cede_poland(int nation, int receiver, int province);

/// Poland is dissolved: its lands go back to the owners they had before the
/// kingdom took them; a province without a known previous owner stays.
void dissolve_poland(int nation);

}  // namespace ardensk

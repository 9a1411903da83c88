// The map's diplomacy actions that answer or make requests between
// nations: calls to war and their answers, suits for peace, access asked
// and confirmed, support of a free state, victory points deducted, the
// economic manipulation of a minor and loans to an ally.
#pragma once

#include "ui/map_click_window.h"

namespace ardensk {

/// "nextcall": the current nation answers the first call to war of an ally.
void nextcall_action(MapClickWindow& window);

/// "callally": the current nation calls an ally against an aggressor.
void callally_action(MapClickWindow& window);

/// "sueforpeace": the local nation chooses the enemies it sues for peace.
void sueforpeace_action(MapClickWindow& window);

/// "reqaccess": the current nation asks the selected area's nation for
/// military access.
void reqaccess_action(MapClickWindow& window);

/// "denyaccess": the selected area's nation is asked again whether the
/// access it gave the current nation stands.
void denyaccess_action(MapClickWindow& window);

/// "supportminor": the current nation declares war on the aggressors of the
/// selected free state.
void supportminor_action(MapClickWindow& window);

/// "deductvps": the local nation spends its last victory-point gain to take
/// a third of it from the selected area's nation, and loses as many.
void deductvps_action(MapClickWindow& window);

/// "actonminor": the local nation commits money to the economic
/// manipulation of the selected minor (two at most), or undoes one.
void actonminor_action(MapClickWindow& window);

/// "lendtomp": the local nation lends an ally money, paid at the next
/// economic phase and taken from its treasury at once.
void lendtomp_action(MapClickWindow& window);

}  // namespace ardensk

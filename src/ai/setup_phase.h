// The computer's setup phase: a major lays out one of its prepared setup
// variants, chosen at random, and adds the garrisons the other seats call
// for; a minor, or a major without a readable variant, places its units one
// by one and fills them from its force pool (such a major fills its free
// states' units from theirs too). (ai_play_setup itself is declared with the
// other phase entries, in phase_entries.h.)
#pragma once

#include <string>

namespace ardensk {

/// The most setup variants a nation may have (numbered 0..254).
inline constexpr int kMostSetupVariants = 255;

/// The game path of the nation's setup variant `variant`
/// (".\Setups\AI" + the nation's setup name prefix + "_<variant>.set");
/// empty for a nation outside 0..99 or a name the sanitiser refuses.
std::string ai_setup_variant_path(int nation, int variant);

/// The number of the nation's setup variants 0..254 whose file exists (a
/// gap counts nothing); 0 for a nation outside 0..99.
int ai_count_setup_variants(int nation);

/// Sets up every nation that came under the major's control this turn
/// (NATION.newly_controlled 1, controlling power the major).
void ai_setup_controlled_minors(int major);

}  // namespace ardensk

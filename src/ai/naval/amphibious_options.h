// The passes in which the computer's naval planner picks the nations it
// weighs an amphibious operation against and the ports it raids: three for
// a weaker navy, five and the raids for a navy at least as strong.
#pragma once

#include <vector>

namespace ardensk {

/// What a pass handed over, in the order it did: target nations given to
/// ai_amphibious_operation, or (the raids) areas given to
/// ai_amphibious_raid. A nation may stand more than once. The planner
/// itself needs nothing of it; it shows what a pass chose.
using AiAmphibiousChoices = std::vector<int>;

/// Whether the nation (Great Britain or Russia, or a nation either
/// controls) holds back from the neutral-minded minors: while its
/// coalition is not ahead of France or before 1814.
bool ai_amphibious_restrained(int nation);

/// Whether the minor is one the restrained sea powers spare; nation 7 while
/// Spain is computer-played, or (with `spain_acting_only`) only while the
/// acting nation is Spain itself.
bool ai_amphibious_spared(int nation, int minor, bool spain_acting_only);

/// Whether the fixed target list is in play: Great Britain's or Russia's
/// corps stand ready in the ports its grand strategy sails from.
bool ai_amphibious_fixed_targets(int nation);

/// Weaker navy, first pass: the minors at war with the nation, and those
/// where its land forces stand.
AiAmphibiousChoices ai_amphibious_options_w1(int nation);

/// Weaker navy, second pass: the fixed target list.
AiAmphibiousChoices ai_amphibious_options_w2(int nation);

/// Weaker navy, third pass: France against Great Britain.
AiAmphibiousChoices ai_amphibious_options_w3(int nation);

/// Stronger navy, first pass: the minors at war with the nation or
/// outnumbering its land forces there.
AiAmphibiousChoices ai_amphibious_options_s1(int nation);

/// Stronger navy, after the first pass: the ports raided from the sea.
AiAmphibiousChoices ai_amphibious_raids(int nation);

/// Stronger navy, second pass: every nation, with the northern minors
/// spared as the coalition's state asks.
AiAmphibiousChoices ai_amphibious_options_s2(int nation);

/// Stronger navy, third pass: the fixed target list without nation 66.
AiAmphibiousChoices ai_amphibious_options_s3(int nation);

/// Stronger navy, fourth pass: France against Great Britain.
AiAmphibiousChoices ai_amphibious_options_s4(int nation);

/// Stronger navy, fifth pass: the minors at war with it and the fixed
/// lists of Great Britain and Russia.
AiAmphibiousChoices ai_amphibious_options_s5(int nation);

}  // namespace ardensk

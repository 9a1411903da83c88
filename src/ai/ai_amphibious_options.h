// The passes in which the computer's naval planner picks the nations it
// weighs an amphibious operation against and the ports it raids: three for
// a weaker navy, five and the raids for a navy at least as strong.
#pragma once

namespace ardensk {

/// Weaker navy, first pass: the minors at war with the nation, and those
/// where its land forces stand.
void ai_amphibious_options_w1(int nation);

/// Weaker navy, second pass: the fixed target list.
void ai_amphibious_options_w2(int nation);

/// Weaker navy, third pass: France against Great Britain.
void ai_amphibious_options_w3(int nation);

/// Stronger navy, first pass: the minors at war with the nation or
/// outnumbering its land forces there.
void ai_amphibious_options_s1(int nation);

/// Stronger navy, after the first pass: the ports raided from the sea.
void ai_amphibious_raids(int nation);

/// Stronger navy, second pass: every nation, with the northern minors
/// spared as the coalition's state asks.
void ai_amphibious_options_s2(int nation);

/// Stronger navy, third pass: the fixed target list without nation 66.
void ai_amphibious_options_s3(int nation);

/// Stronger navy, fourth pass: France against Great Britain.
void ai_amphibious_options_s4(int nation);

/// Stronger navy, fifth pass: the minors at war with it and the fixed
/// lists of Great Britain and Russia.
void ai_amphibious_options_s5(int nation);

}  // namespace ardensk

// The fields of a nation's record that hold the computer player's judgement
// of its situation (the coalition's weight, dominance, commitments, the
// invasion chosen by sea), each set with the nation marked for the others.
#pragma once

namespace ardensk {

/// The nation's coalition-superior flag := value (1 the forces at war with
/// France outweigh France's, else 0), the nation marked changed. Nothing
/// for a nation number outside 0..99, here and below.
void set_coalition_superior(int nation, int value);

/// The nation's dominance level := level (0, 1 or 2), the nation marked.
void set_dominance(int nation, int level);

/// The nation's special counter := value; the nation is marked only when
/// the value changes.
void set_special_counter(int nation, int value);

/// The land factors the nation means to commit to its next war := factors,
/// the nation marked.
void set_war_commitment(int nation, int factors);

/// The area of the fleet for this phase's invasion by sea := area (-1
/// none), the nation marked.
void set_amphibious_embark_area(int nation, int area);

/// The nation an ally asked the nation to fight := target (-1 once the
/// request is taken up), the nation marked.
void set_dow_request(int nation, int target);

/// The nation that last annoyed the nation with requests := from (-1
/// forgotten), the nation marked.
void set_nuisance_from(int nation, int from);

/// The nation's nuisance rating grows by one for a request that annoyed;
/// penalised, it also loses a political point (held at 0 at the least). The
/// nation marked.
void charge_nuisance(int nation, bool penalised);

}  // namespace ardensk

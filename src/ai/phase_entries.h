// The computer player's routines for each kind of phase, which its phase
// driver calls by the phase's type (the diplomacy phase has its own file,
// ai/diplomacy/diplomacy_phase.h). Each plays one nation's part of the
// phase (check_unit_support, in rules/units/unit_support_check.h, tidies up after it).
#pragma once

namespace ardensk {

/// Places the nation's forces for the setup phase.
void ai_play_setup(int nation);

/// The nation's reinforcement (builds) phase.
void ai_play_reinforcements(int nation);

/// The reinforcements of the minors and states the major holds as client
/// nations (free states and the like).
void ai_play_client_reinforcements(int major);

/// The nation's land moves of the phase.
void ai_play_land_moves(int nation);

/// Battle kinds ai_play_combat fights.
inline constexpr int kAiCombatNaval = 4;
inline constexpr int kAiCombatLand = 5;

/// Fights the nation's battles of the kind (kAiCombatNaval or
/// kAiCombatLand), in one area or in all for area -1.
void ai_play_combat(int nation, int battle_kind, int area);

/// The nation's economic phase.
void ai_play_economics(int nation);

/// The pass after the economic phase.
void ai_post_economic_pass(int nation);

}  // namespace ardensk

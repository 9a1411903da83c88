// Declarations of war taking effect: one declaration carried out with its
// costs, the dependants drawn in and the ties it breaks; and the steps of
// the diplomacy resolution that withdraw the declarations on minors that
// must be recalled and carry out the rest.
#pragma once

namespace ardensk {

/// Answer of execute_dow when the war was declared.
inline constexpr int kDowDeclared = 1;
/// Answer of execute_dow when the declaration is refused.
inline constexpr int kDowRefused = 6;

/// Carries out the declaration of war of `declarer` on `target`: both at
/// war, with the free states, dependants and conquered nations of each side
/// drawn in, a third major's influence or alliance over an attacked minor
/// ended, the broken alliance, the war on a major and a broken royal
/// marriage paid in political points (nothing in a setup phase), the
/// attacked minor marked for the settling of its control and mobilised,
/// and the headlines. kDowDeclared; kDowRefused (the pending code stays)
/// when the target cannot receive a declaration, an enforced peace binds
/// the declarer to it, or either is not a nation in use or both are one.
int execute_dow(int declarer, int target);

/// Withdraws the declarations on minors that a rival declarer forces or
/// persuades the declarer to recall: corps in the rival's home province,
/// an enemy on the declarer's own soil, an enforced peace with the rival,
/// or the declarer's standing choice to give way to that rival. Each recall
/// costs what the declaration would have cost. A minor left with no
/// declarer is unmarked. Only declarers 0..9 are recalled.
void resolve_dow_recalls();

/// Withdrawn declarations (code 13) on minors cost 1 political point each
/// (clamped later); pending declarations on majors, and on minors with a
/// single declarer, are carried out. The nations that take part: the
/// majors, the seats played by a human here or hosting an e-mail game, and
/// every nation in an e-mail game.
void resolve_declarations_of_war();

/// The same for the majors, with the minors that two or more majors
/// declared on resolved all at once; a withdrawn declaration also gives
/// the declarer's relation the minor's relation toward it.
void resolve_dows_and_recalls();

/// When the minor is influenced (1) or allied (2) by the major, both
/// relations between them become 0 and that code is returned; otherwise 0
/// and nothing changes.
int clear_minor_control(int major, int minor);

}  // namespace ardensk

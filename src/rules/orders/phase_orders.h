// The record changes of the end of a nation's part of a phase: what the
// ending part leaves behind, the skip-once flags the phase's last nation
// clears, the restacking and the guerrillas going home, an unassigned
// leader sent away, a trade request withdrawn at a question's answer, and
// the scripted event of August 1810. The end of phase asks its questions
// before and shows what these return.
#pragma once

namespace ardensk {

/// The work of the part of nation `ended` (0..99) that ends in a phase of
/// type `type`, before the sequencing takes over: in a diplomacy phase the
/// part of `local` (the local nation, or -1) is done; the new minor
/// controls and the major powers are marked, waiting sieges start; a
/// setup returns the unplaced units to the pool; a builds phase clears the
/// stale path starts and the turn headlines; outside the movement phases
/// the contact flags are cleared; a land movement clears the assault marks
/// and the nation forages; the land phases evacuate fleets from lost ports
/// and clear the sea contact flags.
void close_ended_part(int ended, int local, int type);

/// In an e-mail game, when `local` is the last nation of the current
/// phase, the skip-once flags of the phase group that ends (the builds or
/// the naval phase) go back to none for every major power, each marked.
/// Nothing in other games, for another nation or in other phases.
void clear_ended_skip_once_flags(int local);

/// The restacking that ends a part of a phase of type `type` in month
/// `month` (0..11): in December's economic phase `nation` may not end while
/// it has more Cossacks out than its provinces allow (false, nothing
/// restacked); in that phase and in both movement phases every unit is
/// restacked. True when the end may go on.
bool restack_at_part_end(int nation, int type, int month);

/// In a land movement (phase type `type`), a major power with special rule
/// 1 takes all its guerrillas off the map. True when the rule applies to
/// `nation`, false otherwise (nothing changed).
bool take_guerrillas_home(int nation, int type);

/// The unassigned leader `leader` (a used unit) goes missing: off the map
/// for 1d6 months, out of its nation's forces until turn + months; marked
/// changed. Returns the months rolled (1..6).
int send_unassigned_leader_away(int leader);

/// Nation `nation` (0..99) withdraws its trade request to nation `to`
/// (0..99); the nation is marked changed.
void withdraw_trade_request(int nation, int to);

/// The scripted event of August 1810 in builds and land-movement phases,
/// where France is current, local or computer-played: France's leader
/// "Auvrenac" leaves the game, told in the headlines and to the current
/// nation. True when he left now, false when the event does not apply or
/// he has left before.
bool run_scripted_1810_event();

}  // namespace ardensk

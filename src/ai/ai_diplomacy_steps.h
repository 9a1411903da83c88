// The steps of the computer's diplomacy phase that other parts of its play
// will fill: insurrections, trade, surrender, minor diplomacy and free
// states, requests, alliances and fleet missions. Each is a least form for
// now: it decides nothing and changes nothing.
#pragma once

namespace ardensk {

/// Chooses the areas of the nation's insurrection. Least form: none.
void ai_choose_insurrection_areas(int nation);

/// Seeks trade (mode 1) or stops it (mode 0). Least form: nothing.
void ai_set_trade(int nation, int mode);

/// Drops trade that clashes with the nation's ties. Least form: nothing.
void ai_stop_trades(int nation);

/// Whether the nation sues for peace. Least form: it does not.
void ai_surrender_check(int nation);

/// Diplomacy with minors in the mode. Least form: nothing spent.
void ai_minor_diplomacy(int nation, int mode);

/// Free states the nation gives up, and those it creates. Least forms:
/// none.
void ai_downgrade_free_states(int nation);
void ai_create_free_states(int nation);

/// Answers the requests of its computer-played allies. Least form: none.
void ai_answer_requests(int nation);

/// Alliances it offers or accepts. Least form: none.
void ai_check_alliances(int nation);

/// Missions of its fleets. Least form: none set.
void ai_set_fleet_missions(int nation);

}  // namespace ardensk

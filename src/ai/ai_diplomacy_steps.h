// The steps of the computer's diplomacy phase that other parts of its play
// will fill: insurrections, declarations on majors, minor
// diplomacy and free states, requests, alliances and fleet missions. Each is
// a least form for now: it decides nothing and changes nothing.
#pragma once

namespace ardensk {

/// Chooses the areas of the nation's insurrection. Least form: none.
void ai_choose_insurrection_areas(int nation);

/// Declarations of war on majors and their preparation. Least form: none.
void ai_major_dow(int nation);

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

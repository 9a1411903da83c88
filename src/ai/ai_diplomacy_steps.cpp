#include "ai/ai_diplomacy_steps.h"

namespace ardensk {

// Least forms: the nation takes none of these steps yet.

void ai_choose_insurrection_areas(int /*nation*/) {}

void ai_major_dow(int /*nation*/) {}

void ai_minor_diplomacy(int /*nation*/, int /*mode*/) {}

void ai_downgrade_free_states(int /*nation*/) {}

void ai_create_free_states(int /*nation*/) {}

void ai_answer_requests(int /*nation*/) {}

void ai_check_alliances(int /*nation*/) {}

void ai_set_fleet_missions(int /*nation*/) {}

}  // namespace ardensk

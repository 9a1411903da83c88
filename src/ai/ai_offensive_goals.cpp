#include "ai/ai_offensive_goals.h"

#include "ai/ai_land_plan.h"
#include "model/headlines/headline_log.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"

namespace ardensk {

// Least form: the status line only.
void ai_offensive_goals(AiLandPlan& plan)
{
    show_status(bounded_text("%s Playing Land Moves... Offensive Maneuvers", nation_info[plan.nation].name));
}

}  // namespace ardensk

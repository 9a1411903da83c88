#include "ai/ai_request_goals.h"

#include "ai/ai_land_plan.h"
#include "model/headlines/headline_log.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"

namespace ardensk {

// Least form: the status line only.
void ai_request_goals(AiLandPlan& plan)
{
    show_status(bounded_text("%s Playing Land Moves... Redeployments", nation_info[plan.nation].name));
}

}  // namespace ardensk

/*
 * One pass over the major powers in use keeps the highest victory points; the strict comparison
 * leaves ties with the lower index.
 */
#include "ai/answers/ai_peace_answers.h"

#include "model/store/store.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

int leading_major_power()
{
    int leader = -1;
    for (int major = 0; major < kMajorPowerCount; ++major)
        if (nation_info.used(major) && (leader == -1 || nation_info[major].vp > nation_info[leader].vp)) leader = major;
    return leader;
}

}  // namespace ardensk

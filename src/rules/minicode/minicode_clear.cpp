/*
 * Frees each record of one seat's command buffer, zeroing its tail too.
 */
#include "rules/minicode/minicode_clear.h"

#include "model/store/store.h"

namespace ardensk {

void mc_clear(int nation)
{
    if (!minicode.valid_index(nation)) return;
    for (MINICODE& record : minicode[nation]) record.clear();
}

}  // namespace ardensk

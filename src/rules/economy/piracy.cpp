#include "rules/economy/piracy.h"

#include "dialogs/option_queries.h"
#include "model/headlines/headline_log.h"
#include "model/store/store.h"
#include "rules/phases/phase_text.h"

namespace ardensk {

// Least form: the check is announced and nothing is lost yet.
void piracy_check(int nation)
{
    if (!nation_info.used(nation) || !is_privateers_on()) return;
    add_headline(bounded_text("%s Piracy Check...", nation_info[nation].name));
    nation_info[nation].piracy_losses = 0;
}

}  // namespace ardensk

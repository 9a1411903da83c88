#include "model/tables/game_definition_record.h"

namespace ardensk {

BUTTON_DEFS button_defs;
PHASE_DEF phase_defs[kPhaseCount];
GAME_DEF game_def;

}  // namespace ardensk

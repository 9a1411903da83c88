/*
 * Defines namespace-level objects for the button tables, phase records and game definition.
 */
#include "model/tables/game_definition_record.h"

namespace ardensk {

BUTTON_DEFS button_defs;
RecordArray<PHASE_DEF, kPhaseCount> phase_defs;
GAME_DEF game_def;

}  // namespace ardensk

// The program's own settings file ".\kvl.cfg": three font settings and the
// table of load counters, one fixed block held in memory and written whole.
// This holds the block and its reading and writing; the counting of loads
// comes with saved games and play by e-mail.
#pragma once

#include "model/store/game_context.h"
#include "ui/config_file_record.h"

namespace ardensk {

// The block in memory, in the game context.
inline CONFIG_FILE& config_block = game_context.program.config_block;

// The block with its defaults: the three fonts and no load counted.
void default_config_block();

// Reads ".\kvl.cfg" into config_block, writing it with the defaults first
// when it does not exist: 1, -1 when it cannot be opened, -2 when it cannot
// be read whole (config_block then keeps the defaults).
int read_config_file();

// Writes config_block whole to ".\kvl.cfg": 1, -1 when it cannot be
// created, -3 when the block cannot be written.
int write_config_file();

}  // namespace ardensk

namespace ardensk {

struct PLAYER;

// Counts a load of the game's phase by the seat (a saved game when
// `battle_key` is empty) and warns about a repeated one. Least form until
// the load counters are built: nothing is counted, 0.
int count_load(const char* game, const char* month, int year, const char* phase, const PLAYER& seat,
               const char* battle_key);

}  // namespace ardensk

// The program's own settings file ".\kvl.cfg": three font settings and the
// table of load counters, one fixed block held in memory and written whole.
// This holds the block and its reading and writing; the load counters
// (model/session/load_counters.h) count in it.
//
// The file systems the game runs on have no hidden-file attribute, so the
// file is written as it is, under its own name.
#pragma once

#include "model/context/game_context.h"
#include "model/session/config_file_record.h"

namespace ardensk {

// The block in memory, in the game context.
inline CONFIG_FILE& config_block = game_context.program.config_block;

// The block with its defaults: the three fonts and no load counted.
void default_config_block();

// Reads ".\kvl.cfg" into config_block, writing it with the defaults first
// when it does not exist: 1, -1 when it cannot be opened, -2 when it cannot
// be read whole (config_block then holds the defaults either way).
int read_config_file();

// Writes config_block whole to ".\kvl.cfg": 1, -1 when it cannot be
// created, -3 when the block cannot be written.
int write_config_file();

}  // namespace ardensk

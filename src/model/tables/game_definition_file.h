// The game definition file: the button tables, the ten phase records and the
// game definition, written back to back with no header (231321 bytes). The
// program uses the first ".\Data\*.gdf" by name. This file also finds the
// application's help file, which is looked up the same way.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "model/context/game_context.h"
#include "model/tables/game_definition_record.h"

namespace ardensk {

// The game definition in force, loaded from the first Data\*.gdf.
inline BUTTON_DEFS& button_defs = game_context.game_definition.button_defs;
inline auto& phase_defs = game_context.game_definition.phase_defs;
inline GAME_DEF& game_def = game_context.game_definition.game_def;

inline constexpr std::size_t kGdfFileSize = sizeof(BUTTON_DEFS) + sizeof(PHASE_DEF) * kPhaseCount + sizeof(GAME_DEF);
static_assert(kGdfFileSize == 231321, "a game definition file is 231321 bytes");

// The file name buffer find_gdf_file fills.
inline constexpr std::size_t kGdfNameSize = 255;

// Copies the name (without folder) of the first ".\Data\*.gdf" into
// `buffer` (at least kGdfNameSize bytes) and returns 1; returns 0 and leaves
// the buffer as it was when there is none. A name too long for the buffer,
// or one that load_gdf would not open as it stands (characters other than
// letters, digits, blanks, '-', '_' and '.'), is passed over.
int find_gdf_file(char* buffer, std::size_t buffer_size = kGdfNameSize);

// Loads a game definition: from ".\Data\<name>" when `in_data` is 1 (a
// plain file name, never one that leaves the folder), otherwise from the
// game path `name` as it stands. Failures are shown as a
// message and end the load: the blocks read before stay loaded, the others
// keep their contents. A file that ends early loads without a message and
// what it lacks reads as empty (zero bytes).
void load_gdf(const char* name, int in_data);

// Reads the three blocks from an opened file as load_gdf does (the caller
// closes it); for readers that open the file themselves. No file (null)
// is shown as a file that cannot be opened.
void read_gdf_blocks(std::FILE* file);

// Writes the game definition in force to the game path `path`. The old file
// is replaced only when the new one is complete; a failure is shown as a
// message and leaves the old file as it was.
void save_gdf(const char* path);

// Where the blocks of a game definition go; save_gdf writes them to a file.
class GdfSink {
public:
    virtual ~GdfSink() = default;
    // Appends bytes; false when they could not be written.
    virtual bool write(const void* data, std::size_t size) = 0;
};

// Writes the three blocks in file order, the phase records one at a time;
// shows the failure text of the block that fails and returns false, or
// returns true when everything was written.
bool write_gdf_blocks(GdfSink& sink);

// Empties the button tables, the phase records and the game definition.
void clear_game_definition();

// True when a phase record in use (id other than -1) is a month end
// (PHASE_MONTH_END); phase sequencing cannot advance the calendar without one.
bool game_definition_has_month_end();

// The application's help file as a game path (".\Data\helpfiles\<name>"),
// or empty when there is none. The help window shows it.
inline std::string& application_help_file = game_context.game_definition.application_help_file;

// Makes the first ".\Data\helpfiles\*.HLP" (by name, any letter case) the
// application's help file; when none matches, nothing changes.
void find_help_file();

}  // namespace ardensk

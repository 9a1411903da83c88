// Reading a scenario database into the store block by block, through one
// buffer that each block reuses: the records are checked as they arrive and
// written where they belong, and every store page they change is kept in a
// rollback log first, so that a refused file leaves the store as it was
// without the whole file ever being staged in memory.
#pragma once

#include <filesystem>
#include <optional>

#include "model/store/store.h"

namespace ardensk {

/// Reads the database file at `path` into `store` with the checks and the
/// results of read_scenario_database (1, -255, -2 or -3; on a refusal the
/// store is exactly as before). nullopt, with the store unchanged, when the
/// file is not a regular file of a size the format allows or does not read
/// whole at the size it states: the caller then reads it whole and gives
/// the result its bytes give.
std::optional<int> stream_scenario_database(const std::filesystem::path& path, GameStore& store);

}  // namespace ardensk

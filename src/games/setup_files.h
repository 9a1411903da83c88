// Setup files: one nation's placed forces kept in a file, so that the
// layout can be laid out again by the player or the computer player. A
// file holds a 40-byte header (the nation, its reinforcements, a check of
// the rest) and the whole unit records of the nation's placed units and of
// its free states' units.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ardensk {

inline constexpr const char* kSetupFolder = ".\\Setups";

/// Results of the setup file routines.
inline constexpr int kSetupDone = 1;
inline constexpr int kSetupCannotOpen = -1;  ///< the file cannot be created, reopened or opened
inline constexpr int kSetupBadData = -2;     ///< a write failed, or the header (or the file) cannot be read
inline constexpr int kSetupBadCheck = -3;    ///< the stored check is not 0 and differs from the file's
inline constexpr int kSetupTooLarge = -4;    ///< the file is larger than a setup of every unit
inline constexpr int kSetupWrongNation = -5; ///< the file is another nation's, or holds units of a nation not its own
inline constexpr int kSetupOtherGame = -6;   ///< a record's unit is of another class than the live unit: another game's file
inline constexpr int kSetupFactorsOutOfBounds = -7;  ///< a record's factors lie below 0 or above the unit's maximum
inline constexpr int kSetupPlaceRefused = -8;        ///< the placement refuses a record's place

/// What the name of every setup file of the nation begins with: the first
/// two letters of its name and the scenario's short name ("" for no nation).
std::string setup_name_prefix(int nation);

/// The file name of a setup of the nation saved under `name`: `name` as it
/// stands when it begins with the nation's first letter or has its second
/// letter in second place, else the nation's first two letters, the
/// scenario's short name, '_' and `name`, with ".set". The name is for
/// ".\Setups" only: nullopt when the sanitiser refuses it (a path, "..",
/// nothing left) or the nation is not one.
std::optional<std::string> setup_file_name(int nation, const std::string& name);

/// The setup file's path in ".\Setups" for the nation and name, as above.
std::optional<std::filesystem::path> setup_file_path(int nation, const std::string& name);

/// Writes the nation's setup as `name` (see setup_file_name): the header,
/// then each placed unit of the nation or of a nation whose relation toward
/// it is free state, in unit order. The file replaces an old one only when
/// complete. 1; -1 when the file cannot be created; -2 when a write fails.
int save_setup_file(int nation, const std::string& name);

/// Lays the setup file at the game path out on the map: the nation's placed
/// units (and those of the nations it controls) go back to the pool, each
/// garrison of the file becomes a new unit, every other unit of the file
/// takes its current factors, place and leader from the file into the live
/// unit of the same number, and the nation's reinforcements are set from
/// the header. A record that names no unit of its nation (a number outside
/// the units or not in use, a unit of another nation), a nation or area
/// outside the tables is refused and left out; a record whose place the
/// placement refuses refuses the whole file.
/// Only the setup of `nation` (the nation setting up) is taken, and only a
/// file whose every record is of the header's nation or of a free state of
/// it, and whose units are the units of this game (a record naming a live
/// unit of its nation names one of the same class).
/// The file is read and checked whole before anything changes: 1; -1 when
/// it cannot be opened; -2 when its header (or the file) cannot be read;
/// -3 when the stored check is not 0 and differs from the file's; -4 when
/// it is larger than kLargestSetupFileBytes (refused unread); -5 when it is
/// not the setup of `nation` or holds another nation's units; -6 when its
/// units are another game's; -7 when a record's current factors lie below
/// 0 or above the maximum the record holds (a garrison's maximum at most
/// five per size of its city); -8, with everything put back, when a
/// record's place is no box of its area that holds units, or the
/// placement refuses it.
int load_setup_file(const std::string& path, int nation);

/// The first factor type (0..7 in order) the unit may be reinforced with:
/// its current count is below its maximum and factors are available - for
/// ships of a placed unit outside a setup phase in the pool of its area's
/// port, otherwise in the nation's force pool. -1 when none qualifies.
int first_reinforceable_factor(int nation, int unit);

}  // namespace ardensk

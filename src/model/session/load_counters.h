// The load counters of the settings file: how often a saved game or a
// battle file was loaded, per game, month, year, phase and seat (and battle
// key). They refuse nothing; they let the other players of an e-mail game
// see a seat that reloaded until the dice suited it. Every count, drop and
// clear rewrites the settings file.
#pragma once

#include <string>
#include <string_view>

namespace ardensk {

/// The headline the end of a phase adds for a seat that loaded its game
/// more than once: player name, year, month name, phase name, count.
inline constexpr const char* kRepeatedLoadHeadline = "ATTENTION! %s Loaded %d %s %s :%d Times!";

/// What one load is counted under. `key` is empty for a saved game and the
/// battle key for a battle file.
struct LoadKey {
    std::string_view game;    ///< the game's name
    std::string_view month;   ///< the month's name ("March")
    int year = 0;             ///< the year
    std::string_view phase;   ///< the phase's name
    std::string_view player;  ///< the seat's player name
    std::string_view key = {};  ///< the battle key, or empty
};

/// Counts one load: a battle key first sets every other battle entry of
/// the same game, month, year, phase and seat back to 1; the entry of the
/// key then grows by one, or a free entry takes it with 1. The new count.
/// When every entry is in use, the entries of other games are freed to make
/// room; a load that still finds none is not recorded (1).
int count_load(const LoadKey& key);

/// The count of the entry, 0 when there is none.
int get_load_count(const LoadKey& key);

/// When the entry was counted more than once: adds kRepeatedLoadHeadline
/// and returns the count; else 1.
int warn_repeated_load(const LoadKey& key);

/// The same three with the key's six texts given one by one.
inline int count_load(std::string_view game, std::string_view month, int year, std::string_view phase,
                      std::string_view player, std::string_view key)
{
    return count_load(LoadKey{game, month, year, phase, player, key});
}
inline int get_load_count(std::string_view game, std::string_view month, int year, std::string_view phase,
                          std::string_view player, std::string_view key)
{
    return get_load_count(LoadKey{game, month, year, phase, player, key});
}
inline int warn_repeated_load(std::string_view game, std::string_view month, int year, std::string_view phase,
                              std::string_view player, std::string_view key)
{
    return warn_repeated_load(LoadKey{game, month, year, phase, player, key});
}

/// Frees every entry of the running game from a month other than the
/// current one, then writes the file.
void drop_old_load_counts();

/// Frees every entry, then writes the file.
void clear_load_counts();

/// The key of a battle file's load: area, battle type, attacker, defender,
/// combat step and the battle's day and round, joined by ':' so that no two
/// battles share a key, nor two hand-overs of one battle at the same step of
/// different rounds.
std::string make_battle_key(int area, int battle_type, int attacker, int defender, int step, int day, int round);

/// The key of a saved game's load by the seat of `nation` in the running
/// game's current month, year and phase (empty battle key); the texts live
/// in the running game's records. An empty player for a seat outside 0..9.
LoadKey running_game_load_key(int nation);

}  // namespace ardensk

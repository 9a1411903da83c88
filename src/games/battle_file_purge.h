// Deleting the battle exchange files of play by e-mail that are no longer
// wanted: the files of earlier turns at a phase change, or the file of one
// battle once it is resolved.
#pragma once

namespace ardensk {

/// With area and slot both -1: deletes every battle file of this game from
/// an earlier turn in the game's "Battles" folder and returns how many;
/// otherwise deletes the file of that area and slot: 1, or 0 when there
/// was none. Least form until the battle exchange files carry their game
/// and turn: nothing is deleted, 0.
int purge_battle_files(int area, int slot);

}  // namespace ardensk

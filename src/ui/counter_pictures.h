// The game paths of the counter pictures: a unit class's counter and a
// major's markers and play flag. The names come from the scenario's data
// (a class's picture name, a nation's name), so each goes through the file
// name sanitiser and stays inside the counters folder.
#pragma once

#include <string>

namespace ardensk {

/// "Graphics\counters\<picture name>" for a used unit class; "" when the
/// class is unused or its picture name is refused.
std::string counter_picture_path(int class_index);

/// "Graphics\counters\<first three letters of the nation's name><marker>.bmp"
/// ("Fraally.bmp"); "" for a nation outside the table or a refused name.
std::string nation_marker_picture_path(int nation, const char* marker);

/// ".\Graphics\counters\<nation's name>PlayFlag.bmp"; "" for a nation
/// outside the table or a refused name.
std::string play_flag_picture_path(int nation);

}  // namespace ardensk

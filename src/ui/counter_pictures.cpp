/*
 * Builds picture paths from names kept in fixed-size record fields. Each builder checks its index,
 * cuts the field to its text and joins a fixed folder to the sanitised file name, so an empty
 * result covers both a bad index and a refused name.
 */
#include "ui/counter_pictures.h"

#include <cstring>
#include <string_view>

#include "model/store/store.h"
#include "platform/paths.h"

namespace ardensk {

namespace {

std::string in_counters_folder(const char* folder, std::string_view name)
{
    // Only the name is sanitised; the folder is a constant of the callers and keeps its
    // backslashes.
    const auto safe = sanitize_file_name(name);
    return safe ? std::string(folder) + *safe : std::string();
}

std::string_view text_of(const char* field, std::size_t size)
{
    // strnlen stops at the field's end, so a name that fills the field without a terminator is not
    // read past it.
    return std::string_view(field, strnlen(field, size));
}

}  // namespace

std::string counter_picture_path(int class_index)
{
    if (!unit_classes.used(class_index)) return {};
    const UNIT_CLASS& c = unit_classes[class_index];
    return in_counters_folder("Graphics\\counters\\", text_of(c.bitmap, sizeof c.bitmap));
}

std::string nation_marker_picture_path(int nation, const char* marker)
{
    if (!nation_info.valid_index(nation) || marker == nullptr) return {};
    const NATION& n = nation_info[nation];
    // substr clamps its length, so a name shorter than three letters is used whole.
    std::string name(text_of(n.name, sizeof n.name).substr(0, 3));
    return in_counters_folder("Graphics\\counters\\", name + marker + ".bmp");
}

std::string play_flag_picture_path(int nation)
{
    if (!nation_info.valid_index(nation)) return {};
    const NATION& n = nation_info[nation];
    std::string name(text_of(n.name, sizeof n.name).substr(0, 200));
    return in_counters_folder(".\\Graphics\\counters\\", name + "PlayFlag.bmp");
}

}  // namespace ardensk

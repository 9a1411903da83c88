// The scenario editor's map list as the program reads it from disk: the
// input is ".\Data\programtext\maplist.txt"; each map's database is looked
// up for its preview, and no name from the list may lead out of its folder.
#include <string>

#include "support/scratch_files.h"
#include "support/store_checks.h"
#include "ui/editor/editor_slots.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ardensk::fuzz;
    write_scratch_file("Data/programtext/maplist.txt", {Bytes(data, size)});
    ardensk::ScenarioEditor editor;
    editor.maps = ardensk::read_map_list();
    for (int map = 0; map < static_cast<int>(editor.maps.size()) && map < 16; ++map) {
        require(!editor.maps[static_cast<std::size_t>(map)].name.empty(), "a map without a name was listed");
        const std::string picture = ardensk::editor_map_preview(editor, map);
        const std::string folder = ".\\Graphics\\maps\\";
        require(picture.empty() || (picture.rfind(folder, 0) == 0 && picture.find("..") == std::string::npos &&
                                    picture.find_first_of("\\/", folder.size()) == std::string::npos),
                "a preview picture lies outside the maps folder");
    }
    return 0;
}

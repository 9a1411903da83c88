#include "model/tables/game_definition_file.h"

#include <cstring>
#include <memory>
#include <optional>

#include "model/layout/record_array.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "platform/window_seam.h"

namespace ardensk {

namespace {

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Reads one block into a zeroed copy, so that what the file lacks reads as
// empty; the live block takes the copy only when no read error occurred.
// The copy lives only for the read (on the heap: the button tables are
// large), so nothing of one read is left over for the next.
template <typename Block>
bool read_block(std::FILE* file, Block& live)
{
    const auto staged = std::make_unique<Block>();
    std::memset(static_cast<void*>(staged.get()), 0, sizeof(Block));
    std::fread(staged.get(), 1, sizeof(Block), file);
    if (std::ferror(file) != 0) return false;
    live = *staged;
    live.terminate_texts();
    return true;
}

// A name that can stand for a file in the Data folder as it is: the
// sanitiser neither refuses nor changes it, so no other file is opened.
bool is_plain_file_name(const std::string& name)
{
    const auto safe = sanitize_file_name(name);
    return safe && *safe == name;
}

// The game path load_gdf opens, or nullopt when the name cannot be one.
std::optional<std::string> gdf_game_path(const char* name, int in_data)
{
    if (name == nullptr) return std::nullopt;
    if (in_data != 1) return std::string(name);
    if (!is_plain_file_name(name)) return std::nullopt;
    return ".\\Data\\" + std::string(name);
}

class AtomicFileSink final : public GdfSink {
public:
    explicit AtomicFileSink(AtomicFile& file) : file_(file) {}
    bool write(const void* data, std::size_t size) override { return file_.write(data, size); }

private:
    AtomicFile& file_;
};

}  // namespace

int find_gdf_file(char* buffer, std::size_t buffer_size)
{
    if (buffer == nullptr) return 0;
    for (const fs::path& found : find_game_files(".\\Data\\*.gdf")) {
        const std::string name = found.filename().string();
        if (name.size() + 1 > buffer_size || !is_plain_file_name(name)) continue;
        std::memcpy(buffer, name.c_str(), name.size() + 1);
        return 1;
    }
    return 0;
}

void read_gdf_blocks(std::FILE* file)
{
    if (file == nullptr) {
        show_message_box("Unable To Open File");
        return;
    }
    if (!read_block(file, button_defs)) {
        show_message_box("Unable To Load Buttons");
        return;
    }
    for (PHASE_DEF& phase : phase_defs) {
        if (!read_block(file, phase)) {
            show_message_box("Unable To Load Phases");
            return;
        }
    }
    if (!read_block(file, game_def)) show_message_box("Unable To Load Game Def");
}

void load_gdf(const char* name, int in_data)
{
    const auto game_path = gdf_game_path(name, in_data);
    FileHandle file(game_path ? std::fopen(resolve_game_path(*game_path).c_str(), "rb") : nullptr, &std::fclose);
    read_gdf_blocks(file.get());
}

bool write_gdf_blocks(GdfSink& sink)
{
    if (!sink.write(&button_defs, sizeof button_defs)) {
        show_message_box("Unable To Save Buttons");
        return false;
    }
    for (const PHASE_DEF& phase : phase_defs) {
        if (!sink.write(&phase, sizeof phase)) {
            show_message_box("Unable To Save Phases");
            return false;
        }
    }
    if (!sink.write(&game_def, sizeof game_def)) {
        show_message_box("Unable To Save GameDef Struct");
        return false;
    }
    return true;
}

void save_gdf(const char* path)
{
    AtomicFile file;
    if (path == nullptr || !file.open(resolve_game_path(path))) {
        show_message_box("Unable To Create File");
        return;
    }
    AtomicFileSink sink(file);
    if (!write_gdf_blocks(sink)) return;  // the temporary file is dropped
    // Buffered bytes reach the disk only now; a failure here is one of the
    // last block.
    if (!file.commit()) show_message_box("Unable To Save GameDef Struct");
}

void clear_game_definition()
{
    clear_record(button_defs);
    phase_defs.clear();
    clear_record(game_def);
}

bool game_definition_has_month_end()
{
    for (int p : phase_defs.used_indices()) {
        if (phase_defs[p].type == PHASE_MONTH_END) return true;
    }
    return false;
}

void find_help_file()
{
    const auto found = find_game_files(".\\Data\\helpfiles\\*.HLP");
    if (found.empty()) return;
    application_help_file = ".\\Data\\helpfiles\\" + found.front().filename().string();
}

}  // namespace ardensk

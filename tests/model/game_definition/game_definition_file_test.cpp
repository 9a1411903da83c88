/*
 * Checks how the definition file is saved, found and loaded, by comparing its bytes with the three
 * global blocks it is made of: buttons, phases and game definition. A test fills the blocks from a
 * seed, takes them as one byte string in file order, and compares that with the file or with
 * memory after a load. Because the blocks are global, memory is cleared or refilled between
 * writing and loading; otherwise a load that did nothing would pass. Read and write errors come
 * from a stream and a sink that fail at a chosen byte, and the scripted seam collects the
 * messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "model/tables/game_definition_file.h"
#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<unsigned char>;

// The three blocks in force, in file order.
Bytes definition_in_memory()
{
    // The three copies fill the buffer exactly: 204000 bytes of buttons, 800 of phases and 26521
    // of game definition make 231321.
    Bytes bytes(kGdfFileSize);
    unsigned char* at = bytes.data();
    std::memcpy(at, &button_defs, sizeof button_defs);
    at += sizeof button_defs;
    std::memcpy(at, phase_defs.data(), sizeof phase_defs);
    at += sizeof phase_defs;
    std::memcpy(at, &game_def, sizeof game_def);
    return bytes;
}

// Fills every byte of the definition from `seed`, texts zero-terminated.
void fill_definition(unsigned seed)
{
    // The same seed gives the same bytes again, so a test can restore an earlier definition by
    // filling it anew. The lambda holds the generator by reference, which lets the three blocks
    // continue one sequence.
    std::mt19937 bytes(seed);
    auto fill = [&bytes](void* block, std::size_t size) {
        auto* at = static_cast<unsigned char*>(block);
        // The range is 1 to 255, so a zero found later comes from a terminator, a clear or missing
        // file bytes, not from the fill.
        for (std::size_t i = 0; i < size; ++i) at[i] = static_cast<unsigned char>(bytes() % 255 + 1);
    };
    fill(&button_defs, sizeof button_defs);
    fill(phase_defs.data(), sizeof phase_defs);
    fill(&game_def, sizeof game_def);
    // Loading cuts texts to their fields, so a text without its zero would not come back byte for
    // byte.
    button_defs.terminate_texts();
    for (PHASE_DEF& phase : phase_defs) phase.terminate_texts();
    game_def.terminate_texts();
}

// Reads through the stream buffer, which skips no white space; a file that cannot be opened gives
// an empty result.
Bytes file_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Creates the parent folders first, and replaces an existing file.
void write_file(const fs::path& path, const Bytes& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Gives each test a temporary game folder with an empty Data folder, and a seam whose message list
// shows what was reported.
class GameDefinitionFile : public ContextTest {
protected:
    void SetUp() override { fs::create_directories(folder.path() / "Data"); }

    fs::path data(const std::string& name) const { return folder.path() / "Data" / name; }

    // Writes the blocks of `seed` as the file `name` in Data, then empties memory.
    Bytes write_definition_file(const std::string& name, unsigned seed)
    {
        fill_definition(seed);
        const Bytes written = definition_in_memory();
        write_file(data(name), written);
        // Whatever was in memory is lost here, so a test that needs a definition in force must
        // fill it after this call.
        clear_game_definition();
        return written;
    }

    TempGameFolder folder;
    ScriptedSeam seam;
};

TEST_F(GameDefinitionFile, SavedFileIsExactlyTheThreeBlocksAndLoadsBackByteForByte)
{
    fill_definition(7);
    const Bytes before = definition_in_memory();
    // Saving takes a path from the game folder, while loading with 1 takes a bare name and looks
    // for it in Data.
    save_gdf(".\\Data\\game.gdf");
    EXPECT_EQ(fs::file_size(data("game.gdf")), 231321u);
    EXPECT_EQ(file_bytes(data("game.gdf")), before);

    clear_game_definition();
    load_gdf("game.gdf", 1);
    EXPECT_EQ(definition_in_memory(), before);

    // A second save from the loaded blocks must give the same file, so a round trip loses nothing.
    save_gdf(".\\Data\\again.gdf");
    EXPECT_EQ(file_bytes(data("again.gdf")), file_bytes(data("game.gdf")));
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(GameDefinitionFile, BlocksSitAtTheirFileOffsets)
{
    set_text(button_defs.phase_actions[2][13], "endphase");
    set_text(button_defs.tool_actions[15], "zoomin");
    phase_defs[9].id = 9;
    phase_defs[9].type = PHASE_MONTH_END;
    set_text(game_def.database_files[99], "demo100.ged");
    save_gdf(".\\Data\\game.gdf");

    const Bytes bytes = file_bytes(data("game.gdf"));
    ASSERT_EQ(bytes.size(), kGdfFileSize);
    auto text_at = [&bytes](std::size_t offset) { return std::string(reinterpret_cast<const char*>(&bytes[offset])); };
    // Texts take 255 bytes and stand 20 to a phase, so [2][13] is text 53, at byte 13515.
    EXPECT_EQ(text_at((2 * 20 + 13) * 255), "endphase");
    EXPECT_EQ(text_at(102000 + 15 * 255), "zoomin");
    // Phase records are 80 bytes long with the type at byte 72, which puts the type of record 9 at
    // 204000 + 720 + 72 = 204792.
    EXPECT_EQ(bytes[204000 + 9 * 80 + 72], PHASE_MONTH_END);
    // The file names follow 1020 bytes of the game definition; the last of the hundred begins at
    // 204800 + 1020 + 25245 = 231065.
    EXPECT_EQ(text_at(204800 + 1020 + 99 * 255), "demo100.ged");
}

TEST_F(GameDefinitionFile, UnterminatedTextsAreCutToTheirFieldsOnLoad)
{
    // A file without a single zero: unless the load ends each text inside its field, strlen would
    // run on into the next one. A 255-byte field keeps 254 characters, and the phase name keeps
    // 63.
    Bytes bytes(kGdfFileSize, 'x');
    write_file(data("raw.gdf"), bytes);
    load_gdf("raw.gdf", 1);
    EXPECT_EQ(std::strlen(button_defs.phase_hints[9][19]), 254u);
    EXPECT_EQ(std::strlen(button_defs.tool_actions[399]), 254u);
    EXPECT_EQ(std::strlen(phase_defs[4].name), 63u);
    EXPECT_EQ(std::strlen(game_def.title), 254u);
    EXPECT_EQ(std::strlen(game_def.database_files[99]), 254u);
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(GameDefinitionFile, FirstFileByNameIsFoundLoadedAndRewritten)
{
    // The later name is written first, so the order of creation cannot pass for the order by name.
    write_definition_file("beta.gdf", 2);
    const Bytes alpha = write_definition_file("alpha.gdf", 1);

    char name[kGdfNameSize] = "untouched";
    ASSERT_EQ(find_gdf_file(name), 1);
    EXPECT_STREQ(name, "alpha.gdf");

    load_gdf(name, 1);
    EXPECT_EQ(definition_in_memory(), alpha);

    set_text(game_def.database_files[0], "demo001.ged");
    save_gdf((std::string(".\\Data\\") + name).c_str());
    EXPECT_EQ(file_bytes(data("alpha.gdf")), definition_in_memory());
    // Saving under the found name must leave the other definition file as it was.
    EXPECT_NE(file_bytes(data("beta.gdf")), definition_in_memory());
}

TEST_F(GameDefinitionFile, WithoutADefinitionFileTheNameBufferStaysAsItWas)
{
    // The name contains .gdf but does not end in it, so it must not count as a definition file.
    write_file(data("game.gdf.bak"), Bytes(10, 0));
    char name[kGdfNameSize] = "untouched";
    EXPECT_EQ(find_gdf_file(name), 0);
    EXPECT_STREQ(name, "untouched");
}

TEST_F(GameDefinitionFile, NamesThatCannotBeOpenedAsTheyStandArePassedOver)
{
    // Both odd names sort before plain.gdf, so either would be the answer if it were not passed
    // over.
    write_definition_file("a+odd.gdf", 1);
    write_definition_file(std::string(251, 'n') + ".gdf", 2);  // no room for its zero
    write_definition_file("plain.gdf", 3);
    char name[kGdfNameSize] = "";
    ASSERT_EQ(find_gdf_file(name), 1);
    EXPECT_STREQ(name, "plain.gdf");

    write_definition_file("aodd.gdf", 4);
    load_gdf("a+odd.gdf", 1);  // never opens "aodd.gdf" in its place
    EXPECT_EQ(seam.count_messages("Unable To Open File"), 1);
    // Writing aodd.gdf cleared the memory, so an empty title shows that its contents were not
    // loaded.
    EXPECT_EQ(game_def.title[0], '\0');
}

TEST_F(GameDefinitionFile, DefinitionFileIsFoundInAnyLetterCase)
{
    write_definition_file("GAME.GDF", 3);
    char name[kGdfNameSize] = "";
    ASSERT_EQ(find_gdf_file(name), 1);
    // The search returns the name as it stands on disk, and the load then accepts it in another
    // case.
    EXPECT_STREQ(name, "GAME.GDF");
    load_gdf("game.gdf", 1);
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(GameDefinitionFile, ShortFileLoadsSilentlyAndWhatItLacksReadsAsEmpty)
{
    struct Case {
        std::size_t length;
        int whole_phases;  // phase records the file holds completely
    };
    // The files end at nothing, right after the buttons, 30 bytes into the third phase, and 100
    // bytes into the game definition.
    for (const Case c : {Case{0, 0}, Case{204000, 0}, Case{204000 + 2 * 80 + 30, 2}, Case{204800 + 100, 10}}) {
        SCOPED_TRACE(c.length);
        Bytes shorter = write_definition_file("short.gdf", 11);
        shorter.resize(c.length);
        write_file(data("short.gdf"), shorter);

        fill_definition(99);  // an earlier definition that must not show through
        load_gdf("short.gdf", 1);

        Bytes expected = shorter;
        // Bytes of a record that was cut stay in memory and the rest is zero. The third phase
        // keeps its first 30 bytes, but its type lies at byte 72 and so reads as 0.
        expected.resize(kGdfFileSize, 0);
        Bytes loaded = definition_in_memory();
        EXPECT_EQ(loaded, expected);
        for (int p = c.whole_phases; p < kPhaseCount; ++p) EXPECT_EQ(phase_defs[p].type, 0);
        EXPECT_TRUE(seam.messages.empty());
    }
}

TEST_F(GameDefinitionFile, FileThatCannotBeOpenedChangesNothing)
{
    fill_definition(5);
    const Bytes before = definition_in_memory();
    // This file exists and holds other bytes, so a refused path that did reach it would change the
    // memory. Writing it clears the blocks, hence the second fill with seed 5.
    write_definition_file("game.gdf", 6);
    fill_definition(5);
    // A missing file; a name that would leave the Data folder; no name at all.
    load_gdf("missing.gdf", 1);
    load_gdf("..\\Data\\game.gdf", 1);
    load_gdf("sub/game.gdf", 1);
    load_gdf(".\\Data\\missing.gdf", 0);
    load_gdf(nullptr, 1);
    read_gdf_blocks(nullptr);
    EXPECT_EQ(seam.count_messages("Unable To Open File"), 6);
    EXPECT_EQ(seam.messages.size(), 6u);
    EXPECT_EQ(definition_in_memory(), before);
}

TEST_F(GameDefinitionFile, NameAsItStandsIsAGamePath)
{
    const Bytes written = write_definition_file("game.gdf", 8);
    // With 0 the name is taken as a path from the game folder, and neither the folder nor the file
    // need match in case.
    load_gdf(".\\data\\GAME.gdf", 0);
    EXPECT_EQ(definition_in_memory(), written);
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(GameDefinitionFile, FolderInPlaceOfTheFileFailsOnTheButtons)
{
    // On Linux a folder can be opened for reading and only the read fails, so the error appears at
    // the first block and not at the opening.
    fs::create_directories(data("folder.gdf"));
    fill_definition(4);
    const Bytes before = definition_in_memory();
    load_gdf("folder.gdf", 1);
    EXPECT_EQ(seam.count_messages("Unable To Load Buttons"), 1);
    EXPECT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(definition_in_memory(), before);
}

// A file stream that delivers the bytes of `source` and then fails to read.
struct FailingSource {
    // Not owned; the bytes must outlive the stream that reads them.
    const Bytes* bytes;
    // Reads from this position on fail; the bytes before it are still delivered.
    std::size_t fail_at;
    std::size_t position = 0;
};

ssize_t read_until_failure(void* cookie, char* into, std::size_t size)
{
    auto* source = static_cast<FailingSource*>(cookie);
    // The result must be -1, because 0 would mean the end of the file, and a short file loads
    // without a message.
    if (source->position >= source->fail_at) return -1;
    // A request that crosses the failure point is cut to it: with fail_at 1000, a request for 4096
    // bytes gets 1000 and the next one gets the error.
    const std::size_t n = std::min(size, source->fail_at - source->position);
    std::memcpy(into, source->bytes->data() + source->position, n);
    source->position += n;
    return static_cast<ssize_t>(n);
}

TEST_F(GameDefinitionFile, ReadErrorKeepsTheBlocksReadBeforeAndNothingAfter)
{
    struct Case {
        std::size_t fail_at;
        const char* message;
        // Buttons and game definition are taken whole or not at all, phases record by record. A
        // failure at 204250 keeps the three phases up to 204240 and drops the 10 bytes of the
        // fourth.
        std::size_t loaded_up_to;  // bytes of the file that are in memory afterwards
    };
    const Case cases[] = {
        {0, "Unable To Load Buttons", 0},
        {1000, "Unable To Load Buttons", 0},
        {204000, "Unable To Load Phases", 204000},
        {204000 + 3 * 80 + 10, "Unable To Load Phases", 204000 + 3 * 80},
        {204800, "Unable To Load Game Def", 204800},
        {231320, "Unable To Load Game Def", 204800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fail_at);
        seam.messages.clear();
        const Bytes file = write_definition_file("unused.gdf", 21);
        fill_definition(22);
        Bytes expected = definition_in_memory();
        // The expected memory is the earlier definition of seed 22, overlaid with the part of the
        // seed 21 file that was accepted before the error.
        std::copy(file.begin(), file.begin() + static_cast<long>(c.loaded_up_to), expected.begin());

        FailingSource source{&file, c.fail_at};
        std::FILE* stream = fopencookie(&source, "rb", cookie_io_functions_t{read_until_failure, nullptr, nullptr, nullptr});
        ASSERT_NE(stream, nullptr);
        read_gdf_blocks(stream);
        std::fclose(stream);

        EXPECT_EQ(definition_in_memory(), expected);
        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_EQ(seam.messages[0].text, c.message);
    }
}

// Takes bytes until its capacity is used up, then refuses.
class LimitedSink final : public GdfSink {
public:
    explicit LimitedSink(std::size_t capacity) : capacity_(capacity) {}
    bool write(const void*, std::size_t size) override
    {
        // A write that does not fit is refused whole, so taken counts only accepted bytes.
        if (taken + size > capacity_) return false;
        taken += size;
        return true;
    }
    std::size_t taken = 0;

private:
    std::size_t capacity_;
};

TEST_F(GameDefinitionFile, WriteErrorNamesTheBlockThatFailed)
{
    struct Case {
        std::size_t capacity;
        const char* message;
    };
    // The capacities stop inside the buttons, right after them, after nine of the ten phases, and
    // one byte short of the full 231321.
    const Case cases[] = {
        {100, "Unable To Save Buttons"},
        {204000, "Unable To Save Phases"},
        {204000 + 9 * 80, "Unable To Save Phases"},
        {204800 + 26520, "Unable To Save GameDef Struct"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        seam.messages.clear();
        LimitedSink sink(c.capacity);
        EXPECT_FALSE(write_gdf_blocks(sink));
        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_EQ(seam.messages[0].text, c.message);
    }
    seam.messages.clear();
    // Room for exactly the file size must be enough, which also shows that nothing more is
    // written.
    LimitedSink enough(kGdfFileSize);
    EXPECT_TRUE(write_gdf_blocks(enough));
    EXPECT_EQ(enough.taken, kGdfFileSize);
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(GameDefinitionFile, FileThatCannotBeCreatedIsReportedAndNothingIsWritten)
{
    save_gdf(".\\Data\\missing folder\\game.gdf");
    save_gdf(nullptr);
    EXPECT_EQ(seam.count_messages("Unable To Create File"), 2);
    EXPECT_EQ(seam.messages.size(), 2u);
    // Saving does not create missing folders.
    EXPECT_FALSE(fs::exists(data("missing folder")));
}

TEST_F(GameDefinitionFile, SavingReplacesAnOlderFileWhole)
{
    // The older file is 500 bytes longer, so a save that only wrote over its beginning would leave
    // a tail and fail the comparison.
    write_file(data("game.gdf"), Bytes(kGdfFileSize + 500, 0x7f));
    fill_definition(31);
    save_gdf(".\\Data\\game.gdf");
    EXPECT_EQ(file_bytes(data("game.gdf")), definition_in_memory());
}

TEST_F(GameDefinitionFile, MonthEndCountsOnlyInAPhaseRecordInUse)
{
    for (int p = 0; p < kPhaseCount; ++p) {
        phase_defs[p].id = p;
        phase_defs[p].type = PHASE_LAND_MOVE;
    }
    EXPECT_FALSE(game_definition_has_month_end());
    phase_defs[6].type = PHASE_MONTH_END;
    // An id of -1 marks the record as not in use, so its month-end type does not count until the
    // id is set again.
    phase_defs[6].id = -1;
    EXPECT_FALSE(game_definition_has_month_end());
    phase_defs[6].id = 6;
    EXPECT_TRUE(game_definition_has_month_end());
    clear_game_definition();
    EXPECT_FALSE(game_definition_has_month_end());
}

TEST_F(GameDefinitionFile, MonthEndIsKnownAfterLoading)
{
    phase_defs[9].id = 9;
    phase_defs[9].type = PHASE_MONTH_END;
    save_gdf(".\\Data\\game.gdf");
    // Clearing removes the month end from memory, so the answer after the load must come from the
    // file.
    clear_game_definition();
    load_gdf("game.gdf", 1);
    EXPECT_TRUE(game_definition_has_month_end());
}

TEST_F(GameDefinitionFile, FirstHelpFileByNameBecomesTheApplicationHelpFile)
{
    // This name would come first, but only files ending in .hlp, in either case, are taken.
    write_file(data("helpfiles/guide.htm"), Bytes(4, 'h'));
    find_help_file();
    EXPECT_EQ(application_help_file, "");

    write_file(data("helpfiles/rules.hlp"), Bytes(4, 'h'));
    write_file(data("helpfiles/Manual.HLP"), Bytes(4, 'h'));
    find_help_file();
    EXPECT_EQ(application_help_file, ".\\Data\\helpfiles\\Manual.HLP");

    fs::remove(data("helpfiles/rules.hlp"));
    fs::remove(data("helpfiles/Manual.HLP"));
    // A search that finds nothing keeps the help file found earlier.
    find_help_file();
    EXPECT_EQ(application_help_file, ".\\Data\\helpfiles\\Manual.HLP");
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(GameDefinitionFile, NoHelpFolderLeavesNoHelpFileAndReportsNothing)
{
    // The fixture creates Data without a helpfiles folder, and its absence is not an error.
    find_help_file();
    EXPECT_EQ(application_help_file, "");
    EXPECT_TRUE(seam.messages.empty());
}

}  // namespace
}  // namespace ardensk

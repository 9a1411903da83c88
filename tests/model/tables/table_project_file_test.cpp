/*
 * Checks that the rules tables survive a trip through a project file and that bad files do no harm
 * to the store. A file is plain RULES_TABLE records laid end to end, so tests compare file sizes
 * and raw bytes as well as lookups. The usual path is to build tables in the global store, write
 * them to a temporary folder, change or reset the store, then read back and compare. A later
 * fixture writes a damaged file byte by byte and runs the combat lookups over what was loaded.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "model/lookups/lookups_combat_mods.h"
#include "model/lookups/lookups_combat_results.h"
#include "model/tables/table_project_file.h"
#include "platform/paths.h"
#include "support/file_bytes.h"
#include "support/table_fixture.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

// File sizes and offsets below are multiples of this, as there is no header before the first
// record.
constexpr std::size_t kRecord = sizeof(RULES_TABLE);

// The tables take slots 0, 1 and 2 in the order they are built, and tests use those indexes
// directly.
class TableProjectFile : public RulesTablesTest {
public:
    // Three tables with keys, numbers and cells in every layer.
    void build_three_tables()
    {
        table("Morale").rows({"0", "1"}).columns({"France", "Austria"}).cell(1, 1, "2.5").row_numbers({4, 5});
        // With a step of 2, key "2" is key 1 and starts at row 2, which is why the cells go to row
        // 2, one in each of two layers.
        table("tmods", 2).rows({"1", "2"}).columns({"3"}).cell(2, 0, "1", 0).cell(2, 0, "-1", 1).column_numbers({9});
        table("Surrender", 3).rows({"B1"}).cell(0, 0, "B1 Cede").cell(0, 0, "x", 2);
    }

    // Returns the string by value; a caller's c_str() stays valid until the end of the full
    // expression, which covers the call it is passed to.
    std::string path(const char* name) const { return (folder.path() / name).string(); }

    // Also serves as the game folder, under which write_table_project places its Data/Tables
    // files.
    TempGameFolder folder;
};

TEST_F(TableProjectFile, WrittenAndReadBackIsTheSameStoreAndTheSameFile)
{
    build_three_tables();
    // Kept on the heap because one record is over 200,000 bytes: three layers of 60 by 60 cells at
    // 20 bytes each.
    const auto before = std::make_unique<RULES_TABLE[]>(3);
    for (int i = 0; i < 3; ++i) before[i] = rules_tables[i];

    ASSERT_EQ(write_tables_file(path("first.tbl").c_str()), 3);
    const Bytes first = read_file_bytes(path("first.tbl"));
    EXPECT_EQ(first.size(), 3 * kRecord);

    // Without this reset the comparison could pass on tables that had simply stayed in memory.
    reset_rules_tables();
    // The reader returns the number of slots in the store, not the number of records in the file;
    // the writer returns the records written.
    ASSERT_EQ(read_tables_file(path("first.tbl").c_str()), kRulesTableCount);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(std::memcmp(&before[i], &rules_tables[i], kRecord), 0) << i;

    // Writing the loaded store again must give identical bytes, so loading may not alter a
    // well-formed record.
    ASSERT_EQ(write_tables_file(path("second.tbl").c_str()), 3);
    EXPECT_EQ(read_file_bytes(path("second.tbl")), first);
}

TEST_F(TableProjectFile, AProjectOfThreeTablesLeavesTheOthersUnused)
{
    build_three_tables();
    ASSERT_EQ(write_tables_file(path("three.tbl").c_str()), 3);
    // Fills the slots past the file's end. A reader that stopped after three records would leave
    // these names in use.
    for (int i = 3; i < kRulesTableCount; ++i) RulesTableBuilder(i, "left over");

    EXPECT_EQ(read_tables_file(path("three.tbl").c_str()), kRulesTableCount);
    EXPECT_EQ(rules_tables.count_used(), 3);
    for (int i = 3; i < kRulesTableCount; ++i) EXPECT_FALSE(rules_tables.used(i)) << i;
    EXPECT_EQ(find_table("Surrender"), 2);
}

TEST_F(TableProjectFile, AProjectReadOverTheTablesItGaveLeavesThemAsAFullReadWould)
{
    build_three_tables();
    ASSERT_EQ(write_tables_file(path("three.tbl").c_str()), 3);

    // A cell changed in memory since the load is read back from the file.
    ASSERT_EQ(set_table_cell("Morale", "1", "Austria", -1, -1, "7"), TABLE_FOUND);
    // The file has not changed but the memory has, so a reader may not skip the load just because
    // it read this file before.
    ASSERT_EQ(read_tables_file(path("three.tbl").c_str()), kRulesTableCount);
    EXPECT_STREQ(table_cell_text(0, 0, 1, 1), "2.5");

    // A file changed to the same size gives its new cell.
    ASSERT_EQ(set_table_cell("Morale", "1", "Austria", -1, -1, "3.5"), TABLE_FOUND);
    ASSERT_EQ(write_tables_file(path("three.tbl").c_str()), 3);
    // Puts memory back to what the earlier file held, while the file now says 3.5. Both files have
    // the same size, so size alone cannot show the change.
    ASSERT_EQ(set_table_cell("Morale", "1", "Austria", -1, -1, "2.5"), TABLE_FOUND);
    ASSERT_EQ(read_tables_file(path("three.tbl").c_str()), kRulesTableCount);
    EXPECT_STREQ(table_cell_text(0, 0, 1, 1), "3.5");

    // A file rewritten in place at once, to the same size, gives its new
    // bytes though its times may not have moved.
    Bytes bytes = read_file_bytes(path("three.tbl"));
    // The offset of the cell within its record. Record 0 starts the file, so it is also the offset
    // in the file.
    const auto cell = reinterpret_cast<const char*>(&rules_tables[0].cells[0][1][1]) -
                      reinterpret_cast<const char*>(&rules_tables[0]);
    // Replaces the first character of "3.5" and leaves the rest, giving "4.5".
    bytes[static_cast<std::size_t>(cell)] = '4';
    write_file_bytes(path("three.tbl"), bytes);
    ASSERT_EQ(read_tables_file(path("three.tbl").c_str()), kRulesTableCount);
    EXPECT_STREQ(table_cell_text(0, 0, 1, 1), "4.5");

    // Tables that equal the file's damaged bytes are still made safe.
    rules_tables[1].row_step = 7;
    // Fills the key to its last byte, leaving no terminating zero. The writer stores it as it is,
    // so file and memory match exactly; the reader must still bring the step down to 3 and end the
    // key.
    std::memset(rules_tables[1].row_keys[5], 'K', sizeof rules_tables[1].row_keys[5]);
    ASSERT_EQ(write_tables_file(path("damaged.tbl").c_str()), 3);
    ASSERT_EQ(read_tables_file(path("damaged.tbl").c_str()), kRulesTableCount);
    EXPECT_EQ(rules_tables[1].row_step, 3);
    EXPECT_EQ(std::strlen(rules_tables[1].row_keys[5]), static_cast<std::size_t>(kTableKeySize - 1));
}

TEST_F(TableProjectFile, TheWriterStopsAtTheFirstUnnamedTable)
{
    // Slots 0..4 are named, 5 and 6 are not, and 7 is. The unnamed slot 5 ends the file, so the
    // table in slot 7 is not saved.
    for (int i = 0; i < 5; ++i) RulesTableBuilder(i, "named");
    RulesTableBuilder(7, "after the gap");
    EXPECT_EQ(write_tables_file(path("gap.tbl").c_str()), 5);
    EXPECT_EQ(read_file_bytes(path("gap.tbl")).size(), 5 * kRecord);
}

TEST_F(TableProjectFile, AFileThatCannotBeOpenedLeavesTheStoreAsItWas)
{
    build_three_tables();
    EXPECT_EQ(read_tables_file(path("missing.tbl").c_str()), TABLE_FILE_NOT_OPENED);
    EXPECT_EQ(rules_tables.count_used(), 3);
    // The writer does not create a missing folder; it reports the same code as an unreadable path.
    EXPECT_EQ(write_tables_file(path("no folder/x.tbl").c_str()), TABLE_FILE_NOT_OPENED);
}

TEST_F(TableProjectFile, AReadThatFailsPartWayLeavesEveryTableAsItWas)
{
    build_three_tables();
    using Tables = std::remove_reference_t<decltype(rules_tables)>;
    // The whole store is copied, about 10 MB for fifty tables, which is too much for many stacks.
    const auto before = std::make_unique<Tables>(rules_tables);
    // A folder opens but every read of it fails.
    fs::create_directories(folder.path() / "folder.tbl");
    EXPECT_EQ(read_tables_file(path("folder.tbl").c_str()), TABLE_FILE_IO_FAILED);
    // Comparing the full store shows that the reader does not clear or fill any table before the
    // read has succeeded.
    EXPECT_EQ(std::memcmp(before.get(), &rules_tables, sizeof(Tables)), 0);
    EXPECT_EQ(find_table("Surrender"), 2);
}

TEST_F(TableProjectFile, AFileLargerThanFiftyTablesIsRefusedUnreadAndChangesNothing)
{
    build_three_tables();
    using Tables = std::remove_reference_t<decltype(rules_tables)>;
    const auto before = std::make_unique<Tables>(rules_tables);
    // Sparse, so the file reports a terabyte without taking that much disk. The refusal must rest
    // on the reported size, since loading it first would exhaust memory.
    ASSERT_TRUE(make_sparse_file(path("huge.tbl"), kTerabyte));
    EXPECT_EQ(read_tables_file(path("huge.tbl").c_str()), TABLE_FILE_TOO_LARGE);
    // One byte over the limit marks the exact boundary.
    write_file_bytes(path("one over.tbl"), Bytes(kLargestTableProjectBytes + 1, '\0'));
    EXPECT_EQ(read_tables_file(path("one over.tbl").c_str()), TABLE_FILE_TOO_LARGE);
    EXPECT_EQ(std::memcmp(before.get(), &rules_tables, sizeof(Tables)), 0);
}

TEST_F(TableProjectFile, TheScenariosProjectIsFoundInDataTablesWithoutRegardToCase)
{
    fs::create_directories(folder.path() / "Data" / "Tables");
    build_three_tables();
    ASSERT_EQ(write_table_project("Standard.TBL"), 3);
    EXPECT_TRUE(fs::exists(folder.path() / "Data" / "Tables" / "Standard.TBL"));

    reset_rules_tables();
    // The file was written as "Standard.TBL"; the lower-case name must find it even where the file
    // system tells case apart.
    EXPECT_EQ(read_table_project("standard.tbl"), kRulesTableCount);
    EXPECT_EQ(find_table("tmods"), 1);

    // A name that climbs out of the tables folder yields no path, and reading by such a name, or
    // by null, reports an unopened file.
    EXPECT_FALSE(table_project_path("../../etc/passwd").has_value());
    EXPECT_EQ(read_table_project("../escape.tbl"), TABLE_FILE_NOT_OPENED);
    EXPECT_EQ(read_table_project(nullptr), TABLE_FILE_NOT_OPENED);
}

// A damaged project: the first record with row_step 7, its name, keys and
// cells filled to the last byte without a terminating zero, and keys in its
// last row; a whole second record; and a third cut short.
class CraftedTableProject : public TableProjectFile {
public:
    // Builds five records in the store, copies them out as bytes and cuts the file to four and a
    // half. The records go through memcpy rather than the writer, so the file can end in the
    // middle of one.
    CraftedTableProject()
    {
        RULES_TABLE& damaged = RulesTableBuilder(0, "").record();
        std::memset(damaged.name, 'N', sizeof damaged.name);
        damaged.row_step = 7;
        damaged.row_count = 60;
        damaged.column_count = 60;
        std::memset(damaged.row_keys, 'K', sizeof damaged.row_keys);
        std::memset(damaged.column_keys, 'C', sizeof damaged.column_keys);
        std::memset(damaged.cells, '9', sizeof damaged.cells);
        // Set after the fills, so these keys are readable again. With the step held to 3, key 59
        // would start at row 177, far outside the table, while key 0 stays at row 0.
        set_text(damaged.row_keys[0], "first");
        set_text(damaged.row_keys[59], "last");
        set_text(damaged.column_keys[0], "col");

        // Keys whose rows plus the rows read below them pass the end of the table.
        RulesTableBuilder results(1, "wqmcombatresults", 3);
        // Key 19 with a step of 3 starts at row 57, inside the table, so the plain key search
        // accepts it. The combat lookups also read rows further down, and those pass row 59.
        results.row_key(19, "1").columns({"2L", "2M"});
        RulesTableBuilder ops(2, "wqmcombatops", 3);
        ops.row_key(19, "Defend").columns({"Assault"});
        RulesTableBuilder combat(3, "infantry", 3);
        combat.row_key(19, "5").columns({"6"});

        RulesTableBuilder(4, "cut short").rows({"x"});
        Bytes bytes(5 * kRecord);
        for (int i = 0; i < 5; ++i) std::memcpy(bytes.data() + i * kRecord, &rules_tables[i], kRecord);
        bytes.resize(4 * kRecord + kRecord / 2);
        write_file_bytes(path("crafted.tbl"), bytes);

        // Every slot gets a name, so a slot the reader forgets to clear is counted as used.
        for (int i = 0; i < kRulesTableCount; ++i) RulesTableBuilder(i, "stale");
        // Drops messages from the set-up so the counts below start at zero.
        seam.messages.clear();
    }
};

TEST_F(CraftedTableProject, LoadsSafelyAndNoLookupReadsOutsideATable)
{
    ASSERT_EQ(read_tables_file(path("crafted.tbl").c_str()), kRulesTableCount);
    const RULES_TABLE& damaged = rules_tables[0];
    EXPECT_EQ(damaged.row_step, 3);
    EXPECT_EQ(std::strlen(damaged.name), static_cast<std::size_t>(kTableNameSize - 1));
    EXPECT_EQ(std::strlen(damaged.row_keys[1]), static_cast<std::size_t>(kTableKeySize - 1));
    EXPECT_EQ(std::strlen(damaged.column_keys[1]), static_cast<std::size_t>(kTableKeySize - 1));
    // The last cell of each layer is the one whose unended text would run on into whatever follows
    // it.
    for (int layer = 0; layer < kTableLayers; ++layer)
        EXPECT_EQ(std::strlen(damaged.cells[layer][59][59]), static_cast<std::size_t>(kTableCellSize - 1));

    // The record cut short is left unused and empty; the rest were never in the file.
    EXPECT_EQ(rules_tables.count_used(), 4);
    // Half of the fifth record was in the file. It must be dropped whole, leaving zeros rather
    // than a name and some keys with missing cells.
    const RULES_TABLE empty{};
    EXPECT_EQ(std::memcmp(&rules_tables[4], &empty, kRecord), 0);

    const std::string name(damaged.name);
    EXPECT_EQ(find_table(name.c_str()), 0);
    EXPECT_EQ(find_table_row(0, "first"), 0);
    EXPECT_EQ(find_table_row(0, "last"), -1);
    EXPECT_EQ(get_table_results(name.c_str(), "last", "col", 0, 0, 0, 0, TABLE_BY_KEYS), TABLE_ROW_KEY_UNKNOWN);
    ASSERT_EQ(get_table_results(name.c_str(), "first", "col", 0, 0, 0, 0, TABLE_BY_KEYS), TABLE_FOUND);
    // The third result is filled because the damaged step of 7 was brought to 3, so three layers
    // are read.
    EXPECT_STREQ(table_results.texts[2], "9999999999999999999");
    EXPECT_EQ(get_table_results(name.c_str(), "", "", 60, 0, 0, 0, TABLE_BY_ROW_AND_COLUMN), TABLE_ROW_OUT_OF_RANGE);

    // Lookups that read rows below their key fail as a missing key does.
    scenario.battle(10, 0, 0, 1);
    battle_dice.combat_die[0] = 6;
    int roll = -1, losses = -1;
    float morale_loss = -1.0f;
    // The key exists, yet the function fails and logs the message for a missing one, so callers
    // need no separate path for this case.
    EXPECT_EQ(tb_get_wqm_casualties(10, 0, 0, 1, 2, 1, roll, losses, morale_loss), -1);
    EXPECT_EQ(seam.count_messages("[y] Could Not RKEY In tb_get_wqm_casualties"), 1);

    int out[7] = {};
    EXPECT_EQ(tb_wqm_get_nation_combat_mod(10, 0, 0, "Assault", "Defend", out[0], out[1], out[2], out[3], out[4],
                                           out[5], out[6]),
              -1);
    EXPECT_EQ(seam.count_messages("Could Not RKEY In tb_wqm_get_nation_combat_mod"), 1);

    COMBAT_BLOCK block{};
    battles[10][0].river_assault[0] = 1;
    EXPECT_EQ(tb_wqm_get_tables(10, 0, block, "infantry", "5", "6", 1), -1);
    EXPECT_EQ(seam.count_messages("Could Not RKEY In tb_wqm_get_tables"), 1);
    // One message from each of the three lookups and no others.
    EXPECT_EQ(seam.messages.size(), 3u);
}

}  // namespace
}  // namespace ardensk

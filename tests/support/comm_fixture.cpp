/*
 * Builds one e-mail game, keeps a copy of it, and lets a test switch the live context between the
 * machines of its seats. A turn file is written in the out folder by one seat, moved by received()
 * to the in folder, and can then be applied after become_machine() has put another seat's view in
 * place. Other helpers alter, cut, read or rewrite such files, and those that change contents sign
 * the file again last.
 */
#include "support/comm_fixture.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "games/comm_admin_key.h"

#include "games/comm_file_codes.h"
#include "games/comm_file_writer.h"
#include "model/queries/phase_codes.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/paths.h"
#include "rules/nations/nation_codes.h"
#include "support/seat_keys_fixture.h"
#include "support/sequencing_fixture.h"

namespace ardensk {

CommTest::CommTest()
{
    set_usual_phases();
    add_majors(build, PLAYER_TYPE_EMAIL_CLIENT);
    NATION& minor = build.nation(kCommMinor, "Bavaria", NATION_KIND_MINOR);
    minor.relation[kCommFrance] = RELATION_FREE_STATE;
    build.province(0, "Ile de France", kCommFrance);
    build.province(1, "Middlesex", kCommBritain);
    build.province(2, "Oberbayern", kCommMinor);
    build.land_area(kCommParis, "Paris", kCommFrance, 0);
    build.land_area(kCommLondon, "London", kCommBritain, 1);
    build.land_area(kCommMinorArea, "Munich", kCommMinor, 2);
    build.connect(kCommParis, kCommMinorArea, 1);
    build.unit_class(0, "French Corps", UNIT_KIND_CORPS, kCommFrance);
    build.unit_class(1, "British Corps", UNIT_KIND_CORPS, kCommBritain);
    build.unit_class(2, "Bavarian Corps", UNIT_KIND_CORPS, kCommMinor);
    set_unit_factors(build.unit(kCommFrenchCorps, "I Corps", kCommFrance, 0, kCommParis, AREALOC_FIELD_FIRST),
                     {{FACTOR_INFANTRY, 8}});
    set_unit_factors(build.unit(kCommBritishCorps, "Guards", kCommBritain, 1, kCommLondon, AREALOC_FIELD_FIRST),
                     {{FACTOR_INFANTRY, 6}});
    set_unit_factors(build.unit(kCommMinorCorps, "Bavarians", kCommMinor, 2, kCommMinorArea, AREALOC_FIELD_FIRST),
                     {{FACTOR_INFANTRY, 4}});
    set_text(game_state.game_name, kCommGameName);
    game_state.play_mode = PLAY_MODE_PBEM_CLIENT;
    game_state.year = 1805;
    game_state.month = 0;
    game_state.turn = 1;
    game_state.phase = kLandMoveIndex;
    game_state.current_nation = kCommFrance;
    game_context.saved_game.save_header.scenario = 0;
    set_text(game_context.saved_game.save_header.sequence, "3");
    set_text(game_context.saved_game.save_header.version, "1.27.04");
    // France hosts the game and holds its administrator key; every seat
    // signs its files with a key of its own.
    choose_admin_key();
    give_every_seat_a_key();
    // Building the game may leave records marked as changed. The marks are cleared before the copy
    // is taken, so each machine starts without them.
    clear_change_marks();
    // The copy must be taken after the keys are given out and before become_machine(), which reads
    // it. Whatever is set later than this line is lost at the next switch of machine.
    built_ = std::make_unique<GameContext>(game_context);
    become_machine(kCommFrance);
}

// The whole context is overwritten, so nothing a machine did is kept: going from France to Britain
// and back gives France as built, not as it was left.
void CommTest::become_machine(int seat)
{
    game_context = *built_;
    take_seat_view_of(seat);
}

void CommTest::take_seat_view_of(int seat)
{
    const bool host = seat == kCommFrance;
    game_state.play_mode = host ? PLAY_MODE_PBEM_HOST : PLAY_MODE_PBEM_CLIENT;
    // France is tested first and so is the e-mail host in every view, its own included. For seat
    // 1, France is host, Britain human and the other majors e-mail clients; for seat 0 no major
    // has the human type.
    for (int major = 0; major < kMajorPowerCount; ++major)
        player_info[major].type = static_cast<std::int8_t>(
            major == kCommFrance ? PLAYER_TYPE_EMAIL_HOST : major == seat ? PLAYER_TYPE_HUMAN : PLAYER_TYPE_EMAIL_CLIENT);
    // The seed comes from the built copy and not from the live context, where an earlier client
    // view may have wiped it. France thus gets it back on any later call, and the other seats have
    // it zeroed just after.
    std::memcpy(game_context.saved_game.save_header.admin_key_seed, built_->saved_game.save_header.admin_key_seed,
                sizeof game_context.saved_game.save_header.admin_key_seed);
    if (!host) std::memset(game_context.saved_game.save_header.admin_key_seed, 0, sizeof game_context.saved_game.save_header.admin_key_seed);
}

std::string CommTest::out_path(const std::string& name)
{
    return std::string(kCommOutFolder) + "\\" + name;
}

std::string CommTest::received(const std::string& written)
{
    const std::filesystem::path from = resolve_game_path(written);
    const std::filesystem::path to = resolve_game_path(kCommInFolder) / from.filename();
    // A rename does not create the target folder, so it has to exist first. The file is moved, not
    // copied: the path passed in no longer names a file afterwards.
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::rename(from, to);
    return std::string(kCommInFolder) + "\\" + from.filename().string();
}

std::string CommTest::lay_in_commin(const std::string& name)
{
    const std::filesystem::path to = resolve_game_path(kCommInFolder) / name;
    std::filesystem::create_directories(to.parent_path());
    // The temporary stream creates the file and closes it at the end of the statement; a file
    // already there under that name is emptied.
    std::ofstream(to) << "";
    return std::string(kCommInFolder) + "\\" + name;
}

std::string CommTest::turn_file_name(int nation, int phase)
{
    return comm_file_name(COMM_MOVE_FILE, nation, 1805, 0, phase).value_or("");
}

std::string CommTest::write_turn_file(int sender)
{
    // Date and phase are fixed here and not read from the game state, so a test that moves the
    // clock on still asks for January 1805. The same values must go into the name below, or the
    // path would not match the file written.
    if (write_comm_file(COMM_MOVE_FILE, sender, 1805, 0, kLandMoveIndex) != kCommDone) return "";
    const auto name = comm_file_name(COMM_MOVE_FILE, sender, 1805, 0, kLandMoveIndex);
    return name ? out_path(*name) : "";
}

void CommTest::patch_file(const std::string& game_path, std::size_t offset, const void* bytes, std::size_t size)
{
    // Opening for both reading and writing keeps the bytes outside the patch, and needs the file
    // to exist. Four bytes at offset 8 replace bytes 8 to 11 only.
    std::fstream file(resolve_game_path(game_path), std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    // Closing flushes the patch to disk, so that the signing, which is given only the path, works
    // on the new bytes.
    file.close();
    sign_comm_file_as(game_path);
}

void CommTest::truncate_file(const std::string& game_path, std::size_t size)
{
    // The file is not signed again, unlike in patch_file(). A size above the present one would
    // lengthen the file with zeros.
    std::filesystem::resize_file(resolve_game_path(game_path), size);
}

std::unique_ptr<CommFile> CommTest::read_staged(const std::string& game_path)
{
    std::ifstream in(resolve_game_path(game_path), std::ios::binary);
    const std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(chars.data()), chars.size());
    if (bytes.size() < sizeof(COMM_HEADER)) return nullptr;
    COMM_HEADER header;
    // The header is copied out because the raw bytes carry no promise of its alignment. It then
    // tells check_blocks() what to expect, and the extents found there tell place_blocks() where
    // each block lies.
    std::memcpy(&header, bytes.data(), sizeof header);
    auto file = std::make_unique<CommFile>();
    std::vector<BlockExtent> extents;
    if (!check_blocks(comm_file_blocks(), header, bytes, 0, extents)) return nullptr;
    place_blocks(comm_file_blocks(), std::span<const BlockExtent>(extents), bytes, *file);
    return file;
}

void CommTest::write_staged(const std::string& game_path, CommFile& file)
{
    std::ofstream out(resolve_game_path(game_path), std::ios::binary | std::ios::trunc);
    for (const CommBlock& b : comm_file_blocks()) {
        // A header may announce more records than the block can hold, or a negative number. With a
        // capacity of 10, an announced 12 writes 10 records and -1 writes none, so the write stays
        // inside the staged array.
        const int count = std::clamp(comm_block_count(b, file.header), 0, b.capacity);
        out.write(reinterpret_cast<const char*>(b.records(file)),
                  static_cast<std::streamsize>(b.record_size * static_cast<std::size_t>(count)));
    }
    out.close();
    sign_comm_file_as(game_path);
}

}  // namespace ardensk

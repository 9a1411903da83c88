#include "games/comm_file_signature.h"

#include <cstring>
#include <vector>

#include "games/comm_admin_key.h"
#include "games/comm_file_codes.h"
#include "model/session/seat_signing_keys.h"

namespace ardensk {

namespace {

// What the administrator's seal of a key table covers: the game's name
// and the keys, so that a table sealed for one game is no other's.
std::vector<std::byte> sealed_table_bytes(const char (&game_name)[64], const COMM_SEAT_KEY_TABLE& table)
{
    std::vector<std::byte> bytes(sizeof game_name + sizeof table.key);
    std::memcpy(bytes.data(), game_name, sizeof game_name);
    std::memcpy(bytes.data() + sizeof game_name, table.key, sizeof table.key);
    return bytes;
}

bool table_sealed_with(const COMM_ADMIN_KEY& key, const char (&game_name)[64], const COMM_SEAT_KEY_TABLE& table)
{
    return seat_signature_valid(key.key, sealed_table_bytes(game_name, table), table.seal);
}

bool table_sealed_by_the_game(const char (&game_name)[64], const COMM_SEAT_KEY_TABLE& table)
{
    COMM_ADMIN_KEY key{};
    return admin_public_key(key) && table_sealed_with(key, game_name, table);
}

template <typename Record>
Record record_at(std::span<const std::byte> bytes, std::size_t offset)
{
    Record record;
    std::memcpy(&record, bytes.data() + offset, sizeof record);
    return record;
}

// On the host, a seat without a key here makes itself known by the key its
// own file carries; the host hands it on to every seat under its seal.
bool introduces_itself(const COMM_HEADER& h)
{
    return has_admin_signing_key() && comm_file_carries_records(h.type) && h.type != COMM_GAME_START;
}

// The key the file's signature is checked with; false when there is none.
bool signer_key(const COMM_HEADER& h, std::span<const std::byte> bytes, SeatPublicKey& key)
{
    // The administrator writes in the name of any seat, under the game's key.
    if (h.admin_marker != 0) {
        COMM_ADMIN_KEY admin{};
        if (!admin_public_key(admin)) return false;
        std::memcpy(key, admin.key, sizeof key);
        return true;
    }
    if (seat_public_key(h.sender, key)) return true;
    if (!comm_file_carries_records(h.type)) return false;
    const auto table = record_at<COMM_SEAT_KEY_TABLE>(bytes, comm_block_offset(h, "seat keys"));
    // A game-start file brings the game's key and the seats' table sealed
    // with it: the join takes both from the host.
    if (h.type == COMM_GAME_START) {
        const auto admin = record_at<COMM_ADMIN_KEY>(bytes, comm_block_offset(h, "key"));
        if (!table_sealed_with(admin, h.game_name, table)) return false;
    } else if (!introduces_itself(h)) {
        return false;
    }
    std::memcpy(key, table.key[h.sender], sizeof key);
    return true;
}

}  // namespace

int check_comm_signature(std::span<const std::byte> bytes)
{
    if (bytes.size() < sizeof(COMM_HEADER)) return kCommHeaderFailed;
    COMM_HEADER h;
    std::memcpy(&h, bytes.data(), sizeof h);
    // A signed file of a seat holds exactly what its header announces; the
    // trailer's check then finds its signer's key.
    SeatPublicKey key;
    bool key_held = false;
    if (h.format == kCommSignedFormat && h.sender >= 0 && h.sender < kSeatKeySeats) {
        const std::size_t size = comm_file_size(h);
        if (size == 0) return kCommRecordOutOfRange;
        if (bytes.size() != size) return kCommWrongVersion;
        key_held = signer_key(h, bytes, key);
    }
    return check_signed_file(bytes, key_held ? &key : nullptr);
}

bool sign_comm_bytes(const COMM_HEADER& header, std::span<const std::byte> bytes, COMM_SEAT_SIGNATURE& signature)
{
    if (header.admin_marker == 0) return sign_as_seat(header.sender, bytes, signature.signature);
    COMM_ADMIN_SEAL seal{};
    if (!seal_admin_file(bytes, seal)) return false;
    std::memcpy(signature.signature, seal.signature, sizeof signature.signature);
    return true;
}

void take_comm_seat_keys(const CommFile& file)
{
    const COMM_HEADER& h = file.header;
    if (h.format != kCommSignedFormat || !comm_file_carries_records(h.type)) return;
    const COMM_SEAT_KEY_TABLE& table = file.seat_keys[0];
    if (table_sealed_by_the_game(h.game_name, table)) {
        for (int seat = 0; seat < kSeatKeySeats; ++seat) (void)take_seat_public_key(seat, table.key[seat]);
        return;
    }
    SeatPublicKey held;
    if (introduces_itself(h) && !seat_public_key(h.sender, held)) (void)take_seat_public_key(h.sender, table.key[h.sender]);
}

void fill_comm_seat_keys(CommFile& file)
{
    COMM_SEAT_KEY_TABLE& table = file.seat_keys[0];
    std::memset(&table, 0, sizeof table);
    for (int seat = 0; seat < kSeatKeySeats; ++seat) (void)seat_public_key(seat, table.key[seat]);
    if (!has_admin_signing_key()) return;
    COMM_ADMIN_SEAL seal{};
    if (seal_admin_file(sealed_table_bytes(file.header.game_name, table), seal))
        std::memcpy(table.seal, seal.signature, sizeof table.seal);
}

}  // namespace ardensk

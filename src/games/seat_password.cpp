#include "games/seat_password.h"

#include <sodium.h>

#include <cstring>
#include <string>

#include "games/autosave.h"
#include "games/password_hash_bounds.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/option_queries.h"
#include "model/session/seat_signing_keys.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "platform/window_seam.h"

namespace ardensk {

namespace {

bool sodium_ready()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

}  // namespace

std::string hash_password(const std::string& text)
{
    if (!sodium_ready()) return {};
    char hash[crypto_pwhash_STRBYTES];
    std::string stored;
    if (crypto_pwhash_str(hash, text.data(), text.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0)
        stored = hash;
    sodium_memzero(hash, sizeof hash);
    return stored;
}

bool is_password_hash(std::string_view stored)
{
    return stored.starts_with(kPasswordHashPrefix);
}

bool password_matches(std::string_view stored, const std::string& entry)
{
    if (!sodium_ready()) return false;
    if (!is_password_hash(stored))
        return entry.size() == stored.size() && sodium_memcmp(stored.data(), entry.data(), stored.size()) == 0;
    // A hash from a file asking more than a check can pay is no password
    // of this game's making, and is never worked out.
    if (!is_bounded_argon2id_hash(stored)) return false;
    // The verifier reads a zero-terminated text.
    const std::string hash(stored);
    return crypto_pwhash_str_verify(hash.c_str(), entry.data(), entry.size()) == 0;
}

namespace {

constexpr int kMaxWrongEntries = 6;
constexpr const char* kViolationText = "Security Violation! Exiting Game";

// The hash text is laid over three stretches of the seat record, in this
// order: the password field (its last byte stays the field's terminator, so
// the field reads as a non-empty text while a password is set), then the
// two reserved stretches, which carry nothing else.
constexpr std::size_t kPasswordFieldChars = sizeof(PLAYER::password) - 1;
constexpr std::size_t kHashCapacity =
    kPasswordFieldChars + sizeof(PLAYER::reserved_667) + sizeof(PLAYER::reserved_26);
static_assert(kHashCapacity > crypto_pwhash_STRBYTES, "the seat record holds a whole password hash");

struct Stretch {
    std::size_t offset;
    std::size_t size;
};

constexpr Stretch kHashStretches[] = {
    {offsetof(PLAYER, password), kPasswordFieldChars},
    {offsetof(PLAYER, reserved_667), sizeof(PLAYER::reserved_667)},
    {offsetof(PLAYER, reserved_26), sizeof(PLAYER::reserved_26)},
};

bool (&declined)[kPlayerCount] = game_context.seat_passwords.declined;
PasswordStepOutcome& last_outcome = game_context.seat_passwords.last_outcome;

unsigned char* record_bytes(PLAYER& seat)
{
    return reinterpret_cast<unsigned char*>(&seat);
}

const unsigned char* record_bytes(const PLAYER& seat)
{
    return reinterpret_cast<const unsigned char*>(&seat);
}

void store_hash(PLAYER& seat, const char* hash)
{
    unsigned char* bytes = record_bytes(seat);
    for (const Stretch& stretch : kHashStretches) std::memset(bytes + stretch.offset, 0, stretch.size);
    std::memset(bytes + offsetof(PLAYER, password), 0, sizeof(PLAYER::password));
    std::size_t left = std::strlen(hash);
    for (const Stretch& stretch : kHashStretches) {
        const std::size_t count = left < stretch.size ? left : stretch.size;
        std::memcpy(bytes + stretch.offset, hash, count);
        hash += count;
        left -= count;
    }
}

// The stored hash text (empty when none), zero-terminated in `out`.
void load_hash(const PLAYER& seat, char (&out)[kHashCapacity + 1])
{
    const unsigned char* bytes = record_bytes(seat);
    std::size_t length = 0;
    for (const Stretch& stretch : kHashStretches) {
        for (std::size_t i = 0; i < stretch.size; ++i) {
            const char c = static_cast<char>(bytes[stretch.offset + i]);
            if (c == '\0') {
                out[length] = '\0';
                return;
            }
            out[length++] = c;
        }
    }
    out[length] = '\0';
}

// Hashes the text into the seat record; false when hashing failed.
bool store_password(PLAYER& seat, const std::string& text)
{
    std::string hash = hash_password(text);
    const bool hashed = !hash.empty();
    if (hashed) store_hash(seat, hash.c_str());
    return hashed;
}

// A seat record written before passwords were hashed holds the password as
// typed in its password field; it is compared as such.
bool holds_typed_password(const PLAYER& seat)
{
    return !is_password_hash(text_view(seat.password));
}

bool master_password_matches(const std::string& entry)
{
    const std::string& hash = game_context.dialogs.master_password_hash;
    return !hash.empty() && crypto_pwhash_str_verify(hash.c_str(), entry.data(), entry.size()) == 0;
}

bool entry_matches(const PLAYER& seat, const std::string& entry)
{
    if (holds_typed_password(seat)) return password_matches(text_view(seat.password), entry);
    char hash[kHashCapacity + 1];
    load_hash(seat, hash);
    const bool ok = password_matches(hash, entry);
    sodium_memzero(hash, sizeof hash);
    return ok;
}

void wipe(std::string& text)
{
    if (!text.empty()) sodium_memzero(text.data(), text.size());
    text.clear();
}

}  // namespace

void set_master_password_hash(const std::string& hash)
{
    game_context.dialogs.master_password_hash = hash;
}

bool seat_has_password(int nation)
{
    return player_info.valid_index(nation) && player_info[nation].password[0] != '\0';
}

void clear_seat_password(int nation)
{
    if (!player_info.valid_index(nation)) return;
    store_hash(player_info[nation], "");
    mark_player_changed(nation);
}

bool store_password_hash(PLAYER& seat, const std::string& hash)
{
    if (hash.size() > kHashCapacity || !is_bounded_argon2id_hash(hash)) return false;
    store_hash(seat, hash.c_str());
    return true;
}

void strip_password_hash(PLAYER& seat)
{
    store_hash(seat, "");
}

void copy_password_hash(PLAYER& to, const PLAYER& from)
{
    for (const Stretch& stretch : kHashStretches)
        std::memcpy(record_bytes(to) + stretch.offset, record_bytes(from) + stretch.offset, stretch.size);
    // The field's last byte lies outside the stretches but ends the text.
    record_bytes(to)[offsetof(PLAYER, password) + kPasswordFieldChars] =
        record_bytes(from)[offsetof(PLAYER, password) + kPasswordFieldChars];
}

bool hash_typed_password(PLAYER& seat)
{
    if (seat.password[0] == '\0' || !holds_typed_password(seat) || !sodium_ready()) return false;
    std::string entry(seat.password, strnlen(seat.password, sizeof seat.password));
    const bool stored = store_password(seat, entry);
    wipe(entry);
    return stored;
}

int create_player_password(int nation)
{
    if (!player_info.valid_index(nation) || !sodium_ready()) return 0;
    std::string entry;
    if (!window_seam().ask_password(bounded_text("%s, Create a Password", nation_info[nation].name), "Enter Password", "Verify Password",
                                    entry)) {
        wipe(entry);
        return 0;
    }
    const bool stored = store_password(player_info[nation], entry);
    // The seat's signing key is locked under its password from now on.
    if (stored) seat_password_given(nation, entry);
    wipe(entry);
    if (!stored) return 0;
    mark_player_changed(nation);
    return 1;
}

namespace {

// Asks for the seat's password until it is given; `own_given` tells whether
// the seat's own password (not the master password) was given, and `given`
// keeps it then.
int ask_seat_password(PLAYER& seat, const char* nation_name, bool& rehashed, bool& own_given, std::string& given)
{
    own_given = false;
    rehashed = false;
    if (seat.password[0] == '\0') return 1;
    if (!sodium_ready()) return 0;
    const std::string title = bounded_text("%s, Enter Your Password", nation_name);
    for (int wrong = 0;;) {
        std::string entry;
        if (!window_seam().ask_password(title, "Enter Password", "", entry)) return 0;
        const bool own = entry_matches(seat, entry);
        const bool ok = own || master_password_matches(entry);
        // A password still kept as typed is replaced by its hash.
        if (own && holds_typed_password(seat) && store_password(seat, entry)) rehashed = true;
        if (own) {
            own_given = true;
            given = entry;
        }
        wipe(entry);
        if (ok) return 1;
        window_seam().beep();
        if (++wrong >= kMaxWrongEntries) {
            show_message_box(kViolationText);
            autosave_game();
            return kPasswordViolation;
        }
    }
}

}  // namespace

int check_seat_password(PLAYER& seat, const char* nation_name, bool& rehashed)
{
    bool own = false;
    std::string given;
    const int result = ask_seat_password(seat, nation_name, rehashed, own, given);
    wipe(given);
    return result;
}

int check_seat_password(PLAYER& seat, const char* nation_name, bool& rehashed, std::string& own_password)
{
    bool own = false;
    wipe(own_password);
    const int result = ask_seat_password(seat, nation_name, rehashed, own, own_password);
    if (result != 1 || !own) wipe(own_password);
    return result;
}

int check_player_password(int nation)
{
    if (!player_info.valid_index(nation)) return 0;
    bool rehashed = false;
    bool own = false;
    std::string given;
    const int result = ask_seat_password(player_info[nation], nation_info[nation].name, rehashed, own, given);
    if (rehashed) mark_player_changed(nation);
    // The seat's own password opens its signing key (and locks a new one).
    if (result == 1 && own) seat_password_given(nation, given);
    wipe(given);
    return result;
}

void run_password_step(int nation)
{
    last_outcome = PasswordStepOutcome::NotAsked;
    if (game_state.play_mode != PLAY_MODE_LOCAL || !is_hotseat_passwords_on()) return;
    if (nation != get_local_nation() || !player_info.valid_index(nation)) return;

    if (current_phase_type() == PHASE_SETUP) {
        if (seat_has_password(nation) || declined[nation]) return;
        if (create_player_password(nation) == 1) {
            last_outcome = PasswordStepOutcome::Created;
        } else {
            declined[nation] = true;
            last_outcome = PasswordStepOutcome::Declined;
        }
        return;
    }
    if (!seat_has_password(nation)) return;
    const int result = check_player_password(nation);
    last_outcome = result == 1                    ? PasswordStepOutcome::Accepted
                   : result == kPasswordViolation ? PasswordStepOutcome::Violation
                                                  : PasswordStepOutcome::Cancelled;
}

PasswordStepOutcome password_step_outcome()
{
    return last_outcome;
}

void forget_declined_passwords()
{
    for (bool& seat : declined) seat = false;
    last_outcome = PasswordStepOutcome::NotAsked;
}

}  // namespace ardensk

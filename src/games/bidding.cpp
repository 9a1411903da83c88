#include "games/bidding.h"

#include <sodium.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <optional>

#include "games/password_hash_bounds.h"
#include "games/seat_password.h"
#include "model/headlines/headline_log.h"
#include "model/queries/calendar.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/store/store.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "platform/whole_file.h"
#include "platform/window_seam.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kPasswordTries = 6;
constexpr int kHighestBidValue = 127;  // the most a seat's bid byte holds
constexpr std::size_t kBidBytes = sizeof(BID);
constexpr std::size_t kMasterBytes = kBidBytes * static_cast<std::size_t>(bid_table.size);

// The whole number a bid cell reads as, blanks around it allowed.
std::optional<int> cell_number(const std::string& cell)
{
    const std::size_t first = cell.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const std::size_t last = cell.find_last_not_of(' ');
    int value = 0;
    const char* begin = cell.data() + first;
    const char* end = cell.data() + last + 1;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

int refuse(int code, const char* text)
{
    show_game_message(-1, text, true);
    return code;
}

// A bid as a file may hold it: 0 for no bid (a column the form left out,
// or a partly written record), else the form's 1..127; a hand-made bid
// outside them would outbid every honest one or count against it.
bool bids_in_range(const BID& bid)
{
    return std::all_of(std::begin(bid.bids), std::end(bid.bids),
                       [](std::int32_t value) { return value >= 0 && value <= kHighestBidValue; });
}

// A password the record carries: none, a hash the checks can pay, or a
// password another program kept as typed.
bool password_in_bounds(const BID& bid)
{
    const std::string_view stored = text_view(bid.password);
    return stored.empty() || !is_password_hash(stored) || is_bounded_argon2id_hash(stored);
}

// The reason a read record is refused; nullptr when it is taken.
const char* bid_refusal(const BID& bid)
{
    if (!bids_in_range(bid)) return kBidOutOfRangeText;
    if (!password_in_bounds(bid)) return kBidCostlyHashText;
    return nullptr;
}

// A password kept as typed leaves the organiser's machine only as its hash.
bool hash_typed_bid_password(BID& bid)
{
    const std::string_view stored = text_view(bid.password);
    if (stored.empty() || is_password_hash(stored)) return true;
    std::string typed(stored);
    const std::string hash = hash_password(typed);
    sodium_memzero(typed.data(), typed.size());
    sodium_memzero(bid.password, sizeof bid.password);
    if (hash.empty()) return false;
    set_text(bid.password, hash.c_str());
    return true;
}

// One player bid file: exactly one record, its texts ended.
std::optional<BID> read_player_bid(const std::string& path, int& code)
{
    const auto file = read_whole_file(resolve_game_path(path), kBidBytes);
    if (!file) {
        code = kBidCannotOpen;
        return std::nullopt;
    }
    if (!file->complete() || file->bytes().size() != kBidBytes) {
        code = kBidBadFile;
        return std::nullopt;
    }
    BID bid;
    std::memcpy(&bid, file->bytes().data(), kBidBytes);
    bid.terminate_texts();
    if (const char* refused = bid_refusal(bid)) {
        show_game_message(-1, refused, true);
        code = kBidRefused;
        return std::nullopt;
    }
    return bid;
}

// Writes `count` records to the game path, replacing the file only when
// complete: 1, -1 or -2.
int write_bids(const std::string& path, const BID* records, int count)
{
    AtomicFile file;
    if (!file.open(resolve_game_path(path))) return kBidCannotOpen;
    for (int i = 0; i < count; ++i)
        if (!file.write(&records[i], kBidBytes)) return kBidBadFile;
    return file.commit() ? kBidDone : kBidBadFile;
}

// Asks for the bid's password until it is given: true, with the entry.
bool ask_bid_password(const BID& bid, std::string& entry)
{
    for (int tries = 0; tries < kPasswordTries; ++tries) {
        entry.clear();
        if (!window_seam().ask_password("Enter Your Password", "Enter Password", "", entry)) return false;
        if (password_matches(text_view(bid.password), entry)) return true;
        window_seam().beep();
    }
    entry.clear();
    // A bid file of someone else is refused; the game goes on.
    show_game_message(-1, kBidWrongPasswordText, true);
    return false;
}

// The seat record a winning bid becomes: name, e-mail and password hash.
void seat_from_bid(PLAYER& seat, const BID& bid, int winning_bid)
{
    set_text(seat.name, bid.name);
    set_text(seat.email, bid.email);
    const std::string_view stored = text_view(bid.password);
    // A password another program kept as typed is hashed on the way in.
    const std::string hash = is_password_hash(stored) ? std::string(stored) : hash_password(std::string(stored));
    if (stored.empty() || !store_password_hash(seat, hash)) strip_password_hash(seat);
    seat.bid = static_cast<std::int8_t>(std::clamp(winning_bid, -128, kHighestBidValue));
}

// The first two letters of the nation's name, as the bid headlines show it.
std::string short_name(int nation)
{
    const std::string_view name = nation_name_of(nation);
    return std::string(name.substr(0, std::min<std::size_t>(2, name.size())));
}

}  // namespace

int count_bid_majors()
{
    return count_nations_of_kind(NATION_KIND_MAJOR);
}

int bid_column_count()
{
    return std::min(count_bid_majors(), kBidColumns);
}

int nation_of_bid_column(int column)
{
    for (int n = 0; n < kPlayerCount; ++n)
        if (is_major_power(n) && nation_info[n].bid_column == column) return n;
    // A scenario that gives its powers no columns of their own: the column
    // is the major power at that place in nation order, as the bid form
    // lays its columns out.
    int place = 0;
    for (int n = 0; n < kPlayerCount; ++n)
        if (is_major_power(n) && place++ == column) return n;
    return -1;
}

int validate_bid_form(const BidForm& form)
{
    if (form.name.empty()) return refuse(-1, "Must enter a name");
    if (form.email != form.email_again) return refuse(-2, "Email entries do not match");
    if (form.password != form.password_again) return refuse(-3, "Password entries do not match");
    const int columns = static_cast<int>(form.bids.size());
    for (int a = 0; a < columns; ++a) {
        const std::string& cell = form.bids[static_cast<std::size_t>(a)];
        const std::optional<int> value = cell_number(cell);
        for (int c = 0; c < columns; ++c) {
            if (c == a) continue;
            if (cell == form.bids[static_cast<std::size_t>(c)]) return refuse(-4, "Cannot have duplicate bids");
            if (value == 0) return refuse(-5, "Cannot have 0 VP bids");
        }
        // A cell that reads as no number would have ended the save; it is
        // refused here with the other reasons.
        if (!value || *value < 1 || *value > kHighestBidValue)
            return refuse(-6, "Bids must be whole numbers from 1 to 127");
    }
    return 1;
}

int save_player_bid(const std::string& path, const BidForm& form)
{
    BID bid{};
    set_text(bid.name, form.name.c_str());
    set_text(bid.email, form.email.c_str());
    const std::string hash = hash_password(form.password);
    if (hash.empty()) return kBidBadFile;
    set_text(bid.password, hash.c_str());
    const int columns = std::min(static_cast<int>(form.bids.size()), kBidColumns);
    for (int c = 0; c < columns; ++c)
        if (const std::optional<int> value = cell_number(form.bids[static_cast<std::size_t>(c)]))
            bid.bids[c] = *value;
    const int result = write_bids(path, &bid, 1);
    if (result == kBidDone) bid_record = bid;
    return result;
}

int load_player_bid(const std::string& path, BidForm& shown)
{
    int code = kBidDone;
    const std::optional<BID> bid = read_player_bid(path, code);
    if (!bid) return code == kBidRefused ? kBidBadFile : refuse(code, kBidFileProblemText);
    std::string entry;
    if (!ask_bid_password(*bid, entry)) return kBidWrongPassword;
    bid_record = *bid;
    shown.name = bid->name;
    shown.email = shown.email_again = bid->email;
    shown.password = shown.password_again = entry;
    shown.bids.clear();
    for (int c = 0; c < bid_column_count(); ++c) shown.bids.push_back(std::to_string(bid->bids[c]));
    return kBidDone;
}

int add_bid_to_master(const std::string& path)
{
    int code = kBidDone;
    std::optional<BID> bid = read_player_bid(path, code);
    if (code == kBidRefused) return kBidUnreadable;
    if (!bid || !bid->in_use()) return refuse(kBidUnreadable, kBidFileProblemText);
    if (!hash_typed_bid_password(*bid)) return refuse(kBidUnreadable, kBidFileProblemText);
    bid_record = *bid;
    for (int i = 0; i < bid_table.size; ++i)
        if (bid_table.used(i) && std::strcmp(bid_table[i].name, bid->name) == 0)
            return refuse(kBidDuplicate, kBidDuplicateText);
    for (int i = 0; i < bid_column_count(); ++i) {
        if (bid_table.used(i)) continue;
        bid_table[i] = *bid;
        return i;
    }
    return refuse(kBidMasterFull, kBidMasterFullText);
}

int load_bid_master(const std::string& path)
{
    const auto file = read_whole_file(resolve_game_path(path), kMasterBytes);
    if (!file) return kBidCannotOpen;
    if (file->too_large()) return kBidBadFile;
    const std::size_t size = file->bytes().size();
    const int count = static_cast<int>((size + kBidBytes - 1) / kBidBytes);
    // The whole file is checked before the table changes: one refused
    // entry refuses the file.
    std::vector<BID> read(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        BID& entry = read[static_cast<std::size_t>(i)];
        entry = BID{};
        const std::size_t offset = static_cast<std::size_t>(i) * kBidBytes;
        std::memcpy(&entry, file->bytes().data() + offset, std::min(kBidBytes, size - offset));
        entry.terminate_texts();
        if (bid_refusal(entry) != nullptr || !hash_typed_bid_password(entry)) return kBidBadFile;
    }
    // Players of an earlier master file never stay behind in the table.
    bid_table.clear();
    for (int i = 0; i < count; ++i) bid_table[i] = read[static_cast<std::size_t>(i)];
    return count;
}

int save_bid_master(const std::string& path)
{
    BID records[kBidColumns];
    int count = 0;
    for (int i = 0; i < bid_column_count(); ++i)
        if (bid_table.used(i)) records[count++] = bid_table[i];
    const int result = write_bids(path, records, count);
    return result == kBidDone ? count : result;
}

void resolve_bids()
{
    clear_pending_headlines();
    const int players = bid_column_count();
    for (int i = 0; i < players; ++i) {
        if (!bid_table.used(i)) continue;
        std::string line = bounded_text("%s VP bids:", bid_table[i].name);
        for (int j = 0; j < players; ++j) line += "[" + short_name(j) + "]" + std::to_string(bid_table[i].bids[j]) + " ";
        queue_headline(line);
    }
    bool placed[kBidColumns] = {};
    bool resolved[kBidColumns] = {};  // nations given out, each once
    for (int column = 0; column < players; ++column) {
        const int n = nation_of_bid_column(column);
        if (n < 0 || n >= kBidColumns || resolved[n]) continue;
        resolved[n] = true;
        int highest = 0;
        for (int i = 0; i < players; ++i)
            if (!placed[i] && bid_table.used(i)) highest = std::max(highest, bid_table[i].bids[n]);
        if (highest <= 0) continue;
        std::vector<int> tied;
        for (int i = 0; i < players; ++i)
            if (!placed[i] && bid_table.used(i) && bid_table[i].bids[n] == highest) tied.push_back(i);
        while (tied.size() > 1) {
            std::vector<int> rolls;
            for (int i : tied) {
                rolls.push_back(roll_d6());
                queue_headline(
                    bounded_text("%s tie roll. %s rolled:%d", nation_name_of(n), bid_table[i].name, rolls.back()));
            }
            const int best = *std::max_element(rolls.begin(), rolls.end());
            std::vector<int> still;
            for (std::size_t k = 0; k < tied.size(); ++k)
                if (rolls[k] == best) still.push_back(tied[k]);
            tied = still;
        }
        placed[tied.front()] = true;
        seat_from_bid(bid_winners[n], bid_table[tied.front()], highest);
    }
}

int load_master_and_resolve(const std::string& path)
{
    const int read = load_bid_master(path);
    if (read < 0) return refuse(read, kBidMasterProblemText);
    resolve_bids();
    for (int seat = 0; seat < kPlayerCount; ++seat) player_staging[seat] = bid_winners[seat];
    return read;
}

void apply_average_bids()
{
    constexpr std::int8_t kBids1805[7] = {30, 27, 4, 5, 3, 22, 10};
    constexpr std::int8_t kBidsLater[7] = {15, 14, 2, 3, 2, 11, 5};
    const std::int8_t* bids = scenario_start_year() == 1805 ? kBids1805 : kBidsLater;
    for (int n = 0; n < 7; ++n) player_staging[n].bid = player_info[n].bid = bids[n];
}

}  // namespace ardensk

#include "games/bidding_view.h"

#include <filesystem>

#include "games/players_screen_view.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"

namespace ardensk {

std::vector<std::string> bid_column_names()
{
    // Opened before any scenario is read (straight from the main menu), the
    // form reads the first scenario for its major powers.
    if (count_bid_majors() == 0 && fill_scenario_list() > 0) load_setup_scenario(0);
    std::vector<std::string> names;
    for (int n = 0; n < 100 && static_cast<int>(names.size()) < kBidColumns; ++n)
        if (is_major_power(n)) names.emplace_back(nation_name_of(n));
    return names;
}

std::string bids_loaded_text(int count)
{
    return bounded_text("%d of %d bids Loaded!", count, count_bid_majors());
}

std::string with_bid_extension(const std::string& chosen, const char* extension)
{
    std::filesystem::path path(chosen);
    if (!path.has_extension()) path += std::string(".") + extension;
    return path.string();
}

std::string bid_file_name(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

int create_bid_file(const BidForm& form, const std::string& chosen)
{
    return save_player_bid(with_bid_extension(chosen, "bids"), form);
}

std::string add_bids_to_master_file(const std::string& master, bool create, const std::string& player_file)
{
    if (create) {
        // A new master file starts with no players.
        bid_table.clear();
        const int created = save_bid_master(master);
        if (created < 0) return bids_loaded_text(created);
    }
    if (!player_file.empty()) add_bid_to_master(player_file);
    return bids_loaded_text(save_bid_master(master));
}

}  // namespace ardensk

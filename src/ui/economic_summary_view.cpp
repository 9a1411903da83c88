#include "ui/economic_summary_view.h"

#include <cmath>
#include <cstdio>

#include "model/lookups/lookups_economy.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "rules/economy/province_sums.h"
#include "rules/economy/trade.h"

namespace ardensk {

namespace {
constexpr int kSeptember = 8;

int colour_of(int value) { return value < 0 ? SUMMARY_RED : value == 0 ? SUMMARY_WHITE : SUMMARY_LIME; }

class Statement {
public:
    explicit Statement(EconomicSummary& summary) : summary_(summary) {}

    // A line with a figure that the sub-total takes as it stands.
    void add(const char* label, int top, const std::string& text, int value)
    {
        line(label, top, text, colour_of(value));
        summary_.sub_total += value;
    }
    // A line without a figure, or whose figure the sub-total leaves out.
    void line(const char* label, int top, const std::string& text, int colour)
    {
        summary_.lines.push_back({label, top, text, colour});
    }

private:
    EconomicSummary& summary_;
};

std::string figure_line(const char* format, int value) { return bounded_text(format, value); }

// Great Britain's colonial trade; "NA" for every other nation.
void colonial_trade_line(Statement& statement, int nation)
{
    if (nation != MAJOR_GREAT_BRITAIN) {
        statement.line("Label16", 72, "Colonial Trade  \t\tNA", SUMMARY_WHITE);
        return;
    }
    statement.add("Label16", 72, figure_line("Colonial Trade  \t\t%d", colonial_trade_income(MAJOR_GREAT_BRITAIN)),
                  colonial_trade_income(MAJOR_GREAT_BRITAIN));
}

// American trade: none for Great Britain itself; denied by Great Britain, or
// cut by its war with the United States, it brings nothing.
void american_trade_line(Statement& statement, int nation)
{
    if (nation == MAJOR_GREAT_BRITAIN) {
        statement.line("Label15", 88, "American Trade     \tNA", SUMMARY_WHITE);
        return;
    }
    if (nation_info[MAJOR_GREAT_BRITAIN].us_trade_denied[nation] == 1) {
        statement.line("Label15", 88, "American Trade     \tDenied", SUMMARY_WHITE);
        return;
    }
    const int united_states = find_nation("United States");
    if (united_states >= 0 && at_war(MAJOR_GREAT_BRITAIN, united_states)) {
        statement.line("Label15", 88, "American Trade     \t   -  ", SUMMARY_WHITE);
        return;
    }
    const int income = american_trade_income(nation);
    statement.add("Label15", 88, figure_line("American Trade     \t%d", income), income);
}

// The money of the economic manipulation in force, while the option is on
// and the capital's city is not lost to an enemy outside a siege.
int political_change(int nation)
{
    const NATION& n = nation_info[nation];
    if (!is_economic_manipulation_on()) return 0;
    if (ainfo.used(n.capital_area)) {
        const AINFO& capital = ainfo[n.capital_area];
        const int holder = capital.city_controller;
        if (holder >= 0 && holder != nation && at_war_either_way(holder, nation) && capital.siege == 0) return 0;
    }
    int money = 0;
    int manpower = 0;
    int psa = 0;
    return get_psa(nation, n.manipulation_applied, money, manpower, psa) == 1 ? money : 0;
}

}  // namespace

EconomicSummary economic_summary(int nation)
{
    EconomicSummary summary;
    if (!nation_info.valid_index(nation)) return summary;
    const NATION& n = nation_info[nation];
    summary.title = bounded_text("Economic Summary For %s", n.name);
    Statement statement(summary);

    // A failed ELN roll halves the territory's income; its line is coloured
    // by the income before the halving and is never white.
    const int territory = nation_income(nation, true);
    const int counted = n.eln_result == 0 ? territory / 2 : territory;
    const char* territory_format = n.eln_result == 1   ? "Territory Income\t\t%d (ELN Ok!)"
                                   : n.eln_result == 0 ? "Territory Income\t\t%d (ELN Failed!)"
                                                       : "Territory Income\t\t%d";
    statement.line("Label2", 40, figure_line(territory_format, counted), territory < 0 ? SUMMARY_RED : SUMMARY_LIME);
    summary.sub_total += counted;

    statement.add("Label3", 56, figure_line("Domestic Trade  \t\t%d", n.domestic_trade), n.domestic_trade);
    colonial_trade_line(statement, nation);
    american_trade_line(statement, nation);
    statement.add("Label17", 104, figure_line("Captured Gold    \t\t%d", n.captured_gold), n.captured_gold);
    statement.add("Label8", 120, figure_line("Piracy Losses   \t\t%d", -n.piracy_losses), -n.piracy_losses);
    if (nation == find_nation("Spain") && game_state.month == kSeptember) {
        const int gold = static_cast<int>(std::trunc(n.spanish_gold));
        statement.add("Label4", 136, figure_line("Spanish Gold    \t\t%d", gold), gold);
    } else {
        statement.line("Label4", 136, "Spanish Gold    \t\tNA", SUMMARY_WHITE);
    }
    // The debts step keeps what a debtor paid as a negative figure; the
    // line shows it taken off whichever sign it was kept with.
    const int debts = -std::abs(n.debts_paid);
    statement.add("Label5", 152, figure_line("Debts           \t\t%d", debts), debts);
    statement.add("Label14", 168, figure_line("Payments Recd   \t\t%d", n.payments_received), n.payments_received);
    const int maintenance = -unit_maintenance_cost(nation);
    statement.add("Label6", 184, figure_line("Unit Maintenance\t\t%d", maintenance), maintenance);
    const int politics = political_change(nation);
    statement.add("Label7", 200, figure_line("Political Change\t\t%d", politics), politics);
    statement.add("Label18", 216, figure_line("Minor Subsidies\t\t%d", n.minor_subsidies), n.minor_subsidies);

    summary.new_total = n.previous_funds + summary.sub_total;
    statement.line("Label11", 240, figure_line("Sub Total       \t\t%d", summary.sub_total),
                   summary.sub_total < 0 ? SUMMARY_RED : SUMMARY_LIME);
    statement.line("Label9", 256, figure_line("Previous Total  \t\t%d", n.previous_funds), SUMMARY_PLAIN);
    statement.line("Label10", 272, figure_line("New Total       \t\t%d", summary.new_total), SUMMARY_PLAIN);

    char manpower[32];
    std::snprintf(manpower, sizeof manpower, "%g",
                  static_cast<double>(nation_manpower(nation)) + static_cast<double>(n.manpower_modifier));
    summary.manpower = manpower;
    return summary;
}

}  // namespace ardensk

/*
 * Reads what a nation's political points are worth from one rules table. The points, written as
 * decimal text, select the column, and a row name selects the value. get_gps_at reads five rows in
 * one go through read_rows, while get_zone, get_eln and get_nation_status_mod fetch one row each
 * through status_value and differ in row, message and failure value.
 */
#include "model/lookups/lookups_politics.h"

#include "model/lookups/lookups_support.h"
#include "model/store/store.h"

namespace ardensk {

using namespace lookup_support;

namespace {

constexpr const char* kPoliticalStatus = "Politicalstatus";

KeyText points_key(int nation)
{
    return number_key(nation_info[nation].pp);
}

// One row at the nation's political points, or `failure_value` with its text shown.
int status_value(int nation, const char* row, const char* failure, int failure_value)
{
    if (!read_cell_by_keys(kPoliticalStatus, row, points_key(nation))) {
        report_lookup_failure(failure);
        return failure_value;
    }
    return table_results.values[0];
}

}  // namespace

int get_gps(int nation, int& vp, int& psa, int& eln, int& sm, int& zone)
{
    return get_gps_at(nation_info[nation].pp, vp, psa, eln, sm, zone);
}

int get_gps_at(int points, int& vp, int& psa, int& eln, int& sm, int& zone)
{
    // A miss at "eln" leaves vp and psa set, sm and zone untouched, and shows one message.
    const RowRead reads[] = {
        {"vp", "Invalid Return From get_gps[0]", &vp},
        {"psa", "Invalid Return From get_gps[1]", &psa},
        {"eln", "Invalid Return From get_gps[2]", &eln},
        {"sm", "Invalid Return From get_gps[3]", &sm},
        {"zone", "Invalid Return From get_gps[4]", &zone},
    };
    return read_rows(kPoliticalStatus, number_key(points), reads) ? 1 : 0;
}

int get_gps_psa(int nation)
{
    // Starts at zero because the result of get_gps is ignored: if "vp" or "psa" is missing, psa
    // stays 0, while a miss further down still leaves the psa already read.
    int vp = 0, psa = 0, eln = 0, sm = 0, zone = 0;
    get_gps(nation, vp, psa, eln, sm, zone);
    return psa;
}

int get_zone(int nation)
{
    return status_value(nation, "zone", "Invalid Return From get_zone[1]", -1);
}

int get_eln(int nation)
{
    return status_value(nation, "eln", "Invalid Return From get_eln[1]", -1);
}

int get_nation_status_mod(int nation)
{
    return status_value(nation, "sm", "Invalid Return From get_table_results [get_nation_status_mod]", 0);
}

int get_political_status_zone(int nation)
{
    const int points = nation_info[nation].pp;
    // Here 12 points mean the column at index 12, whatever key heads it.
    if (get_table_results(kPoliticalStatus, "zone", "", 0, points, 0, 0, TABLE_BY_ROW_KEY_AND_COLUMN) != TABLE_FOUND) {
        report_lookup_failure("Invalid Return From get_table_results [get_political_status_zone]");
        return 0;
    }
    return table_results.values[0];
}

}  // namespace ardensk

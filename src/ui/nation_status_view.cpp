/*
 * Builds the grid of how the majors stand toward the nations as plain text, ready for a window to
 * show. nation_in_play decides who appears, then each major gets a column and a row and each minor
 * or creatable state a row below them. A cell is read from the column major's own relation table,
 * indexed by the row's nation. Only after every cell is filled are the minors' rows sorted, so a
 * header and its cells move together. The game's records are read and never changed here.
 */
#include "ui/nation_status_view.h"

#include <algorithm>
#include <cctype>

#include "model/queries/library_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "rules/economy/province_sums.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

// The mark of a major's own cell, and the blank of no tie: neither cell is
// ever empty.
const std::string kOwnCell = std::string(10, ' ') + "----" + std::string(3, ' ');
// Seventeen blanks, as wide as kOwnCell (10 + 4 + 3 characters).
const std::string kNeutralCell(17, ' ');

// A row as one text, its cells joined with ",", in lower case.
std::string folded(const std::vector<std::string>& row)
{
    std::string text;
    for (std::size_t c = 0; c < row.size(); ++c) {
        if (c != 0) text += ',';
        text += row[c];
    }
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for accented letters.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return text;
}

// The sums come back through the two references, manpower first, but the text puts income first:
// income 12 and manpower 5 end the header with "$12/5".
std::string minor_header(int nation)
{
    int manpower = 0;
    int income = 0;
    sum_province_values(nation, manpower, income);
    return bounded_text("%s $%d/%d", nation_info[nation].name, income, manpower);
}

}  // namespace

bool nation_in_play(int nation)
{
    const NATION* record = nation_info.find(nation);
    // The null test must stay first, since the name is read through the pointer.
    return record != nullptr && record->name[0] != '*' && nation_owns_any_area(nation) != 0;
}

std::string relation_cell_text(int code)
{
    switch (code) {
    case RELATION_INFLUENCED: return "Influenced";
    case RELATION_ALLIED: return "Allied";
    case RELATION_FREE_STATE: return "Free State";
    case RELATION_DEPENDANT: return "Dependant";
    case RELATION_CONQUERED: return "Conquered";
    case RELATION_WAR: return "At War";
    case RELATION_CALLED_TO_WAR: return "Called To War";
    case RELATION_ENFORCED_ACCESS: return "Access";
    case RELATION_DOW_PENDING:
    case RELATION_DOW_PENDING_ALLY: return "War Declared";
    case RELATION_ALLIANCE_REQUESTED: return "Alliance Asked";
    default: return kNeutralCell;
    }
}

NationStatusOverview nation_status_overview()
{
    NationStatusOverview overview;
    std::vector<int> majors;
    std::vector<int> minors;
    for (int n : nation_info.used_indices()) {
        if (!nation_in_play(n)) continue;
        const int kind = nation_info[n].kind;
        if (kind == NATION_KIND_MAJOR) majors.push_back(n);
        // A nation in play of any other kind gets neither a row nor a column.
        if (kind == NATION_KIND_MINOR || kind == NATION_KIND_CREATABLE) minors.push_back(n);
    }
    overview.majors = static_cast<int>(majors.size());
    overview.minors = static_cast<int>(minors.size());
    overview.first_minor_row = overview.majors + 1;
    // The extra row and column hold the headers: 7 majors and 10 minors give 18 rows of 8 columns,
    // with the first minor in row 8.
    overview.cells.assign(majors.size() + minors.size() + 1, std::vector<std::string>(majors.size() + 1));
    // Entry r is the nation of grid row r + 1, so it must be filled in the same order as the
    // headers. The match ends for the minors once their rows are sorted.
    std::vector<int> row_nations;
    for (std::size_t c = 0; c < majors.size(); ++c) {
        overview.cells[0][c + 1] = nation_info[majors[c]].name;
        overview.cells[c + 1][0] = nation_info[majors[c]].name;
        row_nations.push_back(majors[c]);
    }
    for (std::size_t r = 0; r < minors.size(); ++r) {
        overview.cells[majors.size() + 1 + r][0] = minor_header(minors[r]);
        row_nations.push_back(minors[r]);
    }
    for (std::size_t r = 0; r < row_nations.size(); ++r)
        for (std::size_t c = 0; c < majors.size(); ++c) {
            const int nation = row_nations[r];
            overview.cells[r + 1][c + 1] =
                majors[c] == nation ? kOwnCell : relation_cell_text(nation_info[majors[c]].relation[nation]);
        }
    // The minors stand in the order of their rows' texts, which begin with
    // their names.
    std::stable_sort(overview.cells.begin() + overview.first_minor_row, overview.cells.end(),
                     [](const auto& a, const auto& b) { return folded(a) < folded(b); });
    return overview;
}

}  // namespace ardensk

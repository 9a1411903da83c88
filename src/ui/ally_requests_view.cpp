/*
 * Keeps the state of a request to an allied computer nation as plain text, apart from any window.
 * Opening fills the lists and the entry from the map selection, choosing a request adapts caption
 * and entry to its kind, and sending hands ally, request and entry to the rules and stores the
 * answers. The selection is read when the dialog opens or a kind is chosen, not at sending.
 */
#include "ui/ally_requests_view.h"

#include "ai/knowledge/request_codes.h"
#include "model/areas/area_record.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/units/unit_names.h"
#include "turns/computer_requests.h"

namespace ardensk {

namespace {

constexpr int kOfferedRequests[] = {AI_REQUEST_MONEY,  AI_REQUEST_PROVINCE, AI_REQUEST_LOAN, AI_REQUEST_ATTACK,
                                    AI_REQUEST_DEFEND, AI_REQUEST_ACCESS,   AI_REQUEST_HELP};

std::string selection_text()
{
    // Both selections are tested before their records are indexed, since either may be unset.
    const bool area = ainfo.used(Edit_Area);
    const bool unit = unit_info.used(unit_selected);
    if (area && unit) return std::string(ainfo[Edit_Area].name) + " / " + get_unit_display_name(unit_selected);
    if (area) return ainfo[Edit_Area].name;
    if (unit) return get_unit_display_name(unit_selected);
    return "None Selected";
}

std::string selected_province_name()
{
    if (!ainfo.used(Edit_Area)) return "";
    const PROVINCE* province = province_info.find(ainfo[Edit_Area].province);
    return province != nullptr ? province->name : "";
}

std::string selected_nation_name()
{
    return ainfo.used(Edit_Area) ? nation_name_of(ainfo[Edit_Area].nation) : "";
}

}  // namespace

AllyRequestsDialog open_ally_requests()
{
    AllyRequestsDialog dialog;
    const int local = get_local_nation();
    for (int n : nation_info.used_indices())
        if (n != local && relation_of(local, n) == RELATION_ALLIED && is_major_power(n) && is_computer_player(n) == 1)
            dialog.allies.emplace_back(nation_info[n].name);
    for (int kind : kOfferedRequests) dialog.requests.push_back(request_name(kind));
    dialog.entry = selection_text();
    return dialog;
}

void choose_ally_request(AllyRequestsDialog& dialog, const std::string& request)
{
    switch (find_request_kind(request)) {
    case AI_REQUEST_MONEY:
        dialog.object_caption = "Amount";
        dialog.entry = "0";
        break;
    case AI_REQUEST_PROVINCE:
        dialog.object_caption = "Selected Province";
        dialog.entry = selected_province_name();
        break;
    // Attack, defend and loan change the caption alone; the entry keeps the text it had.
    case AI_REQUEST_ATTACK: dialog.object_caption = "Area To Attack"; break;
    case AI_REQUEST_DEFEND: dialog.object_caption = "Area To Defend"; break;
    case AI_REQUEST_LOAN: dialog.object_caption = "Selected Unit"; break;
    case AI_REQUEST_HELP:
        dialog.object_caption = "Selected Nation";
        dialog.entry = selected_nation_name();
        break;
    default: break;
    }
}

void send_chosen_request(AllyRequestsDialog& dialog, const std::string& ally, const std::string& request)
{
    // The entry goes out as it stands, so text edited after the choice counts.
    const std::vector<std::string> answers = ask_computer_ally({ally, request, dialog.entry});
    // Answers A, B, C are stored as C, B, A, and assign drops those of the request before.
    dialog.answers.assign(answers.rbegin(), answers.rend());
}

}  // namespace ardensk

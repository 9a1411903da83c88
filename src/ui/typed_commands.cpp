#include "ui/typed_commands.h"

#include <cstring>
#include <string>

#include "games/player_record.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/session/systems_test_log.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/relations.h"
#include "rules/orders/developer_commands.h"

namespace ardensk {

namespace {

constexpr char kEnter = 13;

// What a command does with the typed text once it ran.
enum class AfterCommand {
    ends,           // the text is emptied and the Enter consumed
    keeps_text,     // the text stays as it was, the Enter consumed
    appends_enter,  // the text stays and the Enter is added to it
    empties_then_appends_enter,
};

struct CommandRun {
    bool ran = false;  // false: the text names no command it may run
    AfterCommand after = AfterCommand::ends;
};

CommandRun ran(AfterCommand after) { return CommandRun{true, after}; }

// A refused argument: a beep, nothing changed, the text kept for the
// player to mend or clear.
CommandRun refused()
{
    window_seam().beep();
    return ran(AfterCommand::keeps_text);
}

bool starts_with(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

int used_unit_count()
{
    int count = 0;
    for (int unit = 0; unit < kUnitCount; ++unit)
        if (unit_info[unit].id != -1) ++count;
    return count;
}

// The commands with arguments and the others that change the game: each
// checks what it names before it changes anything.
CommandRun run_developer_command(const std::string& text, TypedKeyOutcome& outcome)
{
    const int arg1 = typed_command_argument(text.c_str(), 1);
    const int arg2 = typed_command_argument(text.c_str(), 2);
    if (starts_with(text, "!qf!")) {
        if (!unit_info.used(arg1) || !nation_info.used(arg2)) return refused();
        developer_lend_unit(arg1, arg2);
        outcome.redraw = true;
        return ran(AfterCommand::keeps_text);
    }
    if (starts_with(text, "!wb!")) {
        if (!ainfo.used(Edit_Area) || !nation_info.used(ainfo[Edit_Area].nation)) return refused();
        set_minor_relation(ainfo[Edit_Area].nation, RELATION_NEUTRAL, 0);
        outcome.redraw = true;
        return ran(AfterCommand::ends);
    }
    if (starts_with(text, "!zt!")) {
        if (!nation_info.used(arg1)) return refused();
        developer_restore_own_control(arg1);
        outcome.redraw = true;
        return ran(AfterCommand::appends_enter);
    }
    if (starts_with(text, "!kd!")) {
        if (!nation_info.used(arg1) || !nation_info.used(arg2)) return refused();
        set_minor_relation(arg1, RELATION_CONQUERED, arg2);
        outcome.redraw = true;
        return ran(AfterCommand::ends);
    }
    if (starts_with(text, "!vh!")) {
        if (!unit_info.used(arg1) || !ainfo.used(arg2)) return refused();
        move_unit(arg1, arg2, 0);
        outcome.redraw = true;
        return ran(AfterCommand::ends);
    }
    if (starts_with(text, "!jp!") || text == "!fo!") {
        if (text == "!fo!") unit_selected = -1;
        outcome.open_unit_editor = true;
        return ran(AfterCommand::ends);
    }
    if (starts_with(text, "!yx!")) {
        if (!unit_info.used(arg1)) return refused();
        if (developer_reload_unit(arg1)) outcome.rebuild_map_picture = true;
        return ran(AfterCommand::ends);
    }
    if (text == "amber lamp glow") {
        show_message_box("Systems Test Is ON!");
        game_context.end_of_phase.systems_test_switch = 1;
        load_systems_test_log();
        return ran(AfterCommand::ends);
    }
    // The build decides the version type: in a developer build the phrase
    // only says what is so, and nothing typed turns the developer features
    // off or a release build into a developer build.
    if (text == "lift my torch") {
        show_message_box("Cheater Is ON!");
        return ran(AfterCommand::ends);
    }
    if (text == "owls keep acorns") {
        const int local = get_local_nation();
        if (!nation_info.used(local)) return refused();
        show_message_box(bounded_text("%s Gets $100", nation_info[local].name));
        developer_add_money(local, 100);
        return ran(AfterCommand::ends);
    }
    return CommandRun{};
}

// The commands that only show numbers, or mark a unit for the next
// communication file: they change no record of the game.
CommandRun run_information_command(const std::string& text)
{
    if (text == "!g!") {
        show_message_box(bounded_text("Number Of Units: %d", used_unit_count()));
        return ran(AfterCommand::empties_then_appends_enter);
    }
    if (text == "A#") {
        show_message_box(bounded_text("ANUM = %d", Edit_Area));
        return ran(AfterCommand::ends);
    }
    const int nation = ainfo.used(Edit_Area) ? ainfo[Edit_Area].nation : -1;
    if (text == "N#") {
        if (nation_info.used(nation)) show_message_box(bounded_text("%s Num = %d", nation_info[nation].name, nation));
        return ran(AfterCommand::ends);
    }
    if (text == "P#") {
        const int province = ainfo.used(Edit_Area) ? ainfo[Edit_Area].province : -1;
        if (nation_info.used(nation) && province_info.used(province))
            show_message_box(bounded_text("Prov = %s Num = %d", province_info[province].name, province));
        return ran(AfterCommand::ends);
    }
    if (text.size() == 1 && text[0] == kMarkUnitChangedKey) {
        window_seam().beep();
        developer_mark_unit_changed(unit_selected);
        return ran(AfterCommand::ends);
    }
    return CommandRun{};
}

void set_typed_text(const std::string& text)
{
    std::strncpy(typed_command, text.c_str(), kTypedCommandLimit);
    typed_command[kTypedCommandLimit] = '\0';
}

void add_typed_character(char key)
{
    const std::size_t length = std::strlen(typed_command);
    if (length >= static_cast<std::size_t>(kTypedCommandLimit)) return;
    typed_command[length] = key;
    typed_command[length + 1] = '\0';
}

}  // namespace

bool developer_commands_allowed(bool developer_build)
{
    return developer_build && game_state.play_mode == PLAY_MODE_LOCAL;
}

int typed_command_argument(const char* text, int which)
{
    if (text == nullptr || (which != 1 && which != 2)) return -1;
    const std::size_t first = which == 1 ? 4 : 7;
    if (std::strlen(text) < first + 3) return -1;
    int value = 0;
    for (std::size_t i = first; i < first + 3; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

TypedKeyOutcome map_key_typed(char key, bool developer_build)
{
    TypedKeyOutcome outcome;
    if (key == kClearTypedCommandKey) {
        typed_command[0] = '\0';
        show_status("");
        return outcome;
    }
    // Keys that type no character (Escape, Backspace, Delete, Tab) are no
    // part of a command.
    const auto code = static_cast<unsigned char>(key);
    if (key != kEnter && (code < 0x20 || code == 0x7f)) return outcome;
    if (key != kEnter) {
        add_typed_character(key);
        show_status(typed_command);
        return outcome;
    }
    const std::string text = typed_command;
    CommandRun run = developer_commands_allowed(developer_build) ? run_developer_command(text, outcome) : CommandRun{};
    if (!run.ran) run = run_information_command(text);
    outcome.matched = run.ran;
    if (!run.ran) {
        add_typed_character(kEnter);
        show_status(typed_command);
        return outcome;
    }
    switch (run.after) {
        case AfterCommand::ends:
            set_typed_text("");
            show_status("");
            break;
        case AfterCommand::keeps_text: break;
        case AfterCommand::appends_enter: add_typed_character(kEnter); break;
        case AfterCommand::empties_then_appends_enter:
            set_typed_text("");
            add_typed_character(kEnter);
            break;
    }
    return outcome;
}

}  // namespace ardensk

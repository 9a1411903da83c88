/*
 * Composes the text of a question window and turns the keys pressed in it into answers.
 * question_window fills a QuestionWindow by kind, and question_key_answer later reads the button
 * flags of that same window to decide which keys count. Some texts depend on shared state besides
 * the parameters: the current nation for an assault, and action_arg1 for the control and support
 * questions. That state must be set before the window is composed.
 */
#include "rules/questions/question_texts.h"

#include <cctype>
#include <string>

#include "model/areas/sieges.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "rules/questions/question_codes.h"

namespace ardensk {

namespace {

const char* label(int line)
{
    return label_text(line).c_str();
}

// An area outside the table gives an empty name, so the formats get a valid string.
const char* city_of(int area)
{
    return ainfo.valid_index(area) ? ainfo[area].city_name : "";
}

// Kind 45 speaks to the besieger when the current nation (or a nation it
// controls) besieges the city.
int assault_line(int area)
{
    const int besieger = city_besieger(area);
    const bool own = besieger >= 0 &&
                     (besieger == game_state.current_nation || controlling_power(besieger) == game_state.current_nation);
    return own ? 166 : 175;
}

// The area is checked before its slot, since the slot can only be tested on an existing battle
// list; -1 stands for no such battle.
int sortie_attacker(int area, int slot)
{
    if (!battles.valid_index(area) || !battles[area].valid_index(slot)) return -1;
    return battles[area][slot].attacker;
}

}  // namespace

QuestionWindow question_window(int subject, int kind, int asked, int area, int slot)
{
    QuestionWindow w;
    // The asked nation is the title unless a case below replaces it.
    w.title = nation_name_of(asked);
    // For the kinds whose subject is an area this looks up a nation by an area number, so those
    // cases must not use `s`; they take the city's name from the area or use a fixed text.
    const char* s = nation_name_of(subject);
    const char* a = nation_name_of(asked);
    switch (kind) {
    case QUESTION_ALLIANCE: w.question = bounded_text("%s %s", s, label(101)); w.prompt = label(56); break;
    case QUESTION_LABEL_13: w.question = bounded_text("%s %s", s, label(55)); w.prompt = label(56); break;
    case QUESTION_TRADE: w.question = bounded_text("%s %s %s", s, label(64), a); w.prompt = label(56); break;
    // The roles are turned round here: the subject is the title and the asked nation stands in the
    // question.
    case QUESTION_LABEL_24:
        w.question = bounded_text("%s %s", label(73), a);
        w.prompt = label(56);
        w.title = s;
        break;
    case QUESTION_CALL_TO_WAR: w.question = bounded_text("%s %s", label(77), s); w.prompt = label(56); break;
    case QUESTION_INFORMAL_PEACE: w.question = bounded_text("%s %s", s, label(83)); w.prompt = label(56); break;
    case QUESTION_SORTIE:
        w.question = bounded_text("%s, %s ASSAULTING %s, %s", s, nation_name_of(sortie_attacker(area, slot)),
                                  ainfo.valid_index(area) ? ainfo[area].name : "", label(102));
        w.prompt = label(56);
        break;
    case QUESTION_FIGHT_ON: w.question = label(138); w.prompt = label(56); break;
    case QUESTION_LABEL_43: w.question = bounded_text("%s %s", s, label(144)); w.prompt = label(56); break;
    case QUESTION_LABEL_44: w.question = bounded_text("%s %s", s, label(145)); w.prompt = label(56); break;
    case QUESTION_ASSAULT_CITY:
        w.question = bounded_text("%s %s?", label(assault_line(subject)), city_of(subject));
        w.prompt = label(170);
        // Without this flag, Esc and C do nothing in the window.
        w.shows_cancel = true;
        break;
    case QUESTION_LABEL_46: w.question = label(167); w.prompt = label(171); break;
    case QUESTION_END_LAND_MOVE: w.question = label(168); w.prompt = label(169); break;
    case QUESTION_UNPLACED_FACTORS:
    case QUESTION_SHIPS_DUE:
        // The title names both nations, the asked one first and the subject in brackets.
        w.title = bounded_text("%s (%s)", a, s);
        w.question = label(kind == QUESTION_UNPLACED_FACTORS ? 172 : 173);
        w.prompt = label(169);
        break;
    case QUESTION_ATTACK_GARRISON:
        w.question = bounded_text("%s %s?", label(175), city_of(subject));
        w.prompt = label(170);
        w.shows_cancel = true;
        break;
    case QUESTION_ACCESS: w.question = bounded_text("%s Is Requesting Access To %s", s, a); w.prompt = label(56); break;
    case QUESTION_TAKE_CONTROL:
        // An action_arg1 of -1 means that no attacker can be named, so the sentence leaves the
        // attacker out.
        w.question = action_arg1 == -1 ? bounded_text("%s Is Being ATTACKED!", s)
                                       : bounded_text("%s Is ATTACKING %s", nation_name_of(action_arg1), s);
        w.prompt = bounded_text("Would You Like Control Of %s?", s);
        break;
    // The subject is the nation to declare war on, and action_arg1 is the one that would be
    // supported.
    case QUESTION_SUPPORT_DOW:
        w.question = bounded_text("You Can Declare War On %s In Support Of %s  (-3 PP Max For ALL Supporting DOWs).", s,
                                  nation_name_of(action_arg1));
        w.prompt = bounded_text("Declare War On %s?", s);
        break;
    case QUESTION_USE_GUERRILLAS:
        w.question = "Use Guerrilla Force In Attack?";
        w.prompt = label(170);
        w.shows_cancel = true;
        break;
    case QUESTION_DOW_ON_CARRIER:
        w.question = bounded_text("%s Is Carrying Enemy Forces!\nDOW %s (-3 PP)?", s, s);
        w.prompt = label(56);
        break;
    case QUESTION_LABEL_61: w.question = label(182); w.prompt = label(169); break;
    case QUESTION_LABEL_62: w.question = label(183); w.prompt = label(169); break;
    default: break;
    }
    return w;
}

int question_key_answer(const QuestionWindow& window, int key, char letter)
{
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for letters outside ASCII.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (key == QUESTION_KEY_ENTER) return ANSWER_YES;
    // question_window never sets shows_no, so for its windows the default in QuestionWindow
    // decides whether N works.
    if (key == QUESTION_KEY_LETTER && lower == 'n' && window.shows_no) return ANSWER_NO;
    // The letter counts only with QUESTION_KEY_LETTER, so whatever comes along with another key is
    // ignored.
    const bool cancel_key = key == QUESTION_KEY_ESCAPE || (key == QUESTION_KEY_LETTER && lower == 'c');
    if (cancel_key && window.shows_cancel) return ANSWER_CANCEL;
    return 0;
}

}  // namespace ardensk

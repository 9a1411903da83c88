// The kinds of question the game puts to a nation's player.
#pragma once

namespace ardensk {

/// What ask_player asks (QUESTION_KIND); the subject and the nation asked
/// are given with it.
enum QUESTION_KIND : int {
    QUESTION_ALLIANCE = 2,            ///< alliance offered by the subject
    QUESTION_LABEL_13 = 13,           ///< label text only
    QUESTION_TRADE = 19,              ///< trade offer of the current nation
    QUESTION_LABEL_24 = 24,           ///< label text only
    QUESTION_CALL_TO_WAR = 26,        ///< call to war from an ally
    QUESTION_INFORMAL_PEACE = 30,     ///< informal peace
    QUESTION_SORTIE = 31,             ///< does the defender of an assaulted city sortie
    QUESTION_FIGHT_ON = 42,           ///< does the side fight another day of the field battle
    QUESTION_LABEL_43 = 43,           ///< label text only
    QUESTION_LABEL_44 = 44,           ///< label text only
    QUESTION_ASSAULT_CITY = 45,       ///< assault the besieged city (subject: the area)
    QUESTION_LABEL_46 = 46,           ///< label text only
    QUESTION_END_LAND_MOVE = 47,      ///< end the land-move phase
    QUESTION_UNPLACED_FACTORS = 48,   ///< end the phase with factors not placed
    QUESTION_SHIPS_DUE = 49,          ///< end the phase with ships due in a port
    QUESTION_ATTACK_GARRISON = 50,    ///< attack the garrison of the city (subject: the area)
    QUESTION_ACCESS = 51,             ///< access through the asked nation's territory
    QUESTION_TAKE_CONTROL = 53,       ///< take control of a minor under attack
    QUESTION_SUPPORT_DOW = 54,        ///< declare war on the subject in support of action_arg1
    QUESTION_USE_GUERRILLAS = 59,     ///< use a guerrilla force in the attack (subject: the area)
    QUESTION_DOW_ON_CARRIER = 60,     ///< declare war on the subject, which carries enemy forces
    QUESTION_LABEL_61 = 61,           ///< label text only
    QUESTION_LABEL_62 = 62,           ///< label text only
};

}  // namespace ardensk

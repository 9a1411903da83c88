// The question to a major whether it wants control of a minor under attack,
// with the attacker it names, and the answers the persons at this machine
// gave during one resolution of the minor, so that each is asked once.
#pragma once

#include "model/store/store_state.h"

namespace ardensk {

/// What the persons at this machine answered during one resolution of a
/// minor's control: ANSWER_YES or ANSWER_NO per major, 0 not yet asked.
struct ControlAnswers {
    int answer[kNationCount] = {};
};

/// Asks `major` whether it wants control of `minor` (the take-control
/// question), naming the one major with a declaration of war pending on
/// the minor, or none ("Is Being ATTACKED!") when none or several are.
/// A person at this machine already asked in `answers` (may be null) is
/// not asked again: the answer given stands. Returns ANSWER_YES,
/// ANSWER_NO or ANSWER_CANCEL as the question does.
int ask_control_of_minor(int minor, int major, ControlAnswers* answers);

}  // namespace ardensk

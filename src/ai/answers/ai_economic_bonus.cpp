#include "ai/answers/ai_economic_bonus.h"

namespace ardensk {

// Least form: the computer player gets no bonus yet.
void ai_economic_bonus(int, int& vp, int& money, int& manpower, int& pp)
{
    vp = money = manpower = pp = 0;
}

}  // namespace ardensk

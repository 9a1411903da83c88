#include "rules/economy/sphere_minors.h"

namespace ardensk {

int sphere_minors_held_by(int /*major*/, int /*other*/)
{
    return 0;
}

}  // namespace ardensk

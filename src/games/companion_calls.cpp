#include "games/companion_calls.h"

namespace ardensk {

// Least form until the compression companion is built: the program is
// reported missing.
int unzip_incoming(const std::string&)
{
    return 0;
}

}  // namespace ardensk

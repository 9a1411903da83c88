/*
 * Fixes the version type at compile time, by whether ARDENSK_VERSION_TYPE_DEV is defined.
 */
#include "model/util/version.h"

namespace ardensk {

bool is_dev_build()
{
#ifdef ARDENSK_VERSION_TYPE_DEV
    return true;
#else
    return false;
#endif
}

const char* version_type()
{
    return is_dev_build() ? "DEV" : "FULL";
}

}  // namespace ardensk

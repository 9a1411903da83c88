/*
 * Hands out label lines as C strings taken from label_text.
 */
#include "model/session/diplomatic_labels.h"

#include "model/session/program_texts.h"

namespace ardensk {

const char* label_line(int line)
{
    return label_text(line).c_str();
}

}  // namespace ardensk

/*
 * Builds the headline of a point change from the nation's name and two label lines looked up by
 * number, and logs it.
 */
#include "rules/nations/diplomatic_texts.h"

#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/diplomatic_labels.h"

namespace ardensk {

void announce_points(int nation, int line, int points)
{
    add_headline(bounded_text("%s %s %d %s", nation_name_of(nation), label_line(line), points, label_line(LABEL_PP)));
}

}  // namespace ardensk

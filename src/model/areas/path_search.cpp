/*
 * Finds a route with the fewest steps by breadth-first search and writes it to the shared path
 * buffer, which keeps its former content when the search fails.
 */
#include "model/areas/path_search.h"

#include "model/areas/geography.h"

namespace ardensk {

namespace {

bool naval_type(int type) { return type == PATH_NAVAL || type == PATH_NAVAL_TO_PORT; }

bool may_step_into(int area, int to, int type)
{
    if (!ainfo.used(area)) return false;
    const bool sea = ainfo[area].is_sea != 0;
    // The target is exempt from the land or sea test, which lets a naval route end in a land area.
    return area == to || (naval_type(type) ? sea : !sea);
}

}  // namespace

void path_clear()
{
    for (int& entry : path_buffer) entry = -1;
}

int find_path(int from, int to, int type, int /*nation*/, int /*unit*/, int& length)
{
    length = -1;
    if (!ainfo.used(from) || !ainfo.used(to)) return -1;
    int came_from[kAreaCount];
    // Here -2 means not reached and -1 marks the start. An area is queued only while it is -2, so
    // the queue cannot outgrow kAreaCount.
    for (int& entry : came_from) entry = -2;
    int queue[kAreaCount];
    int head = 0;
    int tail = 0;
    queue[tail++] = from;
    came_from[from] = -1;
    while (head < tail && came_from[to] == -2) {
        const int area = queue[head++];
        for (int next : ainfo[area].neighbours) {
            if (!ainfo.valid_index(next) || came_from[next] != -2 || border_type(area, next) == BORDER_NONE) continue;
            if (!may_step_into(next, to, type)) continue;
            came_from[next] = area;
            queue[tail++] = next;
        }
    }
    if (came_from[to] == -2) return -1;
    int route[kAreaCount];
    int n = 0;
    // The links lead from target to start, so the route is copied out reversed. When both areas
    // are the same, it has one entry.
    for (int area = to; area != -1; area = came_from[area]) route[n++] = area;
    path_clear();
    for (int i = 0; i < n; ++i) path_buffer[i] = route[n - 1 - i];
    length = n;
    return n;
}

}  // namespace ardensk

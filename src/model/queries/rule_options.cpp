#include "model/queries/rule_options.h"

#include <cstring>

#include "model/store/store.h"

namespace ardensk {

namespace {

constexpr const char* kDefaultSwitchNames[] = {
    "wqmnw rules", "air power", "tech index", "dynamic leader attribs", "standard combat",
};

}  // namespace

void init_rule_options()
{
    rule_options.clear();
    int slot = 0;
    for (const char* name : kDefaultSwitchNames) set_text(rule_options[slot++].name, name);
}

int get_rule_option(const char* name)
{
    if (name == nullptr || name[0] == '\0') return -1;
    const std::size_t length = std::strlen(name);
    constexpr std::size_t kNameSize = sizeof(RULE_OPTION::name);
    if (length >= kNameSize) return -1;  // no stored name can be this long
    for (int i = 0; i < kRuleOptionCount; ++i) {
        const RULE_OPTION& option = rule_options[i];
        // Bounded by the field, so a name without its zero still compares safely.
        if (std::strncmp(option.name, name, kNameSize) == 0) return option.value;
    }
    return -1;
}

}  // namespace ardensk

#include "model/util/number_text.h"

#include <climits>
#include <cstdio>

namespace ardensk {

std::string version_text(int number)
{
    const long long value = number;
    const unsigned long long magnitude = value < 0 ? static_cast<unsigned long long>(-value)
                                                   : static_cast<unsigned long long>(value);
    char text[32];
    std::snprintf(text, sizeof text, "%s%llu.%02llu.%02llu", value < 0 ? "-" : "", magnitude / 10000,
                  magnitude / 100 % 100, magnitude % 100);
    std::string result(text);
    // The leading group is left out when it is zero, so short numbers start with ".".
    const std::size_t first_digit = value < 0 ? 1 : 0;
    if (magnitude < 10000) result.erase(first_digit, 1);
    return result;
}

int digits_to_int(const char* text)
{
    if (text == nullptr) return 0;
    long long value = 0;
    for (int i = 0; i < 255 && text[i] != '\0'; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') continue;
        value = value * 10 + (c - '0');
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(value);
}

namespace {

// The number of the version part that begins at `i` of `text`, and `i`
// moved past it and its '.'; parts too long for an int hold the largest.
long long next_version_part(const char* text, int& i)
{
    long long value = 0;
    for (; i < 255 && text[i] != '\0' && text[i] != '.'; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9' && value <= INT_MAX) value = value * 10 + (c - '0');
    }
    if (i < 255 && text[i] == '.') ++i;
    return value;
}

bool more_version_parts(const char* text, int i)
{
    return text != nullptr && i < 255 && text[i] != '\0';
}

}  // namespace

int compare_version_texts(const char* a, const char* b)
{
    int i = 0;
    int j = 0;
    while (more_version_parts(a, i) || more_version_parts(b, j)) {
        const long long left = more_version_parts(a, i) ? next_version_part(a, i) : 0;
        const long long right = more_version_parts(b, j) ? next_version_part(b, j) : 0;
        if (left != right) return left < right ? -1 : 1;
    }
    return 0;
}

const char* roman_numeral(int n)
{
    static constexpr const char* kNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
    if (n < 1 || n > 10) return "NA";
    return kNumerals[n - 1];
}

}  // namespace ardensk

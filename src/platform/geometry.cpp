#include "geometry.h"

#include <cstdlib>

int32_t mulDiv(int32_t a, int32_t b, int32_t c)
{
    if (c == 0)
        return -1;
    const int64_t product = int64_t(a) * int64_t(b);
    const bool negative = (product < 0) != (c < 0);
    const int64_t num = std::llabs(product);
    const int64_t den = std::llabs(int64_t(c));
    const int64_t q = (num + den / 2) / den;
    return int32_t(negative ? -q : q);
}

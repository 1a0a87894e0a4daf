#include "Rounding.h"

#include <cfenv>
#include <cmath>

namespace kord {

int R(double x) {
    // nearbyint honours the current rounding mode; round-to-nearest-even is the default,
    // but a library could have changed it, so insist on it here.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(x);
    std::fesetround(saved);
    return static_cast<int>(rounded);
}

} // namespace kord

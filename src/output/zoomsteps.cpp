/*
 * Turns the preview picture's height into the next zoom scale, the fit scale and the percentage,
 * all against the 760 by 1100 unscaled page.
 */
#include "output/zoomsteps.h"

#include <algorithm>

#include "platform/numbers.h"

namespace {
constexpr double krok = 1.2;
constexpr double vyskaStrany = 1100;
constexpr double sirkaStrany = 760;
} // namespace

std::optional<float> mierkaZvacsenia(int h) {
    // From 1100 the step gives 1320 and scale 1.2; from 2100 it would give 2520, so there is none.
    if (!(h * krok < 2500)) return std::nullopt;
    return static_cast<float>(h * krok / vyskaStrany);
}

std::optional<float> mierkaZmensenia(int h) {
    if (!(h / krok > 500)) return std::nullopt;
    return static_cast<float>(h / vyskaStrany / krok);
}

float mierkaCelejStrany(int vyskaPlochy, int sirkaPlochy) {
    // The tighter axis decides: an area 620 high and 800 wide gives min(600/1100, 780/760) =
    // 0.545.
    return static_cast<float>(std::min((vyskaPlochy - 20) / vyskaStrany, (sirkaPlochy - 20) / sirkaStrany));
}

QString textZoomu(int h) {
    return QString::number(static_cast<int>(num::roundHalfEven(h * 100 / vyskaStrany))) + QLatin1Char('%');
}

#pragma once
// The preview's zoom. Its only state is the height h of the page picture in pixels: each step
// starts from it, and a scale s draws the page Round(s x 1100) pixels high.
#include <QString>
#include <optional>

// One step in (x 1.2); none when the picture would not stay below 2500 pixels.
std::optional<float> mierkaZvacsenia(int h);
// One step out (/ 1.2); none when the picture would not stay above 500 pixels.
std::optional<float> mierkaZmensenia(int h);
// The whole page inside an area of the given outer size, 10 pixels clear on each side.
float mierkaCelejStrany(int vyskaPlochy, int sirkaPlochy);
// The zoom text of a picture h pixels high: "120%".
QString textZoomu(int h);

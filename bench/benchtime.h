#pragma once
// What the benchmarks share: elapsed milliseconds, the median of several runs, and names that give
// a Slovak collation real work.
#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <vector>

// Milliseconds since the timer was started.
inline double ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// The middle time; of an even count, the mean of the two middle ones.
inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// At least twelve characters of Slovak syllables, diacritics among them, varying with `i`.
inline QString syllableName(int i) {
    static const char* const parts[] = {"Čer", "ven", "Ša", "ľa", "Dub", "ček", "Hor", "ník", "Žil", "ina"};
    QString n;
    for (int v = i * 7919 + 13; n.size() < 12; v /= 10)
        n += QString::fromUtf8(parts[v % 10]);
    return n;
}

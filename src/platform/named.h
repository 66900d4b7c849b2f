#pragma once
// Every control carries its design name as its objectName, so that code and tests find it by name.
#include <QObject>

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

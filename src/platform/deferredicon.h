#pragma once
// An icon that is made only when something first draws it or asks about it. Buttons of windows
// that are not shown yet cost nothing for their pictures at the start.
#include <QIcon>
#include <functional>

// `make` runs once, at the first use; the icon then behaves as the one it made.
QIcon deferredIcon(std::function<QIcon()> make);

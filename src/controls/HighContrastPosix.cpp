#include "HighContrast.h"

bool SystemHighContrast() {
    return false;
}

// Nothing to hear: the stored colours stay.
class HighContrastWatch::Listener {};

HighContrastWatch::HighContrastWatch(QObject* application) : QObject(application) {}

HighContrastWatch::~HighContrastWatch() = default;

// Pictures of the Trend window after a ramp and after a trip, and of the
// Compare Parameters window, for looking at them; then the program ends.
#pragma once

#include <QString>

namespace qd::qt {

class MainWindow;

// Runs the drive through a ramp and an external-fault trip and writes
// trend-ramp.png, trend-trip.png, compare.png and parameter-sheet.pdf to `dir`.
void ScheduleTrendShots(MainWindow& w, const QString& dir);

}  // namespace qd::qt

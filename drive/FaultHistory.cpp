/*
 * Keeps the fault trace and the ten-record fault history and mirrors them into the U2 and U3
 * monitors. RecordFault takes a seventeen-value snapshot through TakeTrace when a fault starts a
 * new trip. It shifts the older records down so index 0 is always the newest. A renamed trip only
 * rewrites the newest record's code and entry. StoreFaultMonitors copies the history into U2 and
 * U3, while RestoreFaultMonitors does that only when U2-01 disagrees with the newest record.
 * Operating hours are a fixed base plus the whole hours of powered time.
 */
#include "drive/FaultHistory.h"

#include <algorithm>
#include <cmath>

#include "core/MonitorCatalogue.h"
#include "drive/ParameterAccess.h"

namespace qd {

namespace {

// U4-01 holds the drive's cumulative operation time before this run.
constexpr float kOperatingHoursBefore = 521;
constexpr uint16_t kFaultStatusBit = 128;

// Must run before the new record is inserted: U2-02 reads records[0] as the fault before this one,
// giving 0 with an empty history.
std::array<float, kFaultTraceValues> TakeTrace(const DriveContext& c, const FaultHistory& h) {
    const DriveState& s = c.data.state;
    const DriveSimulation& m = c.sim;
    const bool turning = s.motorFrequency != 0;
    const float previous = h.count > 0 ? h.records[0].code : 0;
    // The fallback of 60 keeps U2-15 finite when no maximum is set: 30 Hz out of 60 gives 50
    // percent.
    const float maximum = m.maximumFrequency > 0 ? m.maximumFrequency : 60.0f;
    return {
        static_cast<float>(s.errorIndex),                                       // U2-01
        previous,                                                               // U2-02
        s.frequencyReference,                                                   // U2-03
        s.outputFrequency,                                                      // U2-04
        s.outputCurrent,                                                        // U2-05
        Finite(c.form.RPM.value),                                               // U2-06
        s.outputVoltage,                                                        // U2-07
        FindMonitorValue(c.data, 'U', '1', 7).value,                            // U2-08
        s.outputCurrent * s.outputVoltage * 1.73f / 1000.0f,                    // U2-09
        s.outputTorque,                                                         // U2-10
        static_cast<float>(s.terminalInputBits),                                // U2-11
        static_cast<float>(s.terminalOutputBits),                               // U2-12
        static_cast<float>(s.statusBits | kFaultStatusBit),                     // U2-13
        OperatingHours(h),                                                      // U2-14
        std::fabs(s.outputFrequency) / maximum * 100.0f,                        // U2-15
        turning ? std::min(s.outputTorque, 100.0f) : 0.0f,                      // U2-16
        turning ? Finite(std::min(c.form.MotorCurrent.position, 100.0)) : 0.0f  // U2-17
    };
}

}  // namespace

// Returns at once unless a fault with errorState 0 is latched, so tuning and operation errors
// never enter the history.
void RecordFault(DriveContext& c, bool newTrip) {
    const DriveState& s = c.data.state;
    if (!s.faultLatched || s.errorState != 0) return;
    FaultHistory& h = c.sim.faultHistory;
    const int entry = c.sim.injectedEntry[0];
    if (newTrip || h.count == 0) {
        const auto trace = TakeTrace(c, h);
        // Shifts records 0 to 8 into slots 1 to 9, which drops the oldest record; count then stops
        // growing at ten.
        std::copy_backward(h.records.begin(), h.records.end() - 1, h.records.end());
        h.records[0] = FaultRecord{s.errorIndex, entry, OperatingHours(h), trace};
        h.count = std::min(h.count + 1, kFaultHistoryLength);
    } else if (h.records[0].code != s.errorIndex || h.records[0].entry != entry) {
        h.records[0].code = s.errorIndex;
        h.records[0].entry = entry;
        h.records[0].trace[0] = s.errorIndex;
    }
    StoreFaultMonitors(c);
}

void StoreFaultMonitors(DriveContext& c) {
    const FaultHistory& h = c.sim.faultHistory;
    // Before the first trip nothing is written, so U2 and U3 keep their catalogue values.
    if (h.count == 0) return;
    for (int k = 0; k < kFaultTraceValues; ++k)
        SetMonitorValue(c.data, 'U', '2', static_cast<uint16_t>(k + 1),
                        Finite(h.records[0].trace[static_cast<size_t>(k)]));
    // Record k fills U3-(k+1) with its code and U3-(k+11) with its hours, so record 2 lands in
    // U3-03 and U3-13. Slots past count get 0.
    for (int k = 0; k < kFaultHistoryLength; ++k) {
        const FaultRecord& r = h.records[static_cast<size_t>(k)];
        const bool held = k < h.count;
        SetMonitorValue(c.data, 'U', '3', static_cast<uint16_t>(k + 1), held ? r.code : 0);
        SetMonitorValue(c.data, 'U', '3', static_cast<uint16_t>(k + 11),
                        held ? r.operatingHours : 0);
    }
}

void RestoreFaultMonitors(DriveContext& c) {
    const FaultHistory& h = c.sim.faultHistory;
    if (h.count == 0) return;
    const MonitorValue u201 = FindMonitorValue(c.data, 'U', '2', 1);
    // The rewrite happens when U2-01 is missing or holds a different value from the newest
    // record's first trace value.
    if (!u201.found || u201.value != h.records[0].trace[0]) StoreFaultMonitors(c);
}

// U2-01 maps to record 0, U2-02 to record 1, and U3-n to record n-1. Any other monitor, or a
// record past count, gives 0.
int FaultMonitorEntry(const FaultHistory& h, char groupDigit, uint16_t number) {
    int index = -1;
    if (groupDigit == '2' && number == 1) index = 0;
    if (groupDigit == '2' && number == 2) index = 1;
    if (groupDigit == '3' && number >= 1 && number <= kFaultHistoryLength) index = number - 1;
    return index >= 0 && index < h.count ? h.records[static_cast<size_t>(index)].entry : 0;
}

float OperatingHours(const FaultHistory& h) {
    // Integer division keeps whole hours only: 3,599,999 ms adds 0 and 3,600,000 ms adds 1 to the
    // base of 521.
    return kOperatingHoursBefore + static_cast<float>(h.poweredMs / 3600000u);
}

}  // namespace qd

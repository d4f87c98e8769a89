// The fault trace and the fault history: what the drive looked like when a
// fault tripped (U2-01 to U2-17) and the last ten faults with the operating
// time at each (U3-01 to U3-20). Operation errors, tuning errors and alarms are
// not faults and are not recorded. The history lives for the run of the program.
#pragma once

#include "drive/DriveContext.h"

namespace qd {

// Called by whatever latched fault `code` of the fault list (entry 0 when the
// latch named only a code). A fault that latches while no fault was latched is
// a new trip: the trace is taken and it becomes the newest record. A fault that
// replaces the latched one (two external faults in one refresh) renames the
// same trip.
void RecordFault(DriveContext& c, bool newTrip);

// U2 and U3 from the history; U2/U3 stay as the catalogue has them until the
// first trip.
void StoreFaultMonitors(DriveContext& c);
// The same, only when U2-01 no longer holds the newest fault: one look-up a
// control cycle instead of thirty-seven.
void RestoreFaultMonitors(DriveContext& c);

// The fault list entry a fault-code monitor (U2-01, U2-02, U3-01..U3-10)
// names; 0 when the history has none.
int FaultMonitorEntry(const FaultHistory& h, char groupDigit, uint16_t number);

// The operating time in whole hours, as U3-11..U3-20 record it.
float OperatingHours(const FaultHistory& h);

}  // namespace qd

#include "SimulatorFixture.h"
#include "core/MonitorCatalogue.h"
#include "drive/FaultHistory.h"

namespace qd {
namespace {

class FaultHistoryTest : public SimulatorTest {
protected:
    float Monitor(char digit, uint16_t number) {
        return FindMonitorValue(*form->data, 'U', digit, number).value;
    }
    // Injects fault list item `item` and resets it again.
    void Trip(int item) {
        form->Fault_List.itemIndex = item;
        form->FaultButtonClick();
        Wait(20);
        form->LeftKeyClick();
        Wait(20);
    }
    uint16_t CodeOf(int item) { return form->data->faults.faults.Entry(item + 1).code; }
};

TEST_F(FaultHistoryTest, KeepsTheLastTenTripsNewestFirst) {
    form->MainPower.on = true;
    Wait(100);
    for (int item = 0; item < 12; ++item) Trip(item);
    const FaultHistory& h = form->sim.faultHistory;
    ASSERT_EQ(h.count, 10);
    for (uint16_t n = 1; n <= 10; ++n) {
        EXPECT_EQ(Monitor('3', n), CodeOf(12 - n)) << "U3-" << n;
        EXPECT_EQ(Monitor('3', static_cast<uint16_t>(n + 10)), 521) << "operating hours";
    }
    // U2 traces the newest trip; U2-02 names the one before it.
    EXPECT_EQ(Monitor('2', 1), CodeOf(11));
    EXPECT_EQ(Monitor('2', 2), CodeOf(10));
    EXPECT_EQ(FaultMonitorEntry(h, '3', 1), 12);
    EXPECT_EQ(FaultMonitorEntry(h, '2', 2), 11);
    EXPECT_EQ(FaultMonitorEntry(h, '3', 11), 0);
}

TEST_F(FaultHistoryTest, TraceHoldsTheDriveAtTheTripAndOneTripIsOneRecord) {
    Set("E2-01", 10.0f);
    Set("H1-03", 0x20);  // EF3
    Set("H1-04", 0x20);  // EF4
    RunAt(30);
    form->S3.on = true;
    form->S4.on = true;
    Wait(200);
    // Both inputs latch in the same refreshes; the later one names the trip.
    const FaultHistory& h = form->sim.faultHistory;
    ASSERT_EQ(h.count, 1);
    EXPECT_EQ(Monitor('2', 1), State().errorIndex);
    EXPECT_FLOAT_EQ(Monitor('2', 3), 30);                        // reference
    EXPECT_FLOAT_EQ(Monitor('2', 4), 30);                        // output
    EXPECT_NEAR(Monitor('2', 5), 4.0, 1e-4);                     // current
    EXPECT_NEAR(Monitor('2', 6), 900, 1e-3);                     // speed
    EXPECT_NEAR(Monitor('2', 7), 115, 1e-3);                     // voltage
    EXPECT_EQ(static_cast<int>(Monitor('2', 11)) & 0x0D, 0x0D);  // S1, S3, S4
    EXPECT_EQ(static_cast<int>(Monitor('2', 13)) & 128, 128);    // fault bit
    EXPECT_NEAR(Monitor('2', 15), 50, 1e-3);                     // 30 of 60 Hz
    // The trace does not follow the drive afterwards.
    EXPECT_EQ(State().outputFrequency, 0);
    EXPECT_FLOAT_EQ(Monitor('2', 4), 30);

    // Power off and on keeps the history.
    form->MainPower.on = false;
    Wait(100);
    form->MainPower.on = true;
    Wait(100);
    EXPECT_FLOAT_EQ(Monitor('2', 4), 30);
}

}  // namespace
}  // namespace qd

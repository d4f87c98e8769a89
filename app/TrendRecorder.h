// The trend recorder: the drive's quantities and terminals sampled every control
// cycle into a bounded ring, for the Trend window and `trace` of the script.
// Recording is a few stores per cycle; nothing is allocated after Start.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DriveData.h"
#include "core/FormControls.h"
#include "drive/DriveSimulation.h"

namespace qd {

enum class TrendChannel {
    OutputFrequency,
    FrequencyReference,
    MotorSpeed,
    OutputCurrent,
    OutputVoltage,
    OutputTorque,
    Overload,
    PidSetpoint,
    PidFeedback,
    S1,
    S2,
    S3,
    S4,
    S5,
    S6,
    S7,
    MA,
    P1,
    P2,
};
constexpr int kTrendChannels = 19;

struct TrendChannelInfo {
    const char* name;        // as the script names it: outputFrequency, S1 ...
    const char* title;       // as the Trend window shows it
    const char* unit;        // "" for on/off traces
    bool digital;            // 0 or 1
    float minimum, maximum;  // a sensible fixed scale for the window
};

const TrendChannelInfo& ChannelInfo(TrendChannel c);
// The channel of a name, case-insensitive.
std::optional<TrendChannel> FindTrendChannel(const std::string& name);

// What starts a triggered capture.
enum class TrendTrigger { FreeRunning, OnRun, OnFault, OnReference };

struct TrendSample {
    int64_t t = 0;  // ms on the simulator's clock
    std::array<float, kTrendChannels> values{};
};

class TrendRecorder {
public:
    // 10 minutes at one sample per 10 ms.
    static constexpr int kCapacity = 60000;

    // Starts recording the given channels (all when empty), dropping what was held.
    void Start(const std::vector<TrendChannel>& channels = {});
    void Stop() { running_ = false; }
    bool Running() const { return running_; }
    const std::vector<TrendChannel>& Channels() const { return channels_; }

    // One control cycle. Every channel is stored; the chosen ones are what is
    // exported and shown.
    void Sample(int64_t t, const DriveState& s, const DriveSimulation& m, const FormControls& f);

    // Held samples, oldest first: index 0 .. Size()-1.
    int Size() const { return size_; }
    const TrendSample& At(int i) const;

    // Trigger: the time of the first sample at which the condition became
    // true after Arm; none while it has not.
    void Arm(TrendTrigger trigger);
    TrendTrigger Trigger() const { return trigger_; }
    std::optional<int64_t> TriggeredAt() const { return triggeredAt_; }

    // CSV of the held samples whose time lies in [from, to]: a header naming
    // each chosen channel with its unit, then a row per sample, time first.
    std::string Csv(int64_t from = INT64_MIN, int64_t to = INT64_MAX) const;
    // The same of the given channels, as the Trend window shows them.
    std::string Csv(int64_t from, int64_t to, const std::vector<TrendChannel>& channels) const;

private:
    std::vector<TrendSample> ring_;
    int head_ = 0;  // where the next sample goes
    int size_ = 0;
    bool running_ = false;
    std::vector<TrendChannel> channels_;
    TrendTrigger trigger_ = TrendTrigger::FreeRunning;
    // The trigger conditions at the last sample, by TrendTrigger.
    std::array<bool, 4> conditions_{};
    bool armedWas_ = false;
    std::optional<int64_t> triggeredAt_;
};

}  // namespace qd

/*
 * Records the drive's quantities and terminal states into a fixed ring of samples, one per Sample
 * call, and exports a span of them as CSV. Start allocates the ring, clears what it held and picks
 * the exported channels. Sample refreshes the trigger conditions on every call, even while
 * stopped, but stores a sample only while running. At maps an oldest-first index onto the ring.
 * Arm chooses the trigger condition and records its present state, so that only a later
 * false-to-true change sets the trigger time.
 */
#include "app/TrendRecorder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace qd {

namespace {

// The rows must follow the order of TrendChannel, because ChannelInfo indexes this table by the
// enum value and Sample writes values by position. For example, S1 is row and slot 9.
constexpr TrendChannelInfo kChannels[kTrendChannels] = {
    {"outputFrequency", "Output Frequency", "Hz", false, -60, 60},
    {"frequencyReference", "Frequency Reference", "Hz", false, -60, 60},
    {"motorSpeed", "Motor Speed", "RPM", false, 0, 1800},
    {"outputCurrent", "Output Current", "A", false, 0, 20},
    {"outputVoltage", "Output Voltage", "V", false, 0, 240},
    {"outputTorque", "Output Torque", "%", false, 0, 200},
    {"overload", "Motor Overload", "%", false, 0, 100},
    {"pidSetpoint", "PID Setpoint", "%", false, 0, 100},
    {"pidFeedback", "PID Feedback", "%", false, 0, 100},
    {"S1", "Input S1", "", true, 0, 1},
    {"S2", "Input S2", "", true, 0, 1},
    {"S3", "Input S3", "", true, 0, 1},
    {"S4", "Input S4", "", true, 0, 1},
    {"S5", "Input S5", "", true, 0, 1},
    {"S6", "Input S6", "", true, 0, 1},
    {"S7", "Input S7", "", true, 0, 1},
    {"MA", "Output MA", "", true, 0, 1},
    {"P1", "Output P1", "", true, 0, 1},
    {"P2", "Output P2", "", true, 0, 1},
};

// The overload estimate trips at this figure.
constexpr float kOverloadTrip = 100000;

// Compares lengths first, so std::equal never reads past the end of `other`. The cast to unsigned
// char keeps tolower defined for bytes above 127.
bool SameName(const std::string& a, const char* b) {
    const std::string other(b);
    return a.size() == other.size() &&
           std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A NaN or infinite reading is stored as 0, so it cannot spoil the CSV or the window's scale.
float Finite(double v) {
    return std::isfinite(v) ? static_cast<float>(v) : 0.0f;
}

// Up to 4 decimals, trailing zeros dropped: what the script's numbers look like.
std::string Number(float v) {
    // The largest float printed with four decimals is at most 45 characters, counting the sign, 39
    // digits, the point and the decimals. The 48-byte buffer therefore always holds it.
    char text[48];
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(v));
    std::string s(text);
    // "%.4f" always prints a point, so the strip stops at or after it. For example, "12.5000"
    // becomes "12.5", and "100.0000" becomes "100." before the point is removed.
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.00001 prints "-0.0000" and strips to "-0", which is shown as "0".
    if (s == "-0") s = "0";
    return s;
}

}  // namespace

// There is no range check, so c must be one of the enum's values.
const TrendChannelInfo& ChannelInfo(TrendChannel c) {
    return kChannels[static_cast<int>(c)];
}

std::optional<TrendChannel> FindTrendChannel(const std::string& name) {
    for (int i = 0; i < kTrendChannels; ++i)
        if (SameName(name, kChannels[i].name)) return static_cast<TrendChannel>(i);
    return std::nullopt;
}

// Filling all kCapacity slots here is what lets Sample run without allocating. Any held samples
// and any pending trigger time are discarded.
void TrendRecorder::Start(const std::vector<TrendChannel>& channels) {
    ring_.assign(kCapacity, TrendSample{});
    head_ = size_ = 0;
    channels_ = channels;
    if (channels_.empty())
        for (int i = 0; i < kTrendChannels; ++i) channels_.push_back(static_cast<TrendChannel>(i));
    triggeredAt_.reset();
    // Seeding from the current conditions means a condition that is already true at Start does not
    // trigger until it next becomes true.
    armedWas_ = conditions_[static_cast<size_t>(trigger_)];
    running_ = true;
}

void TrendRecorder::Sample(int64_t t, const DriveState& s, const DriveSimulation& m,
                           const FormControls& f) {
    const bool running = s.runningForward || s.runningReverse;
    // The slots follow TrendTrigger: FreeRunning is always true, then running, fault latched, and
    // at reference. At reference means running with a nonzero reference and output within 0.01 Hz
    // of it. These are updated before the running_ check, so Arm and Start see fresh values while
    // recording is stopped.
    conditions_ = {true, running, s.faultLatched,
                   running && s.frequencyReference != 0 &&
                       std::fabs(s.outputFrequency - s.frequencyReference) < 0.01f};
    if (!running_) return;

    TrendSample& sample = ring_[static_cast<size_t>(head_)];
    sample.t = t;
    auto& v = sample.values;
    v[0] = s.outputFrequency;
    v[1] = s.frequencyReference;
    v[2] = Finite(f.RPM.value);
    v[3] = s.outputCurrent;
    v[4] = s.outputVoltage;
    v[5] = s.outputTorque;
    // Shows the overload estimate as a percentage of the trip figure: an estimate of 50000 is
    // stored as 50.
    v[6] = m.overloadEstimate / kOverloadTrip * 100.0f;
    v[7] = m.pidSetpoint;
    v[8] = m.pidFeedback;
    const auto inputs = f.Inputs();
    // The inputs fill the slots from 9 upward, in the order Inputs() returns them.
    for (size_t k = 0; k < inputs.size(); ++k) v[9 + k] = inputs[k]->on ? 1.0f : 0.0f;
    v[16] = f.MA.lit ? 1.0f : 0.0f;
    v[17] = f.P1.lit ? 1.0f : 0.0f;
    v[18] = f.P2.lit ? 1.0f : 0.0f;
    // head_ wraps to 0 after the last slot. Once size_ reaches kCapacity, each new sample
    // overwrites the oldest one.
    head_ = (head_ + 1) % kCapacity;
    size_ = std::min(size_ + 1, kCapacity);

    const bool now = conditions_[static_cast<size_t>(trigger_)];
    // Fires at most once per Arm or Start, on the first false-to-true change, and never for
    // FreeRunning. Later changes are ignored until the recorder is armed again.
    if (!triggeredAt_ && trigger_ != TrendTrigger::FreeRunning && now && !armedWas_)
        triggeredAt_ = t;
    armedWas_ = now;
}

const TrendSample& TrendRecorder::At(int i) const {
    // Until the ring is full, the oldest sample is in slot 0; after that it is in slot head_. For
    // example, with a full ring and head_ 5, At(0) is slot 5 and At(59995) wraps to slot 0.
    const int oldest = size_ < kCapacity ? 0 : head_;
    return ring_[static_cast<size_t>((oldest + i) % kCapacity)];
}

void TrendRecorder::Arm(TrendTrigger trigger) {
    trigger_ = trigger;
    triggeredAt_.reset();
    // A condition already true at arming waits for its next beginning.
    armedWas_ = conditions_[static_cast<size_t>(trigger)];
}

std::string TrendRecorder::Csv(int64_t from, int64_t to) const {
    return Csv(from, to, channels_);
}

std::string TrendRecorder::Csv(int64_t from, int64_t to,
                               const std::vector<TrendChannel>& channels) const {
    // The header starts with "t (ms)" and adds a unit in parentheses only when the unit is
    // non-empty, for example "outputFrequency (Hz)" but plain "S1".
    std::string out = "t (ms)";
    for (TrendChannel c : channels) {
        const TrendChannelInfo& info = ChannelInfo(c);
        out += ',';
        out += info.name;
        if (*info.unit) out += std::string(" (") + info.unit + ")";
    }
    out += '\n';
    // Walks every held sample oldest first and keeps those whose time is inside the inclusive
    // range [from, to].
    for (int i = 0; i < size_; ++i) {
        const TrendSample& sample = At(i);
        if (sample.t < from || sample.t > to) continue;
        out += std::to_string(sample.t);
        for (TrendChannel c : channels) {
            out += ',';
            out += Number(sample.values[static_cast<size_t>(c)]);
        }
        out += '\n';
    }
    return out;
}

}  // namespace qd

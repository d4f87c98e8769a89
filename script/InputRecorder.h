// Records what a trainee does in a front end as lines of the script language,
// each at its time on the simulator's clock, so a saved attempt is a script that
// `qd720-script` replays digit for digit. Events (keys, button clicks) are told
// to it; settings (power, switches, knobs, slider, board, lists) it finds by
// comparing the form with what it saw last.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/SimForm.h"

namespace qd::script {

class InputRecorder {
public:
    // Begins a recording of `form` as it is now; the model's random source is
    // pinned by a `seed` line so the replay draws the same numbers. A replay
    // starts from a fresh simulator: begin where the simulator is fresh (at
    // start-up, or after a lesson's start block, which the grader replays).
    // Settings that differ from a fresh simulator's (the trainee's board, say)
    // are its first lines.
    void Start(const TSimForm& form);
    bool Recording() const { return recording_; }
    // Ends the recording with the time up to now, so goals that had to hold
    // for a while after the last input hold in the replay as well.
    void Stop(const TSimForm& form);

    // A command that is an event, as the script writes it: "key UP",
    // "click FAULT", "press ALARM". Settings changed before it are noted first.
    void Event(const TSimForm& form, const std::string& command);
    // Notes the settings that differ from what was seen last.
    void Observe(const TSimForm& form);

    // The recording so far, as a script.
    std::string Script() const;

private:
    struct Seen {
        bool power = false, baseblock = false, board = false;
        std::array<bool, 7> inputs{};
        double a1 = 0, a2 = 0, current = 0, torque = 0, rp = 0;
        std::array<int, 4> lists{};
    };
    static Seen Take(const FormControls& form);
    void Line(const TSimForm& form, const std::string& command);

    bool recording_ = false;
    int64_t lastTime_ = 0;
    Seen seen_;
    std::vector<std::string> lines_;
};

}  // namespace qd::script

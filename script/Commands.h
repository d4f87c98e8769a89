// The commands of the script language acting on one simulator: the runner's
// lines, a lesson's start block and a recorded attempt all go through here.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "app/SimForm.h"
#include "script/Json.h"
#include "script/ScriptText.h"

namespace qd::script {

// Compares an expected value with the snapshot's; numbers within the tolerance.
bool Matches(const Json& expected, const Json& actual, double tolerance);

// A field of the snapshot: "state", "lamps.RUN", "segments.0" or "segments[0]";
// nullptr when there is none.
const Json* FieldOf(const Json& snapshot, const std::string& path);

class CommandSession {
public:
    using Emit = std::function<void(const Json&)>;
    CommandSession(TSimForm& form, Emit onLine) : form_(form), emit_(std::move(onLine)) {}

    // One line, its comment already stripped. Throws ScriptError.
    void Execute(int lineNumber, const std::string& line);

    bool expectFailed = false;

private:
    static void Trace(TSimForm& form, const std::vector<std::string>& w);
    void Expect(TSimForm& form, int lineNumber, const std::string& line);

    TSimForm& form_;
    Emit emit_;
};

}  // namespace qd::script

// How a lesson's goals read to a trainee, the same in every front end:
// "Output frequency is at least 30 for 2 s".
#pragma once

#include <string>

#include "script/Lesson.h"

namespace qd::script {

std::string GoalText(const Goal& goal);

}  // namespace qd::script

// The tool tip of each control of the main window, by inventory name: what a
// trainee reads when pointing at it, the same in every front end.
#pragma once

#include <string_view>

namespace qd {

// The tip of the named control or decoration; empty when it has none.
std::string_view ControlTip(std::string_view name);

}  // namespace qd

// What a script sees of the simulator at one instant.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/SimForm.h"
#include "script/Json.h"

namespace qd::script {

// The glyph a segment code is read as: a digit, a letter, '-', ' ' or '?'.
char GlyphOf(uint8_t segments);

Json TakeSnapshot(TSimForm& form);

// One top-level field of the snapshot ("lamps", "display"), case-insensitive,
// without taking the rest; none for an unknown name.
std::optional<Json> TakeSnapshotField(TSimForm& form, const std::string& name);

}  // namespace qd::script

// The instructor's guide to lessons and grading: the Markdown pages shipped in
// the `guide` folder beside the program, shown in a window of their own (links
// between the pages open there too).
#pragma once

#include <QString>

#include "core/MessageBoxes.h"

class QTextBrowser;
class QWidget;

namespace qd::qt {

// The guide's first page beside the program.
QString InstructorGuidePath();
// Opens (or raises) the guide; a message when it is missing.
QTextBrowser* ShowInstructorGuide(QWidget* parent, MessageBoxes& messages,
                                  const QString& path = InstructorGuidePath());

}  // namespace qd::qt

// The parameter sheet a trainee hands in: the modified parameters (code, name,
// value, unit) on one page, printed or saved as a PDF.
#pragma once

#include <QString>
#include <vector>

#include "app/ParameterCompare.h"

class QPagedPaintDevice;

namespace qd::qt {

// Paints the sheet; a long list gets smaller type first and a further page only
// when even that cannot hold it, so no row is ever left out.
void PaintParameterSheet(QPagedPaintDevice& device, const std::vector<CompareRow>& rows,
                         int controlMethod);

// Writes the sheet as an A4 PDF; false when the file cannot be written.
bool WriteParameterSheetPdf(const QString& path, const std::vector<CompareRow>& rows,
                            int controlMethod);

}  // namespace qd::qt

/*
 * Lays out the parameter sheet on any paged device, a PDF writer or a printer: a title, a line
 * with the control method, row count and print time, a line to sign by hand, then a four-column
 * table. Sizes are in points, turned into device pixels through the device's logical resolution.
 * WriteParameterSheetPdf sets up an A4 writer without page margins, paints through the same
 * routine and judges success by the file left behind.
 */
#include "platform/qt/ParameterSheet.h"

#include <QDateTime>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace qd::qt {

namespace {

// Type sizes in points: the rows shrink to this before a page more is started.
constexpr double kRowPoints = 10;
// The fit loop below steps by half a point, from 10 down to 6.5 at most; whatever still overflows
// at 6.5 goes on to further pages.
constexpr double kSmallestRowPoints = 6.5;

}  // namespace

void PaintParameterSheet(QPagedPaintDevice& device, const std::vector<CompareRow>& rows,
                         int controlMethod) {
    QPainter p(&device);
    const double dpi = device.logicalDpiY();
    // At 300 dpi, px(12) = 12 × 300 / 72 = 50 pixels.
    const auto px = [dpi](double points) { return points * dpi / 72.0; };
    const QRectF page(0, 0, device.width(), device.height());
    const double margin = px(12);
    const QRectF area = page.adjusted(margin, margin, -margin, -margin);

    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPointSizeF(16);
    title.setBold(true);
    QFont text(QStringLiteral("DejaVu Sans"));
    text.setPointSizeF(10);
    p.setFont(title);
    double y = area.top();
    const double titleHeight = p.fontMetrics().height();
    p.drawText(QRectF(area.left(), y, area.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("QD720 Parameter Sheet"));
    y += titleHeight + px(6);
    p.setFont(text);
    const double line = p.fontMetrics().height();
    p.drawText(QRectF(area.left(), y, area.width(), line), Qt::AlignLeft,
               QStringLiteral("Control method (A1-02): %1        Modified parameters: %2        "
                              "Printed: %3")
                   .arg(controlMethod)
                   .arg(rows.size())
                   .arg(QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat)));
    y += line + px(10);
    p.drawText(QRectF(area.left(), y, area.width(), line), Qt::AlignLeft,
               QStringLiteral("Name: ______________________________        Date: "
                              "______________        Signature: ______________"));
    y += line + px(14);

    // The largest row size at which every row fits what is left of the page.
    const double left = area.bottom() - y;
    double rowPoints = kRowPoints;
    const auto rowHeight = [&](double points) { return px(points) * 1.45; };
    // The header counts as a row. At 300 dpi a 10-point row is 41.67 × 1.45 ≈ 60.4 pixels, so 30
    // rows need 31 × 60.4 ≈ 1873 pixels; if less room is left, the size drops half a point and is
    // tried again.
    while (rowPoints > kSmallestRowPoints &&
           rowHeight(rowPoints) * static_cast<double>(rows.size() + 1) > left)
        rowPoints -= 0.5;
    QFont rowFont = text;
    rowFont.setPointSizeF(rowPoints);
    QFont headFont = rowFont;
    headFont.setBold(true);
    const double h = rowHeight(rowPoints);
    // Column edges: code, name, value, unit.
    const double w = area.width();
    const double cols[] = {area.left(), area.left() + w * 0.12, area.left() + w * 0.70,
                           area.left() + w * 0.86, area.right()};
    const auto row = [&](const QString& a, const QString& b, const QString& c, const QString& d,
                         bool head) {
        p.setFont(head ? headFont : rowFont);
        const QString cells[] = {a, b, c, d};
        for (int i = 0; i < 4; ++i) {
            // Each cell keeps 3 points clear on both sides, and text too wide is cut with an
            // ellipsis rather than running into the next column.
            const QRectF r(cols[i] + px(3), y, cols[i + 1] - cols[i] - px(6), h);
            const Qt::Alignment align =
                (i == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
            p.drawText(
                r, align,
                p.fontMetrics().elidedText(cells[i], Qt::ElideRight, static_cast<int>(r.width())));
        }
        y += h;
        // The pen returns to black after the rule so the next row's text is not drawn grey.
        p.setPen(
            QPen(QColor(head ? 0 : 170, head ? 0 : 170, head ? 0 : 170), px(head ? 0.8 : 0.3)));
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        p.setPen(Qt::black);
    };
    const auto header = [&] {
        row(QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Value"),
            QStringLiteral("Unit"), true);
    };
    header();
    if (rows.empty())
        row(QString(), QStringLiteral("(every parameter is at its factory setting)"), QString(),
            QString(), false);
    for (const CompareRow& r : rows) {
        // A row that would cross the bottom margin starts a new page at the top, with the header
        // repeated but not the title or the signing line.
        if (y + h > area.bottom()) {
            device.newPage();
            y = area.top();
            header();
        }
        row(QString::fromStdString(r.code), QString::fromStdString(r.name),
            QString::fromStdString(r.now), QString::fromStdString(r.unit), false);
    }
}

bool WriteParameterSheetPdf(const QString& path, const std::vector<CompareRow>& rows,
                            int controlMethod) {
    {
        // QPdfWriter says nothing of a file it could not open.
        QFile probe(path);
        // Opening with Truncate creates or empties the file, so a path that cannot be written
        // fails here before any painting.
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    }
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(300);
    pdf.setTitle(QStringLiteral("QD720 Parameter Sheet"));
    pdf.setCreator(QStringLiteral("QD720 Programming Simulator"));
    PaintParameterSheet(pdf, rows, controlMethod);
    // The painter in PaintParameterSheet has ended by now, so an empty file means nothing was
    // written.
    return QFile(path).size() > 0;
}

}  // namespace qd::qt

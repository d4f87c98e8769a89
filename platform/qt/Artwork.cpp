/*
 * Paints the simulator's artwork with QPainter: seven-segment digits, a keypad sketch used by the
 * splash screen, a motor with a turning fan, control and main-circuit terminal boards, a face
 * plate, a network port and document icons. Every routine saves and restores the painter, so the
 * pen, brush, font and render hints set here do not leak to the caller. Most sizes are fractions
 * of the given rectangle, while the splash text, fins, screws and labels use fixed pixel offsets.
 * MotorFanRect shares MotorBody's geometry with DrawMotor, so the fan cover can be located without
 * drawing.
 */
#include "platform/qt/Artwork.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>
#include <array>

namespace qd::qt {

// Bit i of code lights segment i in the order a to g, so code 6 lights b and c. Bit 7 is ignored,
// and unlit segments are still drawn in the unlit colour.
void DrawSegments(QPainter& p, const QRectF& r, uint8_t code, const QColor& lit,
                  const QColor& unlit) {
    // Segments are hexagons on a slanted grid, as on the real display.
    const double w = r.width(), h = r.height();
    // For a 20 by 40 cell, t = 3.2 and slant = 2.4.
    const double t = std::min(w, h) * 0.16;  // stroke thickness
    const double slant = w * 0.12;
    const double x0 = r.left() + t * 0.5 + slant, x1 = r.right() - t * 0.5;
    const double yTop = r.top() + t * 0.5, yMid = r.center().y(), yBot = r.bottom() - t * 0.5;
    // The bottom row is shifted left by the full slant and the top row not at all, linearly in
    // between.
    auto skew = [&](double x, double y) {
        // The top leans to the right.
        const double f = (yBot - y) / (yBot - yTop);
        return QPointF(x - slant + slant * f, y);
    };
    // The slant subtracted from a and b is added back before skewing, so a bar runs from 0.6 t
    // inside x0 to 0.6 t inside x1, with pointed ends g = t/2 deep.
    auto horizontal = [&](double y) {
        const double a = x0 + t * 0.6 - slant, b = x1 - t * 0.6 - slant;
        const double g = t * 0.5;
        return QPolygonF({skew(a + slant, y), skew(a + g + slant, y - g),
                          skew(b - g + slant, y - g), skew(b + slant, y),
                          skew(b - g + slant, y + g), skew(a + g + slant, y + g)});
    };
    // Each vertical bar is shortened by 0.6 t at both ends, so it meets the bars above and below
    // at a gap instead of overlapping them.
    auto vertical = [&](double x, double ya, double yb) {
        const double g = t * 0.5;
        ya += t * 0.6;
        yb -= t * 0.6;
        return QPolygonF({skew(x, ya), skew(x + g, ya + g), skew(x + g, yb - g), skew(x, yb),
                          skew(x - g, yb - g), skew(x - g, ya + g)});
    };
    const std::array<QPolygonF, 7> seg = {
        horizontal(yTop),                                // a
        vertical(x1, yTop, yMid),                        // b
        vertical(x1, yMid, yBot),                        // c
        horizontal(yBot),                                // d
        vertical(x0 - slant + 0.0 + slant, yMid, yBot),  // e
        vertical(x0, yTop, yMid),                        // f
        horizontal(yMid),                                // g
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        p.setBrush((code >> i) & 1 ? lit : unlit);
        p.drawPolygon(seg[static_cast<size_t>(i)]);
    }
    p.restore();
}

void DrawKeypadSketch(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(58, 62, 70));
    p.setPen(QPen(QColor(150, 156, 166), 2));
    p.drawRoundedRect(r, 10, 10);

    // The display: five digits, each with its decimal point; " 60.00".
    const double m = r.width() * 0.08;
    // The display has 8% side margins and takes a fifth of the sketch's height.
    const QRectF lcd(r.left() + m, r.top() + m * 1.2, r.width() - 2 * m, r.height() * 0.2);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(lcd, 4, 4);
    const char text[] = " 6000";
    // The five cells share the display width less a 4-pixel margin on each side. Each digit takes
    // 66% of its cell, starting 8% in, and the point sits at 80%.
    const double cell = (lcd.width() - 8) / 5;
    const double dh = lcd.height() * 0.7;
    for (int i = 0; i < 5; ++i) {
        const double x = lcd.left() + 4 + i * cell;
        DrawSegments(p, QRectF(x + cell * 0.08, lcd.center().y() - dh / 2, cell * 0.66, dh),
                     CharacterCode(text[i]), kSegmentLit, kSegmentUnlit);
        // Only the third point is lit, which puts the decimal point after "60".
        p.setBrush(i == 2 ? kSegmentLit : kSegmentUnlit);
        // The point is at least 2 pixels so it stays visible in a small sketch.
        const double dot = std::max(2.0, cell * 0.1);
        p.drawEllipse(QRectF(x + cell * 0.8, lcd.center().y() + dh / 2 - dot, dot, dot));
    }

    // ALM, REV, DRV and FOUT.
    const double lampY = lcd.bottom() + r.height() * 0.04;
    const double lampH = std::max(3.0, r.height() * 0.035);
    const double lampW = (lcd.width() - 3 * m * 0.5) / 4;
    for (int i = 0; i < 4; ++i) {
        // The third lamp, DRV in the order above, is green; the others are drawn unlit.
        p.setBrush(i == 2 ? QColor(30, 200, 60) : QColor(214, 218, 224));
        p.drawRect(QRectF(lcd.left() + i * (lampW + m * 0.5), lampY, lampW, lampH));
    }

    // The eight keys as on the keypad: ESC RESET ENTER / RUN UP STOP / LO/RE DOWN.
    struct Key {
        const char* caption;  // none: an arrow, up or down
        int col, row;
        bool lamp;
    };
    const Key keys[] = {{"ESC", 0, 0, false},  {"RESET", 1, 0, false}, {"ENTER", 2, 0, false},
                        {"RUN", 0, 1, true},   {nullptr, 1, 1, false}, {"STOP", 2, 1, false},
                        {"LO/RE", 0, 2, true}, {nullptr, 1, 2, false}};
    const double top = lampY + lampH + r.height() * 0.06;
    const double gap = m * 0.6;
    const double keyW = (r.width() - 2 * m - 2 * gap) / 3;
    const double rowH = (r.bottom() - m - top) / 3;
    // Key height is capped by the row height less the gap and by 70% of the key width, so keys
    // stay wide on a tall sketch.
    const double keyH = std::min(rowH - gap, keyW * 0.7);
    QFont f = p.font();
    // Caption size is 34% of the key height, at least 1 pixel.
    f.setPixelSize(std::max(1, static_cast<int>(keyH * 0.34)));
    f.setBold(true);
    p.setFont(f);
    for (const Key& k : keys) {
        const QRectF key(r.left() + m + k.col * (keyW + gap), top + k.row * rowH, keyW, keyH);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(96, 100, 110));
        p.drawRoundedRect(key, 4, 4);
        if (k.lamp) {
            p.setBrush(QColor(30, 200, 60));
            const double d = keyH * 0.2;
            p.drawEllipse(QRectF(key.left() + d * 0.5, key.top() + d * 0.5, d, d));
        }
        if (!k.caption) {
            // A key without a caption gets an arrow. dir is -1 in row 1, putting the tip above the
            // centre, and +1 in row 2, pointing it down.
            const double a = keyH * 0.22, dir = k.row == 1 ? -1 : 1;
            const QPointF c = key.center();
            p.setBrush(QColor(236, 238, 242));
            p.drawPolygon(QPolygonF({QPointF(c.x() - a, c.y() - dir * a * 0.6),
                                     QPointF(c.x() + a, c.y() - dir * a * 0.6),
                                     QPointF(c.x(), c.y() + dir * a * 0.7)}));
        } else if (f.pixelSize() >= 6) {  // captions only where they can be read
            p.setPen(QColor(236, 238, 242));
            p.drawText(key, Qt::AlignCenter, QString::fromLatin1(k.caption));
        }
    }
    p.restore();
}

// Uses fixed pixel positions: the keypad is 146 pixels wide at 34 from the left, and the text
// column starts 210 pixels in.
void DrawSplash(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(r.topLeft(), r.bottomRight());
    bg.setColorAt(0, QColor(22, 48, 92));
    bg.setColorAt(1, QColor(8, 18, 38));
    p.fillRect(r, bg);
    // The drive's keypad on the left.
    DrawKeypadSketch(p, QRectF(r.left() + 34, r.top() + 22, 146, r.height() - 44));
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(34);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(r.left() + 210, r.top() + 60, r.width() - 230, 50),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("QD720"));
    f.setPixelSize(24);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRectF(r.left() + 210, r.top() + 110, r.width() - 230, 36),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Programming Simulator"));
    f.setPixelSize(14);
    p.setFont(f);
    p.setPen(QColor(170, 190, 220));
    p.drawText(QRectF(r.left() + 210, r.top() + 190, r.width() - 230, 24),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Torvane  \u2022  Loading..."));
    p.restore();
}

namespace {
// The body spans 22% to 78% of the width and 15% to 77% of the height; the fan cover fills the
// space to its right.
QRectF MotorBody(const QRectF& r) {
    const double h = r.height();
    return QRectF(r.left() + r.width() * 0.22, r.top() + h * 0.15, r.width() * 0.56, h * 0.62);
}
}  // namespace

QRectF MotorFanRect(const QRectF& r) {
    const QRectF body = MotorBody(r);
    // Starts 2 pixels inside the body's right edge and runs to the right edge of r, 4 pixels
    // shorter than the body at top and at bottom.
    return QRectF(body.right() - 2, body.top() + 4, r.right() - body.right(), body.height() - 8);
}

void DrawMotor(QPainter& p, const QRectF& r, double fanAngle, bool running) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double h = r.height();
    const QRectF body = MotorBody(r);
    // Feet.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 74, 80));
    p.drawRect(QRectF(body.left() + 8, body.bottom() - 2, 18, h * 0.14));
    p.drawRect(QRectF(body.right() - 26, body.bottom() - 2, 18, h * 0.14));
    // The base plate sits at 90% of the height, below the feet.
    p.drawRect(QRectF(body.left(), r.top() + h * 0.9, body.width(), h * 0.06));
    // Shaft.
    p.setBrush(QColor(180, 184, 190));
    // The shaft runs from the left edge of r to the body and is 10 pixels thick.
    p.drawRect(QRectF(r.left() + 2, body.center().y() - 5, body.left() - r.left(), 10));
    // Body with cooling fins.
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, QColor(64, 110, 170));
    g.setColorAt(0.45, QColor(120, 170, 225));
    g.setColorAt(1, QColor(30, 60, 110));
    p.setBrush(g);
    p.setPen(QPen(QColor(20, 40, 80), 1));
    p.drawRoundedRect(body, 6, 6);
    p.setPen(QPen(QColor(25, 50, 95, 160), 1.2));
    // Fins are drawn every 7 pixels and kept clear of the rounded ends.
    for (double y = body.top() + 6; y < body.bottom() - 4; y += 7)
        p.drawLine(QPointF(body.left() + 4, y), QPointF(body.right() - 4, y));
    // Terminal box.
    p.setPen(QPen(QColor(20, 40, 80), 1));
    p.setBrush(QColor(84, 130, 190));
    p.drawRect(QRectF(body.center().x() - 16, body.top() - h * 0.1, 32, h * 0.1));
    // Fan cover with the fan seen through it.
    const QRectF cover = MotorFanRect(r);
    p.setBrush(QColor(46, 50, 58));
    p.drawRoundedRect(cover, 8, 8);
    const QPointF c = cover.center();
    // The blade radius is 42% of the cover's smaller side.
    const double rad = std::min(cover.width(), cover.height()) * 0.42;
    p.setPen(Qt::NoPen);
    p.setBrush(running ? QColor(235, 235, 235) : QColor(170, 170, 170));
    // Four blades sit 90 degrees apart, all turned by fanAngle in degrees. Each blade is a closed
    // curve from the hub out to the radius and back, drawn lighter while running.
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(c);
        p.rotate(fanAngle + i * 90);
        QPainterPath blade;
        blade.moveTo(0, 0);
        blade.cubicTo(rad * 0.3, -rad * 0.35, rad * 0.9, -rad * 0.25, rad, 0);
        blade.cubicTo(rad * 0.8, rad * 0.15, rad * 0.3, rad * 0.15, 0, 0);
        p.drawPath(blade);
        p.restore();
    }
    p.setBrush(QColor(90, 94, 100));
    p.drawEllipse(c, rad * 0.18, rad * 0.18);
    p.setPen(QPen(QColor(20, 22, 26, 200), 1.5));
    p.setBrush(Qt::NoBrush);
    // Guard rings sit at 0.35, 0.67 and 0.99 of the radius; the next step, 1.31, ends the loop.
    for (double d = 0.35; d < 1.01; d += 0.32) p.drawEllipse(c, rad * d, rad * d);
    p.restore();
}

namespace {
// Labels share the row's width equally. Each screw sits at 35% of the cell height with a slot
// across it, and its name goes below.
void DrawScrews(QPainter& p, const QRectF& row, const QStringList& labels) {
    const double step = row.width() / labels.size();
    QFont f = p.font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    for (int i = 0; i < labels.size(); ++i) {
        const QRectF cell(row.left() + i * step, row.top(), step, row.height());
        const QPointF c(cell.center().x(), cell.top() + cell.height() * 0.35);
        const double rad = std::min(step, cell.height()) * 0.22;
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(200, 200, 196));
        p.drawEllipse(c, rad, rad);
        p.drawLine(QPointF(c.x() - rad * 0.7, c.y()), QPointF(c.x() + rad * 0.7, c.y()));
        // A paired name ("R/L1") takes two lines: side by side they run together.
        const QStringList lines = labels[i].split(QLatin1Char('/'));
        // Each text line takes 12 pixels, plus 2 overall: "R/L1" is drawn as "R/" over "L1" in 26
        // pixels, and a plain name in 14.
        const double textH = 12.0 * lines.size() + 2;
        p.setPen(Qt::white);
        p.drawText(QRectF(cell.left(), cell.bottom() - textH, cell.width(), textH),
                   Qt::AlignHCenter | Qt::AlignBottom,
                   lines.size() > 1 ? lines[0] + QStringLiteral("/\n") + lines[1] : labels[i]);
    }
}
}  // namespace

void DrawTerminalBoard(QPainter& p, const QRectF& r, bool alternate) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(10, 50, 20), 1));
    // alternate changes the board colour and the label set: 22 screws without S7 and with H1
    // before HC, against 23 in the other layout.
    p.setBrush(alternate ? QColor(24, 84, 60) : QColor(22, 96, 42));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    // Terminal block along the bottom edge.
    const QRectF block(r.left() + 8, r.bottom() - 40, r.width() - 16, 34);
    p.setBrush(QColor(30, 30, 34));
    p.drawRect(block);
    const QStringList labels =
        alternate
            ? QStringList{"SC", "S1", "S2", "S3", "S4", "S5", "S6", "H1", "HC", "A1", "A2",
                          "+V", "AC", "RP", "MP", "AM", "P1", "P2", "PC", "MA", "MB", "MC"}
            : QStringList{"SC", "S1", "S2", "S3", "S4", "S5", "S6", "S7", "HC", "H1", "A1", "A2",
                          "+V", "AC", "RP", "MP", "AM", "P1", "P2", "PC", "MA", "MB", "MC"};
    DrawScrews(p, block, labels);
    p.restore();
}

void DrawConnector(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(70, 72, 78));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
    // A 52-pixel block, centred vertically with 14-pixel side margins, carries the eleven
    // main-circuit terminals.
    const QRectF block(r.left() + 14, r.center().y() - 26, r.width() - 28, 52);
    p.setBrush(QColor(30, 30, 34));
    p.drawRect(block);
    DrawScrews(p, block,
               {"R/L1", "S/L2", "T/L3", "-", "+1", "+2", "B1", "B2", "U/T1", "V/T2", "W/T3"});
    p.setPen(Qt::white);
    p.drawText(QRectF(r.left(), r.top() + 8, r.width(), 20), Qt::AlignCenter,
               QStringLiteral("Main Circuit Terminals"));
    p.restore();
}

void DrawFacePlate(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(120, 124, 132));
    g.setColorAt(1, QColor(80, 84, 92));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 8, 8);
    p.setPen(QPen(QColor(50, 52, 58), 1.2));
    // Vent slots are drawn every 10 pixels, between 30 and 80 pixels from the top.
    for (double x = r.left() + 24; x < r.right() - 20; x += 10)
        p.drawLine(QPointF(x, r.top() + 30), QPointF(x, r.top() + 80));
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(18);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(r.left(), r.top() + 96, r.width(), 28), Qt::AlignCenter,
               QStringLiteral("QD720"));
    f.setPixelSize(11);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRectF(r.left(), r.top() + 124, r.width(), 20), Qt::AlignCenter,
               QStringLiteral("Compact AC Drive"));
    p.restore();
}

void DrawRj45(QPainter& p, const QRectF& r, bool open) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(66, 68, 74));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
    const QRectF port(r.center().x() - r.width() * 0.28, r.center().y() - r.height() * 0.22,
                      r.width() * 0.56, r.height() * 0.44);
    // When open, this shows the dark port with eight contacts at ninths of its width and the cover
    // lifted above it. When closed, it shows only the cover, 6 pixels larger than the port on each
    // side.
    if (open) {
        p.setBrush(QColor(20, 20, 22));
        p.drawRect(port);
        p.setPen(QPen(QColor(212, 176, 60), 1.5));
        for (int i = 0; i < 8; ++i) {
            const double x = port.left() + port.width() * (i + 1) / 9.0;
            p.drawLine(QPointF(x, port.top() + 3), QPointF(x, port.top() + port.height() * 0.35));
        }
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(QColor(110, 112, 118));
        // The lifted cover runs from 6 pixels below r's top to 4 pixels above the port.
        p.drawRect(QRectF(port.left(), r.top() + 6, port.width(), port.top() - r.top() - 10));
    } else {
        p.setBrush(QColor(110, 112, 118));
        p.drawRoundedRect(port.adjusted(-6, -6, 6, 6), 4, 4);
    }
    p.restore();
}

void DrawDocumentIcon(QPainter& p, const QRectF& r, const QColor& band, const char* tag) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The top-right corner is cut off by 30% of the width along both edges.
    const double fold = r.width() * 0.3;
    QPainterPath page;
    page.moveTo(r.left(), r.top());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.right(), r.bottom());
    page.lineTo(r.left(), r.bottom());
    page.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    // The band sticks out 2 pixels past the page's left edge and runs from the vertical centre
    // down, 80% wide and 32% tall.
    const QRectF b(r.left() - 2, r.center().y(), r.width() * 0.8, r.height() * 0.32);
    p.drawRoundedRect(b, 2, 2);
    p.setPen(Qt::white);
    QFont f = p.font();
    // The tag text is 22% of the icon height, at least 7 pixels, and is read as UTF-8.
    f.setPixelSize(std::max(7, static_cast<int>(r.height() * 0.22)));
    f.setBold(true);
    p.setFont(f);
    p.drawText(b, Qt::AlignCenter, QString::fromUtf8(tag));
    p.restore();
}

}  // namespace qd::qt

// The pictures of the page as SVG, drawn in design pixels like the desktop's
// painters: seven-segment digits, the motor, knob scales, the terminal boards,
// the connector, the faceplate, the RJ45 port and the document icons.
(function (ui) {
  'use strict';

  const NS = 'http://www.w3.org/2000/svg';

  // An SVG element with its attributes, appended to parent when given.
  function node(tag, attrs, parent) {
    const e = document.createElementNS(NS, tag);
    for (const k in attrs || {}) e.setAttribute(k, attrs[k]);
    if (parent) parent.appendChild(e);
    return e;
  }

  // A picture of w x h design pixels; it may draw a little past its edges.
  function picture(w, h, cls) {
    return node('svg', { viewBox: `0 0 ${w} ${h}`, width: w, height: h, class: cls || 'art' });
  }

  const fmt = (n) => Math.round(n * 100) / 100;
  const points = (pts) => pts.map((p) => fmt(p[0]) + ',' + fmt(p[1])).join(' ');

  function text(parent, x, y, s, attrs) {
    const t = node('text', Object.assign({ x: fmt(x), y: fmt(y) }, attrs || {}), parent);
    t.textContent = s;
    return t;
  }

  // Gradients every picture shares, defined once in the document.
  function installDefs() {
    if (document.getElementById('qd-defs')) return;
    const s = node('svg', { id: 'qd-defs', width: 0, height: 0, 'aria-hidden': 'true' });
    s.style.position = 'absolute';
    const defs = node('defs', {}, s);
    const linear = (id, stops, x2, y2) => {
      const g = node('linearGradient', { id, x1: 0, y1: 0, x2: x2 || 0, y2: y2 === undefined ? 1 : y2 }, defs);
      for (const [o, c] of stops) node('stop', { offset: o, 'stop-color': c }, g);
    };
    const radial = (id, stops) => {
      const g = node('radialGradient', { id, cx: 0.35, cy: 0.35, r: 0.7, fx: 0.35, fy: 0.35 }, defs);
      for (const [o, c] of stops) node('stop', { offset: o, 'stop-color': c }, g);
    };
    linear('qd-motor-body', [[0, '#406eaa'], [0.45, '#78aae1'], [1, '#1e3c6e']]);
    linear('qd-face', [[0, '#787c84'], [1, '#50545c']]);
    radial('qd-knob', [[0, '#6e727a'], [1, '#1e2024']]);
    document.body.appendChild(s);
  }

  // The seven segments a..g as hexagons on a slanted grid, inside the rectangle.
  function segmentShapes(L, T, w, h) {
    const R = L + w, B = T + h;
    const t = Math.min(w, h) * 0.16;
    const slant = w * 0.12;
    const x0 = L + t * 0.5 + slant, x1 = R - t * 0.5;
    const yTop = T + t * 0.5, yMid = T + h / 2, yBot = B - t * 0.5;
    const skew = (x, y) => [x - slant + (slant * (yBot - y)) / (yBot - yTop), y];
    const g = t * 0.5;
    const horizontal = (y) => {
      const a = x0 + t * 0.6, b = x1 - t * 0.6;
      return [skew(a, y), skew(a + g, y - g), skew(b - g, y - g), skew(b, y), skew(b - g, y + g), skew(a + g, y + g)];
    };
    const vertical = (x, ya, yb) => {
      ya += t * 0.6;
      yb -= t * 0.6;
      return [skew(x, ya), skew(x + g, ya + g), skew(x + g, yb - g), skew(x, yb), skew(x - g, yb - g), skew(x - g, ya + g)];
    };
    return [horizontal(yTop), vertical(x1, yTop, yMid), vertical(x1, yMid, yBot), horizontal(yBot),
      vertical(x0, yMid, yBot), vertical(x0, yTop, yMid), horizontal(yMid)];
  }

  // Seven polygons a..g in parent; returns them in that order.
  function segments(parent, L, T, w, h, tagged) {
    return segmentShapes(L, T, w, h).map((pts, i) => {
      const p = node('polygon', { points: points(pts), class: 'seg' }, parent);
      if (tagged) p.setAttribute('data-seg', 'abcdefg'[i]);
      return p;
    });
  }

  // The motor: feet, shaft, finned body, terminal box and the fan behind its
  // cover. Returns the picture and the fan's group, turned by the caller.
  function motor(w, h) {
    const s = picture(w, h, 'art motor-art');
    const body = { x: w * 0.22, y: h * 0.15, w: w * 0.56, h: h * 0.62 };
    const right = body.x + body.w, bottom = body.y + body.h;
    const rect = (x, y, rw, rh, attrs) => node('rect', Object.assign({ x: fmt(x), y: fmt(y), width: fmt(rw), height: fmt(rh) }, attrs), s);
    rect(body.x + 8, bottom - 2, 18, h * 0.14, { fill: '#464a50' });
    rect(right - 26, bottom - 2, 18, h * 0.14, { fill: '#464a50' });
    rect(body.x, h * 0.9, body.w, h * 0.06, { fill: '#464a50' });
    rect(2, body.y + body.h / 2 - 5, body.x - 2, 10, { fill: '#b4b8be' });
    rect(body.x, body.y, body.w, body.h, { rx: 6, fill: 'url(#qd-motor-body)', stroke: '#142850' });
    for (let y = body.y + 6; y < bottom - 4; y += 7)
      node('line', { x1: fmt(body.x + 4), y1: fmt(y), x2: fmt(right - 4), y2: fmt(y), stroke: 'rgba(25,50,95,.63)', 'stroke-width': 1.2 }, s);
    rect(body.x + body.w / 2 - 16, body.y - h * 0.1, 32, h * 0.1, { fill: '#5482be', stroke: '#142850' });
    const cover = { x: right - 2, y: body.y + 4, w: w - right, h: body.h - 8 };
    rect(cover.x, cover.y, cover.w, cover.h, { rx: 8, fill: '#2e323a', stroke: '#142850' });
    const cx = cover.x + cover.w / 2, cy = cover.y + cover.h / 2;
    const rad = Math.min(cover.w, cover.h) * 0.42;
    // The blades turn in a layer of their own, so a turn repaints nothing.
    const fan = document.createElement('div');
    fan.className = 'fan';
    Object.assign(fan.style, { left: fmt(cx - rad) + 'px', top: fmt(cy - rad) + 'px', width: fmt(2 * rad) + 'px', height: fmt(2 * rad) + 'px' });
    const blades = picture(2 * rad, 2 * rad, 'art');
    const turn = node('g', { transform: `translate(${fmt(rad)} ${fmt(rad)})` }, blades);
    for (let i = 0; i < 4; ++i) {
      const r = rad;
      node('path', {
        d: `M0 0 C${fmt(r * 0.3)} ${fmt(-r * 0.35)} ${fmt(r * 0.9)} ${fmt(-r * 0.25)} ${fmt(r)} 0 ` +
          `C${fmt(r * 0.8)} ${fmt(r * 0.15)} ${fmt(r * 0.3)} ${fmt(r * 0.15)} 0 0Z`,
        transform: `rotate(${i * 90})`, class: 'blade',
      }, turn);
    }
    fan.appendChild(blades);
    const guard = picture(w, h, 'art');
    node('circle', { cx: fmt(cx), cy: fmt(cy), r: fmt(rad * 0.18), fill: '#5a5e64' }, guard);
    for (let d = 0.35; d < 1.01; d += 0.32)
      node('circle', { cx: fmt(cx), cy: fmt(cy), r: fmt(rad * d), fill: 'none', stroke: 'rgba(20,22,26,.8)', 'stroke-width': 1.5 }, guard);
    return { parts: [s, fan, guard], fan };
  }

  // A knob with its scale: 270 degrees clockwise from the lower left. Returns
  // the picture, the pointer (turned by the caller) and the knob's centre.
  const KNOB_START = 225, KNOB_SWEEP = 270, KNOB_TEXT = 16;
  function knob(w, h, min, max, majorStep, labelPx) {
    const s = picture(w, h, 'art knob-art');
    const c = { x: w / 2, y: (h - KNOB_TEXT) / 2 + 2 };
    const R = Math.min(w, h - KNOB_TEXT) / 2 - 2;
    const minor = 5;
    const majors = Math.round((max - min) / majorStep);
    for (let i = 0; i <= majors * minor; ++i) {
      const a = ((KNOB_START - (KNOB_SWEEP * i) / (majors * minor)) * Math.PI) / 180;
      const major = i % minor === 0;
      const dx = Math.cos(a), dy = -Math.sin(a);
      const r0 = R * 0.62, r1 = R * (major ? 0.76 : 0.7);
      node('line', { x1: fmt(c.x + dx * r0), y1: fmt(c.y + dy * r0), x2: fmt(c.x + dx * r1), y2: fmt(c.y + dy * r1), class: major ? 'tick major' : 'tick' }, s);
      if (major)
        text(s, c.x + dx * R * 0.9, c.y + dy * R * 0.9, String(min + majorStep * (i / minor)),
          { class: 'scale', 'font-size': labelPx, 'text-anchor': 'middle', 'dominant-baseline': 'central' });
    }
    const kr = R * 0.5;
    node('circle', { cx: fmt(c.x), cy: fmt(c.y), r: fmt(kr), fill: 'url(#qd-knob)', stroke: '#0a0a0a' }, s);
    const pointer = node('line', { x1: fmt(c.x + kr * 0.25), y1: fmt(c.y), x2: fmt(c.x + kr * 0.9), y2: fmt(c.y), class: 'pointer' }, s);
    const value = text(s, w / 2, h - KNOB_TEXT / 2, '', { class: 'knob-value', 'font-size': labelPx, 'text-anchor': 'middle', 'dominant-baseline': 'central' });
    return { svg: s, pointer, value, centre: c, radius: R };
  }
  // The pointer's rotation for a fraction of the sweep (screen angles turn clockwise).
  const knobTurn = (frac, c) => `rotate(${fmt(KNOB_SWEEP * frac - KNOB_START)} ${fmt(c.x)} ${fmt(c.y)})`;
  // The fraction of the sweep a point around the centre stands for, 0..1.
  function knobFraction(dx, dy) {
    let along = KNOB_START - (Math.atan2(-dy, dx) * 180) / Math.PI;
    while (along < -45) along += 360;
    while (along > 315) along -= 360;
    return Math.min(Math.max(along, 0), KNOB_SWEEP) / KNOB_SWEEP;
  }

  // A row of screw terminals with their names; "R/L1" takes two lines.
  function screws(s, x, y, w, h, labels) {
    const step = w / labels.length;
    labels.forEach((label, i) => {
      const cx = x + i * step + step / 2, cy = y + h * 0.35;
      const rad = Math.min(step, h) * 0.22;
      node('circle', { cx: fmt(cx), cy: fmt(cy), r: fmt(rad), fill: '#c8c8c4', stroke: '#3c3c3c' }, s);
      node('line', { x1: fmt(cx - rad * 0.7), y1: fmt(cy), x2: fmt(cx + rad * 0.7), y2: fmt(cy), stroke: '#3c3c3c' }, s);
      const lines = label.includes('/') ? [label.split('/')[0] + '/', label.split('/')[1]] : [label];
      lines.forEach((l, k) =>
        text(s, cx, y + h - 3 - 12 * (lines.length - 1 - k), l, { class: 'screw-label', 'text-anchor': 'middle' }));
    });
  }

  const BOARD = ['SC', 'S1', 'S2', 'S3', 'S4', 'S5', 'S6', 'S7', 'HC', 'H1', 'A1', 'A2', '+V', 'AC', 'RP', 'MP', 'AM', 'P1', 'P2', 'PC', 'MA', 'MB', 'MC'];
  const BOARD_ALT = ['SC', 'S1', 'S2', 'S3', 'S4', 'S5', 'S6', 'H1', 'HC', 'A1', 'A2', '+V', 'AC', 'RP', 'MP', 'AM', 'P1', 'P2', 'PC', 'MA', 'MB', 'MC'];

  function terminalBoard(w, h, alternate) {
    const s = picture(w, h, 'art board-art');
    node('rect', { x: 0.5, y: 0.5, width: w - 1, height: h - 1, rx: 6, fill: alternate ? '#18543c' : '#16602a', stroke: '#0a3214' }, s);
    node('rect', { x: 8, y: h - 40, width: w - 16, height: 34, fill: '#1e1e22' }, s);
    screws(s, 8, h - 40, w - 16, 34, alternate ? BOARD_ALT : BOARD);
    return s;
  }

  function connector(w, h) {
    const s = picture(w, h, 'art connector-art');
    node('rect', { x: 1, y: 1, width: w - 2, height: h - 2, rx: 6, fill: '#46484e', stroke: '#282828' }, s);
    node('rect', { x: 14, y: h / 2 - 26, width: w - 28, height: 52, fill: '#1e1e22' }, s);
    screws(s, 14, h / 2 - 26, w - 28, 52, ['R/L1', 'S/L2', 'T/L3', '-', '+1', '+2', 'B1', 'B2', 'U/T1', 'V/T2', 'W/T3']);
    text(s, w / 2, 22, 'Main Circuit Terminals', { class: 'plate-text', 'text-anchor': 'middle', 'font-size': 12 });
    return s;
  }

  function facePlate(w, h) {
    const s = picture(w, h, 'art faceplate-art');
    node('rect', { x: 1, y: 1, width: w - 2, height: h - 2, rx: 8, fill: 'url(#qd-face)', stroke: '#282828' }, s);
    for (let x = 24; x < w - 20; x += 10)
      node('line', { x1: x, y1: 30, x2: x, y2: 80, stroke: '#32343a', 'stroke-width': 1.2 }, s);
    text(s, w / 2, 116, 'QD720', { class: 'plate-text', 'text-anchor': 'middle', 'font-size': 18, 'font-weight': 'bold' });
    text(s, w / 2, 138, 'Compact AC Drive', { class: 'plate-text', 'text-anchor': 'middle', 'font-size': 11 });
    return s;
  }

  function rj45(w, h, open) {
    const s = picture(w, h, 'art rj45-art');
    node('rect', { x: 1, y: 1, width: w - 2, height: h - 2, rx: 6, fill: '#42444a', stroke: '#282828' }, s);
    const px = w / 2 - w * 0.28, py = h / 2 - h * 0.22, pw = w * 0.56, ph = h * 0.44;
    if (open) {
      node('rect', { x: fmt(px), y: fmt(py), width: fmt(pw), height: fmt(ph), fill: '#141416', stroke: '#282828' }, s);
      for (let i = 0; i < 8; ++i) {
        const x = fmt(px + (pw * (i + 1)) / 9);
        node('line', { x1: x, y1: fmt(py + 3), x2: x, y2: fmt(py + ph * 0.35), stroke: '#d4b03c', 'stroke-width': 1.5 }, s);
      }
      node('rect', { x: fmt(px), y: 6, width: fmt(pw), height: fmt(py - 10), fill: '#6e7076', stroke: '#282828' }, s);
    } else {
      node('rect', { x: fmt(px - 6), y: fmt(py - 6), width: fmt(pw + 12), height: fmt(ph + 12), rx: 4, fill: '#6e7076', stroke: '#282828' }, s);
    }
    return s;
  }

  // A page with a folded corner and a coloured band with its tag ("PDF", "?").
  function documentIcon(w, h, tag) {
    const band = tag === 'PDF' ? '#c81e1e' : tag === '?' ? '#1e5ac8' : '#1e963c';
    const s = picture(w, h, 'art icon-art');
    const L = 3, T = 1, R = w - 3, B = h - 1;
    const fold = (R - L) * 0.3;
    node('path', { d: `M${L} ${T}H${fmt(R - fold)}L${R} ${fmt(T + fold)}V${B}H${L}Z`, fill: '#fff', stroke: '#5a5a5a' }, s);
    const by = T + (B - T) / 2;
    node('rect', { x: L - 2, y: fmt(by), width: fmt((R - L) * 0.8), height: fmt((B - T) * 0.32), rx: 2, fill: band }, s);
    text(s, L - 2 + (R - L) * 0.4, by + (B - T) * 0.16, tag, {
      class: 'icon-tag', 'text-anchor': 'middle', 'dominant-baseline': 'central',
      'font-size': Math.max(7, Math.floor((B - T) * 0.22)),
    });
    return s;
  }

  // The frame of the information lines under the keypad.
  function infoFrame(w, h) {
    const s = picture(w, h, 'art frame-art');
    node('rect', { x: 0.5, y: 0.5, width: w - 1, height: h - 1, rx: 5, fill: '#e2e6ec', stroke: '#141418' }, s);
    return s;
  }

  // The rocker: its frame and two halves; CSS lights the half pressed in.
  function rocker(w, h) {
    const s = picture(w, h, 'art rocker-art');
    node('rect', { x: 2, y: 2, width: w - 4, height: h - 4, rx: 8, fill: '#323438', stroke: '#1e1e1e', 'stroke-width': 1.5 }, s);
    const x = 10, y = 10, rw = w - 20, half = (h - 20) / 2;
    node('rect', { x, y, width: rw, height: fmt(half), rx: 5, class: 'rocker-top' }, s);
    node('rect', { x, y: fmt(y + half), width: rw, height: fmt(half), rx: 5, class: 'rocker-bottom' }, s);
    const mx = x + rw / 2;
    node('line', { x1: mx, y1: fmt(y + half * 0.28), x2: mx, y2: fmt(y + half * 0.72), class: 'rocker-mark' }, s);
    node('circle', { cx: mx, cy: fmt(y + half * 1.5), r: fmt(half * 0.22), class: 'rocker-mark' }, s);
    return s;
  }

  // The arrow on the UP and DOWN keys.
  function keyArrow(w, h, up) {
    const s = picture(w, h, 'art arrow-art');
    const cx = w / 2, cy = h / 2, a = h * 0.2, dir = up ? -1 : 1;
    node('polygon', { points: points([[cx, cy + dir * a], [cx - a * 1.3, cy - dir * a], [cx + a * 1.3, cy - dir * a]]), class: 'arrow' }, s);
    return s;
  }

  // A small picture of the keypad showing " 60.00", for the about box.
  function keypadSketch(w, h) {
    const s = picture(w, h, 'art sketch-art');
    node('rect', { x: 1, y: 1, width: w - 2, height: h - 2, rx: 10, fill: '#3a3e46', stroke: '#969ca6', 'stroke-width': 2 }, s);
    const m = w * 0.08;
    const lcd = { x: m, y: m * 1.2, w: w - 2 * m, h: h * 0.2 };
    node('rect', { x: fmt(lcd.x), y: fmt(lcd.y), width: fmt(lcd.w), height: fmt(lcd.h), rx: 4, fill: '#000' }, s);
    const codes = [0, 125, 63, 63, 63];
    const cell = (lcd.w - 8) / 5, dh = lcd.h * 0.7, cy = lcd.y + lcd.h / 2;
    codes.forEach((code, i) => {
      const x = lcd.x + 4 + i * cell;
      segments(s, x + cell * 0.08, cy - dh / 2, cell * 0.66, dh, false).forEach((p, k) => p.classList.toggle('on', ((code >> k) & 1) === 1));
      const dot = Math.max(2, cell * 0.1);
      node('circle', { cx: fmt(x + cell * 0.8 + dot / 2), cy: fmt(cy + dh / 2 - dot / 2), r: fmt(dot / 2), class: i === 2 ? 'seg on' : 'seg' }, s);
    });
    const lampY = lcd.y + lcd.h + h * 0.04, lampH = Math.max(3, h * 0.035), lampW = (lcd.w - 1.5 * m) / 4;
    for (let i = 0; i < 4; ++i)
      node('rect', { x: fmt(lcd.x + i * (lampW + m * 0.5)), y: fmt(lampY), width: fmt(lampW), height: fmt(lampH), fill: i === 2 ? '#1ec83c' : '#d6dae0' }, s);
    const top = lampY + lampH + h * 0.06, gap = m * 0.6;
    const keyW = (w - 2 * m - 2 * gap) / 3, rowH = (h - m - top) / 3, keyH = Math.min(rowH - gap, keyW * 0.7);
    const keys = [['ESC', 0, 0], ['RESET', 1, 0], ['ENTER', 2, 0], ['RUN', 0, 1], ['', 1, 1], ['STOP', 2, 1], ['LO/RE', 0, 2], ['', 1, 2]];
    for (const [caption, col, row] of keys) {
      const x = m + col * (keyW + gap), y = top + row * rowH;
      node('rect', { x: fmt(x), y: fmt(y), width: fmt(keyW), height: fmt(keyH), rx: 4, fill: '#60646e' }, s);
      if (caption === 'RUN' || caption === 'LO/RE')
        node('circle', { cx: fmt(x + keyH * 0.2), cy: fmt(y + keyH * 0.2), r: fmt(keyH * 0.1), fill: '#1ec83c' }, s);
      const cx = x + keyW / 2, cyy = y + keyH / 2, a = keyH * 0.22, dir = row === 1 ? -1 : 1;
      if (!caption) node('polygon', { points: points([[cx - a, cyy - dir * a * 0.6], [cx + a, cyy - dir * a * 0.6], [cx, cyy + dir * a * 0.7]]), fill: '#eceef2' }, s);
      else if (keyH * 0.34 >= 6) text(s, cx, cyy, caption, { fill: '#eceef2', 'font-size': fmt(keyH * 0.34), 'font-weight': 'bold', 'text-anchor': 'middle', 'dominant-baseline': 'central' });
    }
    return s;
  }

  ui.art = {
    keypadSketch,
    node, picture, installDefs, segments, motor, knob, knobTurn, knobFraction, terminalBoard, connector,
    facePlate, rj45, documentIcon, infoFrame, rocker, keyArrow,
  };
})(window.QD720UI = window.QD720UI || {});

// The stage: one element per row of the layout table, placed at its rectangle
// in design pixels inside its container. Each view draws its piece of the
// simulator's state and touches the DOM only when that piece changed. This
// file holds what only shows; controls.js the kinds that take input.
(function (ui) {
  'use strict';

  const art = ui.art;
  const kinds = (ui.kinds = ui.kinds || {});

  // The element of a row: absolutely placed, named after the row.
  function element(row, tag, extra) {
    const el = document.createElement(tag || 'div');
    el.className = 'row k-' + row.kind.toLowerCase() + (extra ? ' ' + extra : '');
    el.id = row.name;
    el.dataset.name = row.name;
    const st = el.style;
    st.left = row.x + 'px';
    st.top = row.y + 'px';
    st.width = row.w + 'px';
    st.height = row.h + 'px';
    if (row.fontPx > 0) st.fontSize = row.fontPx + 'px';
    if (row.bold) st.fontWeight = 'bold';
    return el;
  }

  // Text alignment of captions and texts: centred or left, wrapped from the top
  // or one line centred vertically.
  function textStyle(el, row) {
    el.classList.add(row.wrapped ? 'wrapped' : 'oneline');
    if (row.centred) el.classList.add('centred');
    if (row.white) el.classList.add('white');
  }

  // Sets a property only when it differs from the last value set.
  function cached() {
    const last = {};
    return (key, value, apply) => {
      if (last[key] === value) return false;
      last[key] = value;
      apply(value);
      return true;
    };
  }

  const container = (row, extra) => ({ el: element(row, 'div', extra) });

  kinds.Housing = (row) => {
    const v = container(row);
    const window_ = document.createElement('div');
    window_.className = 'display-window';
    window_.style.width = row.w - 32 + 'px';
    v.el.appendChild(window_);
    return v;
  };
  kinds.Panel = (row) => container(row);
  kinds.Area = (row) => container(row);

  // Tabs: the strip of tab buttons and the pages under it, one shown at a time.
  kinds.Tabs = (row) => {
    const v = container(row);
    const strip = document.createElement('div');
    strip.className = 'tab-strip';
    strip.setAttribute('role', 'tablist');
    const frame = document.createElement('div');
    frame.className = 'tab-frame';
    v.el.append(frame, strip);
    v.pages = [];
    v.select = (name) => {
      for (const p of v.pages) {
        const on = p.name === name;
        p.tab.setAttribute('aria-selected', on ? 'true' : 'false');
        p.tab.tabIndex = on ? 0 : -1;
        p.el.hidden = !on;
      }
    };
    v.addPage = (page, caption) => {
      const tab = document.createElement('button');
      tab.type = 'button';
      tab.className = 'tab';
      tab.dataset.tab = page.id;
      tab.setAttribute('role', 'tab');
      tab.setAttribute('aria-controls', page.id);
      tab.textContent = caption;
      tab.addEventListener('mousedown', (e) => e.preventDefault());
      ui.onActivate(tab, () => v.select(page.id));
      strip.appendChild(tab);
      page.setAttribute('role', 'tabpanel');
      v.pages.push({ name: page.id, el: page, tab });
      if (v.pages.length === 1) v.select(page.id);
      else page.hidden = true;
    };
    return v;
  };
  kinds.Page = (row, ctx) => {
    const v = container(row);
    const tabs = ctx.views[row.parent];
    if (tabs && tabs.addPage) tabs.addPage(v.el, row.caption);
    return v;
  };

  kinds.Caption = (row) => {
    const el = element(row);
    textStyle(el, row);
    el.textContent = row.caption;
    return { el };
  };

  kinds.Digit = (row) => {
    const el = element(row);
    const svg = art.picture(row.w, row.h, 'art digit-art');
    const segs = art.segments(svg, 2, 2, row.w - 4, row.h - 4, true);
    el.appendChild(svg);
    const set = cached();
    return {
      el,
      update(s) {
        const d = s.digits && s.digits[row.name];
        if (!d) return;
        // The attributes say what the model shows; the classes what is lit now
        // (a blinking digit is dark half the time).
        set('code', d.segments, (c) => (el.dataset.segments = String(c)));
        set('glyph', d.glyph, (g) => (el.dataset.glyph = g === undefined ? '' : g));
        set('dark', !!d.dark, (dark) => (el.dataset.dark = String(dark)));
        set('shown', d.dark ? 0 : d.segments, (code) => segs.forEach((p, i) => p.classList.toggle('on', ((code >> i) & 1) === 1)));
      },
    };
  };

  // Lamps: 'on' when lit; their colours are the stylesheet's, by the lamp's family.
  function lampView(row, family) {
    const el = element(row, 'div', family);
    if (row.kind === 'RectLamp') el.textContent = row.caption;
    const set = cached();
    return {
      el,
      update(s) {
        const lit = !!(s.lamps && s.lamps[row.name]);
        set('lit', lit, (on) => el.classList.toggle('on', on));
      },
    };
  }
  kinds.RoundLamp = (row) => {
    const family = /^DSP/.test(row.name) ? 'lamp-point'
      : row.name === 'RUNLED' || row.name === 'LOCAL_REMOTE_LED' ? 'lamp-key' : 'lamp-output';
    return lampView(row, family);
  };
  kinds.RectLamp = (row) => lampView(row, row.name === 'DRVLED' ? 'lamp-green' : 'lamp-red');

  // The speed in plain digits; the unit is drawn by the stylesheet, so the
  // element's text is the number alone.
  kinds.Readout = (row) => {
    const el = element(row);
    el.dataset.unit = row.caption;
    const set = cached();
    return {
      el,
      update(s) {
        const r = s.readouts && s.readouts[row.name];
        if (!r) return;
        set('text', r.powered ? r.value.toFixed(0) : '', (t) => (el.textContent = t));
        set('powered', !!r.powered, (p) => (el.dataset.powered = String(p)));
      },
    };
  };

  // Five seven-segment cells, right-aligned, the point after its digit; the
  // characters through the display's own font, which the layout carries.
  const SEGMENT_READOUTS = { AMOUTPUT: 2, MPOUTPUT: 0 };
  kinds.SegmentReadout = (row, ctx) => {
    const el = element(row);
    const codeOf = (ch) => ctx.font[ch] || 0;
    const cells = 5, decimals = SEGMENT_READOUTS[row.name] || 0;
    const svg = art.picture(row.w, row.h, 'art readout-art');
    art.node('rect', { x: 0.5, y: 0.5, width: row.w - 1, height: row.h - 1, rx: 4, class: 'readout-back' }, svg);
    const cellW = (row.w - 8) / cells, cellH = row.h - 10;
    const digits = [], points = [];
    for (let i = 0; i < cells; ++i) {
      const x = 4 + i * cellW;
      digits.push(art.segments(svg, x + 2, 5, cellW - 2 - cellW * 0.18, cellH, false));
      const d = cellW * 0.12;
      points.push(art.node('circle', { cx: x + cellW * 0.84 + d / 2, cy: 5 + cellH - d / 2, r: d / 2, class: 'seg' }, svg));
    }
    el.appendChild(svg);
    const set = cached();
    return {
      el,
      update(s) {
        const r = s.readouts && s.readouts[row.name];
        if (!r) return;
        set('shown', r.powered ? r.value.toFixed(decimals) : '', (t) => {
          let shown = t.replace('-', '').replace('.', '');
          if (t.startsWith('-')) shown = '-' + shown;
          const pointAfter = decimals > 0 ? shown.length - decimals - 1 : -1;
          for (let i = 0; i < cells; ++i) {
            const idx = shown.length - cells + i;
            const code = idx >= 0 && t ? codeOf(shown[idx]) : 0;
            digits[i].forEach((p, k) => p.classList.toggle('on', ((code >> k) & 1) === 1));
            points[i].classList.toggle('on', !!t && idx >= 0 && idx === pointAfter);
          }
        });
      },
    };
  };

  // The motor; its fan turns one step per interval of the model while it runs.
  kinds.Motor = (row) => {
    const el = element(row);
    const m = art.motor(row.w, row.h);
    el.append(...m.parts);
    const set = cached();
    let running = false, interval = 50, since = 0, steps = -1;
    return {
      el,
      update(s) {
        if (!s.motor) return;
        interval = Math.max(1, s.motor.interval || 50);
        set('running', !!s.motor.running, (r) => {
          running = r;
          since = performance.now() - Math.max(steps, 0) * interval;
          el.classList.toggle('running', r);
        });
      },
      tick(now) {
        if (!running) return;
        const n = Math.floor((now - since) / interval);
        if (n === steps) return;
        steps = n;
        m.fan.style.transform = `rotate(${(n * 23) % 360}deg)`;
      },
    };
  };

  const PICTURES = {
    USA_Term: (w, h) => art.terminalBoard(w, h, false),
    EuroTerminal: (w, h) => art.terminalBoard(w, h, true),
    Connector: art.connector,
    FacePlate: art.facePlate,
    Shape8: art.infoFrame,
    Shape9: art.infoFrame,
    RJ45_OPEN: (w, h) => art.rj45(w, h, true),
    RJ45_CLOSED: (w, h) => art.rj45(w, h, false),
  };
  kinds.Picture = (row, ctx) => {
    const el = element(row);
    const draw = PICTURES[row.name];
    if (draw) el.appendChild(draw(row.w, row.h));
    const control = ctx.controls[row.name];
    if (control) ui.clickable(el, () => ctx.sim.click(row.name), ctx);
    const set = cached();
    return {
      el,
      update(s) {
        const p = s.pictures && s.pictures[row.name];
        if (p !== undefined) set('visible', !!p, (v) => (el.hidden = !v));
      },
    };
  };

  // Lines the logic writes: text, colour and visibility from the state.
  kinds.Text = (row) => {
    const el = element(row);
    textStyle(el, row);
    const set = cached();
    return {
      el,
      update(s) {
        const l = s.labels && s.labels[row.name];
        if (!l) return;
        set('text', l.text, (t) => (el.textContent = t));
        set('color', l.color || '', (c) => (el.style.color = c));
        set('visible', l.visible !== false, (v) => (el.hidden = !v));
      },
    };
  };

  // Builds every row into parent and returns the views by name with the
  // functions that redraw them from a state and turn what moves by itself.
  ui.buildStage = function (stage, layout, ctx) {
    ctx.views = {};
    ctx.font = layout.font || {};
    const all = [];
    for (const row of layout.rows) {
      const make = kinds[row.kind];
      if (!make) continue;
      const v = make(row, ctx);
      v.row = row;
      const parent = ctx.views[row.parent];
      (parent ? parent.el : stage).appendChild(v.el);
      ctx.views[row.name] = v;
      all.push(v);
    }
    // Tips: the model's hint when it has one, else the control's own.
    const tips = all.map((v) => {
      const c = ctx.controls[v.row.name];
      return { v, fallback: (c && c.tip) || v.row.tip || '', last: null };
    }).filter((t) => t.fallback || t.v.update);
    return {
      views: ctx.views,
      update(s) {
        for (const v of all) if (v.update) v.update(s);
        const hints = s.hints || {};
        for (const t of tips) {
          const tip = hints[t.v.row.name] || t.fallback;
          if (tip === t.last) continue;
          t.last = tip;
          if (tip) t.v.el.title = tip;
          else t.v.el.removeAttribute('title');
        }
      },
      tick(now) {
        for (const v of all) if (v.tick) v.tick(now);
      },
    };
  };

  ui.element = element;
  ui.cached = cached;
  ui.textStyle = textStyle;
})(window.QD720UI = window.QD720UI || {});

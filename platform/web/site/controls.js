// The views that take input: keys, buttons, switches, knobs, the slider,
// lists, the check box, links and icons. Input goes to the simulator through
// ctx.act, which redraws at once; what a control shows comes from the state.
(function (ui) {
  'use strict';

  const art = ui.art;
  const kinds = (ui.kinds = ui.kinds || {});
  const element = (...a) => ui.element(...a);
  const cached = () => ui.cached();

  // A click, or a tap lifted on the element, runs fn once. The tap acts on
  // its own pointerup: quicker than the click a browser makes of it, and some
  // make none; the click that may follow is then ignored.
  ui.onActivate = function (el, fn) {
    let touch = null, tappedAt = -Infinity;
    el.addEventListener('pointerdown', (e) => {
      if (e.pointerType !== 'mouse' && e.isPrimary) touch = e.pointerId;
    });
    el.addEventListener('pointercancel', () => (touch = null));
    el.addEventListener('pointerup', (e) => {
      if (touch !== e.pointerId) return;
      touch = null;
      const r = el.getBoundingClientRect();
      if (e.clientX < r.left || e.clientX > r.right || e.clientY < r.top || e.clientY > r.bottom) return;
      tappedAt = performance.now();
      fn(e);
    });
    el.addEventListener('click', (e) => {
      e.preventDefault();
      if (performance.now() - tappedAt < 800) return;
      fn(e);
    });
  };

  // Input to the simulator from a click or tap; a mouse press does not take
  // the focus, so the keyboard stays the keypad's.
  ui.clickable = function (el, fn, ctx) {
    el.addEventListener('mousedown', (e) => e.preventDefault());
    ui.onActivate(el, () => ctx.act(fn));
  };

  function button(row, extra) {
    const el = element(row, 'button', extra);
    el.type = 'button';
    return el;
  }

  kinds.Key = (row, ctx) => {
    const el = button(row);
    const cap = document.createElement('span');
    cap.className = 'key-cap';
    if (row.caption === 'UP' || row.caption === 'DOWN') {
      cap.appendChild(art.keyArrow(row.w - 3, row.h - 5, row.caption === 'UP'));
      el.setAttribute('aria-label', row.caption);
    } else {
      cap.textContent = row.caption;
    }
    el.appendChild(cap);
    ui.clickable(el, () => ctx.sim.click(row.name), ctx);
    let timer = 0;
    return {
      el,
      // A key worked from the keyboard shows itself pressed for a moment.
      flash() {
        el.classList.add('down');
        clearTimeout(timer);
        timer = setTimeout(() => el.classList.remove('down'), 90);
      },
    };
  };

  // A button pressed while held (AlarmButton, OprAlarmButton): released when the
  // pointer lets go, is cancelled or leaves it.
  function holdable(el, name, ctx) {
    let held = false;
    const release = () => {
      if (!held) return;
      held = false;
      el.classList.remove('down');
      ctx.act(() => ctx.sim.release(name));
    };
    el.addEventListener('pointerdown', (e) => {
      if (e.button !== 0 || held) return;
      e.preventDefault();
      held = true;
      el.classList.add('down');
      ctx.act(() => ctx.sim.press(name));
    });
    for (const type of ['pointerup', 'pointercancel', 'pointerleave']) el.addEventListener(type, release);
    window.addEventListener('blur', release);
    el.addEventListener('contextmenu', (e) => e.preventDefault());
  }

  kinds.Button = (row, ctx) => {
    const el = button(row);
    el.textContent = row.caption;
    const control = ctx.controls[row.name];
    if (control && control.action === 'hold') holdable(el, row.name, ctx);
    else if (control) ui.clickable(el, () => ctx.sim.click(row.name), ctx);
    return { el };
  };

  // Switches toggle the model's switch; aria-pressed shows it.
  function switchView(row, ctx, el) {
    ui.clickable(el, () => {
      const s = ctx.state();
      ctx.sim.setSwitch(row.name, !(s.switches && s.switches[row.name]));
    }, ctx);
    const set = cached();
    return {
      el,
      update(s) {
        const on = !!(s.switches && s.switches[row.name]);
        set('on', on, (v) => el.setAttribute('aria-pressed', String(v)));
      },
    };
  }

  kinds.Rocker = (row, ctx) => {
    const el = button(row);
    el.appendChild(art.rocker(row.w, row.h));
    return switchView(row, ctx, el);
  };

  kinds.SwitchLamp = (row, ctx) => {
    const el = button(row);
    const side = Math.min(41, row.w - 3);
    const cap = document.createElement('span');
    cap.className = 'switch-cap';
    Object.assign(cap.style, { width: side + 'px', height: side + 'px', left: (row.w - side) / 2 + 'px' });
    const lamp = document.createElement('span');
    lamp.className = 'switch-lamp';
    const d = Math.round(side * 0.42);
    Object.assign(lamp.style, { width: d + 'px', height: d + 'px' });
    cap.appendChild(lamp);
    const caption = document.createElement('span');
    caption.className = 'switch-caption';
    caption.style.top = side + 3 + 'px';
    caption.textContent = row.caption;
    el.append(cap, caption);
    return switchView(row, ctx, el);
  };

  // The board's selector switches: part of the picture, nothing reads them.
  kinds.Toggle = (row) => {
    const el = button(row);
    const [left, right] = row.caption.split('|');
    const slotW = Math.min(40, row.w * 0.34);
    const parts = [['toggle-left', left], ['toggle-slot', ''], ['toggle-right', right]].map(([cls, t]) => {
      const s = document.createElement('span');
      s.className = cls;
      s.textContent = t;
      el.appendChild(s);
      return s;
    });
    parts[0].style.width = parts[2].style.width = (row.w - slotW) / 2 - 4 + 'px';
    parts[1].style.width = slotW + 'px';
    parts[1].appendChild(document.createElement('span')).className = 'toggle-lever';
    el.setAttribute('aria-pressed', 'false');
    el.addEventListener('mousedown', (e) => e.preventDefault());
    el.addEventListener('click', () => el.setAttribute('aria-pressed', String(el.getAttribute('aria-pressed') !== 'true')));
    return { el };
  };

  // Knobs: the scale's step and the decimals of the position shown under it.
  const KNOBS = { MotorCurrent: [50, 0], MotorTorque: [50, 0], A1POT: [1, 2], A2POT: [1, 2] };
  kinds.Knob = (row, ctx) => {
    const el = element(row);
    const k = (ctx.state().knobs || {})[row.name] || { min: 0, max: 100, position: 0 };
    const [step, decimals] = KNOBS[row.name] || [(k.max - k.min) / 4, 0];
    const labelPx = row.fontPx || 10;
    el.setAttribute('role', 'slider');
    el.setAttribute('aria-valuemin', String(k.min));
    el.setAttribute('aria-valuemax', String(k.max));
    const pic = art.knob(row.w, row.h, k.min, k.max, step, labelPx);
    el.appendChild(pic.svg);
    const range = () => {
      const now = (ctx.state().knobs || {})[row.name] || k;
      return now;
    };
    const write = (v) => {
      const r = range();
      const unit = Math.pow(10, decimals);
      v = Math.round(Math.min(Math.max(v, r.min), r.max) * unit) / unit;
      if (v !== r.position) ctx.act(() => ctx.sim.setKnob(row.name, v));
    };
    // The mouse turns it to where it points, as on the desktop; a finger drags
    // it up or right to turn it up, so a tap does not make it jump.
    let drag = null;
    const designPoint = (e) => {
      const b = el.getBoundingClientRect();
      return { x: ((e.clientX - b.left) * row.w) / b.width, y: ((e.clientY - b.top) * row.h) / b.height };
    };
    const fromPointer = (e) => {
      const p = designPoint(e);
      const r = range();
      if (drag.touch) {
        write(drag.start + ((p.x - drag.x0) - (p.y - drag.y0)) * (r.max - r.min) / 160);
      } else {
        write(r.min + (r.max - r.min) * art.knobFraction(p.x - pic.centre.x, p.y - pic.centre.y));
      }
    };
    el.addEventListener('pointerdown', (e) => {
      if (e.button !== 0) return;
      e.preventDefault();
      const p = designPoint(e);
      drag = { touch: e.pointerType !== 'mouse', x0: p.x, y0: p.y, start: range().position };
      el.setPointerCapture(e.pointerId);
      if (!drag.touch) fromPointer(e);
    });
    el.addEventListener('pointermove', (e) => drag && fromPointer(e));
    const end = () => (drag = null);
    el.addEventListener('pointerup', end);
    el.addEventListener('pointercancel', end);
    el.addEventListener('wheel', (e) => {
      e.preventDefault();
      const r = range();
      write(r.position + (e.deltaY < 0 ? 1 : -1) * ((r.max - r.min) / 100));
    }, { passive: false });
    const set = cached();
    const unit = row.caption || '';
    return {
      el,
      update(s) {
        const now = s.knobs && s.knobs[row.name];
        if (!now) return;
        set('position', now.position, (pos) => {
          const span = now.max - now.min;
          pic.pointer.setAttribute('transform', art.knobTurn(span > 0 ? (pos - now.min) / span : 0, pic.centre));
          pic.value.textContent = pos.toFixed(decimals) + unit;
          el.setAttribute('aria-valuenow', String(pos));
        });
      },
    };
  };

  // The pulse input: a horizontal slider of whole steps.
  const HANDLE = 12;
  kinds.Slider = (row, ctx) => {
    const el = element(row);
    el.setAttribute('role', 'slider');
    const left = HANDLE / 2 + 1, right = row.w - HANDLE / 2 - 1;
    const grooveY = row.h * 0.36;
    const k = (ctx.state().knobs || {})[row.name] || { min: 0, max: 100, position: 0 };
    const add = (cls, style) => {
      const s = document.createElement('span');
      s.className = cls;
      Object.assign(s.style, style);
      el.appendChild(s);
      return s;
    };
    add('slider-groove', { left: left + 'px', width: right - left + 'px', top: grooveY - 2.5 + 'px' });
    const fill = add('slider-fill', { left: left + 'px', top: grooveY - 2.5 + 'px' });
    for (let v = k.min; v <= k.max; v += 10)
      add('slider-tick', { left: left + ((right - left) * (v - k.min)) / Math.max(1, k.max - k.min) + 'px' });
    const handle = add('slider-handle', { top: grooveY - 8 + 'px', width: HANDLE + 'px' });
    el.setAttribute('aria-valuemin', String(k.min));
    el.setAttribute('aria-valuemax', String(k.max));
    const range = () => (ctx.state().knobs || {})[row.name] || k;
    const fromPointer = (e) => {
      const b = el.getBoundingClientRect();
      const x = ((e.clientX - b.left) * row.w) / b.width;
      const r = range();
      const frac = Math.min(Math.max((x - left) / Math.max(1, right - left), 0), 1);
      const v = Math.round(r.min + frac * (r.max - r.min));
      if (v !== Math.round(r.position)) ctx.act(() => ctx.sim.setKnob(row.name, v));
    };
    let dragging = false;
    el.addEventListener('pointerdown', (e) => {
      if (e.button !== 0) return;
      e.preventDefault();
      dragging = true;
      el.classList.add('down');
      el.setPointerCapture(e.pointerId);
      fromPointer(e);
    });
    el.addEventListener('pointermove', (e) => dragging && fromPointer(e));
    const end = () => {
      dragging = false;
      el.classList.remove('down');
    };
    el.addEventListener('pointerup', end);
    el.addEventListener('pointercancel', end);
    const set = cached();
    return {
      el,
      update(s) {
        const r = s.knobs && s.knobs[row.name];
        if (!r) return;
        set('position', Math.round(r.position), (v) => {
          const at = left + ((right - left) * (v - r.min)) / Math.max(1, r.max - r.min);
          fill.style.width = at - left + 'px';
          handle.style.left = at - HANDLE / 2 + 'px';
          el.setAttribute('aria-valuenow', String(v));
        });
      },
    };
  };

  kinds.List = (row, ctx) => {
    const el = element(row, 'select');
    let items = [];
    try {
      items = JSON.parse(ctx.sim.items(row.name));
    } catch (e) {
      items = [];
    }
    for (const t of items) el.appendChild(new Option(t));
    el.addEventListener('change', () => {
      const i = el.selectedIndex;
      ctx.act(() => ctx.sim.select(row.name, i));
      el.blur();
    });
    const set = cached();
    return {
      el,
      update(s) {
        const l = s.lists && s.lists[row.name];
        if (l) set('index', l.index, (i) => (el.selectedIndex = i));
      },
    };
  };

  // The check box: the input carries the name, its label the caption.
  kinds.CheckBox = (row, ctx) => {
    const el = element(row, 'label');
    el.removeAttribute('id');
    delete el.dataset.name;
    const box = document.createElement('input');
    box.type = 'checkbox';
    box.id = row.name;
    box.dataset.name = row.name;
    const caption = document.createElement('span');
    caption.textContent = row.caption;
    el.append(box, caption);
    el.addEventListener('mousedown', (e) => e.preventDefault());
    const shown = () => !!(ctx.state().checks || {})[row.name];
    box.addEventListener('change', () => {
      ctx.act(() => ctx.sim.click(row.name));
      box.checked = shown();
    });
    const set = cached();
    return {
      el,
      update(s) {
        if (s.checks && row.name in s.checks) set('checked', !!s.checks[row.name], (c) => (box.checked = c));
      },
    };
  };

  kinds.Link = (row, ctx) => {
    const el = element(row, 'a');
    el.href = '#';
    ui.clickable(el, () => ctx.sim.click(row.name), ctx);
    const set = cached();
    return {
      el,
      update(s) {
        const l = s.links && s.links[row.name];
        set('caption', (l && l.caption) || row.caption || '', (c) => {
          el.textContent = c;
          el.hidden = !c;
        });
        set('target', l ? l.target : '', (t) => el.setAttribute('href', t || '#'));
      },
    };
  };

  kinds.Icon = (row, ctx) => {
    const el = button(row);
    el.appendChild(art.documentIcon(row.w, row.h, row.caption));
    el.setAttribute('aria-label', row.caption);
    if (ctx.controls[row.name]) ui.clickable(el, () => ctx.sim.click(row.name), ctx);
    return { el };
  };
})(window.QD720UI = window.QD720UI || {});

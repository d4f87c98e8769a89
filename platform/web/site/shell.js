// What the desktop's window system gives the simulator, in the page: the modal
// dialog for message boxes and the program's windows, and the menu bar.
(function (ui) {
  'use strict';

  const h = (tag, attrs, text) => {
    const e = document.createElement(tag);
    for (const k in attrs || {}) e.setAttribute(k, attrs[k]);
    if (text !== undefined) e.textContent = text;
    return e;
  };

  // ------------------------------------------------------------------ dialog

  // One dialog at a time; the others wait their turn. Each has a title, a body
  // (text or the window's HTML), maybe a check box, and closes with its button
  // or Escape.
  ui.dialogs = function () {
    const overlay = document.getElementById('Dialog');
    const box = overlay.querySelector('.dialog-box');
    const title = document.getElementById('DialogTitle');
    const body = document.getElementById('DialogBody');
    const extra = document.getElementById('DialogExtra');
    const closeButton = document.getElementById('DialogClose');
    const queue = [];
    let open = null;
    let added = 0;

    function show(d) {
      open = d;
      overlay.className = 'overlay kind-' + (d.kind || 'window') + (d.name ? ' window-' + d.name : '');
      title.textContent = d.title || 'QD720 Programming Simulator';
      body.textContent = '';
      if (d.html !== undefined) {
        body.innerHTML = d.html;
        // Links of a window's page open beside the simulator.
        for (const a of body.querySelectorAll('a[href]')) a.target = '_blank';
      } else {
        const p = h('p', { class: 'message-text' }, d.text || '');
        body.appendChild(p);
      }
      extra.textContent = '';
      if (d.check) {
        const label = h('label', { class: 'dialog-check' });
        const input = h('input', { type: 'checkbox', id: 'DialogCheck' });
        input.checked = !!d.check.checked;
        label.append(input, document.createTextNode(' ' + d.check.caption));
        if (d.check.tip) label.title = d.check.tip;
        extra.appendChild(label);
        d.check.input = input;
      }
      for (const b of d.buttons || []) {
        const button = h('button', { type: 'button', class: b.primary ? 'primary' : '' }, b.caption);
        ui.onActivate(button, b.click);
        extra.appendChild(button);
      }
      closeButton.textContent = d.closeCaption || (d.kind && d.kind !== 'window' ? 'OK' : 'Close');
      // A dialog whose own button is the main one (Accept) makes Close the lesser.
      const primary = (d.buttons || []).some((b) => b.primary);
      closeButton.classList.toggle('secondary', primary);
      overlay.hidden = false;
      body.scrollTop = 0;
      (primary ? extra.querySelector('button.primary') : closeButton).focus();
    }

    function close() {
      if (!open) return;
      const d = open;
      open = null;
      overlay.hidden = true;
      if (d.onClose) d.onClose(d.check ? d.check.input.checked : undefined);
      if (queue.length) show(queue.shift());
      // The keys are the keypad's again, not the hidden dialog's.
      else if (box.contains(document.activeElement)) document.activeElement.blur();
    }

    ui.onActivate(closeButton, close);
    box.addEventListener('keydown', (e) => {
      // Keep the focus inside the dialog.
      if (e.key !== 'Tab') return;
      const f = [...box.querySelectorAll('button, input, a[href]')].filter((x) => !x.hidden);
      if (!f.length) return;
      const first = f[0], last = f[f.length - 1];
      if (e.shiftKey && document.activeElement === first) (last.focus(), e.preventDefault());
      else if (!e.shiftKey && document.activeElement === last) (first.focus(), e.preventDefault());
    });

    return {
      add(d) {
        added += 1;
        if (open) queue.push(d);
        else show(d);
      },
      close,
      isOpen: () => !!open,
      count: () => added,
    };
  };

  // -------------------------------------------------------------------- menus

  // menus: [{menu, items: [{caption, key, run} | {separator}]}]. A click opens a
  // menu; while one is open, pointing at another opens that one.
  ui.menuBar = function (bar, menus) {
    let openMenu = null;
    const closeAll = () => {
      if (!openMenu) return;
      openMenu.list.hidden = true;
      openMenu.title.setAttribute('aria-expanded', 'false');
      openMenu = null;
    };
    const openOne = (m) => {
      if (openMenu === m) return;
      closeAll();
      openMenu = m;
      m.list.hidden = false;
      m.title.setAttribute('aria-expanded', 'true');
    };
    for (const menu of menus) {
      const wrap = h('div', { class: 'menu' });
      const title = h('button', { type: 'button', class: 'menu-title', 'aria-haspopup': 'true', 'aria-expanded': 'false', 'data-menu': menu.menu }, menu.menu);
      const list = h('div', { class: 'menu-list', role: 'menu' });
      list.hidden = true;
      const m = { title, list };
      for (const item of menu.items) {
        if (item.separator) {
          list.appendChild(h('div', { class: 'menu-separator', role: 'separator' }));
          continue;
        }
        const b = h('button', { type: 'button', class: 'menu-item', role: 'menuitem' });
        if (item.name) b.dataset.command = item.name;
        b.appendChild(h('span', { class: 'menu-caption' }, item.caption));
        if (item.key) b.appendChild(h('span', { class: 'menu-key' }, item.key));
        if (item.disabled) b.disabled = true;
        b.addEventListener('click', () => {
          closeAll();
          item.run();
        });
        list.appendChild(b);
      }
      title.addEventListener('mousedown', (e) => e.preventDefault());
      title.addEventListener('click', () => (openMenu === m ? closeAll() : openOne(m)));
      title.addEventListener('pointerenter', () => openMenu && openOne(m));
      wrap.append(title, list);
      bar.appendChild(wrap);
    }
    document.addEventListener('pointerdown', (e) => {
      if (openMenu && !bar.contains(e.target)) closeAll();
    });
    return { closeAll, isOpen: () => !!openMenu };
  };
})(window.QD720UI = window.QD720UI || {});

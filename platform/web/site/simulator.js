// The page: starts the simulator compiled to WebAssembly, builds the stage from
// its layout, pumps its clock from performance.now(), forwards the trainee's
// input and shows what the program asks for (dialogs, new tabs). It holds no
// simulation state: every frame draws sim.state().
(function (ui) {
  'use strict';

  const DESIGN_W = 1024, DESIGN_H = 660;
  const PANEL_W = 320, GAP = 10;
  const DRAW_MS = 30;
  const $ = (id) => document.getElementById(id);
  const prefs = {
    load(k) {
      try {
        return localStorage.getItem('qd720.web.' + k);
      } catch (e) {
        return null;
      }
    },
    save(k, v) {
      try {
        localStorage.setItem('qd720.web.' + k, v);
      } catch (e) {
        /* a page from disk may have no storage; the choice is just not kept */
      }
    },
  };

  function loadingNote(text, failed) {
    const note = $('Loading');
    note.textContent = text;
    note.classList.toggle('failed', !!failed);
    note.hidden = false;
  }

  async function boot() {
    if (typeof QD720Module !== 'function') {
      loadingNote('The simulator could not be loaded (qd720-web.js is missing).', true);
      return;
    }
    let module, sim;
    try {
      module = await QD720Module();
      sim = new module.WebSimulator();
    } catch (e) {
      loadingNote('The simulator could not start: ' + (e && e.message ? e.message : e), true);
      return;
    }
    start(module, sim);
  }

  function start(module, sim) {
    ui.art.installDefs();
    const parse = (text, fallback) => {
      try {
        return JSON.parse(text);
      } catch (e) {
        return fallback;
      }
    };
    const layout = parse(sim.layout(), { rows: [] });
    const controls = parse(sim.controls(), {});
    let state = parse(sim.state(), {});
    let stateText = '';
    let stopped = false;

    const dialogs = ui.dialogs();
    const ctx = {
      sim,
      controls,
      lessonOpen: false,
      state: () => state,
      // Runs one input on the simulator and shows its outcome at once.
      act(fn) {
        if (stopped) return;
        try {
          fn();
        } catch (e) {
          fatal('The simulator stopped: ' + (e && e.message ? e.message : e));
          return;
        }
        afterCall(true);
      },
    };

    // ---------------------------------------------------------------- stage
    const stage = $('Stage');
    stage.style.width = (layout.width || DESIGN_W) + 'px';
    stage.style.height = (layout.height || DESIGN_H) + 'px';
    const views = ui.buildStage(stage, layout, ctx);

    function redraw(force) {
      const text = sim.state();
      if (!force && text === stateText) return;
      stateText = text;
      state = parse(text, state);
      views.update(state);
      if (state.caption && document.title !== state.caption) document.title = state.caption;
      if (state.halted) fatal('The simulator has stopped. Reload the page to start it again.', true);
    }

    // --------------------------------------------------------------- events
    function message(kind, text) {
      dialogs.add({ kind, text, title: kind === 'error' ? 'Error' : kind === 'warning' ? 'Warning' : 'QD720 Programming Simulator' });
    }
    const esc = (t) => String(t === undefined ? '' : t).replace(/[&<>"']/g, (c) => '&#' + c.charCodeAt(0) + ';');
    // The program's windows; closing one tells the simulator what was chosen.
    function showWindow(ev) {
      const d = { kind: 'window', name: ev.name, title: ev.caption, html: ev.html || '' };
      let answers = {};
      if (ev.name === 'TSimInformation') {
        if (ev.heading) d.html = `<h2 class="window-heading">${esc(ev.heading)}</h2>` + d.html;
        d.check = { caption: ev.hideCaption || 'Hide Dialog', checked: !!ev.hide, tip: ev.hideHint || '' };
      } else if (ev.name === 'TAboutBox') {
        const url = ev.url || {};
        d.html = `<div class="about-picture"><div class="about-title">QD720</div>` +
          `<div class="about-sub">Programming Simulator</div><div class="about-maker">Torvane</div>` +
          `<div class="about-keypad" aria-hidden="true"></div></div>` +
          `<p class="about-line"><span class="about-version">${esc(ev.version)}</span>` +
          (url.caption ? ` <a href="${esc(url.target)}" target="_blank" rel="noopener">${esc(url.caption)}</a>` : '') + '</p>';
        if (ev.revisionHistory) {
          d.buttons = [{ caption: ev.revisionHistory, click: () => {
            answers = { revisionHistory: true };
            dialogs.close();
          } }];
        }
      } else if (ev.name === 'TPSetup') {
        // The start-up choices; Accept stores them, Cancel leaves them.
        d.html = `<h3 class="window-heading">${esc(ev.heading)}</h3>` + (ev.choices || []).map((c) =>
          `<p><label class="dialog-check"><input type="checkbox" data-choice="${esc(c.name)}"` +
          `${c.checked ? ' checked' : ''}> ${esc(c.caption)}</label></p>`).join('');
        d.closeCaption = ev.cancel || 'Cancel';
        d.buttons = [{ caption: ev.accept || 'Accept', primary: true, click: () => {
          answers = { accept: true };
          for (const box of document.querySelectorAll('#DialogBody input[data-choice]')) answers[box.dataset.choice] = box.checked;
          dialogs.close();
        } }];
      }
      d.onClose = (checked) => {
        if (ev.name === 'TSimInformation') answers = { hide: !!checked };
        ctx.act(() => sim.closeWindow(ev.name, JSON.stringify(answers)));
      };
      dialogs.add(d);
      const sketch = document.querySelector('#DialogBody .about-keypad');
      if (sketch && !sketch.firstChild) sketch.appendChild(ui.art.keypadSketch(140, 194));
    }
    function handleEvents() {
      const list = parse(sim.events(), []);
      for (const ev of list) {
        if (ev.type === 'message') message(ev.kind, ev.text);
        else if (ev.type === 'window') showWindow(ev);
        else if (ev.type === 'open') window.open(ev.target, '_blank');
        else if (ev.type === 'help') window.open(ev.page, '_blank');
        else if (ev.type === 'fatal') fatal(ev.text);
      }
    }
    function afterCall(force) {
      handleEvents();
      redraw(force);
      lessons.refresh(false);
    }

    function fatal(text, quiet) {
      if (stopped) return;
      stopped = true;
      document.body.classList.add('stopped');
      const banner = $('StopNote');
      banner.textContent = text;
      banner.hidden = false;
      if (!quiet) message('error', text);
    }

    // ---------------------------------------------------------------- pump
    // The clock follows performance.now() less the time the tab was hidden;
    // advanceTo fires the due timers in order and makes up no late ticks.
    let base = performance.now() - sim.now();
    let hiddenAt = document.hidden ? performance.now() : null;
    let lastFrame = 0, lastDraw = 0, lastLesson = 0, rafId = 0, dirty = false;
    function rebase() {
      base = performance.now() - sim.now();
    }
    function frame() {
      rafId = 0;
      if (stopped || hiddenAt !== null) return;
      try {
        step(performance.now());
      } catch (e) {
        // A fault of the module must not leave a page that looks alive.
        fatal('The simulator stopped: ' + (e && e.message ? e.message : e));
        return;
      }
      rafId = requestAnimationFrame(frame);
    }
    function step(now) {
      lastFrame = now;
      let target = now - base;
      const simNow = sim.now();
      // A lesson's start may move the clock ahead of the wall: count from there.
      if (simNow > target) {
        base = now - simNow;
        target = simNow;
      }
      const due = sim.nextDue();
      sim.advanceTo(target);
      dirty = dirty || (due >= 0 && due <= target);
      handleEvents();
      // What a timer changed shows within a frame or two; the state is the
      // costly call, so it is read at most every DRAW_MS.
      if ((dirty && now - lastDraw >= DRAW_MS) || now - lastDraw > 500) {
        redraw(false);
        lastDraw = now;
        dirty = false;
      }
      if (ctx.lessonOpen && now - lastLesson > 250) {
        lastLesson = now;
        lessons.refresh(false);
      }
      views.tick(now);
    }
    function run() {
      if (!rafId && !stopped) rafId = requestAnimationFrame(frame);
    }
    // rAF stops in a throttled frame: a slower timer keeps the clock going.
    setInterval(() => {
      if (stopped || hiddenAt !== null || performance.now() - lastFrame <= 120) return;
      if (rafId) cancelAnimationFrame(rafId);
      frame();
    }, 100);
    document.addEventListener('visibilitychange', () => {
      const now = performance.now();
      if (document.hidden) {
        if (hiddenAt === null) hiddenAt = now;
        return;
      }
      if (hiddenAt !== null) base += now - hiddenAt;
      hiddenAt = null;
      run();
    });

    // --------------------------------------------------------- lesson panel
    function saveRecording(name) {
      download(sim.recording(), name);
    }
    // Files go out as downloads and come in through the browser's file chooser.
    function download(text, name) {
      const blob = new Blob([text], { type: 'text/plain' });
      const a = document.createElement('a');
      a.href = URL.createObjectURL(blob);
      a.download = name;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(() => URL.revokeObjectURL(a.href), 1000);
    }
    function chooseFile(accept, then) {
      const input = document.createElement('input');
      input.type = 'file';
      input.accept = accept;
      input.addEventListener('change', () => {
        const f = input.files && input.files[0];
        if (!f) return;
        const reader = new FileReader();
        reader.onload = () => then(String(reader.result), f.name);
        reader.onerror = () => message('error', `The file ${f.name} cannot be read.`);
        reader.readAsText(f);
      });
      input.click();
    }
    function saveParameters(all) {
      let text = '';
      ctx.act(() => (text = sim.saveParameters(all)));
      if (text) download(text, 'parameters.qdp');
    }
    function loadParameters(text, name) {
      let error = '';
      const shown = dialogs.count();
      ctx.act(() => (error = sim.loadParameters(text)));
      // The program may have said why already.
      if (error && dialogs.count() === shown) message('error', `The parameters of ${name} cannot be loaded: ${error}`);
    }
    function showPanel(on) {
      $('LessonPanel').classList.toggle('shown', on);
      document.body.classList.toggle('panel-shown', on);
      prefs.save('panel', on ? 'open' : 'closed');
      fit();
    }
    const lessons = ui.lessonPanel(ctx, { load: prefs.load, save: prefs.save, message, rebase, saveRecording, showPanel });
    $('Main').appendChild(lessons.el);

    // ---------------------------------------------------------------- menus
    const menus = parse(sim.menus(), []).map((m) => ({
      menu: m.menu,
      items: m.items.map((i) => (i.separator ? i : { name: i.name, caption: i.caption, key: i.key, run: () => ctx.act(() => sim.click(i.name)) })),
    }));
    let file = menus.find((m) => m.menu === 'File');
    if (!file) menus.unshift((file = { menu: 'File', items: [] }));
    else file.items.push({ separator: true });
    file.items.push(
      { caption: 'Lessons\u2026', run: () => showPanel(true) },
      { caption: 'Save Recording\u2026', run: () => download(sim.recording(), 'recording.script') });
    if (typeof sim.saveParameters === 'function') {
      file.items.push({ separator: true },
        { caption: 'Save Parameters\u2026', run: () => saveParameters(false) },
        { caption: 'Save All Parameters\u2026', run: () => saveParameters(true) },
        { caption: 'Load Parameters\u2026', run: () => chooseFile('.qdp,text/plain', loadParameters) });
    }
    const lessonMenu = {
      menu: 'Lessons',
      items: lessons.lessons.map((l) => ({ caption: l.title || l.file, run: () => (showPanel(true), lessons.choose(l.file)) })),
    };
    if (!lessonMenu.items.length) lessonMenu.items.push({ caption: '(no lessons found)', disabled: true, run() {} });
    lessonMenu.items.push({ separator: true },
      { caption: 'Show Lesson Panel', run: () => showPanel(true) },
      { caption: 'Open Lesson File\u2026', run: () => (showPanel(true), lessons.openFile()) },
      { separator: true },
      { caption: 'Save Attempt\u2026', run: () => saveRecording('attempt.script') },
      { caption: 'Lesson Help', run: () => window.open('help/Lessons.html', '_blank') });
    const help = menus.findIndex((m) => m.menu === 'Help');
    menus.splice(help < 0 ? menus.length : help, 0, lessonMenu);
    const menuBar = ui.menuBar($('MenuBar'), menus);

    // ------------------------------------------------------------- keyboard
    const keyMap = {};
    for (const name in controls) for (const k of controls[name].keys || []) keyMap[k] = name;
    const menuKeys = {};
    for (const m of menus) for (const i of m.items) if (i.key && !i.separator) menuKeys[i.key] = i;
    const typing = (t) => t && (t.isContentEditable || t.tagName === 'SELECT' || t.tagName === 'TEXTAREA' ||
      (t.tagName === 'INPUT' && !['checkbox', 'radio', 'button'].includes(t.type)));
    // Function keys are the keypad's even in a form field: F5 must not reload
    // the page and lose the session.
    const functionKey = (k) => /^F\d+$/.test(k);
    document.addEventListener('keydown', (e) => {
      if (dialogs.isOpen()) {
        if (e.key === 'Escape' || functionKey(e.key)) e.preventDefault();
        if (e.key === 'Escape') dialogs.close();
        return;
      }
      if (e.key === 'Escape' && menuBar.isOpen()) {
        menuBar.closeAll();
        e.preventDefault();
        return;
      }
      if (e.ctrlKey || e.altKey || e.metaKey || (typing(e.target) && !functionKey(e.key))) return;
      const t = e.target;
      // A focused button or link of the page answers Enter and Space itself.
      const own = t && t !== document.body && /^(BUTTON|A)$/.test(t.tagName) && !stage.contains(t);
      if (own && (e.key === 'Enter' || e.key === ' ')) return;
      const item = menuKeys[e.key];
      if (item) {
        e.preventDefault();
        item.run();
        return;
      }
      const name = keyMap[e.key];
      if (!name) return;
      e.preventDefault();
      const v = views.views[name];
      if (v && v.flash) v.flash();
      ctx.act(() => sim.click(name));
    });

    // ------------------------------------------------------------------ fit
    // The stage keeps its proportions: beside the lesson panel when the window
    // is wide, above it when narrow (a tablet upright).
    function fit() {
      const H = window.innerHeight - $('TopBar').offsetHeight;
      const panel = document.body.classList.contains('panel-shown');
      const beside = panel && window.innerWidth > H * 1.15 && window.innerWidth - PANEL_W - 3 * GAP >= DESIGN_W * 0.6;
      document.body.classList.toggle('panel-beside', beside);
      // Below the stage, the panel may make the page scroll: keep the bar's room.
      document.documentElement.classList.toggle('gutter', !beside);
      const W = document.documentElement.clientWidth;
      const roomW = W - 2 * GAP - (beside ? PANEL_W + GAP : 0);
      const roomH = H - 2 * GAP;
      const z = Math.max(0.3, Math.min(roomW / DESIGN_W, roomH / DESIGN_H));
      const box = $('StageBox');
      box.style.width = Math.floor(DESIGN_W * z) + 'px';
      box.style.height = Math.floor(DESIGN_H * z) + 'px';
      stage.style.transform = `scale(${z})`;
      document.documentElement.style.setProperty('--stage-h', Math.floor(DESIGN_H * z) + 'px');
      document.documentElement.style.setProperty('--stage-w', Math.floor(DESIGN_W * z) + 'px');
      document.documentElement.style.setProperty('--panel-h', Math.max(Math.floor(DESIGN_H * z), roomH) + 'px');
    }
    window.addEventListener('resize', fit);
    // Buttons pressed with the mouse leave the focus where it was, so Enter
    // and the arrows stay the keypad's (a focused Start would restart a lesson).
    document.addEventListener('mousedown', (e) => {
      const b = e.target.closest && e.target.closest('button');
      if (b && !b.closest('#Dialog')) e.preventDefault();
    }, true);

    // ---------------------------------------------------------------- ready
    showPanel(prefs.load('panel') !== 'closed');
    lessons.refresh(true);
    handleEvents();
    redraw(true);
    $('Loading').hidden = true;
    document.body.classList.add('ready');
    window.qd720 = { module, sim };
    document.documentElement.dataset.ready = 'true';
    performance.mark('qd720-interactive');
    run();
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', boot);
  else boot();
})(window.QD720UI = window.QD720UI || {});

// The lesson panel: the chooser of the shipped lessons and lesson files, the
// running lesson (its tasks, the goals ticked as they are met, hints on
// demand, time and key presses) and the result at the end. What it shows comes
// from sim.lesson(); the panel keeps only what the trainee chose to see.
(function (ui) {
  'use strict';

  const h = (tag, attrs, ...children) => {
    const e = document.createElement(tag);
    for (const k in attrs || {}) {
      if (k === 'text') e.textContent = attrs[k];
      else if (k === 'hidden') e.hidden = !!attrs[k];
      else e.setAttribute(k, attrs[k]);
    }
    for (const c of children) if (c) e.appendChild(c);
    return e;
  };

  // Lesson texts are lines of a file; they flow to the panel's width.
  const flowing = (s) => String(s || '').replace(/\s*\n\s*/g, ' ');
  const clock = (ms) => {
    const s = Math.max(0, Math.floor((ms || 0) / 1000));
    return Math.floor(s / 60) + ':' + String(s % 60).padStart(2, '0');
  };

  // The time since the lesson started, by the simulator's clock.
  const elapsed = (lesson) => (lesson.result ? lesson.result.t : 0) - (lesson.startedAt || 0);

  ui.lessonPanel = function (ctx, hooks) {
    const choice = h('select', { id: 'LessonChoice', 'aria-label': 'Lesson' });
    const start = h('button', { id: 'LessonStart', type: 'button', class: 'primary', text: 'Start' });
    const openFile = h('button', { id: 'LessonOpenFile', type: 'button', text: 'Open lesson file\u2026' });
    const file = h('input', { id: 'LessonFile', type: 'file', accept: '.lesson,.txt,text/plain', hidden: true });
    const hide = h('button', { type: 'button', class: 'panel-hide', title: 'Hide the lesson panel', 'aria-label': 'Hide the lesson panel', text: '\u00d7' });
    const welcome = h('p', { class: 'lesson-welcome', text: 'Choose a lesson and press Start. Each task of a lesson is something to do on the keypad or the terminals; its goals are ticked here as you reach them.' });

    const title = h('h3', { class: 'lesson-title' });
    const introText = h('p');
    const intro = h('details', { class: 'lesson-intro', open: '' }, h('summary', { text: 'Introduction' }), introText);
    const progressText = h('span', { class: 'progress-text' });
    const progress = h('progress', { max: 1, value: 0 });
    const summary = h('div', { class: 'lesson-summary', hidden: true });
    const tasks = h('ol', { class: 'lesson-tasks' });
    const failed = h('ul', { class: 'lesson-failed', hidden: true });
    const timeLine = h('div', { class: 'lesson-clock' });
    const restart = h('button', { type: 'button', id: 'LessonRestart', title: 'The drive back to its factory settings, the lesson from its start', text: 'Restart' });
    const save = h('button', { type: 'button', id: 'LessonSave', title: 'Download what you did as a script for your instructor', text: 'Save attempt' });
    const close = h('button', { type: 'button', id: 'LessonClose', text: 'Close lesson' });
    const running = h('section', { class: 'lesson-running', hidden: true },
      title, intro, h('div', { class: 'lesson-progress' }, progressText, progress), summary, tasks, failed, timeLine,
      h('div', { class: 'lesson-buttons' }, restart, save, close));

    const el = h('aside', { id: 'LessonPanel', 'aria-label': 'Lessons' },
      h('div', { class: 'panel-head' }, h('h2', { text: 'Lessons' }), hide),
      h('div', { class: 'lesson-chooser' }, choice, h('div', { class: 'chooser-buttons' }, start, openFile), file),
      welcome, running);

    let lessons = [];
    try {
      lessons = JSON.parse(ctx.sim.lessons());
    } catch (e) {
      lessons = [];
    }
    for (const l of lessons) choice.appendChild(new Option(l.title || l.file, l.file));
    if (!lessons.length) choice.appendChild(new Option('(no lessons found)', ''));
    choice.addEventListener('change', () => choice.blur());
    const last = hooks.load('lesson');
    if (last && lessons.some((l) => l.file === last)) choice.value = last;

    // What is on screen, so a refresh touches only what changed.
    let shown = { key: null, current: -1, finished: null, hints: 0, clock: '', failed: '' };
    let taskItems = [];

    function opened(error, what) {
      if (error) {
        hooks.message('error', `The lesson ${what} cannot be used: ${error}`);
      } else {
        intro.open = true;
        shown.key = null;
        hooks.rebase();
      }
      refresh(true);
    }

    start.addEventListener('click', () => {
      if (!choice.value) return;
      hooks.save('lesson', choice.value);
      const title = choice.selectedOptions[0] ? choice.selectedOptions[0].text : choice.value;
      let error = '';
      ctx.act(() => (error = ctx.sim.openLesson(choice.value)));
      opened(error, '\u201c' + title + '\u201d');
    });
    openFile.addEventListener('click', () => file.click());
    file.addEventListener('change', () => {
      const f = file.files && file.files[0];
      if (!f) return;
      const reader = new FileReader();
      reader.onload = () => {
        let error = '';
        ctx.act(() => (error = ctx.sim.openLessonText(String(reader.result))));
        opened(error, f.name);
        file.value = '';
      };
      reader.onerror = () => hooks.message('error', `The lesson ${f.name} cannot be read.`);
      reader.readAsText(f);
    });
    restart.addEventListener('click', () => {
      let error = '';
      ctx.act(() => (error = ctx.sim.restartLesson()));
      if (error) {
        hooks.message('error', 'The lesson cannot start: ' + error);
        ctx.act(() => ctx.sim.closeLesson());
      } else {
        shown.key = null;
        hooks.rebase();
      }
      refresh(true);
    });
    close.addEventListener('click', () => {
      ctx.act(() => ctx.sim.closeLesson());
      refresh(true);
    });
    save.addEventListener('click', () => hooks.saveRecording('attempt.script'));
    hide.addEventListener('click', () => hooks.showPanel(false));

    // The list of tasks, built once per lesson; the current one opens up.
    function buildTasks(lesson) {
      tasks.textContent = '';
      taskItems = lesson.tasks.map((t, i) => {
        const mark = h('span', { class: 'task-mark', 'aria-hidden': 'true' });
        const li = h('li', { class: 'lesson-task', 'data-done': 'false', 'data-current': 'false', 'data-index': String(i) },
          h('div', { class: 'task-head' }, mark, h('span', { class: 'task-title', text: t.title || 'Task ' + (i + 1) })));
        tasks.appendChild(li);
        return { li, body: null, goals: [], done: null, current: null };
      });
    }

    function taskBody(task, item) {
      const goals = h('ul', { class: 'goals' });
      item.goals = (task.goals || []).map((g) => {
        const li = h('li', { class: 'goal', 'data-met': 'false' }, h('span', { class: 'goal-box', 'aria-hidden': 'true' }), h('span', { text: g.text }));
        goals.appendChild(li);
        return { li, met: null };
      });
      const hintCount = (task.hints || []).length;
      const hintButton = h('button', { type: 'button', class: 'hint-button', text: hintCount ? `Hint (${hintCount})` : 'No hints' });
      hintButton.disabled = !hintCount;
      const hintList = h('ol', { class: 'hints', hidden: true });
      hintButton.addEventListener('click', () => {
        if (shown.hints >= hintCount) return;
        shown.hints += 1;
        hintList.appendChild(h('li', { text: flowing(task.hints[shown.hints - 1]) }));
        hintList.hidden = false;
        const left = hintCount - shown.hints;
        hintButton.textContent = left > 0 ? `Next hint (${left})` : 'No more hints';
        hintButton.disabled = left === 0;
      });
      let text = flowing(task.text);
      if (task.within) text += ` (within ${task.within} s)`;
      return h('div', { class: 'task-body' }, h('p', { class: 'task-text', text }),
        h('div', { class: 'goals-caption', text: 'Goals:' }), goals, hintButton, hintList);
    }

    function showSummary(lesson) {
      const r = lesson.result || {};
      summary.textContent = '';
      summary.append(
        h('p', { class: 'summary-title', text: r.passed ? 'Well done: lesson complete' : 'Lesson ended' }),
        h('table', {},
          h('tr', {}, h('td', { text: 'Score' }), h('td', { class: 'score', text: `${r.done} of ${r.total} tasks` })),
          h('tr', {}, h('td', { text: 'Time' }), h('td', { text: clock(elapsed(lesson)) })),
          h('tr', {}, h('td', { text: 'Key presses' }), h('td', { text: String(r.keys) }))),
        h('p', { class: 'summary-note', text: 'Save the attempt to hand it to your instructor.' }));
    }

    function refresh(force) {
      if (!force && !ctx.lessonOpen) return;
      let lesson;
      try {
        lesson = JSON.parse(ctx.sim.lesson());
      } catch (e) {
        return;
      }
      ctx.lessonOpen = !!lesson.open;
      el.classList.toggle('has-lesson', !!lesson.open);
      running.hidden = !lesson.open;
      welcome.hidden = !!lesson.open;
      if (!lesson.open) {
        shown.key = null;
        return;
      }
      const key = lesson.title + '\u0000' + lesson.tasks.length;
      if (key !== shown.key) {
        shown = { key, current: -1, finished: null, hints: 0, clock: '', failed: '' };
        title.textContent = lesson.title;
        introText.textContent = flowing(lesson.intro);
        intro.hidden = !lesson.intro;
        progress.max = Math.max(1, lesson.tasks.length);
        buildTasks(lesson);
        if (!el.classList.contains('shown')) hooks.showPanel(true);
      }
      const total = lesson.tasks.length;
      const current = lesson.finished ? -1 : lesson.current;
      lesson.tasks.forEach((t, i) => {
        const item = taskItems[i];
        if (!item) return;
        if (item.done !== !!t.done) {
          item.done = !!t.done;
          item.li.dataset.done = String(item.done);
        }
        const isCurrent = i === current;
        if (item.current !== isCurrent) {
          item.current = isCurrent;
          item.li.dataset.current = String(isCurrent);
          if (isCurrent) item.li.setAttribute('aria-current', 'step');
          else item.li.removeAttribute('aria-current');
        }
      });
      if (current !== shown.current) {
        // Once under way, the tasks need the room more than the introduction.
        if (shown.current === 0 && current > 0) intro.open = false;
        for (const item of taskItems) if (item.body) item.body.remove(), (item.body = null);
        shown.current = current;
        shown.hints = 0;
        const item = taskItems[current];
        if (item) {
          item.body = taskBody(lesson.tasks[current], item);
          item.li.appendChild(item.body);
        }
      }
      const item = taskItems[current];
      if (item) {
        (lesson.tasks[current].goals || []).forEach((g, i) => {
          const gi = item.goals[i];
          if (gi && gi.met !== !!g.met) {
            gi.met = !!g.met;
            gi.li.dataset.met = String(gi.met);
          }
        });
      }
      const doneCount = lesson.result ? lesson.result.done : Math.min(lesson.current, total);
      const where = lesson.finished ? `${doneCount} of ${total} tasks done` : `Task ${Math.min(lesson.current + 1, total)} of ${total}`;
      if (where + doneCount !== shown.progress) {
        shown.progress = where + doneCount;
        progress.value = doneCount;
        progressText.textContent = where;
      }
      if (shown.finished !== !!lesson.finished) {
        shown.finished = !!lesson.finished;
        summary.hidden = !lesson.finished;
        el.classList.toggle('finished', !!lesson.finished);
      }
      const r = lesson.result || {};
      const result = JSON.stringify(r);
      if (lesson.finished && result !== shown.result) {
        shown.result = result;
        showSummary(lesson);
      }
      const fails = (r.failed || []).join('\n');
      if (fails !== shown.failed) {
        shown.failed = fails;
        failed.textContent = '';
        for (const f of r.failed || []) failed.appendChild(h('li', { text: f }));
        failed.hidden = !fails;
      }
      const line = `Time ${clock(elapsed(lesson))} \u00b7 Key presses ${r.keys || 0}`;
      if (line !== shown.clock) timeLine.textContent = shown.clock = line;
    }

    return {
      el,
      refresh,
      choose(file) {
        choice.value = file;
        start.click();
      },
      openFile: () => file.click(),
      lessons,
    };
  };
})(window.QD720UI = window.QD720UI || {});

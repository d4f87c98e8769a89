// The simulator page in headless Chromium, worked through real mouse, touch and
// keyboard input as a trainee works it, once served over http and once as the
// single file opened from disk. The binding is only read, never driven.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import {
  STEP_TIMEOUT, click, closeDialogs, display, displayNumber, keys, launch,
  openSimulator, powerOn, setLocalReference, state, targets, textOf, waitForDisplay, waitForState,
  waitInPage,
} from './harness.mjs';

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

// Opens the page, runs the test, and fails on any console error, page error or
// failed request the page caused on the way.
async function withPage(url, fn, options) {
  const page = await openSimulator(browser, url, options);
  try {
    await fn(page);
    assert.deepEqual(page.problems, [], 'the page reported problems');
  } finally {
    await page.closeAll();
  }
}

const lit = (page, name) =>
  page.$eval(`#${name}`, (el) => el.classList.contains('on')).catch(() => null);

// The controls the tests and a trainee rely on, each carrying its inventory name.
const NAMED = [
  'DIS1', 'DIS2', 'DIS3', 'DIS4', 'DIS5', 'DSP1', 'DSP3', 'UpKey', 'Downkey', 'EscKey',
  'LeftKey', 'EnterKey', 'RunKey', 'StopKey', 'LOREKEY', 'MainPower', 'S1', 'S7',
  'BASEBLOCK_EXT', 'A1POT', 'RPINPUT', 'MotorCurrent', 'RPM', 'Fault_List', 'FaultButton',
  'Alarm_List', 'AlarmButton', 'StatusLabel', 'ALMLED', 'RUNLED', 'DRVLED', 'LOCAL_REMOTE_LED',
];

// UP from the reference display, round the ring of modes and back: what the
// display reads and which lamps say where the trainee is. Verify is skipped
// while no parameter is modified.
const RING = [
  { text: '  For', lamps: { DRVLED: true } },
  { text: '  0.00', lamps: { DRVLED: true, FOUTLED: true } },
  { text: '  0.0A', lamps: { DRVLED: true, FOUTLED: false } },
  { text: '  0.0u', lamps: { DRVLED: true } },
  { text: ' R7on', lamps: { DRVLED: true } },
  { text: ' 5RUP', lamps: { DRVLED: false } },
  { text: '  PAr', lamps: { DRVLED: false } },
  { text: ' A.RUn', lamps: { DRVLED: false } },
  { text: 'F 0.00', lamps: { DRVLED: true } },
];

for (const target of targets()) {
  describe(`simulator page (${target.name})`, () => {
    it('loads cleanly, names its controls, and powers on to the reference display', async () => {
      await withPage(target.url, async (page) => {
        const missing = await page.evaluate(
          (names) => names.filter((n) => document.getElementById(n)?.dataset.name !== n),
          NAMED,
        );
        assert.deepEqual(missing, [], 'elements without id and data-name');
        assert.ok(await page.evaluate(() => performance.getEntriesByName('qd720-interactive').length === 1),
          'performance mark qd720-interactive');
        assert.equal((await display(page)).text, '     ', 'display dark before power on');

        await powerOn(page);
        const shown = await display(page);
        assert.deepEqual(shown.segments, [113, 0, 63, 63, 63]);
        assert.deepEqual(shown.points, [false, false, true, false, false]);
        assert.equal(await lit(page, 'DRVLED'), true, 'DRV lamp');
        // The DOM mirrors the model: lit segments, data-segments and the binding's code agree.
        const model = await state(page);
        shown.digits.forEach((d, i) => {
          const m = model.digits[`DIS${i + 1}`];
          if (!m.dark) assert.equal(d.code, m.segments, `DIS${i + 1} against the model`);
          assert.equal(Number(d.attr), m.segments, `DIS${i + 1} data-segments`);
        });
        assert.equal(model.switches.MainPower, true);
      });
    });

    it('goes round the modes with UP, the display read from the DOM segments', async () => {
      await withPage(target.url, async (page) => {
        await powerOn(page);
        for (const step of RING) {
          await click(page, 'UpKey');
          await waitForDisplay(page, step.text);
          for (const [lamp, on] of Object.entries(step.lamps)) {
            assert.equal(await lit(page, lamp), on, `${lamp} at "${step.text}"`);
          }
        }
        // DOWN goes back the other way, past the end of the ring.
        await click(page, 'Downkey');
        await waitForDisplay(page, ' A.RUn');
      });
    });

    it('edits C1-01 digit by digit and stores it (End)', async () => {
      await withPage(target.url, async (page) => {
        await powerOn(page);
        await keys(page, 'Downkey', 'Downkey');
        await waitForDisplay(page, '  PAr');
        await keys(page, 'EnterKey', 'UpKey', 'UpKey', 'LeftKey', 'LeftKey');
        await waitForDisplay(page, 'C1-01');
        await click(page, 'EnterKey');
        await waitForDisplay(page, '0010.0');
        // RESET walks the cursor from the right-hand digit to the tens.
        await keys(page, 'LeftKey', 'LeftKey', 'UpKey');
        await waitForDisplay(page, '0020.0');
        await click(page, 'EnterKey');
        await waitForDisplay(page, '  End');
        await waitForDisplay(page, 'C1-01');
        // Opened again, the editor starts from the stored value.
        await click(page, 'EnterKey');
        await waitForDisplay(page, '0020.0');
        await click(page, 'EscKey');
        await waitForDisplay(page, 'C1-01');
      });
    });

    it('runs locally: the output frequency ramps in real time and the RPM rises', async () => {
      await withPage(target.url, async (page) => {
        await powerOn(page);
        await setLocalReference(page, 6);
        await keys(page, 'UpKey', 'UpKey');
        await waitForDisplay(page, '  0.00');

        await click(page, 'RunKey');
        // Sampled in the page on every frame for 1.5 s of real time.
        const samples = await page.evaluate(
          () =>
            new Promise((resolve) => {
              const out = [];
              const start = performance.now();
              const bits = ['a', 'b', 'c', 'd', 'e', 'f', 'g'];
              const read = () => {
                const s = JSON.parse(window.qd720.sim.state());
                out.push({
                  t: performance.now() - start,
                  rpm: document.getElementById('RPM').textContent,
                  codes: [1, 2, 3, 4, 5].map((i) => {
                    const el = document.getElementById(`DIS${i}`);
                    let code = 0;
                    bits.forEach((b, bit) => {
                      if (el.querySelector(`[data-seg="${b}"]`).classList.contains('on')) code |= 1 << bit;
                    });
                    return code;
                  }),
                  points: [1, 2, 3, 4, 5].map((i) =>
                    document.getElementById(`DSP${i}`).classList.contains('on')),
                  simNow: s.now,
                });
                if (performance.now() - start < 1500) requestAnimationFrame(read);
                else resolve(out);
              };
              requestAnimationFrame(read);
            }),
        );
        const hz = samples.map((s) => displayNumber(textOf(s.codes, s.points)));
        const first = samples[0];
        const last = samples[samples.length - 1];
        const seconds = (last.t - first.t) / 1000;
        assert.ok(samples.length >= 30, `only ${samples.length} frames in 1.5 s`);
        assert.ok(hz.every((v) => Number.isFinite(v)), `display not a number: ${hz}`);
        // No step larger than the ramp allows for the real time since the
        // display first showed the value before it, and 0.1 s more: the page
        // draws at most every 30 ms, later when the browser is busy. The drive
        // starts from standstill at the minimum output frequency, 1.5 Hz.
        for (let i = 1, shownSince = 0; i < hz.length; ++i) {
          if (hz[i] === hz[i - 1]) continue;
          const dt = (samples[i].t - samples[shownSince].t) / 1000;
          shownSince = i;
          const start = hz[i - 1] === 0 ? 1.5 : 0;
          assert.ok(hz[i] >= hz[i - 1], `output frequency fell: ${hz[i - 1]} -> ${hz[i]}`);
          assert.ok(hz[i] - hz[i - 1] <= start + 0.25 + 8 * (dt + 0.1),
            `output frequency jumped: ${hz[i - 1]} -> ${hz[i]} in ${(dt * 1000).toFixed(0)} ms`);
        }
        assert.ok(new Set(hz).size >= 10, `only ${new Set(hz).size} values shown while ramping: ${[...new Set(hz)]}`);
        // C1-01 10 s from 0 to 60 Hz: 6 Hz per second of real time. Generous
        // bounds: a loaded machine drops late ticks rather than making them up.
        const rate = (hz[hz.length - 1] - hz[0]) / seconds;
        assert.ok(rate > 3 && rate < 8, `ramp ${rate.toFixed(2)} Hz/s over ${seconds.toFixed(2)} s, expected about 6`);
        const simSeconds = (last.simNow - first.simNow) / 1000;
        assert.ok(Math.abs(simSeconds - seconds) < 0.25 * seconds,
          `simulated ${simSeconds.toFixed(2)} s in ${seconds.toFixed(2)} s of real time`);
        const rpm = samples.map((s) => Number(s.rpm.replace(/[^0-9.]/g, '')));
        assert.ok(rpm[rpm.length - 1] > rpm[0] && rpm[rpm.length - 1] > 0, `RPM did not rise: ${rpm[0]} -> ${rpm[rpm.length - 1]}`);
        assert.equal(await lit(page, 'RUNLED'), true, 'RUN lamp');
      });
    });

    it('runs from S1 with the two-wire defaults, the reference from the A1 knob', async () => {
      await withPage(target.url, async (page) => {
        await powerOn(page);
        assert.equal(await lit(page, 'LOCAL_REMOTE_LED'), false, 'remote after power on');
        // The mouse turns the knob to where it points: dragged from its centre
        // to the top, half way (5 V, 30 Hz with the defaults).
        const knob = await (await page.$('#A1POT')).boundingBox();
        const x = knob.x + knob.width / 2;
        const y = knob.y + knob.height / 2;
        await page.mouse.move(x, y);
        await page.mouse.down();
        for (let i = 1; i <= 10; ++i) await page.mouse.move(x, y - 8 * i);
        await page.mouse.up();
        const turned = await state(page);
        assert.ok(Math.abs(turned.knobs.A1POT.position - 5) < 1, `A1POT at ${turned.knobs.A1POT.position} after dragging`);
        const ref = displayNumber(
          (await waitForDisplay(page, (t) => t.startsWith('F') && displayNumber(t.slice(1)) > 0)).text.slice(1));

        await keys(page, 'UpKey', 'UpKey');
        await waitForDisplay(page, '  0.00');
        await click(page, 'S1');
        await waitInPage(page, 'S1 closed', () =>
          document.getElementById('S1').getAttribute('aria-pressed') === 'true');
        // The output frequency climbs towards the knob's reference, and the motor turns.
        const low = Math.min(1, ref / 4);
        const high = Math.min(ref, 3);
        await waitForDisplay(page, (t) => displayNumber(t) >= low && displayNumber(t) < high);
        await waitForDisplay(page, (t) => displayNumber(t) >= high && displayNumber(t) <= ref, 10000);
        await waitForState(page, 'the motor to turn', (s) => s.motor.running && s.readouts.RPM.value > 0);
        // The keypad's RUN lamp is lit while the drive runs forward.
        await waitInPage(page, 'the RUN lamp', () => document.getElementById('RUNLED').classList.contains('on'));

        await click(page, 'S1');
        await waitForState(page, 'the drive to stop', (s) => !s.switches.S1 && s.readouts.RPM.value === 0, 15000);
      });
    });

    it('shows a fault injected from its list, lights ALM, and RESET clears it', async () => {
      await withPage(target.url, async (page) => {
        await powerOn(page);
        await page.click('[data-tab="FaultsPage"]');
        await waitInPage(page, 'the Fault and Alarms page', () =>
          document.querySelector('[data-tab="FaultsPage"]').getAttribute('aria-selected') === 'true');
        const first = await page.$eval('#Fault_List', (s) => s.options[0].value);
        await page.select('#Fault_List', first);
        await waitForState(page, 'the list selection', (s) => s.lists.Fault_List.index === 0);
        await click(page, 'FaultButton');
        await waitForDisplay(page, '  bU5');
        await waitInPage(page, 'the ALM lamp', () => document.getElementById('ALMLED').classList.contains('on'));
        assert.match(await page.$eval('#StatusLabel', (e) => e.textContent), /Fault/);

        await click(page, 'LeftKey');
        await waitForDisplay(page, 'F 0.00');
        assert.equal(await lit(page, 'ALMLED'), false, 'ALM lamp after RESET');
      });
    });

    it('ticks the first task of the first lesson done through the page', async () => {
      await withPage(target.url, async (page) => {
        await openLessonPanel(page);
        const firstLesson = await page.$eval('#LessonChoice', (s) => s.options[0].value);
        assert.match(firstLesson, /01/);
        await page.select('#LessonChoice', firstLesson);
        await click(page, 'LessonStart');
        await page.waitForSelector('.lesson-task[data-current="true"]', { visible: true });
        assert.equal(await page.$$eval('.lesson-task[data-done="true"]', (t) => t.length), 0);
        await closeDialogs(page);
        // Task 1: switch the main power on.
        await click(page, 'MainPower');
        await page.waitForSelector('.lesson-task[data-done="true"]', { timeout: STEP_TIMEOUT });
        const done = await page.$$eval('.lesson-task', (ts) => ts.map((t) => t.dataset.done));
        assert.equal(done[0], 'true');
        assert.ok(done.slice(1).every((d) => d === 'false'), `later tasks: ${done}`);
        const lesson = await page.evaluate(() => JSON.parse(window.qd720.sim.lesson()));
        assert.equal(lesson.tasks[0].done, true);
      });
    });

    it('takes the desktop keyboard keys', async () => {
      await withPage(target.url, async (page) => {
        await powerOn(page);
        await page.evaluate(() => { window.notReloaded = true; });
        for (const [key, text] of [['ArrowUp', '  For'], ['ArrowDown', 'F 0.00'], ['ArrowUp', '  For'], ['Escape', 'F 0.00']]) {
          await page.keyboard.press(key);
          await waitForDisplay(page, text);
        }
        // F7 is LO/RE, F5 RUN: the browser must not reload the page on F5.
        await page.keyboard.press('F7');
        await waitInPage(page, 'LO/RE from F7', () =>
          document.getElementById('LOCAL_REMOTE_LED').classList.contains('on'));
        await page.keyboard.press('F5');
        await waitForState(page, 'RUN from F5', (s) => s.motor.running || s.lamps.RUNLED);
        assert.equal(await page.evaluate(() => window.notReloaded), true, 'F5 reloaded the page');
        await page.keyboard.press('F6');
        await waitForState(page, 'STOP from F6', (s) => !s.lamps.RUNLED || s.readouts.RPM.value === 0);
      });
    });

    it('pauses the simulation while the tab is hidden', async () => {
      await withPage(target.url, async (page) => {
        await powerOn(page);
        await setLocalReference(page, 6);
        await keys(page, 'UpKey', 'UpKey', 'RunKey');
        await waitForDisplay(page, (t) => displayNumber(t) >= 3);
        const other = await page.browserContext().newPage();
        await other.bringToFront();
        await page.waitForFunction(() => document.hidden, { timeout: STEP_TIMEOUT });
        const hidden = await state(page);
        const hiddenAt = Date.now();
        await other.waitForFunction((t) => Date.now() - t >= 1500, { timeout: STEP_TIMEOUT, polling: 50 }, hiddenAt);
        await page.bringToFront();
        await page.waitForFunction(() => !document.hidden, { timeout: STEP_TIMEOUT });
        const shown = await state(page);
        const away = (Date.now() - hiddenAt) / 1000;
        // Up to a frame or two before the page saw it hidden and after it came back.
        const ran = (shown.now - hidden.now) / 1000;
        assert.ok(ran < 0.5, `the simulation ran ${ran.toFixed(2)} s of the ${away.toFixed(2)} s the tab was hidden`);
        // And it goes on from where it stood: the ramp continues, it does not jump.
        const before = displayNumber((await display(page)).text);
        await waitForDisplay(page, (t) => displayNumber(t) > before);
        assert.ok(displayNumber((await display(page)).text) < before + 3, 'the ramp jumped after the tab came back');
        await other.close();
      });
    });

    it('works with touch on a tablet: a tap presses a key', async () => {
      const tablet = { width: 768, height: 1024, hasTouch: true, isMobile: true };
      await withPage(target.url, async (page) => {
        const tap = async (name) => {
          const el = await page.waitForSelector(`#${name}`, { visible: true });
          await el.scrollIntoView();
          const box = await el.boundingBox();
          await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
        };
        await tap('MainPower');
        await waitForDisplay(page, 'F 0.00');
        await tap('UpKey');
        await waitForDisplay(page, '  For');
        // A finger turns a knob by dragging it up; a tap alone leaves it where it is.
        await tap('A1POT');
        assert.equal((await state(page)).knobs.A1POT.position, 0, 'A1POT after a tap');
        const box = await (await page.$('#A1POT')).boundingBox();
        const x = box.x + box.width / 2;
        const y = box.y + box.height / 2;
        await page.touchscreen.touchStart(x, y);
        for (let i = 1; i <= 8; ++i) await page.touchscreen.touchMove(x, y - 5 * i);
        await page.touchscreen.touchEnd();
        const turned = (await state(page)).knobs.A1POT.position;
        assert.ok(turned > 0.5, `A1POT at ${turned} after dragging it up 40 px`);
        // Nothing of the window is cut off at the side.
        const wide = await page.evaluate(() => document.documentElement.scrollWidth);
        assert.ok(wide <= 768, `page ${wide} px wide on a 768 px tablet`);
      }, { viewport: tablet });
    });
  });
}

// The lesson panel, opened from the File menu's "Lessons..." when it is not shown.
async function openLessonPanel(page) {
  if (await page.$('#LessonChoice').then((e) => e?.isVisible())) return;
  const item = await page.evaluateHandle(() =>
    [...document.querySelectorAll('button, [role="menuitem"], a, summary')].find((e) =>
      /^\s*File\s*$/.test(e.textContent)));
  if (item.asElement()) await item.asElement().click();
  const lessons = await page.evaluateHandle(() =>
    [...document.querySelectorAll('button, [role="menuitem"], a, li')].find((e) =>
      /Lessons/.test(e.textContent) && e.getClientRects().length > 0));
  assert.ok(lessons.asElement(), 'no "Lessons..." in the File menu');
  await lessons.asElement().click();
  await page.waitForSelector('#LessonChoice', { visible: true, timeout: STEP_TIMEOUT });
}

// What the browser tests share: Debian's Chromium started headless with a
// throw-away profile, the simulator page opened with its problems collected,
// and the keypad's display read back from the DOM segment by segment.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const CHROMIUM = process.env.QD720_CHROMIUM || '/usr/bin/chromium';

// Every wait in the tests is bounded by one of these (ms).
export const LAUNCH_TIMEOUT = 30000;
export const READY_TIMEOUT = 20000;
export const STEP_TIMEOUT = 4000;

// The two ways the page is used: served over http, and the single file from disk.
export function targets() {
  const list = [];
  if (process.env.QD720_WEB_URL) list.push({ name: 'served', url: process.env.QD720_WEB_URL });
  if (process.env.QD720_WEB_FILE) list.push({ name: 'single file', url: process.env.QD720_WEB_FILE });
  if (list.length === 0) {
    throw new Error('set QD720_WEB_URL and/or QD720_WEB_FILE (scripts/web-test does)');
  }
  return list;
}

export async function launch(extraArgs = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'qd720-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: profile,
    timeout: LAUNCH_TIMEOUT,
    protocolTimeout: 60000,
    args: [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      // The single file reads nothing beside itself, but the help links do.
      '--allow-file-access-from-files',
      ...extraArgs,
    ],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    try {
      await close();
    } finally {
      fs.rmSync(profile, { recursive: true, force: true });
    }
  };
  return browser;
}

// A page of its own browser context, so no test sees another's localStorage.
// Returns the page and the list its console errors, page errors and failed
// requests of the page's own files are collected in.
export async function openSimulator(browser, url, { viewport, touch = false } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.setDefaultTimeout(STEP_TIMEOUT);
  await page.setViewport(viewport ?? { width: 1280, height: 800, hasTouch: touch, isMobile: touch });
  const problems = [];
  const own = (u) => u.startsWith('file:') || sameOrigin(u, url);
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(`console error: ${m.text()} (${m.location()?.url ?? ''})`);
  });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('requestfailed', (r) => {
    if (own(r.url())) problems.push(`request failed: ${r.url()} ${r.failure()?.errorText ?? ''}`);
  });
  page.on('response', (r) => {
    if (own(r.url()) && r.status() >= 400 && !r.url().endsWith('/favicon.ico')) {
      problems.push(`HTTP ${r.status()}: ${r.url()}`);
    }
  });
  page.problems = problems;
  page.closeAll = () => context.close();
  await page.goto(url, { waitUntil: 'load', timeout: READY_TIMEOUT });
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', {
    timeout: READY_TIMEOUT,
  });
  // A first visit greets the trainee with the information window a second
  // after start-up; the tests work the keypad, so they close it.
  await page.waitForFunction(() => window.qd720.sim.now() >= 1100, { timeout: READY_TIMEOUT });
  await closeDialogs(page);
  return page;
}

function sameOrigin(a, b) {
  try {
    return new URL(a).origin === new URL(b).origin;
  } catch {
    return false;
  }
}

// Closes the windows the program opened, as the trainee would.
export async function closeDialogs(page) {
  for (let i = 0; i < 4; ++i) {
    const open = await page.$('#Dialog:not([hidden])');
    if (!open || !(await open.isVisible())) return;
    await (await page.waitForSelector('#DialogClose', { visible: true })).click();
    await page.waitForFunction(
      () => {
        const d = document.getElementById('Dialog');
        return !d || d.hidden || d.getClientRects().length === 0;
      },
      { timeout: STEP_TIMEOUT },
    ).catch(() => {});
  }
}

// A control clicked with the mouse at its centre, as a trainee would.
export async function click(page, name) {
  const el = await page.waitForSelector(`#${name}`, { visible: true });
  await el.click();
}

export async function state(page) {
  return page.evaluate(() => JSON.parse(window.qd720.sim.state()));
}

// The test's own reading of the seven segments (bit 0 = a ... bit 6 = g). 49,
// the upper-left corner, is the left half of M and the T of the keypad's texts;
// it reads as R, as the script runner prints it. A 9 may be drawn with or
// without its bottom segment.
export const GLYPHS = {
  0: ' ', 63: '0', 6: '1', 91: '2', 79: '3', 102: '4', 109: '5', 125: '6', 7: '7',
  127: '8', 103: '9', 111: '9', 119: 'A', 124: 'b', 57: 'C', 88: 'c', 94: 'd', 121: 'E', 113: 'F',
  118: 'H', 116: 'h', 56: 'L', 84: 'n', 92: 'o', 115: 'P', 80: 'r', 120: 't', 62: 'U',
  28: 'u', 110: 'y', 64: '-', 49: 'R',
};

// DIS1..DIS5 as the DOM shows them: segment codes from the lit [data-seg]
// elements, points from DSP1..DSP5, and the text the glyph table makes of them
// (a lit point follows its digit, as in "F 0.00").
export async function display(page) {
  const digits = await page.evaluate(() => {
    const bits = ['a', 'b', 'c', 'd', 'e', 'f', 'g'];
    return [1, 2, 3, 4, 5].map((i) => {
      const el = document.getElementById(`DIS${i}`);
      let code = 0;
      bits.forEach((s, bit) => {
        if (el?.querySelector(`[data-seg="${s}"]`)?.classList.contains('on')) code |= 1 << bit;
      });
      const point = !!document.getElementById(`DSP${i}`)?.classList.contains('on');
      return { code, point, attr: el?.dataset.segments ?? null, glyph: el?.dataset.glyph ?? null };
    });
  });
  const text = textOf(digits.map((d) => d.code), digits.map((d) => d.point));
  return { text, segments: digits.map((d) => d.code), points: digits.map((d) => d.point), digits };
}

// Unknown codes show as [code], so they never pass for a digit.
export function textOf(codes, points) {
  return codes.map((c, i) => (GLYPHS[c] ?? `[${c}]`) + (points[i] ? '.' : '')).join('');
}

// Waits until the display reads `text`, or a text the function `text` accepts
// (a blinking display is read in its lit phase); the failure names what was
// seen instead.
export async function waitForDisplay(page, text, timeout = STEP_TIMEOUT) {
  const until = Date.now() + timeout;
  const accepts = typeof text === 'function' ? text : (t) => t === text;
  let seen;
  for (;;) {
    seen = await display(page);
    if (accepts(seen.text)) return seen;
    if (Date.now() > until) break;
    await delay(15);
  }
  const wanted = typeof text === 'function' ? text.description ?? text.toString() : `"${text}"`;
  throw new Error(`display: expected ${wanted}, saw "${seen.text}" (segments ${seen.segments})`);
}

// Waits for a condition on the page (a function run in the page) within the step timeout.
export async function waitInPage(page, what, fn, ...args) {
  try {
    await page.waitForFunction(fn, { timeout: STEP_TIMEOUT, polling: 20 }, ...args);
  } catch (e) {
    throw new Error(`timed out waiting for ${what}`, { cause: e });
  }
}

export async function waitForState(page, what, predicate, timeout = STEP_TIMEOUT) {
  const until = Date.now() + timeout;
  let s;
  for (;;) {
    s = await state(page);
    if (predicate(s)) return s;
    if (Date.now() > until) throw new Error(`timed out waiting for ${what}`);
    await delay(20);
  }
}

export const delay = (ms) => new Promise((r) => setTimeout(r, ms));

// The number a display text shows ("  4.0A" -> 4, " 12.34" -> 12.34).
export function displayNumber(text) {
  if (text.includes('[')) return NaN;
  const m = text.replace(/[^0-9.\-]/g, '').match(/-?\d+(\.\d+)?/);
  return m ? Number(m[0]) : NaN;
}

export async function keys(page, ...names) {
  for (const name of names) await click(page, name);
}

export async function powerOn(page) {
  await click(page, 'MainPower');
  await waitInPage(page, 'MainPower pressed', () =>
    document.getElementById('MainPower').getAttribute('aria-pressed') === 'true');
  await waitForDisplay(page, 'F 0.00');
}

// LO/RE to local, and the reference set to `tens` * 10 Hz in the reference
// editor (the cursor starts on the tens); back on the reference display.
export async function setLocalReference(page, tens) {
  await click(page, 'LOREKEY');
  await waitInPage(page, 'the LO/RE lamp', () =>
    document.getElementById('LOCAL_REMOTE_LED').classList.contains('on'));
  await click(page, 'EnterKey');
  await waitForDisplay(page, 'F00.00');
  for (let i = 0; i < tens; ++i) await click(page, 'UpKey');
  await waitForDisplay(page, `F${tens}0.00`);
  await click(page, 'EnterKey');
  await waitForDisplay(page, '  End');
  await waitForDisplay(page, `F${tens}0.00`, 3000);
}

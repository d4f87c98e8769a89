// Figures of the browser version: what the page transfers (raw and gzipped),
// the time from navigation to the interactive keypad, and the CPU the browser
// uses while the drive runs at 60 Hz.
//   node tests/web/measure.mjs   (QD720_WEB_URL, QD720_WEB_FILE, QD720_SITE_DIR: scripts/web-test --measure)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { execFileSync } from 'node:child_process';
import {
  delay, keys, launch, openSimulator, powerOn, setLocalReference, waitForDisplay,
} from './harness.mjs';

const url = process.env.QD720_WEB_URL;
const fileUrl = process.env.QD720_WEB_FILE;
const site = process.env.QD720_SITE_DIR;
if (!url || !fileUrl || !site) throw new Error('run through scripts/web-test --measure');

const LOADS = 7;
const RUN_SECONDS = 10;
const kB = (n) => `${(n / 1024).toFixed(1)} KiB`;
const gz = (buf) => zlib.gzipSync(buf, { level: 9 }).length;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const browser = await launch();
try {
  await transfer();
  await startup();
  await cpu();
} finally {
  await browser.close();
}

// The files the served page actually fetches, as the Network domain saw them,
// with their size gzipped from the site folder (the test server sends them plain).
async function transfer() {
  const page = await browser.newPage();
  const client = await page.createCDPSession();
  await client.send('Network.enable');
  await client.send('Network.setCacheDisabled', { cacheDisabled: true });
  const urls = new Map();
  const bytes = new Map();
  client.on('Network.responseReceived', (e) => urls.set(e.requestId, e.response.url));
  client.on('Network.loadingFinished', (e) => bytes.set(e.requestId, e.encodedDataLength));
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', { timeout: 20000 });
  await delay(500);
  let wire = 0;
  let raw = 0;
  let packed = 0;
  console.log('Transfer of the served page (no cache):');
  for (const [id, u] of urls) {
    const rel = decodeURIComponent(new URL(u).pathname).replace(/^\/$/, '/index.html');
    const file = path.join(site, rel);
    if (!fs.existsSync(file)) continue;
    const data = fs.readFileSync(file);
    wire += bytes.get(id) ?? 0;
    raw += data.length;
    packed += gz(data);
    console.log(`  ${rel.padEnd(28)} ${kB(data.length).padStart(12)}  gzip ${kB(gz(data)).padStart(11)}`);
  }
  console.log(`  ${'total'.padEnd(28)} ${kB(raw).padStart(12)}  gzip ${kB(packed).padStart(11)}  (on the wire ${kB(wire)})`);
  const single = fs.readFileSync(path.join(site, 'qd720-simulator.html'));
  console.log(`  ${'qd720-simulator.html'.padEnd(28)} ${kB(single.length).padStart(12)}  gzip ${kB(gz(single)).padStart(11)}`);
  await page.close();
}

// Navigation start to performance.mark("qd720-interactive"), fresh context each load.
async function startup() {
  for (const [name, target] of [['served', url], ['single file', fileUrl]]) {
    const times = [];
    for (let i = 0; i < LOADS; ++i) {
      const page = await openSimulator(browser, target);
      times.push(await page.evaluate(() => performance.getEntriesByName('qd720-interactive')[0].startTime));
      await page.closeAll();
    }
    console.log(`Navigation to interactive keypad, ${name}: median ${median(times).toFixed(0)} ms ` +
      `of ${LOADS} loads (${times.map((t) => t.toFixed(0)).join(', ')})`);
  }
}

// CPU seconds of every process of the browser (from /proc) and the page's own
// main-thread task time (Performance.getMetrics), over RUN_SECONDS of real time.
async function cpu() {
  const page = await openSimulator(browser, url);
  const client = await page.createCDPSession();
  await client.send('Performance.enable');
  const tick = Number(execFileSync('getconf', ['CLK_TCK']).toString().trim());
  const root = browser.process().pid;
  const sample = async () => {
    const m = Object.fromEntries((await client.send('Performance.getMetrics')).metrics.map((x) => [x.name, x.value]));
    return { wall: performance.now() / 1000, procs: processTicks(root) / tick, task: m.TaskDuration, script: m.ScriptDuration };
  };
  const span = async (label) => {
    const a = await sample();
    await delay(RUN_SECONDS * 1000);
    const b = await sample();
    const wall = b.wall - a.wall;
    const pct = (x) => `${((100 * x) / wall).toFixed(1)} %`;
    console.log(`CPU ${label}, ${wall.toFixed(1)} s: browser processes ${pct(b.procs - a.procs)} of one core; ` +
      `page main thread tasks ${pct(b.task - a.task)}, script ${pct(b.script - a.script)}`);
  };
  await powerOn(page);
  await span('power on, drive stopped');
  await setLocalReference(page, 6);
  await keys(page, 'UpKey', 'UpKey', 'RunKey');
  await waitForDisplay(page, ' 60.00', 15000);
  await span('drive running at 60 Hz');
  await page.closeAll();
}

// utime + stime of the browser process and all its descendants, in clock ticks.
function processTicks(root) {
  const parent = new Map();
  const ticks = new Map();
  for (const pid of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parent.set(Number(pid), Number(f[1]));
      ticks.set(Number(pid), Number(f[11]) + Number(f[12]));
    } catch {
      // gone meanwhile
    }
  }
  let sum = 0;
  for (const [pid, t] of ticks) {
    for (let p = pid; p > 1; p = parent.get(p) ?? 0) {
      if (p === root) {
        sum += t;
        break;
      }
    }
  }
  return sum;
}

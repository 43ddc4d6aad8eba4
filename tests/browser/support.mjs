// The browser tests' one harness: the installer's web wizard in a fresh sandbox on an
// ephemeral loopback port (tests/browser/web_wizard_sandboxed.cpp), Debian's chromium
// driven headless by the pinned playwright-core, and a watch that fails the test on any
// script error, console error, failed request to the wizard or dialog nobody expected.

import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import assert from 'node:assert/strict';

const modules = process.env.OMNISETUP_NODE_MODULES;
const wizardProgram = process.env.OMNISETUP_WEB_WIZARD;
export const sourceDir = process.env.OMNISETUP_SOURCE_DIR;
export const outputDir = process.env.OMNISETUP_BROWSER_OUTPUT;
if (!modules || !wizardProgram || !sourceDir)
  throw new Error('run the browser tests through ctest: it names the modules and the wizard program');
const { chromium } = createRequire(path.join(modules, 'x.js'))('playwright-core');

export const chromiumPath = '/usr/bin/chromium';
// Generous bounds for a loaded two-core machine: they end a hung run, they time nothing.
export const readyLimitMs = 300_000;
export const stepLimitMs = 120_000;
export const installLimitMs = 900_000;

// Starts the wizard; setup is a shell command run in the sandbox before the installer
// starts (CATALOGUE names the catalogue's folder). Resolves to
// { port, secret, base, output(), stop() }.
export function startWizard(setup = '') {
  const args = setup ? [setup] : [];
  const child = spawn(wizardProgram, args, { stdio: ['pipe', 'pipe', 'pipe'] });
  let err = '';
  child.stderr.on('data', (d) => { err += d; });
  const ended = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));
  // Standard output: the line "ready PORT SECRET", then one "answer LENGTH\n" and its
  // payload per "ask" line, in order.
  let out = Buffer.alloc(0);
  let readyLine = null;
  const waiting = [];
  let signalReady;
  const readyLineSeen = new Promise((resolve) => { signalReady = resolve; });
  child.stdout.on('data', (d) => {
    out = Buffer.concat([out, d]);
    for (;;) {
      const newline = out.indexOf(10);
      if (newline < 0) return;
      const line = out.subarray(0, newline).toString('utf8');
      if (readyLine === null) {
        readyLine = line;
        out = out.subarray(newline + 1);
        signalReady(readyLine);
        continue;
      }
      const m = /^answer (\d+)$/.exec(line);
      const end = newline + 1 + Number(m ? m[1] : 0);
      if (!m || out.length < end || waiting.length === 0) return;
      const payload = out.subarray(newline + 1, end).toString('utf8');
      out = out.subarray(end);
      waiting.shift()(payload);
    }
  });
  const ready = new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('the wizard did not start in time:\n' + err)), readyLimitMs);
    readyLineSeen.then((line) => {
      clearTimeout(timer);
      const m = /^ready (\d+) ([a-z]+)$/.exec(line);
      if (m) resolve({ port: Number(m[1]), secret: m[2] });
      else reject(new Error('the wizard said: ' + line + '\n' + err));
    });
    ended.then(({ code, signal }) => {
      clearTimeout(timer);
      reject(new Error(`the wizard ended before serving (${code ?? signal}):\n${err}`));
    });
  });
  const exchange = (kind, line) => {
    assert.ok(!line.includes('\n'), 'one line');
    return new Promise((resolve) => {
      waiting.push(resolve);
      child.stdin.write(kind + ' ' + line + '\n');
    });
  };
  return ready.then(({ port, secret }) => ({
    port,
    secret,
    base: `http://127.0.0.1:${port}`,
    output: () => err,
    // One request to the back end, as the page server would send it, for a step whose
    // page a test does not drive; resolves to the answer document.
    ask(request) { return exchange('ask', request); },
    // What a shell command run inside the wizard's sandbox prints (with its errors).
    run(command) { return exchange('run', command); },
    // Closing its input ends the sandbox and everything in it.
    async stop() {
      child.stdin.end();
      const limit = setTimeout(() => child.kill('SIGKILL'), stepLimitMs);
      await ended;
      clearTimeout(limit);
    },
  }));
}

// A headless browser with a page that fails the test on anything unexpected, a request
// for any address outside the wizard among them (refused, so no network is reached).
// Playwright turns chromium's back/forward cache off; backForwardCache keeps it on, as
// an operator's browser has it, for a test of what Back brings back. Returns { browser,
// page, problems, expectDialog(fn), expectStatus(path, status), checkClean(), close() }.
export async function openBrowser(wizard, { backForwardCache = false } = {}) {
  const browser = await chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    // The tests run as root, where chromium's own sandbox cannot start.
    args: ['--no-sandbox', '--disable-dev-shm-usage'],
    ignoreDefaultArgs: backForwardCache ? ['--disable-back-forward-cache'] : [],
  });
  const context = await browser.newContext({ viewport: { width: 1100, height: 800 } });
  const page = await context.newPage();
  page.setDefaultTimeout(stepLimitMs);
  page.setDefaultNavigationTimeout(stepLimitMs);
  const problems = [];
  let dialogHandler = null;
  const expectedStatuses = [];
  await context.route((url) => !url.href.startsWith(wizard.base + '/'), (route) => {
    problems.push('request outside the wizard: ' + route.request().url());
    return route.abort('blockedbyclient');
  });
  page.on('pageerror', (e) => problems.push('script error: ' + e.message));
  // An expected error status is one answer and the line chromium writes about it.
  const takeExpected = (url, status, part) => {
    if (!url.startsWith(wizard.base)) return false;
    const path = new URL(url).pathname;
    const i = expectedStatuses.findIndex((e) => e.path === path && e.status === status && !e[part]);
    if (i < 0) return false;
    expectedStatuses[i][part] = true;
    return true;
  };
  page.on('console', (m) => {
    if (m.type() !== 'error') return;
    const status = /the server responded with a status of (\d+)/.exec(m.text());
    if (status && takeExpected(m.location().url ?? '', Number(status[1]), 'logged')) return;
    problems.push('console error: ' + m.text());
  });
  page.on('requestfailed', (r) => {
    // A poll the page itself abandons when it navigates (a reload) is no fault of ours.
    if (r.failure()?.errorText === 'net::ERR_ABORTED') return;
    if (r.url().startsWith(wizard.base)) problems.push(`request failed: ${r.url()} ${r.failure()?.errorText}`);
  });
  page.on('response', (r) => {
    if (r.url().startsWith(wizard.base) && r.status() >= 400 && !takeExpected(r.url(), r.status(), 'answered'))
      problems.push(`HTTP ${r.status()}: ${r.url()}`);
  });
  page.on('dialog', async (d) => {
    if (dialogHandler) {
      const handler = dialogHandler;
      dialogHandler = null;
      await handler(d);
      return;
    }
    problems.push(`unexpected ${d.type()}: ${d.message()}`);
    await d.dismiss();
  });
  return {
    browser,
    page,
    problems,
    // The next dialog is expected: handler answers it (accept or dismiss).
    expectDialog(handler) { dialogHandler = handler; },
    // One answer of that error status to that path is expected (a refusal the test
    // provokes); any other still fails the test.
    expectStatus(path, status) { expectedStatuses.push({ path, status }); },
    // Fails on every problem seen so far.
    checkClean() { assert.deepEqual(problems, [], 'the browser saw problems'); },
    async close() { await browser.close(); },
  };
}

// Clicks a link or a button that leads to another page and waits for that page's load
// event: until then the parser may have made an element without its text, and the
// page's scripts may not have run.
export async function follow(page, selector) {
  await Promise.all([page.waitForNavigation(), page.click(selector)]);
}

// Logs in by the one-time secret and lands on the page the back end is at.
export async function logInBySecret(page, wizard) {
  await page.goto(`${wizard.base}/?secret=${wizard.secret}`);
}

// The wizard and a browser around one test body; both end whatever happens, and the
// test fails on every problem the browser saw. options: setup (startWizard's) and
// backForwardCache (openBrowser's).
export async function withWizard(options, body) {
  const wizard = await startWizard(options.setup || '');
  let session;
  try {
    session = await openBrowser(wizard, { backForwardCache: Boolean(options.backForwardCache) });
    await body({ wizard, session, page: session.page });
    session.checkClean();
  } catch (e) {
    e.message += '\n--- installer output ---\n' + wizard.output().slice(-8000);
    throw e;
  } finally {
    if (session) await session.close();
    await wizard.stop();
  }
}

// A screenshot for the documentation, into the build folder's output.
export async function screenshot(page, name) {
  mkdirSync(outputDir, { recursive: true });
  const file = path.join(outputDir, name);
  await page.screenshot({ path: file });
  return file;
}

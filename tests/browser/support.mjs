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
  let out = '';
  let err = '';
  child.stderr.on('data', (d) => { err += d; });
  const ended = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));
  const ready = new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('the wizard did not start in time:\n' + err)), readyLimitMs);
    child.stdout.on('data', (d) => {
      out += d;
      const m = /^ready (\d+) ([a-z]+)\n/m.exec(out);
      if (m) {
        clearTimeout(timer);
        resolve({ port: Number(m[1]), secret: m[2] });
      }
    });
    ended.then(({ code, signal }) => {
      clearTimeout(timer);
      reject(new Error(`the wizard ended before serving (${code ?? signal}):\n${err}`));
    });
  });
  return ready.then(({ port, secret }) => ({
    port,
    secret,
    base: `http://127.0.0.1:${port}`,
    output: () => err,
    // Closing its input ends the sandbox and everything in it.
    async stop() {
      child.stdin.end();
      const limit = setTimeout(() => child.kill('SIGKILL'), stepLimitMs);
      await ended;
      clearTimeout(limit);
    },
  }));
}

// A headless browser with a page that fails the test on anything unexpected. The
// external font the style sheet imports is answered empty: no network is reached.
// Returns { browser, page, problems, expectDialog(fn), close() }.
export async function openBrowser(wizard) {
  const browser = await chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    // The tests run as root, where chromium's own sandbox cannot start.
    args: ['--no-sandbox', '--disable-dev-shm-usage'],
  });
  const context = await browser.newContext({ viewport: { width: 1100, height: 800 } });
  const page = await context.newPage();
  page.setDefaultTimeout(stepLimitMs);
  page.setDefaultNavigationTimeout(stepLimitMs);
  const problems = [];
  let dialogHandler = null;
  await context.route((url) => !url.href.startsWith(wizard.base + '/'), (route) =>
    route.fulfill({ status: 200, contentType: 'text/css', body: '' }));
  page.on('pageerror', (e) => problems.push('script error: ' + e.message));
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push('console error: ' + m.text());
  });
  page.on('requestfailed', (r) => {
    if (r.url().startsWith(wizard.base)) problems.push(`request failed: ${r.url()} ${r.failure()?.errorText}`);
  });
  page.on('response', (r) => {
    if (r.url().startsWith(wizard.base) && r.status() >= 400) problems.push(`HTTP ${r.status()}: ${r.url()}`);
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
    // Fails on every problem seen so far.
    checkClean() { assert.deepEqual(problems, [], 'the browser saw problems'); },
    async close() { await browser.close(); },
  };
}

// Logs in by the one-time secret and lands on the page the back end is at.
export async function logInBySecret(page, wizard) {
  await page.goto(`${wizard.base}/?secret=${wizard.secret}`);
}

// The wizard and a browser around one test body; both end whatever happens, and the
// test fails on every problem the browser saw.
export async function withWizard(options, body) {
  const wizard = await startWizard(options.setup || '');
  let session;
  try {
    session = await openBrowser(wizard);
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

// Steps the component pages' browser tests share.

import assert from 'node:assert/strict';
import { installLimitMs } from './support.mjs';

// The sample catalogue changed so that tavix-web needs tavix-core, asks for a port, and
// a check before installing fails until the operator chooses to go on regardless: every
// page of the wizard comes up on the way to the installation.
export const dependencySettingsAndCheck = [
  'd="$CATALOGUE/tavix/19.1"',
  `sed -i -e 's|<component name="tavix-web" description="tavix-web">|&<requires>tavix-core</requires>` +
    `<examine scope="pre_install" name="Disk check" script="check-disk.sh"/>|' ` +
    `-e 's|\\(<package name="tavix-web"[^>]*\\)/>|\\1><settings><setting id="port" type="integer" min="1" ` +
    `max="65535"><name>Port</name></setting></settings></package>|' "$d/debian-12.inf3"`,
  `printf '#!/bin/sh\\necho "Little free space, see https://tavix.invalid/kb/disk" >&2\\nexit 2\\n' > "$d/check-disk.sh"`,
].join(' && ');

// The settings page asks for the port wherever the back end sends it.
export async function fillPort(page) {
  if ((await page.locator('input[name="tavix_port"]').count()) === 0) return false;
  await page.fill('input[name="tavix_port"]', '8081');
  return true;
}

// Logs in by the secret and chooses a product's release with the installation type
// "Custom", as the product choice form posts it; the wizard is then at its components
// page.
export async function chooseCustom(page, wizard, product = 'tavix', release = 'tavix-19.1') {
  const base = wizard.base;
  await page.request.get(`${base}/?secret=${wizard.secret}`, { maxRedirects: 0 });
  await page.goto(`${base}/summary.html`);
  // Any page with a form gives the session's form token.
  await page.goto(`${base}/add_components.html`);
  const token = await page.locator('input[name="csrf_token"]').first().inputValue();
  const chosen = await page.request.post(`${base}/iup.html`, {
    form: { csrf_token: token, selected_products: product, [`rel_${product}`]: release, [`itypes_${product}`]: 'Custom' },
    maxRedirects: 0,
  });
  assert.equal(chosen.status(), 303, await chosen.text());
}

// Posts the form and lands where the back end sends the browser; returns the path.
export async function submit(page, expectedPath) {
  await Promise.all([page.waitForNavigation(), page.click('#continue_button')]);
  const path = new URL(page.url()).pathname;
  if (expectedPath) assert.equal(path, expectedPath);
  return path;
}

// A catalogue text as the page shows it (the components page carries its texts for
// the script).
export async function text(page, key) {
  return page.locator(`#om-texts span[data-key="${key}"]`).textContent();
}

// The value of a form field, hidden ones included.
export async function field(page, name) {
  return page.locator(`input[name="${name}"]`).inputValue();
}

// The tree's item whose own name is exactly that text (not a member's).
export function treeItem(page, name) {
  return page.locator('li.component-item', {
    has: page.locator(':scope > .component-row > .component-name', {
      hasText: new RegExp(`^${name.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}$`),
    }),
  });
}

// Opens an item's drop-down menu and picks the action with that catalogue text.
export async function pick(page, name, key) {
  const item = treeItem(page, name);
  await item.locator('.dropdown-box').first().click();
  await item.locator('.dropdown-item:visible', { hasText: await text(page, key) }).first().click();
}

// From a posted selection to the installation: the examination is passed wherever the
// back end asks for it, and fillSettings(page) fills the settings page when it comes
// (it returns false when it has nothing to fill there).
export async function goOnToInstallation(page, fillSettings = async () => false) {
  for (let step = 0; step < 5; ++step) {
    const path = new URL(page.url()).pathname;
    if (path === '/install_progress.html') return;
    if (path === '/examine.html') await page.check('#strong_yes');
    else if (path !== '/cp.html' || !(await fillSettings(page))) assert.fail('unexpected page ' + path);
    await submit(page);
  }
  assert.fail('the installation did not start: ' + page.url());
}

// The words each kind of run is told in, in English: the progress console's first line,
// its line as the package manager starts, and the log's line of the run's time.
export const runWords = {
  install: { started: 'Installation started in background', packages: 'Installing packages', time: /\] installation time \d+ sec\.$/m },
  upgrade: { started: 'Upgrade started in background', packages: 'Upgrading packages', time: /\] upgrade time \d+ sec\.$/m },
  update: { started: 'Component update started in background', packages: 'Updating packages', time: /\] update time \d+ sec\.$/m },
  addRemove: { started: 'Adding and removing components started in background', packages: 'Installing and removing packages',
    time: /\] time to add and remove components \d+ sec\.$/m },
  removal: { started: 'Removal of components started in background', packages: 'Removing packages', time: /\] removal time \d+ sec\.$/m },
};

// The progress console's lines as the operator reads them, the empty ones left out.
export async function consoleLines(page) {
  return (await page.locator('#console_content .console-line').allInnerTexts()).filter((line) => line.trim());
}

// The finished run's console and log name it in its words, and in no other kind's.
export async function expectRunWords(page, log, words, others = Object.values(runWords)) {
  const lines = await consoleLines(page);
  const shown = lines.join('\n');
  assert.equal(lines[0], words.started, shown);
  assert.ok(lines.includes(words.packages), shown);
  assert.match(log, words.time);
  for (const other of others.filter((o) => o !== words)) {
    assert.ok(!lines.includes(other.started) && !lines.includes(other.packages), `${other.started} in:\n${shown}`);
    assert.doesNotMatch(log, other.time);
  }
}

// Watches the progress page to the end of the installation, takes the log the page
// offers, checks the run's words when it is given them, and goes back to the summary as
// the operator does, so that the next run may start. Returns the log.
export async function watchInstallation(page, base, words = null) {
  assert.equal(new URL(page.url()).pathname, '/install_progress.html');
  await page.locator('#msg_success').waitFor({ state: 'visible', timeout: installLimitMs });
  const download = await page.request.get(`${base}/log.html`);
  assert.match(download.headers()['content-disposition'] ?? '', /attachment; filename=tavix-installation-log\.txt/);
  const log = await download.text();
  if (words) await expectRunWords(page, log, words);
  await Promise.all([page.waitForURL(/summary\.html/), page.click('#ok_button')]);
  // The summary's pictures are all in before the test moves on.
  await page.waitForLoadState('networkidle');
  return log;
}

// The status and version dpkg has of each package, as "name status version" lines.
export async function dpkgStates(wizard, ...packages) {
  return wizard.run(`dpkg-query -W -f='\${Package} \${Status} \${Version}\\n' ${packages.join(' ')} 2>/dev/null; true`);
}

// The progress page with 256,000 bytes of package output (tests/browser/fixtures/
// noisy-packages.sh): all of it arrives, as text, both through the feed the page
// polls and when the page is loaded again with the whole output at once; a line that
// the program redrew in place with carriage returns shows its last state only.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { withWizard, logInBySecret, sourceDir, installLimitMs } from './support.mjs';

const fixture = path.join(sourceDir, 'tests/browser/fixtures/noisy-packages.sh');
const LINES = 4000;

// Every noise line is there once, in order, its markup and entity as text, and each
// redrawn line once, in its last state, where it was printed.
async function expectAllNoise(page) {
  const text = await page.locator('#console_content').innerText();
  const all = text.split('\n');
  const lines = all.filter((line) => line.startsWith('noise '));
  assert.equal(lines.length, LINES);
  lines.forEach((line, i) => {
    assert.equal(line, `noise ${String(i).padStart(4, '0')} <b>&amp;'"</b> ${'x'.repeat(37)}`);
  });
  assert.equal(await page.locator('#console_content b').count(), 0);
  const redrawn = all.filter((line) => /counting|halfway/.test(line));
  assert.deepEqual(redrawn, ['counting 100%', 'halfway 100%']);
  assert.equal(all[all.indexOf('halfway 100%') + 1], lines[2000], 'the redrawn line stands where it was printed');
}

test('256 KB of package output reach the progress page whole, by the feed and by a reload', async () => {
  await withWizard({ setup: `sh '${fixture}'` }, async ({ wizard, page }) => {
    await logInBySecret(page, wizard);
    await page.goto(`${wizard.base}/iup.html`);
    await page.check('#checker_tavix');
    await page.selectOption('#rels_tavix', 'tavix-18.0');
    await Promise.all([page.waitForURL(/installation_types\.html$/), page.click('#submitProds')]);
    await Promise.all([page.waitForURL(/install_progress\.html$/, { waitUntil: 'commit' }), page.click('#submitProds')]);

    // The feed: the last line arrives while the installation waits.
    // (The page may still be arriving when the wait starts: no element yet is no line yet.)
    await page.waitForFunction(() => document.getElementById('console_content')?.innerText.includes('noise 3999'),
      null, { timeout: installLimitMs });
    await expectAllNoise(page);
    assert.equal(await page.locator('#msg_success').isVisible(), false);

    // The whole output at once, as a reload asks for it.
    await page.reload();
    await expectAllNoise(page);

    await wizard.run('touch /tmp/noise-go-on');
    await page.locator('#msg_success').waitFor({ state: 'visible', timeout: installLimitMs });
    assert.match(await wizard.run("dpkg-query -W -f='${Status}' tavix-core"), /^install ok installed/);
  });
});

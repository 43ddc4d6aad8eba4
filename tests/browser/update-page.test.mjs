// The update page in a real browser with real apt: Tavix 19.1 of
// tests/browser/fixtures/grouped-catalogue.sh is installed, its qmail at an older
// version than the catalogue's. "/update_components.html" offers that component alone,
// with a check box, and the update runs to its end, named an update in the progress
// console and the log: dpkg has the catalogue's version.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { withWizard, sourceDir } from './support.mjs';
import { submit, field, treeItem, goOnToInstallation, watchInstallation, dpkgStates, runWords } from './component-steps.mjs';

const fixture = path.join(sourceDir, 'tests/browser/fixtures/grouped-catalogue.sh');
const shellQuote = (value) => `'${value.replaceAll("'", "'\\''")}'`;
// Installed before the wizard starts, as an earlier run would have left them.
const setup = `sh ${shellQuote(fixture)} && cd "$CATALOGUE/repo/debian-12" && ` +
  'dpkg -i tavix-core_19.1-1_all.deb tavix-web_19.1-1_all.deb tavix-qmail_12.0.18-1_all.deb >/dev/null';

test('the update page offers the older component alone and updates it', async () => {
  await withWizard({ setup }, async ({ wizard, page }) => {
    const base = wizard.base;
    await page.request.get(`${base}/?secret=${wizard.secret}`, { maxRedirects: 0 });
    await page.goto(`${base}/update_components.html`);
    const qmail = treeItem(page, 'qmail');
    await qmail.waitFor();
    assert.equal(await page.locator('.page-header-wrapper.update_components').count(), 1);
    assert.match(await page.locator('.page-header').textContent(), /Update Product Components/);
    // Up-to-date and not installed components are left out, and a group left empty.
    assert.deepEqual(await page.locator('.component-name').allInnerTexts(), ['Mail server', 'qmail']);
    assert.equal(await page.locator('.dropdown-box').count(), 0, 'the update page has check boxes only');
    const box = qmail.locator(':scope > .component-row > input.chbox');
    assert.ok(await box.isVisible());
    assert.ok(await box.isChecked(), 'an update is chosen by default');
    assert.equal(await field(page, 'tavix_qmail'), 'install');
    // Cleared, nothing would be updated; ticked again, qmail is.
    await box.uncheck();
    assert.equal(await field(page, 'tavix_qmail'), 'leave');
    await box.check();
    assert.equal(await field(page, 'tavix_qmail'), 'install');

    await submit(page);
    await goOnToInstallation(page);
    await watchInstallation(page, base, runWords.update);
    const installed = await dpkgStates(wizard, 'tavix-core', 'tavix-web', 'tavix-qmail', 'tavix-postfix');
    assert.match(installed, /^tavix-qmail install ok installed 12\.5\.30-1$/m, installed);
    assert.match(installed, /^tavix-core install ok installed 19\.1-1$/m, installed);
    assert.doesNotMatch(installed, /^tavix-postfix install ok installed/m, installed);
  });
});

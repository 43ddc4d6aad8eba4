// A hostile catalogue (tests/browser/fixtures/hostile-catalogue.sh): names, release
// names, codenames and links holding markup, quotes, apostrophes and "javascript:".
// Every page shows them as text; no script of theirs runs, no dialog opens (the
// harness fails the test on one), and no such link is made.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { withWizard, logInBySecret, follow, sourceDir, installLimitMs } from './support.mjs';

const fixture = path.join(sourceDir, 'tests/browser/fixtures/hostile-catalogue.sh');
const shellQuote = (text) => `'${text.replaceAll("'", "'\\''")}'`;

const NAME = '<img src=x onerror=alert(1)> "Ta\'vix" &lt;b&gt;';
const RELEASE = '</script><script>alert(2)</script> O\'Neil "18"';
const CODENAME = "');alert(3);('";

// Nothing of the catalogue became markup or a link.
async function expectInert(page) {
  assert.equal(await page.locator('img[src="x"]').count(), 0, 'no image from a name');
  assert.equal(await page.locator('a[href^="javascript:" i]').count(), 0, 'no javascript: link');
  assert.equal(await page.locator('b').count(), 0, 'no markup from an escaped name');
}

test('a hostile catalogue is text on every page, through a whole installation', async () => {
  await withWizard({ setup: `sh ${shellQuote(fixture)}` }, async ({ wizard, page }) => {
    await logInBySecret(page, wizard);
    const row = page.locator('table.product_summary tbody tr').first();
    assert.match(await row.innerText(), new RegExp(NAME.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')));
    assert.equal(await row.locator('a').count(), 0, 'the javascript: product site is no link');
    await expectInert(page);

    await follow(page, '#tool_install a');
    const option = page.locator('#rels_tavix option[value="tavix-18.0"]');
    assert.equal(await option.innerText(), `${RELEASE} (stable)`);
    assert.match(await page.locator('#row_tavix strong').innerText(), /onerror/);
    await expectInert(page);
    await page.check('#checker_tavix');
    await page.selectOption('#rels_tavix', 'tavix-18.0');
    await Promise.all([page.waitForURL(/installation_types\.html$/), page.click('#submitProds')]);
    assert.equal(await page.locator('#row_tavix label').first().innerText(), `${RELEASE} (stable)`);
    await expectInert(page);

    await Promise.all([page.waitForURL(/install_progress\.html$/, { waitUntil: 'commit' }), page.click('#submitProds')]);
    // The page whole before its texts are read: the parser may have made a row without its text.
    await page.waitForLoadState('domcontentloaded');
    const progressRow = page.locator('#products tr').first();
    assert.match(await progressRow.innerText(), new RegExp(CODENAME.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')));
    await page.locator('#msg_success').waitFor({ state: 'visible', timeout: installLimitMs });
    await expectInert(page);

    // Installed: the summary names the installed release by its codename, as text.
    await Promise.all([page.waitForURL(/summary\.html/), page.click('#ok_button')]);
    assert.ok((await page.locator('table.product_summary tbody tr').first().innerText()).includes(CODENAME));
    await expectInert(page);
  });
});

// The back end's warnings carry catalogue texts: an incompatibility names the products,
// a release's caution is the catalogue's own text. Both are text on the page, their
// addresses links; and cancelling from there resets the wizard to the summary.
test('warnings of a hostile catalogue are text', async () => {
  await withWizard({ setup: `sh ${shellQuote(fixture)}` }, async ({ wizard, session, page }) => {
    await logInBySecret(page, wizard);
    await follow(page, '#tool_install a');
    await page.check('#checker_tavix');
    await page.selectOption('#rels_tavix', 'tavix-18.0');
    await page.check('#checker_lumen');
    await page.selectOption('#rels_lumen', 'lumen-2.0');
    await Promise.all([page.waitForNavigation(), page.click('#submitProds')]);
    const incompatible = await page.locator('.msg-warning').first().innerText();
    assert.ok(incompatible.includes(`'${NAME}'`) && incompatible.includes("'Lumen'") &&
              incompatible.includes('cannot be installed on the same server.'), incompatible);
    await expectInert(page);

    await page.check('#checker_tavix');
    await page.selectOption('#rels_tavix', 'tavix-19.0');
    if (await page.locator('#checker_lumen').isChecked()) await page.uncheck('#checker_lumen');
    await Promise.all([page.waitForNavigation(), page.click('#submitProds')]);
    const caution = page.locator('.msg-warning').first();
    assert.ok((await caution.innerText()).includes('<img src=x onerror=alert(8)> <b>keep</b> a backup'),
              await caution.innerText());
    assert.equal(await caution.locator('a[href="https://tavix.invalid/kb?a=1&b=2"]').count(), 1, 'the link, whole');
    await expectInert(page);

    // Cancelling asks, then posts the page's form token: the wizard starts over.
    session.expectDialog((dialog) => dialog.accept());
    await Promise.all([page.waitForURL(/summary\.html/), page.click('#cancel')]);
    assert.match(await page.locator('table.product_summary tbody tr').first().innerText(), /onerror/);
  });
});

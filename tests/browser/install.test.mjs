// A whole installation through the web wizard's pages in a real browser, with real
// apt and dpkg in the sandbox: product and release, then the progress page until
// the end, and dpkg has the package.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withWizard, logInBySecret, follow, screenshot, installLimitMs } from './support.mjs';

const currentPage = async (wizard) =>
  /<page id="([^"]*)"/.exec(await wizard.ask('<request><command value="get_current_page"/></request>'))?.[1];

test('install Tavix 18.0 from the summary to the end of its progress', async () => {
  await withWizard({}, async ({ wizard, page }) => {
    await logInBySecret(page, wizard);
    await follow(page, '#tool_install a');
    assert.match(page.url(), /\/iup\.html$/);

    // The form follows the ticks: nothing ticked, nothing to send.
    assert.equal(await page.locator('#submitProds').isDisabled(), true);
    assert.equal(await page.locator('#rels_tavix').isDisabled(), true);
    await page.check('#checker_tavix');
    assert.equal(await page.locator('#row_tavix').getAttribute('class'), 'selected');
    assert.equal(await page.locator('#rels_tavix').isDisabled(), false);
    assert.equal(await page.locator('#selected_products').inputValue(), 'tavix');
    await page.selectOption('#rels_tavix', 'tavix-18.0');
    await Promise.all([page.waitForURL(/installation_types\.html$/), page.click('#submitProds')]);

    // The release has installation types: its product is ticked for good, the release
    // a label, and the description follows the chosen type.
    assert.equal(await page.locator('#products caption').innerText(), 'Select installation types for the products:');
    assert.equal(await page.locator('#checker_tavix').isChecked(), true);
    assert.equal(await page.locator('#checker_tavix').isDisabled(), true);
    assert.match(await page.locator('#row_tavix label').first().innerText(), /Tavix 18\.0/);
    assert.deepEqual(await page.locator('#itypes_tavix option').allInnerTexts(), ['Full', 'Custom']);
    const fullText = await page.locator('#tavix_itypes_desc').innerText();
    await page.selectOption('#itypes_tavix', 'Custom');
    assert.notEqual(await page.locator('#tavix_itypes_desc').innerText(), fullText);
    await page.selectOption('#itypes_tavix', 'Full');
    assert.equal(await page.locator('#tavix_itypes_desc').innerText(), fullText);
    // A type without preview goes straight to the installation.
    await Promise.all([page.waitForURL(/install_progress\.html$/, { waitUntil: 'commit' }), page.click('#submitProds')]);
    // The page whole before its texts are read: the parser may have made a row without its text.
    await page.waitForLoadState('domcontentloaded');
    assert.equal(await currentPage(wizard), 'installation');

    assert.equal(await page.locator('#products caption').innerText(), 'Processed products:');
    assert.match(await page.locator('#products tr').first().innerText(), /Tavix/);
    await page.locator('#msg_success').waitFor({ state: 'visible', timeout: installLimitMs });
    assert.equal(await page.locator('#tavix_ok').isVisible(), true);
    assert.equal(await page.locator('#error_note').isVisible(), false);
    assert.equal(await page.locator('#ok_button').isVisible(), true);
    assert.match(await page.locator('#console_content').innerText(), /tavix-core/);
    await screenshot(page, 'web-wizard-progress.png');

    assert.match(await wizard.run("dpkg-query -W -f='${Status} ${Version}' tavix-core"),
      /^install ok installed 18\.0/);

    // OK leads back to the summary, which now shows the installed version.
    await Promise.all([page.waitForURL(/summary\.html/), page.click('#ok_button')]);
    assert.match(await page.locator('table.product_summary tr', { hasText: 'Tavix' }).innerText(), /Version 18\.0/);
  });
});

// Logging in to the web wizard in a real browser: the login page for a stranger, the
// one-time secret that logs in once, and the summary it leads to.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withWizard, logInBySecret, screenshot } from './support.mjs';

test('a wrong secret shows the login page; the right one logs in once', async () => {
  await withWizard({}, async ({ wizard, page }) => {
    await page.goto(`${wizard.base}/?secret=wrong`);
    assert.equal(await page.locator('input[name="login"]').count(), 1);
    assert.equal(await page.locator('input[type="password"]').count(), 1);

    // The secret answers with the session cookie and a redirect to the back end's page.
    const first = await page.request.get(`${wizard.base}/?secret=${wizard.secret}`, { maxRedirects: 0 });
    assert.equal(first.status(), 303);
    assert.match(first.headers()['set-cookie'] ?? '', /sessionID=[a-z]{24}/);
    assert.match(first.headers().location ?? '', /summary\.html$/);

    // Spent: the same secret a second time is a stranger's again.
    const again = await page.request.get(`${wizard.base}/?secret=${wizard.secret}`, {
      maxRedirects: 0, headers: { cookie: '' } });
    assert.equal(again.status(), 200);
    assert.match(await again.text(), /name="password"/);
  });
});

test('the secret leads to the summary with the sample catalogue\'s products', async () => {
  await withWizard({}, async ({ wizard, page }) => {
    await logInBySecret(page, wizard);
    assert.match(page.url(), /\/summary\.html$/);
    const rows = page.locator('table.product_summary tbody tr');
    assert.equal(await page.locator('table.product_summary caption').innerText(), 'Products summary:');
    const tavix = rows.filter({ hasText: 'Tavix' });
    assert.equal(await tavix.count(), 1);
    assert.match(await tavix.innerText(), /Not installed/);
    // Not installed, offered: the install tile is a link, the other two are greyed.
    assert.equal(await page.locator('#tool_install a[href="iup.html"]').count(), 1);
    assert.match(await page.locator('#tool_update').getAttribute('class'), /disabled/);
    // The greyed icon of a product not installed is served without a session, as a PNG.
    const icon = await page.request.get(`${wizard.base}/get_disabled_product_icon?prod_id=tavix`,
      { headers: { cookie: '' } });
    assert.equal(icon.headers()['content-type'], 'image/png');
    await screenshot(page, 'web-wizard-summary.png');
  });
});

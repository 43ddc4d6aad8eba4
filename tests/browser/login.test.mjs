// Logging in to the web wizard in a real browser: the login page for a stranger, the
// one-time secret that logs in once, and the summary it leads to.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withWizard, logInBySecret, follow, screenshot } from './support.mjs';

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

test('a second tab of the login page, posted after the first logged in, lands in the wizard', async () => {
  await withWizard({}, async ({ wizard, session, page }) => {
    const second = await page.context().newPage();
    await page.goto(`${wizard.base}/`);
    await second.goto(`${wizard.base}/`);
    assert.equal(await second.locator('input[type="password"]').count(), 1);
    await logInBySecret(page, wizard);
    assert.match(page.url(), /\/summary\.html$/);
    // The browser is in already: its second login form is not checked again.
    await second.fill('input[name="password"]', 'typed in the second tab');
    const [answer] = await Promise.all([second.waitForNavigation(), second.click('#submitter')]);
    assert.ok(answer.status() < 400, `answered ${answer.status()}`);
    assert.match(second.url(), /\/summary\.html$/);
    assert.equal(await second.locator('table.product_summary caption').count(), 1);
    await second.close();

    // A refusal is a page of the wizard, styled, with the way back.
    session.expectStatus('/no-such-page', 404);
    await page.goto(`${wizard.base}/no-such-page`);
    assert.ok(await page.evaluate(() => [...document.styleSheets].some((sheet) => sheet.cssRules.length > 0)),
      'the wizard\'s style sheet applies');
    await follow(page, 'p.refusal-back a');
    assert.match(page.url(), /\/summary\.html$/);
  });
});

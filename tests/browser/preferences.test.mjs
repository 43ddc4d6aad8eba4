// The preferences page in a real browser: the proxy with its credentials set, then
// unticked box by box (each clears what it stood for), and the wizard's language.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withWizard, logInBySecret, follow } from './support.mjs';

async function openPreferences(page) {
  await follow(page, '#tab_preferences a');  // the blocks are shown or hidden at load
  assert.match(page.url(), /\/preferences\.html$/);
}

async function save(page) {
  await Promise.all([page.waitForURL(/summary\.html$/), page.click('#save_preferences')]);
}

test('proxy settings are kept, and unticking clears them', async () => {
  await withWizard({}, async ({ wizard, page }) => {
    await logInBySecret(page, wizard);
    await openPreferences(page);
    // The catalogue given on the command line is a local file: its path shows, locked.
    assert.equal(await page.locator('#srctype').inputValue(), 'local');
    assert.equal(await page.locator('#srctype').isDisabled(), true);
    assert.match(await page.locator('input[name="source_path"]').inputValue(), /products\.inf3$/);
    assert.equal(await page.locator('#proxy_use').isVisible(), false);
    // A local catalogue needs no proxy, so the page hides it; its own switch shows the
    // block as it does for a server.
    await page.evaluate(() => doSrcType({ value: 'official' }));
    assert.equal(await page.locator('#proxy_use').isVisible(), true);
    assert.equal(await page.locator('#proxyBlock').isVisible(), false);
    await page.check('#use_proxy');
    await page.fill('input[name="proxy_host"]', 'proxy.invalid');
    await page.fill('input[name="proxy_port"]', '3128');
    await page.check('#proxy_auth_ctl');
    await page.fill('input[name="proxy_user"]', 'o\'neil "x" <y>');
    await page.fill('input[name="proxy_pwd"]', 'secret&more');
    await save(page);

    await openPreferences(page);
    assert.equal(await page.locator('#srctype').inputValue(), 'local', 'the locked source stays');
    assert.match(await page.locator('input[name="source_path"]').inputValue(), /products\.inf3$/);
    await page.evaluate(() => doSrcType({ value: 'official' }));
    assert.equal(await page.locator('#use_proxy').isChecked(), true);
    assert.equal(await page.locator('input[name="proxy_host"]').inputValue(), 'proxy.invalid');
    assert.equal(await page.locator('input[name="proxy_port"]').inputValue(), '3128');
    assert.equal(await page.locator('#proxy_auth_ctl').isChecked(), true);
    assert.equal(await page.locator('input[name="proxy_user"]').inputValue(), 'o\'neil "x" <y>');
    assert.equal(await page.locator('input[name="proxy_pwd"]').inputValue(), 'secret&more');

    // Unticking the authentication clears the user and password, not the proxy.
    await page.uncheck('#proxy_auth_ctl');
    assert.equal(await page.locator('#proxy-auth').isVisible(), false);
    await save(page);
    await openPreferences(page);
    await page.evaluate(() => doSrcType({ value: 'official' }));
    assert.equal(await page.locator('input[name="proxy_host"]').inputValue(), 'proxy.invalid');
    assert.equal(await page.locator('#proxy_auth_ctl').isChecked(), false);
    assert.equal(await page.locator('input[name="proxy_user"]').inputValue(), '');
    assert.equal(await page.locator('input[name="proxy_pwd"]').inputValue(), '');

    // Unticking the proxy clears its host and port.
    await page.check('#proxy_auth_ctl');
    await page.fill('input[name="proxy_user"]', 'u');
    await page.uncheck('#use_proxy');
    await save(page);
    await openPreferences(page);
    assert.equal(await page.locator('#use_proxy').isChecked(), false);
    assert.equal(await page.locator('input[name="proxy_host"]').inputValue(), '');
    assert.equal(await page.locator('input[name="proxy_port"]').inputValue(), '');
    assert.match(await wizard.ask('<request><command value="get_preferences"/></request>'), /<proxy use="false"/);
  });
});

test('the language chosen in the preferences changes the texts of the pages', async () => {
  await withWizard({}, async ({ wizard, page }) => {
    await logInBySecret(page, wizard);
    assert.equal(await page.locator('#tab_summary').innerText(), 'Summary');
    await openPreferences(page);
    await page.selectOption('select[name="login_locale"]', 'de_DE');
    await save(page);
    assert.equal(await page.locator('#tab_summary').innerText(), 'Zusammenfassender Bericht');
    assert.equal(await page.locator('table.product_summary caption').innerText(), 'Übersicht der Produkte:');
    await openPreferences(page);
    assert.equal(await page.locator('select[name="login_locale"]').inputValue(), 'de_DE');
    // And back by the query parameter every page takes.
    await page.goto(`${wizard.base}/summary.html?locale=en_US`);
    assert.equal(await page.locator('#tab_summary').innerText(), 'Summary');
  });
});

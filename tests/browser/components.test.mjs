// The component pages in a real browser over the sample catalogue with real apt: the
// tree with a dependency the back end adds, the examination's failure passed by its box,
// the settings with a refused and a taken value, the installation to its end,
// and then a remove-components and an add-components run on the installed product.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withWizard } from './support.mjs';
import { chooseCustom, submit, text, field, treeItem, pick, goOnToInstallation, watchInstallation,
  dependencySettingsAndCheck as setup, fillPort, runWords } from './component-steps.mjs';

test('install through the tree, the settings and the examination; then remove and add a component', async () => {
  await withWizard({ setup }, async ({ wizard, session, page }) => {
    const base = wizard.base;
    await chooseCustom(page, wizard);

    await page.goto(`${base}/select_components.html`);
    await treeItem(page, 'tavix-web').waitFor();
    // Cancelling asks first, its text on lines of their own; dismissed, the page stays.
    session.expectDialog(async (dialog) => {
      assert.equal(dialog.type(), 'confirm');
      assert.match(dialog.message(), /\n/);
      await dialog.dismiss();
    });
    await page.click('#cancel_link');
    assert.equal(new URL(page.url()).pathname, '/select_components.html');
    assert.equal(await field(page, 'product_list'), 'tavix');
    assert.deepEqual((await field(page, 'tavix_components')).split(' ').slice(0, 2), ['tavix-core', 'tavix-web']);
    // Only tavix-web is asked for; it needs tavix-core, which the back end adds.
    if ((await field(page, 'tavix_tavix-web')) !== 'install') await pick(page, 'tavix-web', 'web_components_dropdown_to_install');
    if ((await field(page, 'tavix_tavix-core')) === 'install')
      await pick(page, 'tavix-core', 'web_components_dropdown_do_not_install');
    assert.equal(await field(page, 'tavix_tavix-core'), 'leave');
    assert.match(await treeItem(page, 'tavix-web').locator('.component-hint').first().textContent(),
                 new RegExp(await text(page, 'web_components_to_be_installed')));
    await submit(page, '/select_components.html');
    assert.match(await page.locator('#dependencies-warning').textContent(), /tavix-core/);
    assert.equal(await field(page, 'tavix_tavix-core'), 'install', 'the added component starts marked');
    await submit(page, '/examine.html');

    // The check's warning, its address a link; the box must be ticked to go on.
    assert.match(await page.locator('.warning-name').first().textContent(), /Disk check/);
    assert.equal(await page.locator('.msg-warning a[href="https://tavix.invalid/kb/disk"]').count(), 1);
    await submit(page, '/examine.html');
    await page.locator('#confirmation.form-error').waitFor();
    await page.check('#strong_yes');
    await submit(page, '/cp.html');

    // A port that is no number is refused with its marker; a right one is taken.
    await page.fill('input[name="tavix_port"]', 'abc');
    await submit(page, '/cp.html');
    await page.locator('.label.form-error input[name="tavix_port"]').waitFor();
    assert.equal(await page.locator('.msg-warning').count(), 1, 'the page says that a value was refused');
    // The port has no error text of its own: the general one says what was refused.
    assert.equal(await page.locator('.form-error-description').textContent(),
                 "Unable to apply the setting 'Port' because of incorrect value ('abc')");
    await page.fill('input[name="tavix_port"]', '8080');
    await submit(page, '/install_progress.html');

    const log = await watchInstallation(page, base, runWords.install);
    assert.match(log, /tavix-web/, 'the log download holds the installation');

    // Remove: both are installed now; tavix-web goes.
    await page.goto(`${base}/add_components.html`);
    await treeItem(page, 'tavix-web').waitFor();
    assert.equal(await field(page, 'tavix_tavix-web'), 'leave');
    await pick(page, 'tavix-web', 'web_components_dropdown_delete');
    assert.equal(await field(page, 'tavix_tavix-web'), 'remove');
    assert.equal(await field(page, 'tavix_tavix-core'), 'leave');
    await submit(page);
    await goOnToInstallation(page, fillPort);
    await watchInstallation(page, base, runWords.removal);

    // Add: tavix-web comes back.
    await page.goto(`${base}/add_components.html`);
    await treeItem(page, 'tavix-web').waitFor();
    assert.equal(await treeItem(page, 'tavix-core').locator('.dropdown-heading .installed').count(), 1,
                 'tavix-core stayed installed');
    await pick(page, 'tavix-web', 'web_components_dropdown_to_install');
    await submit(page);
    await goOnToInstallation(page, fillPort);
    await watchInstallation(page, base, runWords.addRemove);
    await page.goto(`${base}/add_components.html`);
    await treeItem(page, 'tavix-web').waitFor();
    assert.equal(await treeItem(page, 'tavix-web').locator('.dropdown-heading .installed').count(), 1);
  });
});

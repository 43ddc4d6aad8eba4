// The tree's old presentation, for a product without removal support (Lumen 3.0 of
// tests/browser/fixtures/grouped-catalogue.sh), in a real browser with real apt: check
// boxes instead of menus, a status class on every name, a group and a radio group with
// boxes of their own, and the product's box that hides installed components. After the installation, the
// add page shows the installed components with disabled, cleared boxes, hidden until
// that box is cleared.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { withWizard, sourceDir } from './support.mjs';
import { chooseCustom, submit, text, field, treeItem, goOnToInstallation, watchInstallation, dpkgStates }
  from './component-steps.mjs';

const fixture = path.join(sourceDir, 'tests/browser/fixtures/grouped-catalogue.sh');
const shellQuote = (value) => `'${value.replaceAll("'", "'\\''")}'`;

const box = (page, name) => treeItem(page, name).locator(':scope > .component-row > input.chbox');
const nameOf = (page, name) => treeItem(page, name).locator(':scope > .component-row > .component-name');

async function groupHint(page, selected, total) {
  return (await text(page, 'web_components_group_hint_selected'))
    .replace('#{selected}', String(selected)).replace('#{total}', String(total));
}

test('a product without removal support has check boxes and hides what is installed', async () => {
  await withWizard({ setup: `sh ${shellQuote(fixture)}` }, async ({ wizard, page }) => {
    const base = wizard.base;
    await chooseCustom(page, wizard, 'lumen', 'lumen-3.0');
    await page.goto(`${base}/select_components.html`);
    await treeItem(page, 'Extras').waitFor();

    // Check boxes, no menus, and the page is not laid out for menus.
    assert.equal(await page.locator('.dropdown-box').count(), 0);
    assert.doesNotMatch((await page.locator('#page').getAttribute('class')) ?? '', /l-dropdowns/);
    const showOnly = page.locator('.sh-box .heading label.show-only');
    assert.equal((await showOnly.textContent()).trim(), await text(page, 'web_show_only_installed'));
    assert.ok(await showOnly.locator('input').isChecked());
    for (const name of ['lumen-core', 'java', 'horde']) {
      assert.match(await nameOf(page, name).getAttribute('class'), /\bnot-installed\b/, name);
      assert.equal(await box(page, name).count(), 1, name);
    }
    assert.ok(await box(page, 'lumen-core').isChecked(), 'the installation type has lumen-core');
    assert.equal(await field(page, 'lumen_lumen-core'), 'install');

    // The group's own box installs both members; one member cleared clears the group's box.
    const extras = box(page, 'Extras');
    assert.ok(!(await extras.isChecked()));
    assert.equal(await treeItem(page, 'Extras').locator(':scope > .component-row > .component-hint').textContent(),
                 await groupHint(page, 0, 2));
    await extras.check();
    assert.equal(await field(page, 'lumen_java'), 'install');
    assert.equal(await field(page, 'lumen_horde'), 'install');
    // The group started folded (it held no change then) and stays so until unfolded.
    assert.match(await treeItem(page, 'Extras').getAttribute('class'), /\bcollapsed\b/);
    await treeItem(page, 'Extras').locator(':scope > .component-row > .plus-minus').click();
    assert.ok(await box(page, 'horde').isVisible());
    assert.ok(await box(page, 'horde').isChecked());
    await box(page, 'horde').uncheck();
    assert.equal(await field(page, 'lumen_horde'), 'leave');
    assert.ok(!(await extras.isChecked()));
    assert.equal(await treeItem(page, 'Extras').locator(':scope > .component-row > .component-hint').textContent(),
                 await groupHint(page, 1, 2));

    // The radio group has no choice yet: its box takes the first member, and a radio
    // button then moves the choice.
    const mail = box(page, 'Mail server');
    assert.ok(!(await mail.isChecked()));
    await mail.check();
    assert.equal(await field(page, 'lumen_postfix'), 'install');
    assert.equal(await field(page, 'lumen_qmail'), 'leave');
    await treeItem(page, 'Mail server').locator(':scope > .component-row > .plus-minus').click();
    assert.ok(await page.locator('#lumen_postfix').isChecked());
    await page.check('#lumen_qmail');
    assert.ok(!(await page.locator('#lumen_postfix').isChecked()));
    assert.equal(await field(page, 'lumen_postfix'), 'leave');
    assert.equal(await field(page, 'lumen_qmail'), 'install');
    assert.ok(await mail.isChecked());
    for (const name of ['postfix', 'qmail'])
      assert.match(await nameOf(page, name).getAttribute('class'), /\bnot-installed\b/, name);

    await submit(page);
    await goOnToInstallation(page);
    await watchInstallation(page, base);
    const installed = await dpkgStates(wizard, 'lumen-core', 'tavix-java', 'tavix-horde', 'tavix-qmail', 'tavix-postfix');
    assert.match(installed, /^lumen-core install ok installed 3\.0-1$/m, installed);
    assert.match(installed, /^tavix-java install ok installed 12\.5\.30-1$/m, installed);
    assert.match(installed, /^tavix-qmail install ok installed 12\.5\.30-1$/m, installed);
    for (const name of ['tavix-horde', 'tavix-postfix'])
      assert.doesNotMatch(installed, new RegExp(`^${name} install ok installed`, 'm'), installed);

    // The add page: what is installed is hidden while the product's box is ticked.
    await page.goto(`${base}/add_components.html`);
    await treeItem(page, 'Extras').waitFor();
    await treeItem(page, 'Extras').locator(':scope > .component-row > .plus-minus').click();
    assert.ok(await treeItem(page, 'horde').isVisible());
    assert.ok(await treeItem(page, 'lumen-core').isHidden());
    assert.ok(await treeItem(page, 'java').isHidden());
    // The installed choice of a radio group hides the whole group.
    assert.ok(await treeItem(page, 'Mail server').isHidden());
    await page.locator('.sh-box .heading label.show-only input').uncheck();
    assert.ok(await treeItem(page, 'Mail server').isVisible());
    for (const name of ['lumen-core', 'java']) {
      assert.ok(await treeItem(page, name).isVisible(), name);
      assert.ok(await box(page, name).isDisabled(), name);
      assert.ok(!(await box(page, name).isChecked()), name);
      assert.match(await nameOf(page, name).getAttribute('class'), /(^|\s)installed(\s|$)/, name);
      assert.equal(await field(page, `lumen_${name}`), 'leave', name);
    }
    assert.ok(await box(page, 'horde').isEnabled());
    await page.locator('.sh-box .heading label.show-only input').check();
    assert.ok(await treeItem(page, 'lumen-core').isHidden());
  });
});

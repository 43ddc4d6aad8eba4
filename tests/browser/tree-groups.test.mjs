// The component tree's groups and radio groups in a real browser, over the catalogue
// of tests/browser/fixtures/grouped-catalogue.sh with real apt: a group folds and
// unfolds and installs its members, choosing one member of a radio group unselects the
// other, and dpkg shows that the installation did what the tree showed. Then an older
// package of the installed product makes the update page offer that component, and
// the update runs to its end.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { withWizard, sourceDir } from './support.mjs';
import { chooseCustom, submit, text, field, treeItem, pick, goOnToInstallation, watchInstallation, dpkgStates }
  from './component-steps.mjs';

const fixture = path.join(sourceDir, 'tests/browser/fixtures/grouped-catalogue.sh');
const shellQuote = (value) => `'${value.replaceAll("'", "'\\''")}'`;
const HOSTING = "Tavix's hosting";

async function hint(page, name) {
  return treeItem(page, name).locator(':scope > .component-row > .component-hint').textContent();
}

async function groupHint(page, selected, total) {
  return (await text(page, 'web_components_group_hint_selected'))
    .replace('#{selected}', String(selected)).replace('#{total}', String(total));
}

test('groups and a radio group install what the tree shows; the update page updates what is older', async () => {
  await withWizard({ setup: `sh ${shellQuote(fixture)}` }, async ({ wizard, page }) => {
    const base = wizard.base;
    await chooseCustom(page, wizard);
    await page.goto(`${base}/select_components.html`);
    const hosting = treeItem(page, HOSTING);
    await hosting.waitFor();

    // Groups and radio groups are no components of the form; every member is.
    assert.deepEqual((await field(page, 'tavix_components')).split(' ').sort(),
                     ['postfix', 'qmail', 'tavix-core', 'tavix-web', 'web-hosting']);

    // The group holds a change (tavix-web is in the installation type): it starts
    // unfolded, one of its two members selected; its control folds and unfolds it.
    assert.equal(await hint(page, HOSTING), await groupHint(page, 1, 2));
    assert.equal(await hosting.locator(':scope > .component-row .component-state.partly-installed').count(), 1);
    const web = treeItem(page, 'tavix-web');
    assert.ok(await web.isVisible());
    await hosting.locator(':scope > .component-row > .plus-minus').click();
    assert.match(await hosting.getAttribute('class'), /\bcollapsed\b/);
    assert.ok(await web.isHidden(), 'a folded group hides its members');
    await hosting.locator(':scope > .component-row > .plus-minus').click();
    assert.match(await hosting.getAttribute('class'), /\bexpanded\b/);
    assert.ok(await web.isVisible());

    // Installing the group installs each member.
    assert.equal(await field(page, 'tavix_web-hosting'), 'leave');
    await pick(page, HOSTING, 'web_components_dropdown_to_install');
    assert.equal(await field(page, 'tavix_web-hosting'), 'install');
    assert.equal(await field(page, 'tavix_tavix-web'), 'install');
    assert.equal(await hint(page, HOSTING), await groupHint(page, 2, 2));
    assert.equal(await hosting.locator(':scope > .component-row .component-state.installed').count(), 1);

    // The radio group starts at its default; choosing qmail unselects postfix.
    assert.ok(await page.locator('#tavix_postfix').isChecked());
    assert.equal(await field(page, 'tavix_postfix'), 'install');
    assert.equal(await field(page, 'tavix_qmail'), 'leave');
    await page.check('#tavix_qmail');
    assert.ok(!(await page.locator('#tavix_postfix').isChecked()));
    assert.equal(await field(page, 'tavix_qmail'), 'install');
    assert.equal(await field(page, 'tavix_postfix'), 'leave');
    assert.match(await hint(page, 'qmail'), new RegExp(await text(page, 'web_components_to_be_installed')));
    assert.equal(await hint(page, 'postfix'), '');

    await submit(page);
    await goOnToInstallation(page);
    await watchInstallation(page, base);
    const installed = await dpkgStates(wizard, 'tavix-core', 'tavix-web', 'tavix-web-hosting', 'tavix-qmail',
                                       'tavix-postfix');
    for (const [name, version] of [['tavix-core', '19.1'], ['tavix-web', '19.1'], ['tavix-web-hosting', '12.5.30'],
                                   ['tavix-qmail', '12.5.30']])
      assert.match(installed, new RegExp(`^${name} install ok installed ${version}-1$`, 'm'), installed);
    assert.doesNotMatch(installed, /^tavix-postfix install ok installed/m, installed);

    // The operator's qmail goes back to an older version: the update page offers it,
    // and it alone, checked for updating; groups with nothing to update are left out.
    const downgrade = await wizard.run('dpkg -i "$CATALOGUE/repo/debian-12/tavix-qmail_12.0.18-1_all.deb"');
    assert.match(await dpkgStates(wizard, 'tavix-qmail'), /installed 12\.0\.18-1$/m, downgrade);
    await page.goto(`${base}/update_components.html`);
    const qmail = treeItem(page, 'qmail');
    await qmail.waitFor();
    assert.equal(await page.locator('.page-header-wrapper.update_components').count(), 1);
    assert.deepEqual(await page.locator('.component-name:visible').allInnerTexts(), ['Mail server', 'qmail']);
    assert.equal(await treeItem(page, HOSTING).count(), 0, 'a group without updates is left out');
    assert.equal(await page.locator('.dropdown-box').count(), 0, 'the update page has check boxes only');
    const box = qmail.locator(':scope > .component-row > input.chbox');
    assert.ok(await box.isChecked());
    assert.equal(await field(page, 'tavix_qmail'), 'install');
    // Cleared, nothing would be updated; ticked again, qmail is.
    await box.uncheck();
    assert.equal(await field(page, 'tavix_qmail'), 'leave');
    await box.check();
    assert.equal(await field(page, 'tavix_qmail'), 'install');

    await submit(page);
    await goOnToInstallation(page);
    await watchInstallation(page, base);
    assert.match(await dpkgStates(wizard, 'tavix-qmail'), /^tavix-qmail install ok installed 12\.5\.30-1$/m);
  });
});

// The component tree's groups and radio groups in a real browser, over the catalogue
// of tests/browser/fixtures/grouped-catalogue.sh with real apt: a group folds and
// unfolds and installs its members, choosing one member of a radio group unselects the
// other, and dpkg shows that the installation did what the tree showed.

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

test('groups and a radio group install what the tree shows', async () => {
  await withWizard({ setup: `sh ${shellQuote(fixture)}` }, async ({ wizard, page }) => {
    const base = wizard.base;
    await chooseCustom(page, wizard);
    await page.goto(`${base}/select_components.html`);
    const hosting = treeItem(page, HOSTING);
    await hosting.waitFor();

    // Groups and radio groups are no components of the form; every member is (and the
    // add-on's component, which the sample catalogue offers with Tavix).
    assert.deepEqual((await field(page, 'tavix_components')).split(' ').sort(),
                     ['nightjar-backup', 'postfix', 'qmail', 'tavix-core', 'tavix-web', 'web-hosting']);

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
  });
});

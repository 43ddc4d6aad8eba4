// A change made after going back is what the installation carries out: on an installed
// release, a removal is asked for, the examination page comes, the browser goes back to
// the components page, the operator changes the choice there and continues. What dpkg
// removes is the last choice: another component instead of the first, or both.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withWizard } from './support.mjs';
import { chooseCustom, submit, field, treeItem, pick, goOnToInstallation, watchInstallation, dpkgStates }
  from './component-steps.mjs';

// A check of the release's build that fails until the operator chooses to go on
// regardless: the examination page comes up whatever component changes.
const failingCheck = [
  'd="$CATALOGUE/tavix/12.5.30"',
  `sed -i 's|<gpg_public_key>|<examine scope="pre_any" name="Disk check" script="check-disk.sh"/>&|' ` +
    '"$d/debian-12.inf3"',
  `printf '#!/bin/sh\\necho "Little free space" >&2\\nexit 2\\n' > "$d/check-disk.sh"`,
].join(' && ');

// What dpkg has of java and qmail: installed ("ii") or not, by package.
async function installed(wizard) {
  const states = await dpkgStates(wizard, 'tavix-java', 'tavix-qmail');
  const of = (name) => new RegExp(`^${name} install ok installed `, 'm').test(states);
  return { java: of('tavix-java'), qmail: of('tavix-qmail') };
}

// Posts the components page, confirming what the back end adds to the choice, and
// lands on the examination page.
async function continueToExamination(page) {
  for (let step = 0; step < 3; ++step) {
    const path = await submit(page);
    if (path === '/examine.html') return;
    assert.equal(path, '/select_components.html', 'the components page or the examination comes next');
  }
  assert.fail('the examination page did not come');
}

// On the components page of the installed release: each component given the action.
async function choose(page, actions) {
  await treeItem(page, 'java').waitFor();
  for (const [name, key] of Object.entries(actions)) await pick(page, name, key);
}

test('the removal chosen after going back from the examination is the one carried out', async () => {
  await withWizard({ setup: failingCheck }, async ({ wizard, page }) => {
    const base = wizard.base;
    await chooseCustom(page, wizard, 'tavix', 'TAVIX_12_5_30');
    await page.goto(`${base}/select_components.html`);
    await choose(page, {});
    for (const name of ['java', 'qmail'])
      if ((await field(page, `tavix_${name}`)) !== 'install') await pick(page, name, 'web_components_dropdown_to_install');
    await continueToExamination(page);
    await goOnToInstallation(page);
    await watchInstallation(page, base);
    assert.deepEqual(await installed(wizard), { java: true, qmail: true });

    const runs = [
      {
        what: 'java kept, qmail removed instead',
        after: { java: 'web_components_dropdown_leave_installed', qmail: 'web_components_dropdown_delete' },
        fields: { java: 'leave', qmail: 'remove' },
        left: { java: true, qmail: false },
      },
      {
        what: 'qmail removed besides',
        after: { qmail: 'web_components_dropdown_delete' },
        fields: { java: 'remove', qmail: 'remove' },
        left: { java: false, qmail: false },
      },
    ];
    for (const run of runs) {
      if (!(await installed(wizard)).qmail) {
        await page.goto(`${base}/add_components.html`);
        await choose(page, { qmail: 'web_components_dropdown_to_install' });
        await continueToExamination(page);
        await goOnToInstallation(page);
        await watchInstallation(page, base);
      }
      await page.goto(`${base}/add_components.html`);
      await choose(page, { java: 'web_components_dropdown_delete' });
      await continueToExamination(page);
      // The operator goes back, changes the choice and continues.
      await page.goBack();
      assert.match(new URL(page.url()).pathname, /add_components\.html$/, run.what);
      await choose(page, run.after);
      for (const [name, value] of Object.entries(run.fields))
        assert.equal(await field(page, `tavix_${name}`), value, `${run.what}: ${name}`);
      await continueToExamination(page);
      await goOnToInstallation(page);
      await watchInstallation(page, base);
      assert.deepEqual(await installed(wizard), run.left, run.what);
    }
  });
});

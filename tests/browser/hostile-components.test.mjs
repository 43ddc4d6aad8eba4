// The component pages over the hostile catalogue (tests/browser/fixtures/hostile-catalogue.sh):
// a component's description, settings' labels, a default value, an error text and
// choices hold markup, quotes and script. The tree, the settings form and the refused
// value's page show them as text, a value with a double quote comes back whole, and no
// dialog opens (the harness fails the test on one).

import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { withWizard, sourceDir } from './support.mjs';
import { chooseCustom, submit } from './component-steps.mjs';

const fixture = path.join(sourceDir, 'tests/browser/fixtures/hostile-catalogue.sh');
const shellQuote = (text) => `'${text.replaceAll("'", "'\\''")}'`;

const COMPONENT = '<img src=x onerror=alert(5)> "W\'eb" &lt;b&gt;';
const LABEL = '</script><script>alert(6)</script> L\'abel';
const VALUE = 'say "hi" & \'bye\' <b>';
const CHOICE = "');alert(7);(' <i>";

async function expectInert(page) {
  assert.equal(await page.locator('img[src="x"]').count(), 0, 'no image from a name');
  assert.equal(await page.locator('b, i').count(), 0, 'no markup from a text');
}

test('hostile components and settings are text on the component pages', async () => {
  await withWizard({ setup: `sh ${shellQuote(fixture)}` }, async ({ wizard, page }) => {
    const base = wizard.base;
    await chooseCustom(page, wizard);

    await page.goto(`${base}/select_components.html`);
    const names = page.locator('.component-name');
    await names.first().waitFor();
    assert.ok((await names.allInnerTexts()).includes(COMPONENT), (await names.allInnerTexts()).join(' | '));
    await expectInert(page);

    // Every component installed, whatever the tree proposed.
    const ids = (await page.locator('input[name="tavix_components"]').inputValue()).split(' ');
    for (const id of ids)
      await page.locator(`input[name="tavix_${id}"]`).evaluate((e) => { e.value = 'install'; });
    let where = await submit(page);
    if (where === '/select_components.html') where = await submit(page);
    assert.equal(where, '/cp.html');

    const labels = page.locator('.field-name');
    assert.ok((await labels.allInnerTexts()).includes(LABEL), (await labels.allInnerTexts()).join(' | '));
    assert.equal(await page.locator('input[name="tavix_motd"]').inputValue(), VALUE);
    const options = await page.locator('select[name="tavix_mode"] option').allInnerTexts();
    assert.deepEqual(options, [CHOICE, `B ${CHOICE}`]);
    await expectInert(page);

    // A refused port brings the page back: the value with its quotes is there whole.
    await page.fill('input[name="tavix_port"]', 'abc');
    await page.selectOption('select[name="tavix_mode"]', 'b');
    assert.equal(await submit(page), '/cp.html');
    await page.locator('.label.form-error input[name="tavix_port"]').waitFor();
    assert.equal(await page.locator('input[name="tavix_motd"]').inputValue(), VALUE);
    assert.equal(await page.locator('select[name="tavix_mode"]').inputValue(), 'b');
    await expectInert(page);
  });
});

// What the operator reads in the web wizard. An upgrade of the product (Tavix 18.0 to
// 19.0, whose caution brings the product page back after the choice) is named an
// upgrade on that page before the choice (all it offers is the upgrade) and after it,
// in its caption, cancel link and question, in the progress console's first lines and
// the log's time of the run, and on the progress page, in English and in German. While
// the back end examines the choice, Continue stays pressed and the page says so. And
// neither the progress console nor the log the page offers holds a line of
// tests/fixtures/logs/developer-lines.tsv.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { withWizard, sourceDir, installLimitMs } from './support.mjs';
import { expectRunWords, runWords } from './component-steps.mjs';

const developerLines = readFileSync(path.join(sourceDir, 'tests/fixtures/logs/developer-lines.tsv'), 'utf8')
  .split('\n')
  .filter((line) => line && !line.startsWith('#'))
  .map((line) => {
    const [pattern, sample] = line.split('\t');
    return { pattern: new RegExp(pattern), sample };
  });

// Each line of the text that a row of the table finds, with the row's pattern.
const developerLinesIn = (text) =>
  text.split('\n').flatMap((line) =>
    developerLines.filter(({ pattern }) => pattern.test(line)).map(({ pattern }) => `${pattern} finds: ${line}`));

// What apt and the installer write for the operator; the check must let it all through.
const operatorLines = [
  '[2026-12-14 04:28:01.730949] Installation started in background',
  '[2026-12-14 04:28:01.732397] Following packages will be installed: tavix-core-19.0-1.all ',
  'The following packages will be upgraded:',
  '  tavix-core',
  '1 upgraded, 0 newly installed, 0 to remove and 0 not upgraded.',
  'Get:1 file:/tmp/omnisetup-sample/tavix/repo/debian-12 ./ tavix-core 19.0-1 [590 B]',
  'Unpacking tavix-core (19.0-1) over (18.0-1) ...',
  '[2026-12-14 04:28:09.819587] ',
  'The changes were applied successfully.',
].join('\n');

test('the table of developer lines finds each of its kinds and lets the operator\'s lines through', () => {
  assert.ok(developerLines.length > 10);
  assert.deepEqual(developerLinesIn(operatorLines), []);
  for (const { pattern, sample } of developerLines) {
    const planted = operatorLines.replace('The changes', `${sample}\nThe changes`);
    assert.ok(developerLinesIn(planted).some((found) => found.startsWith(`${pattern} `)), `${pattern} on ${sample}`);
  }
});

// The words of a release upgrade, and the product page's before the choice.
const languages = [
  {
    locale: 'en_US',
    heading: 'Upgrade Tavix',
    caption: 'Select the products you want to upgrade:',
    cancel: 'Cancel upgrade',
    question: 'The upgrade of the product was not finished.\nCancel anyway?',
    examining: 'Examining your choice...',
    run: runWords.upgrade,
  },
  {
    locale: 'de_DE',
    heading: 'Upgrade von Tavix',
    caption: 'Wählen Sie die Produkte aus, für die Sie ein Upgrade durchführen möchten:',
    cancel: 'Upgrade abbrechen',
    question: 'Das Upgrade des Produkts wurde nicht abgeschlossen.\nTrotzdem abbrechen?',
    examining: 'Ihre Auswahl wird geprüft...',
    run: { started: 'Upgrade im Hintergrund gestartet', packages: 'Upgrade der Pakete läuft', time: /\] Dauer des Upgrades \d+ Sek\.$/m },
  },
];

// Continue on the product page: from the press until the next page comes, the button
// stays pressed and the page says that the choice is being examined. What the page
// shows once the form has gone is noted as it goes (nothing on the page changes it
// afterwards) and read on the next page.
async function continueAndWatchTheWait(page, words) {
  assert.equal(await page.locator('#submitProds').isDisabled(), false);
  assert.equal(await page.locator('#wait_note').isVisible(), false);
  await page.evaluate(() => {
    window.addEventListener('submit', () => {
      const note = document.getElementById('wait_note');
      sessionStorage.setItem('wait', JSON.stringify({
        pressed: document.getElementById('submitProds').disabled,
        shown: getComputedStyle(note).display !== 'none',
        text: note.innerText,
      }));
    });
  });
  await Promise.all([page.waitForNavigation(), page.click('#submitProds')]);
  const wait = JSON.parse(await page.evaluate(() => sessionStorage.getItem('wait')));
  assert.deepEqual(wait, { pressed: true, shown: true, text: words.examining });
}

const setup = 'cd "$CATALOGUE/repo/debian-12" && dpkg -i tavix-core_18.0-1_all.deb >/dev/null';

for (const words of languages) {
  test(`an upgrade of Tavix is worded as one in ${words.locale}, and its logs hold no developer lines`, async () => {
    await withWizard({ setup }, async ({ wizard, page, session }) => {
      const base = wizard.base;
      await page.goto(`${base}/?secret=${wizard.secret}`);
      await page.goto(`${base}/iup.html?locale=${words.locale}`);
      // All the page offers is the upgrade of the installed product.
      assert.equal(await page.locator('h1').innerText(), words.heading);
      assert.equal(await page.locator('#products caption').innerText(), words.caption);
      assert.equal(await page.locator('#cancel').innerText(), words.cancel);

      await page.check('#checker_tavix');
      await page.selectOption('#rels_tavix', 'tavix-19.0');
      await continueAndWatchTheWait(page, words);
      // The release's caution: the product page again, now about the upgrade chosen.
      assert.equal(new URL(page.url()).pathname, '/iup.html');
      assert.match(await page.locator('.page-content').innerText(), /Tavix 19\.0 is a preview/);
      assert.equal(await page.locator('h1').innerText(), words.heading);
      assert.equal(await page.locator('#products caption').innerText(), words.caption);
      assert.equal(await page.locator('#cancel').innerText(), words.cancel);
      // Its cancel link asks the upgrade's question; dismissed, the choice stands.
      const asked = new Promise((resolve) => {
        session.expectDialog(async (dialog) => {
          resolve(dialog.message());
          await dialog.dismiss();
        });
      });
      await page.click('#cancel');
      assert.equal(await asked, words.question);

      await Promise.all([page.waitForURL(/install_progress\.html$/, { waitUntil: 'commit' }), page.click('#submitProds')]);
      await page.locator('#msg_success').waitFor({ state: 'visible', timeout: installLimitMs });
      assert.equal(await page.locator('h1').innerText(), words.heading);
      const console = await page.locator('#console_content').innerText();
      assert.match(console, /tavix-core/);
      const log = await (await page.request.get(`${base}/log.html`)).text();
      assert.match(log, /Setting up tavix-core \(19\.0-1\)/);
      await expectRunWords(page, log, words.run, words.locale === 'en_US' ? undefined : []);
      assert.deepEqual(developerLinesIn(console), [], console);
      assert.deepEqual(developerLinesIn(log), [], log);
      assert.match(await wizard.run("dpkg-query -W -f='${Version}' tavix-core"), /^19\.0-1/);
    });
  });
}

// Every page of the web wizard, in English, Arabic and Japanese, through a whole
// installation over the sample catalogue (with a dependency, a check and a setting, so
// that each page comes up, its error states too) and a removal that fails: axe-core
// finds nothing serious or critical, colour contrast included; every class has a style
// rule; every page has its footer; product icons stand beside the names; the progress
// marks can be seen. The English run writes the pictures of the summary, the components
// page and the progress page that docs/ keeps.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withWizard, logInBySecret, screenshot, installLimitMs } from './support.mjs';
import { dependencySettingsAndCheck, submit, field, treeItem, pick, goOnToInstallation, fillPort }
  from './component-steps.mjs';
import { checkPage, checkProductBlocks, checkFieldsInOneColumn, checkSettingsLayout,
  checkProductBoxes, checkComponentMarks } from './page-checks.mjs';

// Each state of a product's row, when shown, is a mark one can see: waiting and running
// as their text beside the busy sign, done and failed as pictures of their own.
async function checkProgressMarks(page, id) {
  const looks = await page.evaluate((prodId) => {
    const out = {};
    for (const state of ['_waiting', '_inprogress', '_ok', '_error']) {
      const element = document.getElementById(prodId + state);
      const display = element.style.display;
      element.style.display = '';
      const box = element.getBoundingClientRect();
      out[state] = { width: box.width, height: box.height, image: getComputedStyle(element).backgroundImage,
                     text: element.textContent.trim() };
      element.style.display = display;
    }
    return out;
  }, id);
  for (const [state, picture] of [['_ok', /ok\.png/], ['_error', /error\.png/]]) {
    assert.match(looks[state].image, picture, state);
    assert.ok(looks[state].width >= 16 && looks[state].height >= 16, `${state} is ${looks[state].width}x${looks[state].height}`);
  }
  for (const state of ['_waiting', '_inprogress']) {
    assert.notEqual(looks[state].text, '', state);
    assert.match(looks[state].image, /indicator\.gif/, state);
  }
}

// Besides the dependency, the check and the setting: the add-on's component needs
// tavix-core too, so that asking for it while taking tavix-core off is a conflict; and
// the sandbox's PAM refuses every password, so that wrong passwords for the real
// account reach the login limit at once.
const setup = [
  dependencySettingsAndCheck,
  `sed -i 's|<component name="nightjar-backup" description="nightjar-backup">|&<requires>tavix-core</requires>|' ` +
    '"$CATALOGUE/nightjar/1.0/debian-12.inf3"',
  'for f in common-auth system-auth other; do printf "auth required pam_deny.so\\naccount required pam_deny.so\\n"' +
    ' > /etc/pam.d/$f; done',
].join(' && ');

// Wrong passwords for the account the page offers until the address is refused for a
// while: five checked failures count, the next is not checked and says for how long.
// The server checks one password at a time and only a few a second across all
// addresses: a post beyond that is answered 429 with the seconds to wait ("another
// login is being checked"), checks nothing and costs its address nothing, so the
// browser waits the seconds the server asks for and posts again.
async function reachLoginLimit(session, page, account, badLogin, check) {
  let checked = 0;
  let lockWait = 0;
  for (let post = 1; ; ++post) {
    assert.ok(post <= 30, 'the address is refused within a few posts');
    await page.fill('input[name="login"]', account);
    await page.fill('input[name="password"]', 'wrong');
    session.expectStatus('/', 429);
    const [response] = await Promise.all([page.waitForNavigation(), page.click('#submitter')]);
    if (response.status() === 200) {
      ++checked;
      continue;
    }
    assert.equal(response.status(), 429, `post ${post}`);
    const retryAfter = Number(response.headers()['retry-after']);
    // A lock names minutes; a check running, a few seconds.
    if (retryAfter > 60) {
      lockWait = retryAfter;
      break;
    }
    await new Promise((resolve) => setTimeout(resolve, retryAfter * 1000));
  }
  assert.equal(checked, 5, 'five checked failures before the address is refused');
  const refusal = (await page.locator('.msg-error').textContent()).trim();
  assert.notEqual(refusal, badLogin, 'the refusal is no wrong password');
  // The page says the wait its Retry-After gives, in seconds (a second or two may pass
  // between the two).
  const said = Number((refusal.match(/\d+/) || [])[0]);
  assert.ok(Math.abs(said - lockWait) <= 2, `the refusal says the wait in seconds: ${refusal}`);
  await check('login refused for a while');
}

async function everyPage(lang, pictures) {
  await withWizard({ setup }, async ({ wizard, session, page }) => {
    const base = wizard.base;
    const check = (name) => checkPage(page, `${lang} ${name}`);

    await page.goto(base + '/');
    assert.equal(await page.locator('input[type="password"]').count(), 1);
    const account = await page.locator('input[name="login"]').inputValue();
    assert.notEqual(account, '', 'the login page offers the account of the installer');
    // The login page's language selector sends the form at once and shows the page again.
    if (lang !== 'en_US')
      await Promise.all([page.waitForNavigation(), page.selectOption('select[name="login_locale"]', lang)]);
    await check('login');
    await checkFieldsInOneColumn(page, `${lang} login`);
    await page.fill('input[name="login"]', 'no-such-user');
    await page.fill('input[name="password"]', 'wrong');
    session.expectStatus('/', 429);
    await Promise.all([page.waitForNavigation(), page.click('#submitter')]);
    assert.equal(await page.locator('.msg-error').count(), 1, 'the failed login says so');
    await check('login after a failed login');
    await reachLoginLimit(session, page, account, (await page.locator('.msg-error').textContent()).trim(), check);

    await logInBySecret(page, wizard);
    assert.match(page.url(), /\/summary\.html$/);
    const english = await page.locator('#tab_summary').textContent() === 'Summary';
    assert.equal(english, lang === 'en_US', 'the pages are in the language chosen at the login');
    await check('summary');
    await checkProductBlocks(page, `${lang} summary`);
    await page.click('#tab_preferences a');
    await check('preferences');
    await checkFieldsInOneColumn(page, `${lang} preferences`);

    await page.goto(`${base}/iup.html`);
    await check('product choice');
    await checkProductBlocks(page, `${lang} product choice`);
    await checkProductBoxes(page, `${lang} product choice`);
    await page.check('#checker_tavix');
    await page.selectOption('#rels_tavix', 'tavix-19.1');
    await Promise.all([page.waitForURL(/installation_types\.html$/), page.click('#submitProds')]);
    await check('installation types');
    await page.selectOption('#itypes_tavix', 'Custom');
    await Promise.all([page.waitForURL(/select_components\.html$/), page.click('#submitProds')]);

    await treeItem(page, 'tavix-web').waitFor();
    // The first installation's cancel link, as the components page words it: the pages
    // after it word theirs alike.
    const cancelInstallation = (await page.locator('#cancel_link').textContent()).trim();
    await check('components');
    if (pictures) await screenshot(page, 'look-components.png');
    if ((await field(page, 'tavix_tavix-web')) !== 'install') await pick(page, 'tavix-web', 'web_components_dropdown_to_install');
    if ((await field(page, 'tavix_tavix-core')) === 'install')
      await pick(page, 'tavix-core', 'web_components_dropdown_do_not_install');
    assert.equal(await field(page, 'tavix_nightjar-backup'), 'leave', 'the add-on is not installed now');
    await check('components with an open menu and changes');
    await checkComponentMarks(page, `${lang} components`, 'tavix-web');
    await submit(page, '/select_components.html');
    await page.locator('#dependencies-warning').waitFor();
    await check('components with the dependency warning');

    await submit(page, '/examine.html');
    assert.equal((await page.locator('#cancel_link').textContent()).trim(), cancelInstallation,
      'the examination before a first installation cancels the installation');
    await check('examination');
    await submit(page, '/examine.html');
    await page.locator('#confirmation.form-error').waitFor();
    await check('examination without the box ticked');
    await page.check('#strong_yes');
    await submit(page, '/cp.html');
    await check('settings');
    await checkSettingsLayout(page, `${lang} settings`);
    await page.fill('input[name="tavix_port"]', 'abc');
    await submit(page, '/cp.html');
    await page.locator('.label.form-error').waitFor();
    await check('settings with a refused value');
    await page.fill('input[name="tavix_port"]', '8080');
    await submit(page, '/install_progress.html');

    await check('progress');
    await checkProductBlocks(page, `${lang} progress`);
    await checkProgressMarks(page, 'tavix');
    await page.locator('#msg_success').waitFor({ state: 'visible', timeout: installLimitMs });
    assert.equal(await page.locator('#tavix_ok').isVisible(), true);
    await check('progress after the installation');
    if (pictures) await screenshot(page, 'look-progress.png');

    await Promise.all([page.waitForURL(/summary\.html/), page.click('#ok_button')]);
    await page.waitForLoadState('networkidle');
    await check('summary with the product installed');
    await checkProductBlocks(page, `${lang} summary with the product installed`);
    if (pictures) await screenshot(page, 'look-summary.png');
    await page.goto(`${base}/update_components.html`);
    await check('updating components');

    // Taking tavix-core off while asking for the add-on, which needs it: tavix-web is
    // removed with it, and the add-on conflicts with the removal; each under its own
    // notice, which the box holds in parts: the lead, the list, the closing.
    await page.goto(`${base}/add_components.html`);
    await treeItem(page, 'tavix-web').waitFor();
    const addRemoveHeading = (await page.locator('h1').textContent()).trim();
    await check('adding and removing components');
    await pick(page, 'nightjar-backup', 'web_components_dropdown_to_install');
    await pick(page, 'tavix-core', 'web_components_dropdown_delete');
    await submit(page, '/add_components.html');
    const notices = page.locator('#dependencies-warning .dependency-group');
    await notices.first().waitFor();
    // (Names in a list come in the change set's order, which is no order to rely on.)
    const lists = (await notices.locator('.dependency-list').allTextContents()).map((l) => l.split(', ').sort());
    assert.deepEqual(lists, [['tavix-web'], ['nightjar-backup', 'tavix-core']]);
    for (const notice of await notices.all())
      assert.equal(await notice.locator(':scope > p').count(), 3, 'the lead, the list and the closing apart');
    await check('adding and removing components with the removal and conflict notices');
    // The conflict resolved by leaving the add-on out: the removal goes ahead.
    await pick(page, 'nightjar-backup', 'web_components_dropdown_do_not_install');
    assert.equal(await field(page, 'tavix_tavix-web'), 'remove');

    // The removal fails in dpkg: the failed mark, the error note and its log.
    await wizard.run(`echo 'DPkg::Pre-Invoke { "false"; };' > /etc/apt/apt.conf.d/99omnisetup-fail`);
    await submit(page);
    await goOnToInstallation(page, fillPort);
    await page.locator('#error_note').waitFor({ state: 'visible', timeout: installLimitMs });
    assert.equal(await page.locator('#tavix_error').isVisible(), true);
    assert.equal(await page.locator('#msg_success').isVisible(), false);
    // A removal alone is headed as one, not as the page it was chosen on.
    const removalHeading = { en_US: 'Remove Product Components', ar: 'إزالة مكونات المنتج', ja_JP: '製品コンポーネントの削除' };
    const heading = (await page.locator('h1').textContent()).trim();
    assert.notEqual(heading, addRemoveHeading);
    assert.equal(heading, removalHeading[lang], 'the progress of a removal is headed as a removal');
    assert.equal(await page.locator('#error_note a[href="https://support.tavix.example/installer"]').count(), 1,
      'the failure note links the support site');
    await check('progress after a failed removal');
    const logLink = page.locator('#error_note a[href="log.html"]');
    assert.equal(await logLink.count(), 1, 'the note offers the log');
    const log = await page.request.get(`${base}/log.html`);
    assert.match(log.headers()['content-disposition'] ?? '', /^attachment; filename=tavix-installation-log\.txt$/);
    assert.match(await log.text(), /tavix-core/);
  });
}

test('every page in English passes the accessibility check', () => everyPage('en_US', true));
test('every page in Arabic passes the accessibility check', () => everyPage('ar', false));
test('every page in Japanese passes the accessibility check', () => everyPage('ja_JP', false));

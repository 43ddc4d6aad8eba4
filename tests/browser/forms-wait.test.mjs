// Every form that posts to the back end shows its work: a walk through the wizard, from
// the settings of the source to an installation and to the pages of an installed product,
// finds on each page the forms that post and presses each one's button. The page is read
// in the same script task as the press, so that what shows "right after the press" does
// not depend on how fast the back end answers: the button is pressed for good and a note
// says what goes on, before the next page comes.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withWizard, follow, installLimitMs, logInBySecret } from './support.mjs';
import { treeItem, field, pick, fillPort, dependencySettingsAndCheck as setup } from './component-steps.mjs';

// The forms of the page that post and have a button to press, as locators.
async function postingForms(page) {
  const forms = page.locator('form');
  const found = [];
  for (let i = 0; i < (await forms.count()); ++i) {
    const form = forms.nth(i);
    if ((await form.getAttribute('method'))?.toLowerCase() !== 'post') continue;
    if ((await form.locator('button[type="submit"], input[type="submit"]').count()) > 0) found.push(form);
  }
  return found;
}

// Presses the form's button and reads the page in the same task of the page's script,
// before anything of the back end's answer can have arrived: what shows then is what
// the operator sees from the press until the next page. Waits for that page.
async function pressAndRead(page, form) {
  const next = page.waitForNavigation();
  const seen = await form.evaluate((f) => {
    const buttons = [...f.querySelectorAll('button[type="submit"], input[type="submit"]')];
    const shownNotes = () => [...f.querySelectorAll('[role="status"]')]
      .filter((n) => getComputedStyle(n).display !== 'none').map((n) => n.innerText.trim());
    const button = buttons.find((b) => b.offsetParent !== null);
    const live = Boolean(button) && !button.disabled;
    const notesBefore = shownNotes().length;
    if (button) button.click();
    return { live, notesBefore, pressed: buttons.every((b) => b.disabled), notes: shownNotes() };
  });
  await next;
  return seen;
}

// What the notes say, in English: the choice examined, or the settings saved.
const notes = ['Examining your choice...', 'Saving the settings...'];

test('every form that posts to the back end is pressed for good and says so until its answer comes', async () => {
  await withWizard({ setup }, async ({ wizard, page }) => {
    const base = wizard.base;
    const checked = [];
    // Presses every posting form of the page; the last one leads on, the page is
    // opened again for each one before it.
    const checkPage = async () => {
      const path = new URL(page.url()).pathname;
      const forms = await postingForms(page);
      assert.ok(forms.length > 0, `${path} has a form that posts`);
      for (let i = 0; i < forms.length; ++i) {
        const last = i === forms.length - 1;
        const seen = await pressAndRead(page, forms[i]);
        checked.push(path);
        assert.equal(seen.live, true, `${path}: the button is live before the press`);
        assert.equal(seen.notesBefore, 0, `${path}: no note before the press`);
        assert.equal(seen.pressed, true, `${path}: the button stays pressed`);
        assert.equal(seen.notes.length, 1, `${path}: one note is shown`);
        assert.ok(notes.includes(seen.notes[0]), `${path}: the note says what goes on: ${seen.notes[0]}`);
        if (!last) await page.goto(base + path);
      }
      return new URL(page.url()).pathname;
    };

    await page.goto(`${base}/?secret=${wizard.secret}`);
    await page.goto(`${base}/preferences.html`);
    assert.equal(await checkPage(), '/summary.html', 'the settings as they were are taken');

    await follow(page, '#tool_install a');
    await page.check('#checker_tavix');
    await page.selectOption('#rels_tavix', 'tavix-19.1');
    assert.equal(await checkPage(), '/installation_types.html');
    await page.selectOption('#itypes_tavix', 'Custom');
    let path = await checkPage();
    for (let step = 0; path !== '/install_progress.html'; ++step) {
      assert.ok(step < 8, 'the installation did not start: ' + path);
      if (path === '/select_components.html') {
        await treeItem(page, 'tavix-web').waitFor();
        if ((await field(page, 'tavix_tavix-web')) !== 'install') await pick(page, 'tavix-web', 'web_components_dropdown_to_install');
      } else if (path === '/examine.html') {
        await page.check('#strong_yes');
      } else if (path === '/cp.html') {
        await fillPort(page);
      }
      path = await checkPage();
    }
    await page.locator('#msg_success').waitFor({ state: 'visible', timeout: installLimitMs });
    await Promise.all([page.waitForURL(/summary\.html/), page.click('#ok_button')]);

    // The installed product's components page posts the same way.
    await page.goto(`${base}/add_components.html`);
    await treeItem(page, 'tavix-web').waitFor();
    await checkPage();

    for (const kind of ['/preferences.html', '/iup.html', '/installation_types.html', '/select_components.html',
      '/examine.html', '/cp.html', '/add_components.html'])
      assert.ok(checked.includes(kind), `the walk pressed the form of ${kind}: ${checked.join(' ')}`);
  });
});

// Marks the page so that it tells, once shown again, whether it came back from the
// browser's back/forward cache: the listener set here is there only then.
async function watchReturn(page) {
  await page.evaluate(() => {
    window.returnWatched = true;
    window.addEventListener('pageshow', (event) => { window.shownAgain = event.persisted; });
  });
}

// Goes back to the page the last press left and reads it once the browser shows it
// again: whether it came from the cache, whether its buttons are live, which notes show.
async function goBackAndRead(page) {
  await page.goBack({ waitUntil: 'commit' });
  await page.waitForFunction(() => document.readyState === 'complete' &&
    (!window.returnWatched || window.shownAgain !== undefined));
  return page.evaluate(() => {
    const buttons = [...document.querySelectorAll('form button[type="submit"], form input[type="submit"]')];
    return {
      restored: window.shownAgain === true,
      passwordFields: document.querySelectorAll('input[type="password"]').length,
      live: buttons.length > 0 && buttons.every((b) => !b.disabled),
      notes: [...document.querySelectorAll('[role="status"], .progress-indicator')]
        .filter((n) => getComputedStyle(n).display !== 'none').map((n) => n.innerText.trim()),
    };
  });
}

// The login form waits like every other form, on the login page and on the page after
// a failed login alike, and Back brings either page back as it was before the press:
// its button live, no note. Chromium keeps a page in its back/forward cache, which
// restores it with the state its script left (the pressed button and the shown note
// among it), only when it was got by GET and the next page is at another address. A
// login post is answered at its own address, except when the browser has logged in
// meanwhile in another tab: then it leads to the wizard's page. So the test logs in
// there, with the cache on, as an operator's browser has it, and the login page comes
// back from the cache. The page after a failed login answered a post, and is loaded
// again (before the login: after it, the post sent again leads to the wizard).
test('the login form is pressed until its answer comes, and live again after going back to it', async () => {
  await withWizard({ backForwardCache: true }, async ({ wizard, page }) => {
    const base = wizard.base;
    // Presses the form of the tab's page and goes back to the page: the answer's address
    // is answeredAt, and the page comes back from the cache where cached.
    const pressAndGoBack = async (which, tab, answeredAt, cached) => {
      await watchReturn(tab);
      const [form] = await postingForms(tab);
      const seen = await pressAndRead(tab, form);
      assert.equal(seen.live, true, `${which}: the button is live before the press`);
      assert.equal(seen.notesBefore, 0, `${which}: no note before the press`);
      assert.equal(seen.pressed, true, `${which}: the button stays pressed`);
      assert.deepEqual(seen.notes, ['Loading your system configuration... It might take several minutes'],
        `${which}: the note says what goes on`);
      assert.equal(new URL(tab.url()).pathname, answeredAt, `${which}: answered`);

      const back = await goBackAndRead(tab);
      if (cached) assert.equal(back.restored, true, `${which}: the browser brought the page back from its cache`);
      assert.equal(back.passwordFields, 1, `${which}: back on the login page`);
      assert.equal(back.live, true, `${which}: the button is live again after going back`);
      assert.deepEqual(back.notes, [], `${which}: no note after going back`);
    };

    await page.goto(`${base}/`);
    const failed = await page.context().newPage();
    await failed.goto(`${base}/`);
    // A login the installer does not take is answered at once, without a password check.
    await failed.fill('input[name="login"]', 'no-such-user');
    await failed.fill('input[name="password"]', 'wrong');
    await Promise.all([failed.waitForNavigation(), failed.click('#submitter')]);
    assert.equal(await failed.locator('.msg-error').count(), 1, 'the failed login says so');
    await failed.fill('input[name="password"]', 'wrong again');
    await pressAndGoBack('the login page after a failed login', failed, '/', false);

    const loggingIn = await page.context().newPage();
    await logInBySecret(loggingIn, wizard);
    await loggingIn.close();
    await pressAndGoBack('the login page', page, '/summary.html', true);
  });
});

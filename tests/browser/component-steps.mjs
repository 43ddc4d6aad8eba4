// Steps the component pages' browser tests share.

import assert from 'node:assert/strict';

// Logs in by the secret and chooses tavix 19.1 with the installation type "Custom",
// as the product choice form posts it; the wizard is then at its components page.
export async function chooseTavixCustom(page, wizard) {
  const base = wizard.base;
  await page.request.get(`${base}/?secret=${wizard.secret}`, { maxRedirects: 0 });
  await page.goto(`${base}/summary.html`);
  // Any page with a form gives the session's form token.
  await page.goto(`${base}/add_components.html`);
  const token = await page.locator('input[name="csrf_token"]').inputValue();
  const chosen = await page.request.post(`${base}/iup.html`, {
    form: { csrf_token: token, selected_products: 'tavix', rel_tavix: 'tavix-19.1', itypes_tavix: 'Custom' },
    maxRedirects: 0,
  });
  assert.equal(chosen.status(), 303, await chosen.text());
}

// Posts the form and lands where the back end sends the browser; returns the path.
export async function submit(page, expectedPath) {
  await Promise.all([page.waitForNavigation(), page.click('#continue_button')]);
  const path = new URL(page.url()).pathname;
  if (expectedPath) assert.equal(path, expectedPath);
  return path;
}

// Checks of a page as a person sees it: axe-core (the accessibility engine pinned in
// package-lock.json) with every serious or critical finding a failure, colour contrast
// among them; a style rule for every class an element carries; the footer.

import { readFileSync } from 'node:fs';
import path from 'node:path';
import assert from 'node:assert/strict';

const axeSource = readFileSync(path.join(process.env.OMNISETUP_NODE_MODULES, 'axe-core', 'axe.min.js'), 'utf8');

// One line per finding: the rule, its impact, and the places with what axe says of them.
function describe(violation) {
  const places = violation.nodes.slice(0, 5).map((n) => `    ${n.target.join(' ')}: ${n.failureSummary.replace(/\n/g, ' ')}`);
  return [`${violation.id} (${violation.impact}): ${violation.help}`, ...places].join('\n');
}

export async function accessibilityFindings(page) {
  await page.waitForLoadState('load');
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.addScriptTag({ content: axeSource });
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
  return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical').map(describe);
}

// The classes on the page's elements, hidden ones included, that no selector of the
// page's style sheets names.
export async function unstyledClasses(page) {
  return page.evaluate(() => {
    const selectors = [];
    const collect = (rules) => {
      for (const rule of rules) {
        if (rule.selectorText) selectors.push(rule.selectorText);
        if (rule.cssRules) collect(rule.cssRules);
      }
    };
    for (const sheet of document.styleSheets) collect(sheet.cssRules);
    const names = new Set();
    for (const element of document.querySelectorAll('[class]')) element.classList.forEach((c) => names.add(c));
    const named = (c) => {
      const re = new RegExp('\\.' + CSS.escape(c).replace(/[.*+?^${}()|[\]\\]/g, '\\$&') + '(?![\\w-])');
      return selectors.some((s) => re.test(s));
    };
    return [...names].filter((c) => !named(c)).sort();
  });
}

// Everything this module checks, for the page as it is now.
export async function checkPage(page, name) {
  assert.deepEqual(await accessibilityFindings(page), [], `${name}: accessibility findings`);
  assert.deepEqual(await unstyledClasses(page), [], `${name}: classes without a style rule`);
  const copyright = page.locator('.page-footer .copyright a');
  assert.equal(await copyright.count(), 1, `${name}: the copyright line`);
  assert.match(await copyright.textContent(), /^© \S/, `${name}: the copyright line begins with its sign`);
}

// A product's icon stands once, left of its name, and the name's text keeps clear of it.
export async function checkProductBlocks(page, name) {
  const blocks = await page.locator('.product').evaluateAll((elements) => elements.map((e) => {
    const style = getComputedStyle(e);
    return { repeat: style.backgroundRepeat, padding: parseFloat(style.paddingLeft),
             size: parseFloat(style.backgroundSize), image: style.backgroundImage };
  }));
  assert.ok(blocks.length > 0, `${name}: product blocks`);
  for (const b of blocks) {
    assert.equal(b.repeat, 'no-repeat', `${name}: the icon once`);
    assert.match(b.image, /product_icon\?prod_id=/, `${name}: the product's icon`);
    assert.ok(b.padding >= b.size, `${name}: the name beside its icon, not on it`);
  }
}

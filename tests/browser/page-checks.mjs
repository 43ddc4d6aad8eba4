// Checks of a page as a person sees it: axe-core (the accessibility engine pinned in
// package-lock.json) with every serious or critical finding a failure, colour contrast
// among them, and the contrast of text that axe cannot judge (over a picture, or in a
// box that scrolls) measured on the drawn page; a style rule for every class an element
// carries; every picture drawn at its own size; the footer.

import { readFileSync } from 'node:fs';
import path from 'node:path';
import assert from 'node:assert/strict';

const axeSource = readFileSync(path.join(process.env.OMNISETUP_NODE_MODULES, 'axe-core', 'axe.min.js'), 'utf8');

// One line per finding: the rule, its impact, and the places with what axe says of them.
function describe(violation) {
  const places = violation.nodes.slice(0, 5).map((n) => `    ${n.target.join(' ')}: ${n.failureSummary.replace(/\n/g, ' ')}`);
  return [`${violation.id} (${violation.impact}): ${violation.help}`, ...places].join('\n');
}

// Text whose background axe could not tell (a picture behind it, a gradient, a box that
// scrolls) is measured where it is drawn: the elements' own text made transparent, the
// page taken as a picture, and each text's colour held against every pixel behind its
// lines (WCAG's ratio). A few pixels of a neighbouring picture's soft edge are allowed
// (the worst 2 per cent); the rest must reach the ratio axe asks for that text. Only
// the pixels wholly inside where the text can be seen count. What can be seen as the
// page stands is measured in one picture, anything else scrolled into view on its own;
// the page is left as it was, scroll positions included.
async function measuredContrastFindings(page, undecided) {
  const nodes = undecided.map((n) => ({ selector: n.selector, expected: parseFloat(n.expected) || 4.5 }));
  const inView = await page.evaluate((selectors) => selectors.map((selector) => {
    const element = document.querySelector(selector);
    if (!element) return false;
    const r = element.getBoundingClientRect();
    return r.top >= 0 && r.left >= 0 && r.bottom <= window.innerHeight && r.right <= window.innerWidth;
  }), nodes.map((n) => n.selector));
  const findings = await measureContrast(page, nodes.filter((n, i) => inView[i]), false);
  for (const node of nodes.filter((n, i) => !inView[i])) findings.push(...(await measureContrast(page, [node], true)));
  return findings;
}

// A page that changes itself (the progress page, polling once a second) may move or swap
// what stands behind a text between where the text is found and the picture taken: a
// measurement that saw the page change is taken again.
async function measureContrast(page, nodes, scroll) {
  if (nodes.length === 0) return [];
  let change = '';
  for (let attempt = 1; attempt <= 20; ++attempt) {
    const { findings, changed } = await measureContrastOnce(page, nodes, scroll);
    if (!changed) return findings;
    change = changed;
  }
  throw new Error(`the page changed while each of 20 contrast measurements was taken (the last: ${change})`);
}

async function measureContrastOnce(page, nodes, scroll) {
  const spots = await page.evaluate(({ selectors, scroll }) => {
    const restore = [];
    const spots = selectors.map((selector) => {
      const element = document.querySelector(selector);
      if (!element) return null;
      if (scroll) {
        for (let e = element.parentElement; e; e = e.parentElement) {
          const [left, top] = [e.scrollLeft, e.scrollTop];
          restore.push(() => { e.scrollLeft = left; e.scrollTop = top; });
        }
        element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
      }
      // Where the text can be seen: inside the viewport and every box that clips it.
      let visible = { left: 0, top: 0, right: window.innerWidth, bottom: window.innerHeight };
      for (let e = element; e && e !== document.documentElement; e = e.parentElement) {
        if (getComputedStyle(e).overflow === 'visible') continue;
        const r = e.getBoundingClientRect();
        visible = { left: Math.max(visible.left, r.left), top: Math.max(visible.top, r.top),
                    right: Math.min(visible.right, r.right), bottom: Math.min(visible.bottom, r.bottom) };
      }
      const rects = [];
      for (const child of element.childNodes) {
        if (child.nodeType !== Node.TEXT_NODE || !child.textContent.trim()) continue;
        const range = document.createRange();
        range.selectNodeContents(child);
        for (const r of range.getClientRects()) {
          const box = { left: Math.max(r.left, visible.left), top: Math.max(r.top, visible.top),
                        right: Math.min(r.right, visible.right), bottom: Math.min(r.bottom, visible.bottom) };
          if (box.right - box.left >= 1 && box.bottom - box.top >= 1) rects.push(box);
        }
      }
      return { element, rects, colour: getComputedStyle(element).color };
    });
    // Only once every place is known: a transparent text changes no layout, but keep
    // the measurements apart from the changes all the same.
    for (const spot of spots) {
      if (!spot) continue;
      const { element } = spot;
      // Only what the measurement set is undone: the page may change the element's own
      // style meanwhile (the progress page shows and hides its state blocks).
      const hadStyle = element.hasAttribute('style');
      const ownStyle = ['color', 'text-shadow'].map((p) => [p, element.style.getPropertyValue(p),
                                                           element.style.getPropertyPriority(p)]);
      restore.unshift(() => {
        for (const [p, value, priority] of ownStyle)
          value ? element.style.setProperty(p, value, priority) : element.style.removeProperty(p);
        if (!hadStyle && element.getAttribute('style') === '') element.removeAttribute('style');
      });
      element.style.setProperty('color', 'transparent', 'important');
      element.style.setProperty('text-shadow', 'none', 'important');
    }
    window.__contrastRestore = () => { for (const undo of restore) undo(); };
    // What stands where each text is measured, the text's own place and the elements at
    // its middle, from here to the picture: a page that moved or swapped them meanwhile
    // is measured again. A change elsewhere on the page (a field's style, a line added
    // below) leaves the measurement as it was.
    const standing = () => spots.map((spot) => {
      if (!spot) return [];
      const here = [...spot.element.getClientRects()].map((r) => `${r.left},${r.top},${r.width},${r.height}`);
      const stacks = spot.rects.map((r) => document.elementsFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
      return [here.join(' '), ...stacks.flat()];
    });
    const before = standing();
    window.__contrastMoved = () => {
      const after = standing();
      for (let i = 0; i < after.length; ++i) {
        const changed = after[i].length !== before[i].length || after[i].some((e, k) => e !== before[i][k]);
        if (changed) return `what stands at ${selectors[i]}`;
      }
      return '';
    };
    return spots.map((spot) => spot && { rects: spot.rects, colour: spot.colour });
  }, { selectors: nodes.map((n) => n.selector), scroll });
  const shot = spots.some((spot) => spot && spot.rects.length)
    ? (await page.screenshot({ animations: 'disabled' })).toString('base64') : null;
  const { ratios, changed } = await page.evaluate(async ({ shot, spots }) => {
    const changed = window.__contrastMoved();
    window.__contrastRestore();
    if (!shot || changed) return { ratios: spots.map(() => null), changed };
    const image = new Image();
    image.src = 'data:image/png;base64,' + shot;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const channel = (v) => {
      const x = v / 255;
      return x <= 0.03928 ? x / 12.92 : ((x + 0.055) / 1.055) ** 2.4;
    };
    const luminance = (r, g, b) => 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
    return { changed, ratios: spots.map((spot) => {
      if (!spot || spot.rects.length === 0) return null;
      const [r, g, b, a = 1] = spot.colour.match(/[\d.]+/g).map(Number);
      const ratios = [];
      for (const box of spot.rects) {
        // Only pixels wholly inside: where the box's edge (a console scrolled past the
        // line, its edge between two pixel rows) cuts a pixel, that pixel is mostly
        // what lies outside the box, the page around it, which no text stands on.
        const x = Math.ceil(box.left), y = Math.ceil(box.top);
        const w = Math.floor(box.right) - x, h = Math.floor(box.bottom) - y;
        if (w < 1 || h < 1) continue;
        const data = context.getImageData(x, y, w, h).data;
        for (let i = 0; i < data.length; i += 4) {
          const [pr, pg, pb] = [data[i], data[i + 1], data[i + 2]];
          const text = luminance(r * a + pr * (1 - a), g * a + pg * (1 - a), b * a + pb * (1 - a));
          const back = luminance(pr, pg, pb);
          ratios.push((Math.max(text, back) + 0.05) / (Math.min(text, back) + 0.05));
        }
      }
      if (ratios.length === 0) return null;
      ratios.sort((x, y) => x - y);
      return ratios[Math.floor(ratios.length * 0.02)];
    }) };
  }, { shot, spots });
  if (changed) return { findings: [], changed };
  const findings = [];
  nodes.forEach((node, i) => {
    if (ratios[i] !== null && ratios[i] < node.expected)
      findings.push(`color-contrast (measured): ${node.selector}: ${spots[i].colour} reaches ` +
                    `${ratios[i].toFixed(2)}:1 over what is drawn behind it, ${node.expected}:1 expected`);
  });
  return { findings, changed: '' };
}

export async function accessibilityFindings(page) {
  await page.waitForLoadState('load');
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.addScriptTag({ content: axeSource });
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations', 'incomplete'] }));
  const found = result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical').map(describe);
  const undecided = result.incomplete.filter((r) => r.id === 'color-contrast').flatMap((r) => r.nodes)
    .filter((n) => n.target.length === 1)
    .map((n) => ({ selector: n.target[0], expected: n.any[0]?.data?.expectedContrastRatio }));
  return found.concat(await measuredContrastFindings(page, undecided));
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

// The pictures the page shows (images and background pictures of elements one can see)
// that are drawn at another size than their own: a scaled picture is blurred. Each
// answer names the picture, its own size and the size it is drawn at.
export async function scaledPictures(page) {
  return page.evaluate(async () => {
    const natural = new Map();
    const sizeOf = async (url) => {
      if (!natural.has(url)) {
        const image = new Image();
        image.src = url;
        natural.set(url, image.decode().then(() => [image.naturalWidth, image.naturalHeight], () => null));
      }
      return natural.get(url);
    };
    const found = [];
    const report = (url, own, drawn) => {
      if (own && (Math.abs(own[0] - drawn[0]) > 0.5 || Math.abs(own[1] - drawn[1]) > 0.5))
        found.push(`${new URL(url).pathname}: ${own[0]}x${own[1]} drawn at ${drawn[0]}x${drawn[1]}`);
    };
    for (const element of document.querySelectorAll('*')) {
      const box = element.getBoundingClientRect();
      if (box.width === 0 || box.height === 0 || !element.checkVisibility()) continue;
      if (element instanceof HTMLImageElement && element.currentSrc) {
        report(element.currentSrc, await sizeOf(element.currentSrc), [element.width, element.height]);
        continue;
      }
      const style = getComputedStyle(element);
      const url = /url\("([^"]+)"\)/.exec(style.backgroundImage);
      if (!url) continue;
      const own = await sizeOf(url[1]);
      if (!own) continue;
      const [w, h] = style.backgroundSize.split(' ');
      if (w === 'auto' && (h === undefined || h === 'auto')) continue;
      const drawnWidth = w === 'auto' ? own[0] * parseFloat(h) / own[1] : parseFloat(w);
      const drawnHeight = h === undefined || h === 'auto' ? own[1] * drawnWidth / own[0] : parseFloat(h);
      report(url[1], own, [drawnWidth, drawnHeight]);
    }
    return [...new Set(found)].sort();
  });
}

// Everything this module checks, for the page as it is now.
export async function checkPage(page, name) {
  assert.deepEqual(await accessibilityFindings(page), [], `${name}: accessibility findings`);
  assert.deepEqual(await unstyledClasses(page), [], `${name}: classes without a style rule`);
  assert.deepEqual(await scaledPictures(page), [], `${name}: pictures drawn at another size than their own`);
  const copyright = page.locator('.page-footer .copyright a');
  assert.equal(await copyright.count(), 1, `${name}: the copyright line`);
  assert.match(await copyright.textContent(), /^© \S/, `${name}: the copyright line begins with its sign`);
}

// A product's icon stands once, before its name (left of it, or right of it on a page
// that reads right to left), and the name's text keeps clear of it.
export async function checkProductBlocks(page, name) {
  const blocks = await page.locator('.product').evaluateAll((elements) => elements.map((e) => {
    const style = getComputedStyle(e);
    const before = style.direction === 'rtl' ? style.paddingRight : style.paddingLeft;
    return { repeat: style.backgroundRepeat, padding: parseFloat(before),
             size: parseFloat(style.backgroundSize), image: style.backgroundImage };
  }));
  assert.ok(blocks.length > 0, `${name}: product blocks`);
  for (const b of blocks) {
    assert.equal(b.repeat, 'no-repeat', `${name}: the icon once`);
    assert.match(b.image, /product_icon\?prod_id=/, `${name}: the product's icon`);
    assert.ok(b.padding >= b.size, `${name}: the name beside its icon, not on it`);
  }
}

// The fields of a form that each stand behind their name (a label holding the name and
// then the field) start at one line down the page: the same left edge, or right edge
// on a page that reads right to left. A long name wraps within its column instead of
// pushing its field out of line.
export async function checkFieldsInOneColumn(page, name) {
  const edges = await page.evaluate(() => {
    const rtl = getComputedStyle(document.documentElement).direction === 'rtl';
    const out = [];
    for (const label of document.querySelectorAll('label')) {
      const first = label.firstElementChild;
      if (!first || first.tagName !== 'SPAN') continue;
      const field = label.querySelector('input:not([type="hidden"]):not([type="checkbox"]), select');
      if (!field) continue;
      const box = field.getBoundingClientRect();
      if (box.width === 0 || box.height === 0) continue;
      out.push({ field: field.name, edge: Math.round(rtl ? box.right : box.left) });
    }
    return out;
  });
  assert.ok(edges.length >= 2, `${name}: at least two named fields, found ${JSON.stringify(edges)}`);
  const first = edges[0].edge;
  for (const e of edges) assert.ok(Math.abs(e.edge - first) <= 1, `${name}: ${e.field} starts at ${e.edge}, not ${first}`);
}

// The settings page: the buttons follow the last setting closely (no empty band the
// height of the window between them), and the note that every field is required stands
// on a line of its own, not among the buttons and the cancel link.
export async function checkSettingsLayout(page, name) {
  const look = await page.evaluate(() => {
    const box = (e) => e.getBoundingClientRect();
    const container = document.getElementById('container');
    const buttons = document.getElementById('bottom_block');
    const note = document.querySelector('.all-required');
    const cancel = document.getElementById('cancel_link');
    return {
      gap: box(buttons).top - box(container).bottom,
      note: note ? { top: box(note).top, bottom: box(note).bottom, text: note.textContent.trim() } : null,
      cancel: { top: box(cancel).top, bottom: box(cancel).bottom },
      buttonsTop: box(buttons).top,
    };
  });
  assert.ok(look.gap >= 0 && look.gap <= 80, `${name}: ${look.gap}px between the settings and the buttons`);
  assert.ok(look.note && look.note.text !== '', `${name}: the note that every field is required`);
  assert.ok(look.note.bottom <= look.buttonsTop, `${name}: the note stands above the buttons`);
  assert.ok(look.note.bottom <= look.cancel.top, `${name}: the note is on no line of the cancel link`);
}

// The box that ticks a product stands beside that product's name: level with its line
// and just before it (after it on a page that reads right to left).
export async function checkProductBoxes(page, name) {
  const boxes = await page.evaluate(() => {
    const rtl = getComputedStyle(document.documentElement).direction === 'rtl';
    return [...document.querySelectorAll('input[id^="checker_"]')].map((box) => {
      const id = box.id.slice('checker_'.length);
      const b = box.getBoundingClientRect();
      const n = document.getElementById('name_' + id).getBoundingClientRect();
      return { id, middle: (b.top + b.bottom) / 2, nameTop: n.top, nameBottom: n.bottom,
               apart: rtl ? b.left - n.right : n.left - b.right };
    });
  });
  assert.ok(boxes.length >= 1, `${name}: a product to tick`);
  for (const b of boxes) {
    assert.ok(b.middle >= b.nameTop && b.middle <= b.nameBottom,
      `${name}: ${b.id}'s box at ${b.middle}, its name from ${b.nameTop} to ${b.nameBottom}`);
    assert.ok(b.apart >= 0 && b.apart <= 80, `${name}: ${b.id}'s box ${b.apart}px from its name`);
  }
}

// The components page: a component asked for and not yet installed carries a mark that
// looks unlike the installed one, the legend shows both, and an open action menu
// pushes the rows below down instead of lying over them.
export async function checkComponentMarks(page, name, askedFor) {
  const look = await page.evaluate((askedFor) => {
    const seen = (e) => {
      const s = getComputedStyle(e);
      return [s.backgroundImage, s.backgroundColor, s.borderTopStyle, s.borderTopColor].join(' ');
    };
    const legend = (state) => document.querySelector(`.legend .component-state.${state}`);
    const item = [...document.querySelectorAll('li.component-item')]
      .find((li) => li.querySelector(':scope > .component-row > .component-name')?.textContent === askedFor);
    const heading = item.querySelector('.dropdown-heading .component-state');
    return { installed: legend('installed') && seen(legend('installed')),
             toInstall: legend('to-install') && seen(legend('to-install')),
             asked: { classes: heading.className, look: seen(heading) } };
  }, askedFor);
  assert.ok(look.installed && look.toInstall, `${name}: the legend shows the installed and the asked-for mark`);
  assert.notEqual(look.toInstall, look.installed, `${name}: the two marks look alike`);
  assert.match(look.asked.classes, /\bto-install\b/, `${name}: ${askedFor}'s mark`);
  assert.equal(look.asked.look, look.toInstall, `${name}: ${askedFor}'s mark is the legend's`);

  // Each menu that can be opened says so in words beside its mark, readable at a glance;
  // a required component's box, which opens nothing, does not.
  const labels = await page.evaluate(() => {
    const word = document.querySelector('#om-texts span[data-key="web_components_actions"]')?.textContent ?? '';
    const shown = (e) => { const r = e?.getBoundingClientRect(); return !!r && r.width > 0 && r.height > 0; };
    const out = { word, missing: [], required: [], boxes: 0 };
    for (const box of document.querySelectorAll('li.component-item > .component-row > .dropdown-box')) {
      if (!box.offsetParent) continue;
      const label = box.querySelector(':scope > .dropdown-heading .dropdown-label');
      if (box.classList.contains('inactive')) {
        if (shown(label)) out.required.push(box.parentElement.textContent.trim());
        continue;
      }
      ++out.boxes;
      const style = label && getComputedStyle(label);
      if (!shown(label) || label.textContent !== word || style.visibility !== 'visible' || parseFloat(style.fontSize) < 11)
        out.missing.push(box.parentElement.querySelector('.component-name')?.textContent);
    }
    return out;
  });
  assert.notEqual(labels.word, '', `${name}: the page carries the menu's word`);
  assert.ok(labels.boxes >= 1, `${name}: menus to check`);
  assert.deepEqual(labels.missing, [], `${name}: menus without their word`);
  assert.deepEqual(labels.required, [], `${name}: a box that opens nothing invites a click`);

  // Every item's menu opened in turn: the item after it starts below the open menu.
  const overlaps = await page.evaluate(() => {
    const rows = [...document.querySelectorAll('li.component-item > .component-row')].filter((r) => r.offsetParent);
    const out = [];
    for (let i = 0; i + 1 < rows.length; ++i) {
      const box = rows[i].querySelector(':scope > .dropdown-box:not(.inactive)');
      if (!box) continue;
      box.classList.add('dropdown-box-expanded');
      const menu = box.querySelector('.dropdown-content').getBoundingClientRect();
      const next = rows[i + 1].getBoundingClientRect();
      if (menu.height === 0 || menu.bottom > next.top + 0.5) out.push(`${i}: menu ${menu.top}-${menu.bottom}, next row at ${next.top}`);
      box.classList.remove('dropdown-box-expanded');
    }
    return { out, rows: rows.length };
  });
  assert.ok(overlaps.rows >= 2, `${name}: rows to check`);
  assert.deepEqual(overlaps.out, [], `${name}: an open menu lies over the next row`);
}

// The pages in the languages that read right to left (Arabic, Hebrew) are the English
// pages mirrored: each summary tile's picture beside its words, never on them, at the
// tile's right edge as far in as English has it from the left, and the chevron at its
// title's end pointing the way the title reads; the header's picture at the right where
// the title begins and the logo at the far left; the progress page's log, the package
// manager's own English lines, still laid out left to right, each line with its leading
// blanks, while the installer's own lines of an installation run in Arabic read right
// to left, their full stop at their left end. English keeps its layout. The pictures of
// each page go into the build folder's output (rtl-summary-ar.png,
// rtl-progress-he_IL.png, ...).

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withWizard, logInBySecret, follow, screenshot, installLimitMs } from './support.mjs';
import { checkPage } from './page-checks.mjs';

const languages = [
  { locale: 'en_US', dir: 'ltr' },
  { locale: 'ar', dir: 'rtl' },
  { locale: 'he_IL', dir: 'rtl' },
];

// The boxes of the page's header, tiles and log, each as { left, right, top, bottom } in
// the page's pixels; the header's picture is a background, placed as its computed
// position says within the header.
function measure(page) {
  return page.evaluate(async () => {
    const plain = (r) => ({ left: r.left, right: r.right, top: r.top, bottom: r.bottom });
    const box = (e) => plain(e.getBoundingClientRect());
    // The lines of an element's own text, wrapped lines each on its own.
    const textBoxes = (e) => [...e.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim())
      .flatMap((n) => {
        const range = document.createRange();
        range.selectNodeContents(n);
        return [...range.getClientRects()].filter((r) => r.width > 0 && r.height > 0).map(plain);
      });
    const header = document.querySelector('.page-header');
    const style = getComputedStyle(header);
    const image = new Image();
    image.src = /url\("([^"]+)"\)/.exec(style.backgroundImage)[1];
    await image.decode();
    // The picture's offset from the header's left or top edge, from a computed position:
    // "24px", "50%", "right 24px" or "calc(100% - 24px)".
    const place = (value, room, size) => {
      const forms = [
        [/^(-?[\d.]+)px$/, (m) => [0, Number(m[1])]],
        [/^(-?[\d.]+)%$/, (m) => [Number(m[1]), 0]],
        [/^(?:right|bottom) (-?[\d.]+)px$/, (m) => [100, -Number(m[1])]],
        [/^calc\((-?[\d.]+)% ([-+]) ([\d.]+)px\)$/, (m) => [Number(m[1]), (m[2] === '-' ? -1 : 1) * Number(m[3])]],
      ];
      for (const [form, read] of forms) {
        const m = form.exec(value);
        if (!m) continue;
        const [percent, pixels] = read(m);
        return ((room - size) * percent) / 100 + pixels;
      }
      throw new Error('a background position this check cannot read: ' + value);
    };
    const h = box(header);
    const x = h.left + place(style.backgroundPositionX, h.right - h.left, image.naturalWidth);
    const y = h.top + place(style.backgroundPositionY, h.bottom - h.top, image.naturalHeight);
    // The way a tile's chevron points as drawn: the way its picture points (the light
    // chevron on its disc: where its rows of the middle reach furthest), turned round
    // when the page mirrors it.
    const pointing = async (chevron) => {
      const look = getComputedStyle(chevron);
      const picture = new Image();
      picture.src = /url\("([^"]+)"\)/.exec(look.backgroundImage)[1];
      await picture.decode();
      const canvas = document.createElement('canvas');
      canvas.width = picture.naturalWidth;
      canvas.height = picture.naturalHeight;
      const context = canvas.getContext('2d');
      context.drawImage(picture, 0, 0);
      const { data, width, height } = context.getImageData(0, 0, canvas.width, canvas.height);
      const light = (pixels, at) => pixels[at] + pixels[at + 1] + pixels[at + 2] > 600;
      const meanX = (rows) => {
        let sum = 0, count = 0;
        for (const y of rows)
          for (let x = 0; x < width; ++x)
            if (data[(y * width + x) * 4 + 3] > 128 && light(data, (y * width + x) * 4)) { sum += x; ++count; }
        return sum / count;
      };
      const rows = [...Array(height).keys()].filter((y) => meanX([y]) === meanX([y]));
      const middle = rows.filter((y) => Math.abs(y - (height - 1) / 2) < height / 8);
      const ends = [...rows.slice(0, 2), ...rows.slice(-2)];
      const drawnRight = meanX(middle) > meanX(ends);
      const flipped = /^matrix\(-/.test(look.transform);
      return { right: drawnRight !== flipped, box: box(chevron) };
    };
    const out = {
      dir: getComputedStyle(document.documentElement).direction,
      header: h,
      picture: { left: x, right: x + image.naturalWidth, top: y, bottom: y + image.naturalHeight },
      logo: box(header.querySelector('.top-logo img')),
      title: textBoxes(header.querySelector('h1')),
      tiles: await Promise.all([...document.querySelectorAll('.tools-item')].map(async (item) => ({
        id: item.id,
        tile: box(item.querySelector('.tool-block')),
        icon: box(item.querySelector('.tool-icon')),
        name: box(item.querySelector('.tool-name')),
        info: box(item.querySelector('.tool-info')),
        chevron: await pointing(item.querySelector('.tool-chevron')),
      }))),
    };
    const log = document.getElementById('console');
    if (log) {
      const logStyle = getComputedStyle(log);
      const content = box(document.getElementById('console_content'));
      // Each line: its text, the boxes of its wrapped parts, and those of its first and
      // last letters.
      const letter = (node, at) => {
        const range = document.createRange();
        range.setStart(node, at);
        range.setEnd(node, at + 1);
        return plain(range.getBoundingClientRect());
      };
      out.log = {
        direction: logStyle.direction, start: content.left, end: content.right,
        lines: [...document.querySelectorAll('#console_content .console-line')].filter((l) => l.textContent.trim())
          .map((line) => {
            const text = [...line.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE);
            const last = text[text.length - 1];
            return { text: line.textContent, parts: textBoxes(line), first: letter(text[0], 0),
                     last: letter(last, last.length - 1) };
          }),
      };
    }
    return out;
  });
}

const overlap = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
const show = (b) => `${Math.round(b.left)}..${Math.round(b.right)} x ${Math.round(b.top)}..${Math.round(b.bottom)}`;
// How far a box stands in from its frame's start edge (left, or right on a page that
// reads right to left), and from the other.
const fromStart = (dir, b, frame) => (dir === 'rtl' ? frame.right - b.right : b.left - frame.left);
const fromEnd = (dir, b, frame) => (dir === 'rtl' ? b.left - frame.left : frame.right - b.right);
const near = (a, b, what) => assert.ok(Math.abs(a - b) <= 1, `${what}: ${a} where English has ${b}`);

// The header: its picture where lines begin, the logo at the far end, the title on
// neither; in a right-to-left language every one as far in from its edge as English has it.
function checkHeader(look, english, name) {
  const { dir, header } = look;
  assert.ok(fromStart(dir, look.picture, header) < fromEnd(dir, look.picture, header),
    `${name}: the header's picture (${show(look.picture)}) stands at the ${dir === 'rtl' ? 'right' : 'left'}`);
  assert.ok(fromEnd(dir, look.logo, header) < fromStart(dir, look.logo, header),
    `${name}: the logo (${show(look.logo)}) stands at the ${dir === 'rtl' ? 'left' : 'right'}`);
  assert.ok(look.title.length > 0, `${name}: the title`);
  for (const line of look.title) {
    assert.ok(!overlap(line, look.picture), `${name}: the title (${show(line)}) lies on the picture (${show(look.picture)})`);
    assert.ok(!overlap(line, look.logo), `${name}: the title (${show(line)}) lies on the logo (${show(look.logo)})`);
  }
  if (!english) return;
  near(fromStart(dir, look.picture, header), fromStart('ltr', english.picture, english.header), `${name}: the picture's inset`);
  near(look.picture.top, english.picture.top, `${name}: the picture's top`);
  near(fromEnd(dir, look.logo, header), fromEnd('ltr', english.logo, english.header), `${name}: the logo's inset`);
}

// Each tile: its picture lies on neither its name nor its text, at the start edge as
// far in as English has it.
function checkTiles(look, english, name) {
  assert.equal(look.tiles.length, 3, `${name}: three tiles`);
  look.tiles.forEach((t, i) => {
    const what = `${name}: ${t.id}`;
    assert.ok(!overlap(t.icon, t.name), `${what}: the picture (${show(t.icon)}) lies on the name (${show(t.name)})`);
    assert.ok(!overlap(t.icon, t.info), `${what}: the picture (${show(t.icon)}) lies on the text (${show(t.info)})`);
    assert.ok(fromStart(look.dir, t.icon, t.tile) < fromEnd(look.dir, t.icon, t.tile), `${what}: the picture at the start edge`);
    if (english) near(fromStart(look.dir, t.icon, t.tile), fromStart('ltr', english.tiles[i].icon, english.tiles[i].tile), `${what}: the picture's inset`);
    // The chevron at the title's end, pointing the way the title reads.
    assert.equal(t.chevron.right, look.dir === 'ltr', `${what}: the chevron points ${look.dir === 'ltr' ? 'right' : 'left'}`);
    assert.ok(fromEnd(look.dir, t.chevron.box, t.name) < fromStart(look.dir, t.chevron.box, t.name),
      `${what}: the chevron (${show(t.chevron.box)}) at the title's end (${show(t.name)})`);
  });
}

// A line of the log that begins with a letter of a right-to-left script.
const readsRightToLeft = (text) => /^[^\p{L}]*[\p{Script=Arabic}\p{Script=Hebrew}]/u.test(text);

// The log: every line of the package manager's begins at its left edge with its blanks;
// every line of the installer's in Arabic ends at its right edge, its full stop at its
// left end, left of its first letter.
function checkLog(look, name) {
  assert.equal(look.log.direction, 'ltr', `${name}: the log's direction`);
  assert.ok(look.log.lines.length > 3, `${name}: the log has lines`);
  const indented = look.log.lines.filter((l) => /^ {2}\S/.test(l.text));
  assert.ok(indented.length > 0, `${name}: the package manager's indented lines keep their blanks`);
  const arabic = look.log.lines.filter((l) => readsRightToLeft(l.text));
  assert.ok(arabic.some((l) => l.text.endsWith('.')), `${name}: an installer's line in Arabic with its full stop`);
  for (const line of look.log.lines) {
    const what = `${name}: the line '${line.text}'`;
    if (readsRightToLeft(line.text)) {
      near(Math.max(...line.parts.map((p) => p.right)), look.log.end, `${what} ends at the right edge`);
      if (/^\p{L}/u.test(line.text))
        assert.ok(line.first.right >= Math.max(...line.parts.map((p) => p.right)) - 1, `${what}: its first letter at the right`);
      // The full stop at the left end of the row it stands in (a long line wraps).
      const row = line.parts.filter((p) => p.top <= line.last.top + 1 && p.bottom >= line.last.bottom - 1);
      if (line.text.endsWith('.'))
        assert.ok(line.last.left <= Math.min(...row.map((p) => p.left)) + 1, `${what}: its full stop at the left end`);
    } else {
      near(Math.min(...line.parts.map((p) => p.left)), look.log.start, `${what} begins at the left edge`);
    }
  }
}

test('the summary and progress pages in Arabic and Hebrew are the English ones mirrored, the log left to right', async () => {
  await withWizard({}, async ({ wizard, page }) => {
    const base = wizard.base;
    await logInBySecret(page, wizard);
    let english = null;
    for (const { locale, dir } of languages) {
      await page.goto(`${base}/summary.html?locale=${locale}`);
      const look = await measure(page);
      assert.equal(look.dir, dir, `${locale}: the page's direction`);
      checkHeader(look, english, `${locale} summary`);
      checkTiles(look, english, `${locale} summary`);
      await checkPage(page, `${locale} summary`);
      await screenshot(page, `rtl-summary-${locale}.png`);
      english ??= look;
    }

    // The installation runs in Arabic: the installer's own lines of the log are Arabic.
    await page.goto(`${base}/summary.html?locale=ar`);
    await follow(page, '#tool_install a');
    await page.check('#checker_tavix');
    await page.selectOption('#rels_tavix', 'tavix-18.0');
    await Promise.all([page.waitForURL(/installation_types\.html$/), page.click('#submitProds')]);
    await Promise.all([page.waitForURL(/install_progress\.html$/, { waitUntil: 'commit' }), page.click('#submitProds')]);
    await page.locator('#msg_success').waitFor({ state: 'visible', timeout: installLimitMs });

    // The finished installation's page, shown again in each language: its log whole.
    english = null;
    for (const { locale, dir } of languages) {
      await page.goto(`${base}/install_progress.html?locale=${locale}`);
      await page.locator('#msg_success').waitFor({ state: 'visible' });
      const look = await measure(page);
      assert.equal(look.dir, dir, `${locale}: the page's direction`);
      checkHeader(look, english, `${locale} progress`);
      checkLog(look, `${locale} progress`);
      await checkPage(page, `${locale} progress`);
      await screenshot(page, `rtl-progress-${locale}.png`);
      english ??= look;
    }
  });
});

// The contrast the page checks measure on the drawn page, for a line of a dark console
// scrolled mostly out of its box: only the pixels wholly inside the box count, so the
// light page around a box whose edge falls between two pixel rows is not taken for the
// line's background, while a line too dim for the console is still found. No wizard:
// the page is written into the browser, which reaches no address.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser } from './support.mjs';
import { accessibilityFindings } from './page-checks.mjs';

// The console's look; its top edge lies between pixel rows, and it is scrolled so that
// the first line shows only its lower part.
const consolePage = (colour) => `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Console</title><style>
  body { margin: 0; background: #fff; color: #222; font: 14px sans-serif; }
  #console { position: absolute; top: 200.77px; left: 20px; width: 600px; height: 100px; padding: 10px 12px; overflow: auto; background: #17202a; color: #dce3ea;
             font: 12px/1.45 monospace; }
  .console-line { min-height: 1.45em; white-space: pre-wrap; }
  .console-line.first { color: ${colour}; }
</style></head><body><main><h1>Progress</h1>
<div id="console" tabindex="0"><div class="console-line first">Removal of components started in background</div>
${Array.from({ length: 12 }, (_, i) => `<div class="console-line">Reading package lists... ${i}</div>`).join('\n')}
</div></main></body></html>`;

const cases = [
  { name: 'a light line over the dark console', colour: '#dce3ea', found: [] },
  { name: 'a dim line over the dark console', colour: '#2c3946',
    found: [/^color-contrast \(measured\): \.first: rgb\(44, 57, 70\) reaches 1\.\d\d:1/] },
];

test('a console line scrolled mostly out of its box is measured where it shows', async () => {
  const session = await openBrowser({ base: 'http://wizard.invalid' });
  try {
    for (const c of cases) {
      await session.page.setContent(consolePage(c.colour));
      const place = await session.page.evaluate(() => {
        const box = document.getElementById('console');
        box.scrollTop = 13;
        const line = document.querySelector('.first').getBoundingClientRect();
        return { edge: box.getBoundingClientRect().top, line: [line.top, line.bottom], scrolled: box.scrollTop };
      });
      assert.equal(place.scrolled, 13, `${c.name}: the console scrolls`);
      assert.ok(place.edge % 1 > 0.5 && place.line[0] < place.edge && place.line[1] > place.edge + 8,
        `${c.name}: the line shows its lower part below an edge between pixel rows: ${JSON.stringify(place)}`);
      const found = await accessibilityFindings(session.page);
      assert.equal(found.length, c.found.length, `${c.name}: ${JSON.stringify(found)}`);
      c.found.forEach((pattern, i) => assert.match(found[i], pattern, c.name));
    }
    session.checkClean();
  } finally {
    await session.close();
  }
});

// A page that changes itself while it is measured (the progress page's poll swapping a
// product's "waiting" for "started" in the same place) is measured again: the text that
// took the measured one's place is no background of it. Here the swap comes the moment
// the measurement begins, once.
const swappingPage = `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Progress</title><style>
  body { margin: 0; background: #fff; color: #222; font: 14px sans-serif; }
  .state { position: absolute; top: 100px; left: 20px; width: 300px; padding: 4px;
           background: linear-gradient(#eef3f8, #fff); color: #333; }
</style></head><body><main><h1>Progress</h1>
<div class="state" id="waiting">Waiting for the installation to start</div>
<div class="state" id="started" style="display: none">Installation started, please wait</div>
</main><script>
  const waiting = document.getElementById('waiting');
  const swap = new MutationObserver(() => {
    swap.disconnect();
    waiting.style.display = 'none';
    document.getElementById('started').style.display = '';
  });
  swap.observe(waiting, { attributes: true, attributeFilter: ['style'] });
</script></body></html>`;

test('a text the page swaps while it is measured is measured again', async () => {
  const session = await openBrowser({ base: 'http://wizard.invalid' });
  try {
    await session.page.setContent(swappingPage);
    const found = await accessibilityFindings(session.page);
    assert.deepEqual(found, []);
    assert.equal(await session.page.locator('#started').isVisible(), true, 'the page swapped its texts');
    assert.equal(await session.page.locator('#waiting').isVisible(), false, 'the page keeps its own change');
    session.checkClean();
  } finally {
    await session.close();
  }
});

// Drives the LAN pages in headless Chromium against a private sign served by lumivane-lan-host:
// a message sent with the remote page's form reaches the sign, the board picture loads as an
// image, a post is never sent twice when the page cannot refresh after it, and a post the sign
// refuses keeps what was typed and says it was not sent, on the remote and the audience page.
//
//   node remote_page_test.mjs path/to/lumivane-lan-host
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { chromium } from 'playwright-core';

const hostPath = process.argv[2];
if (!hostPath) {
  console.error('usage: node remote_page_test.mjs path/to/lumivane-lan-host');
  process.exit(2);
}

const host = spawn(hostPath, ['--audience'], { stdio: ['ignore', 'pipe', 'inherit'] });
const lines = [];
const waiters = [];
createInterface({ input: host.stdout }).on('line', (line) => {
  lines.push(line);
  for (const waiter of waiters.splice(0)) waiter();
});

// Resolves with the first line (seen or still to come) that passes `test`.
function lineMatching(test, timeoutMs, what) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`timed out waiting for ${what}; host said: ${lines.join(' | ')}`)), timeoutMs);
    const look = () => {
      const found = lines.find(test);
      if (found !== undefined) {
        clearTimeout(timer);
        resolve(found);
      } else {
        waiters.push(look);
      }
    };
    look();
  });
}

let browser;
let failed = false;
try {
  const base = await lineMatching((line) => line.startsWith('http://127.0.0.1:'), 30000, 'the host to listen');
  browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking'],
  });
  const page = await browser.newPage();
  await page.goto(`${base}/`);

  // The board picture loads as an image of the board's size.
  await page.waitForFunction(() => {
    const image = document.getElementById('b');
    return image && image.complete && image.naturalWidth === 960 && image.naturalHeight === 540;
  }, null, { timeout: 30000 });

  const message = 'Hello from the browser';
  // The box typed into is marked, to tell it from the one the page builds afresh.
  await page.$eval('textarea[name="m"]', (box) => {
    box.dataset.typedInto = 'yes';
  });
  await page.fill('textarea[name="m"]', message);
  await page.click('form[action="/msg"] button');
  await lineMatching((line) => line === `message: ${message}`, 20000, 'the sign to show the message');

  // The page rebuilt its controls from the sign: a new message box holds what the sign shows.
  await page.waitForFunction(
    (text) => {
      const box = document.querySelector('textarea[name="m"]');
      return box && !box.dataset.typedInto && box.value === text;
    },
    message,
    { timeout: 20000 },
  );

  // The network drops just after a post went through: the page's fetch of "/" fails. The page
  // is loaded anew; the post is not sent a second time.
  const posts = [];
  page.on('request', (request) => {
    if (request.method() === 'POST') posts.push(request.url());
  });
  let refetchFailed = false;
  await page.route(`${base}/`, (route, request) => {
    if (!refetchFailed && !request.isNavigationRequest()) {
      refetchFailed = true;
      return route.abort('internetdisconnected');
    }
    return route.continue();
  });
  const reloaded = page.waitForEvent('load', { timeout: 20000 });
  const again = 'Sent only once';
  await page.fill('textarea[name="m"]', again);
  await page.click('form[action="/msg"] button');
  await lineMatching((line) => line === `message: ${again}`, 20000, 'the sign to show the second message');
  await reloaded;
  if (!refetchFailed) throw new Error('the page did not fetch "/" after the post');
  if (posts.length !== 1) throw new Error(`the message was posted ${posts.length} times: ${posts.join(', ')}`);

  // A post the sign refuses (here: too many at once) keeps the typed text, and a note beside the
  // form says it was not sent. Sent again once the sign takes it, the note goes.
  await page.unroute(`${base}/`);
  const refused = (route) => route.fulfill({ status: 429, contentType: 'text/plain', body: 'slow down' });
  const noteBeside = (formSelector) =>
    page.waitForFunction(
      (selector) => {
        const note = document.getElementById('notsent');
        return note && !note.hidden && note.textContent !== '' && note.previousElementSibling?.matches(selector);
      },
      formSelector,
      { timeout: 20000 },
    );
  const noNote = () =>
    page.waitForFunction(() => {
      const note = document.getElementById('notsent');
      return !note || note.hidden;
    }, null, { timeout: 20000 });
  await page.goto(`${base}/`);
  await page.route(`${base}/msg`, refused);
  const kept = 'Kept when refused';
  await page.fill('textarea[name="m"]', kept);
  await page.click('form[action="/msg"] button');
  await noteBeside('form[action="/msg"]');
  if ((await page.inputValue('textarea[name="m"]')) !== kept) throw new Error('a refused message was not kept in its box');
  await page.unroute(`${base}/msg`);
  await page.click('form[action="/msg"] button');
  await lineMatching((line) => line === `message: ${kept}`, 20000, 'the sign to show the message sent again');
  await noNote();

  // A switch whose change the sign refuses shows the sign's state again: it is not left on.
  await page.evaluate(() => {
    location.hash = '#motion';
  });
  await page.route(`${base}/opt`, refused);
  const mirror = 'form[action="/opt"] input[type="checkbox"][name="mirror"]';
  if (await page.isChecked(mirror)) throw new Error('the sign starts mirrored');
  await page.click(mirror);
  await noteBeside('form[action="/opt"]:has(input[name="mirror"])');
  if (await page.isChecked(mirror)) throw new Error('a refused switch stayed on');
  await page.unroute(`${base}/opt`);

  // The audience page: a refused comment stays in its field, which keeps the focus; one the sign
  // takes empties it.
  await page.goto(`${base}/audience`);
  await page.route(`${base}/comment`, refused);
  const comment = 'Hi there';
  await page.fill('input[name="c"]', comment);
  await page.press('input[name="c"]', 'Enter');
  await noteBeside('form.sendrow');
  const field = await page.evaluate(() => {
    const input = document.querySelector('input[name="c"]');
    return { value: input.value, focused: document.activeElement === input };
  });
  if (field.value !== comment || !field.focused) {
    throw new Error(`after a refused comment the field holds "${field.value}" and ${field.focused ? 'has' : 'lost'} the focus`);
  }
  await page.unroute(`${base}/comment`);
  await page.press('input[name="c"]', 'Enter');
  await page.waitForFunction(() => document.querySelector('input[name="c"]').value === '', null, { timeout: 20000 });
  await noNote();

  // At every width, from a phone to a wide window, the page fits the window: nothing is cut off
  // at its right edge.
  for (const [width, path] of [375, 880, 1024, 1280, 1600].flatMap((w) => [[w, '/'], [w, '/audience']])) {
    await page.setViewportSize({ width, height: 800 });
    await page.goto(`${base}${path}`);
    const overflow = await page.evaluate(() => {
      const wider = [...document.querySelectorAll('main *')].filter(
        (element) => element.getBoundingClientRect().right > window.innerWidth + 1,
      );
      return { page: document.documentElement.scrollWidth - window.innerWidth, elements: wider.length };
    });
    if (overflow.page > 0 || overflow.elements > 0) {
      throw new Error(`at ${width} px ${path} is ${overflow.page} px too wide; ${overflow.elements} elements pass its edge`);
    }
  }

  console.log('remote page: message sent, sign changed, board picture loaded, no post sent twice, refusals shown and text kept, fits every width');
} catch (error) {
  failed = true;
  console.error(`remote page test failed: ${error.stack ?? error}`);
} finally {
  if (browser) await browser.close();
  host.kill('SIGTERM');
}
process.exit(failed ? 1 : 0);

// Drives the LAN remote page in headless Chromium against a private sign served by
// lumivane-lan-host: a message sent with the page's form reaches the sign, the board picture
// loads as an image, and a post is never sent twice when the page cannot refresh after it.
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

const host = spawn(hostPath, [], { stdio: ['ignore', 'pipe', 'inherit'] });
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

  // At every width, from a phone to a wide window, the page fits the window: nothing is cut off
  // at its right edge.
  await page.unroute(`${base}/`);
  for (const width of [375, 880, 1024, 1280, 1600]) {
    await page.setViewportSize({ width, height: 800 });
    await page.goto(`${base}/`);
    const overflow = await page.evaluate(() => {
      const wider = [...document.querySelectorAll('main *')].filter(
        (element) => element.getBoundingClientRect().right > window.innerWidth + 1,
      );
      return { page: document.documentElement.scrollWidth - window.innerWidth, elements: wider.length };
    });
    if (overflow.page > 0 || overflow.elements > 0) {
      throw new Error(`at ${width} px the page is ${overflow.page} px too wide; ${overflow.elements} elements pass its edge`);
    }
  }

  console.log('remote page: message sent, sign changed, board picture loaded, no post sent twice, fits every width');
} catch (error) {
  failed = true;
  console.error(`remote page test failed: ${error.stack ?? error}`);
} finally {
  if (browser) await browser.close();
  host.kill('SIGTERM');
}
process.exit(failed ? 1 : 0);

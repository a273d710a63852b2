// Drives the LAN remote page in headless Chromium against a private sign served by
// lumivane-lan-host: a message sent with the page's form reaches the sign, and the board
// picture loads as an image.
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
  await page.fill('textarea[name="m"]', message);
  await page.click('form[action="/msg"] button');
  await lineMatching((line) => line === `message: ${message}`, 20000, 'the sign to show the message');

  // The page rebuilt its controls from the sign: the message box holds what the sign shows.
  await page.waitForFunction((text) => document.querySelector('textarea[name="m"]')?.value === text, message, {
    timeout: 10000,
  });
  console.log('remote page: message sent, sign changed, board picture loaded');
} catch (error) {
  failed = true;
  console.error(`remote page test failed: ${error.stack ?? error}`);
} finally {
  if (browser) await browser.close();
  host.kill('SIGTERM');
}
process.exit(failed ? 1 : 0);

// A change answered to a LAN client is on disk after the host is ended by a signal: the host
// is sent SIGTERM, SIGINT or SIGHUP the moment the client has its answer, and must end by itself
// (exit status 0, not killed) with the new message in its settings file.
//
//   node lan_host_termination_test.mjs path/to/lumivane-lan-host
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';

const hostPath = process.argv[2];
if (!hostPath) {
  console.error('usage: node lan_host_termination_test.mjs path/to/lumivane-lan-host');
  process.exit(2);
}

// Generous: the host starts slowly under the sanitizers; nothing waits this long unless it fails.
const kPatienceMs = 60000;

function withPatience(promise, what) {
  let timer;
  const timeout = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`timed out waiting for ${what}`)), kPatienceMs);
  });
  return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

function postMessage(base, message) {
  return new Promise((resolve, reject) => {
    const body = `m=${encodeURIComponent(message)}`;
    const req = request(`${base}/msg`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/x-www-form-urlencoded', 'Content-Length': Buffer.byteLength(body) },
    }, (res) => {
      res.resume();
      resolve(res.statusCode);
    });
    req.on('error', reject);
    req.end(body);
  });
}

// The message of the live sign stored in a settings file ("$bytes" holds the record's JSON).
function storedMessage(settingsPath) {
  const settings = JSON.parse(readFileSync(settingsPath, 'utf8'));
  const record = settings['danmaku-live-v1'];
  return JSON.parse(Buffer.from(record.$bytes, 'base64').toString('utf8')).banner.message;
}

async function endAfterAnsweredChange(signal, run) {
  const folder = mkdtempSync(join(tmpdir(), 'lan-host-end-'));
  const settingsPath = join(folder, 'defaults.json');
  const host = spawn(hostPath, ['--settings', settingsPath], { stdio: ['ignore', 'pipe', 'inherit'] });
  const ended = new Promise((resolve) => host.on('exit', (code, killedBy) => resolve({ code, killedBy })));
  try {
    const base = await withPatience(new Promise((resolve) => {
      createInterface({ input: host.stdout }).on('line', (line) => {
        if (line.startsWith('http://127.0.0.1:')) resolve(line);
      });
    }), 'the host to listen');
    const message = `kept through ${signal} ${run}`;
    const status = await withPatience(postMessage(base, message), 'the answer');
    if (status !== 303) throw new Error(`the message was answered with ${status}, not 303`);
    host.kill(signal);
    const end = await withPatience(ended, 'the host to end');
    if (end.killedBy !== null || end.code !== 0) {
      throw new Error(`the host did not end by itself: exit code ${end.code}, killed by ${end.killedBy}`);
    }
    const stored = storedMessage(settingsPath);
    if (stored !== message) throw new Error(`the settings hold "${stored}", not "${message}"`);
  } finally {
    if (host.exitCode === null && host.signalCode === null) host.kill('SIGKILL');
    rmSync(folder, { recursive: true, force: true });
  }
}

let failed = false;
for (const signal of ['SIGTERM', 'SIGINT', 'SIGHUP']) {
  for (let run = 1; run <= 2; ++run) {
    try {
      await endAfterAnsweredChange(signal, run);
      console.log(`${signal} run ${run}: the answered change was on disk`);
    } catch (error) {
      failed = true;
      console.error(`${signal} run ${run}: ${error.message}`);
    }
  }
}
process.exit(failed ? 1 : 0);

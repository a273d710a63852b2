#!/usr/bin/env python3
"""Start-up of the application under a private X display, with an empty home each run:
the time from starting the process to the first board frame drawn, and the resident memory
after five seconds idle with the main window shown.

    bench/startup_bench.py build/release/bin/lumivane [runs]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from private_display import start_display


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def run_once(program, display):
    home = tempfile.mkdtemp(prefix="lumivane-bench-home-")
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=f"{home}/.config",
               XDG_DATA_HOME=f"{home}/.local/share", XDG_RUNTIME_DIR=home, LUMIVANE_REPORT_FIRST_FRAME="1")
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("QT_QPA_PLATFORM", None)
    started = time.monotonic()
    process = subprocess.Popen([program], env=env, stderr=subprocess.PIPE, text=True)
    first_frame = None
    try:
        for line in process.stderr:
            match = re.search(r"first board frame at ([0-9.]+)", line)
            if match:
                first_frame = float(match.group(1)) - started
                break
        if first_frame is None:
            sys.exit("the application ended before drawing a board frame")
        time.sleep(5)
        rss = resident_kib(process.pid)
    finally:
        process.terminate()
        process.wait(timeout=10)
        shutil.rmtree(home, ignore_errors=True)
    return first_frame, rss


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    server, display = start_display()
    try:
        results = [run_once(program, display) for _ in range(runs)]
    finally:
        server.terminate()
    frames = sorted(r[0] for r in results)
    memory = sorted(r[1] for r in results)
    print(f"first board frame: median {frames[len(frames) // 2] * 1000:.0f} ms "
          f"(min {frames[0] * 1000:.0f}, max {frames[-1] * 1000:.0f}) over {runs} runs")
    print(f"resident memory after 5 s idle: median {memory[len(memory) // 2] / 1024:.1f} MiB "
          f"(min {memory[0] / 1024:.1f}, max {memory[-1] / 1024:.1f})")


if __name__ == "__main__":
    main()

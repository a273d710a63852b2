#!/usr/bin/env python3
"""Start-up of the application under a private X display, with a fresh home each run:
the time from starting the process to the swap of the first board frame, and the resident memory
after five seconds idle with the main window shown.

    bench/startup_bench.py build/release/bin/lumivane [runs] [--saved-signs N] [--cold-shader-cache]

With --saved-signs, the settings hold N saved signs (scrolling, as a newly saved sign is) and
show the library's Saved page, so the figures include the library of that size on screen.
Each run has its own TMPDIR, so it never hands over to an instance already running.

The GL driver keeps the shaders it compiles in a cache under XDG_CACHE_HOME (without it, under
the user's real home, whatever HOME says). Every launch after the first finds them there, and a
first frame from a cold cache takes about 200 ms longer on a software driver. So the benchmark
uses a cache of its own: by default one that an unmeasured launch has filled (a user's every
launch but the first); with --cold-shader-cache an empty one each run (the first launch ever).
"""
import argparse
import base64
import json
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


def saved_signs(count):
    """The stored list of `count` saved signs, as the application writes it."""
    signs = [{
        "id": f"00000000-0000-4000-8000-{index:012X}",
        "message": f"Saved sign {index}",
        "materialStyle": "component",
        "colorMode": "white",
        "textEffect": "none",
        "playbackMode": "scrolling",
        "scrollAxis": "horizontal",
        "scrollSpeedMultiplier": 1,
        "textScale": 1,
        "isMirrored": False,
        "fontId": "system-heavy",
        "overlayKind": "none",
        "overlayShowsSeconds": False,
        "overlayNumber": 0,
        "countdownDuration": 60,
    } for index in range(count)]
    return json.dumps(signs, separators=(",", ":")).encode()


def write_settings(home, signs):
    folder = f"{home}/.config/lumivane"
    os.makedirs(folder, mode=0o700)
    settings = {"macLibraryVisible": True, "macLibraryPage": "saved"}
    if signs:
        settings["mac-saved-signs-v1"] = {"$bytes": base64.b64encode(saved_signs(signs)).decode()}
    with open(f"{folder}/defaults.json", "w") as file:
        json.dump(settings, file)


def run_once(program, display, signs, cache):
    """One launch with a fresh home; `cache` is the folder for the driver's shader cache, or None
    for an empty one inside that home."""
    home = tempfile.mkdtemp(prefix="lumivane-bench-home-")
    write_settings(home, signs)
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=f"{home}/.config",
               XDG_DATA_HOME=f"{home}/.local/share", XDG_CACHE_HOME=cache or f"{home}/.cache",
               XDG_RUNTIME_DIR=home, TMPDIR=home, LUMIVANE_REPORT_FIRST_FRAME="1")
    for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "MESA_SHADER_CACHE_DIR", "MESA_SHADER_CACHE_DISABLE"):
        env.pop(name, None)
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
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("program")
    parser.add_argument("runs", nargs="?", type=int, default=5)
    parser.add_argument("--saved-signs", type=int, default=0)
    parser.add_argument("--cold-shader-cache", action="store_true")
    arguments = parser.parse_args()
    program = os.path.abspath(arguments.program)
    runs = arguments.runs
    cache = None if arguments.cold_shader_cache else tempfile.mkdtemp(prefix="lumivane-bench-cache-")
    server, display = start_display()
    try:
        if cache:
            run_once(program, display, arguments.saved_signs, cache)
        results = [run_once(program, display, arguments.saved_signs, cache) for _ in range(runs)]
    finally:
        server.terminate()
        if cache:
            shutil.rmtree(cache, ignore_errors=True)
    frames = sorted(r[0] for r in results)
    memory = sorted(r[1] for r in results)
    print(f"{arguments.saved_signs} saved signs, library shown, "
          f"{'cold' if arguments.cold_shader_cache else 'warm'} shader cache")
    print(f"first board frame: median {frames[len(frames) // 2] * 1000:.0f} ms "
          f"(min {frames[0] * 1000:.0f}, max {frames[-1] * 1000:.0f}) over {runs} runs")
    print(f"resident memory after 5 s idle: median {memory[len(memory) // 2] / 1024:.1f} MiB "
          f"(min {memory[0] / 1024:.1f}, max {memory[-1] / 1024:.1f})")


if __name__ == "__main__":
    main()

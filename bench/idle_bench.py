#!/usr/bin/env python3
"""CPU use of the application while nothing on its board moves, one scene at a time: each scene
starts the application with a fresh home on a private X display with a tray host (trayer),
waits for the first board frame, lets it settle and reads the process's CPU time over the
given seconds.

    bench/idle_bench.py build/release/bin/lumivane [seconds] [--scene NAME ...]

Scenes: a still sign with the main window alone, with the inspector open on each of its pages
(text, LED, motion: their option tiles preview the sign), with the library open, with the main window unmapped and the tray panel closed or open; and, for comparison,
the first-launch sign, which scrolls.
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

WIDTH, HEIGHT = 1600, 1000
SETTLE_SECONDS = 3


def still_sign():
    """The live state of a sign that shows a still message."""
    banner = {"message": "Open", "isPlaying": True, "playbackMode": "still"}
    return {"$bytes": base64.b64encode(json.dumps({"banner": banner}).encode()).decode()}


SCENES = {
    "scrolling": {"macInspectorVisible": False, "macLibraryVisible": False},
    "still": {"danmaku-live-v1": still_sign(), "macInspectorVisible": False, "macLibraryVisible": False},
    "still-inspector": {"danmaku-live-v1": still_sign(), "macInspectorVisible": True, "macLibraryVisible": False},
    "still-inspector-led": {"danmaku-live-v1": still_sign(), "macInspectorVisible": True, "macFormatPage": "led",
                            "macLibraryVisible": False},
    "still-inspector-motion": {"danmaku-live-v1": still_sign(), "macInspectorVisible": True,
                               "macFormatPage": "motion", "macLibraryVisible": False},
    "still-library": {"danmaku-live-v1": still_sign(), "macInspectorVisible": False, "macLibraryVisible": True},
    "still-tray-closed": {"danmaku-live-v1": still_sign(), "macInspectorVisible": False, "macLibraryVisible": False},
    "still-tray-open": {"danmaku-live-v1": still_sign(), "macInspectorVisible": False, "macLibraryVisible": False},
}


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def cpu_percent(pid, seconds):
    before, started = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return 100 * (cpu_seconds(pid) - before) / (time.monotonic() - started)


def xdotool(env, *arguments):
    return subprocess.run(["xdotool", *arguments], env=env, capture_output=True, text=True).stdout.split()


def write_settings(home, settings):
    folder = f"{home}/.config/lumivane"
    os.makedirs(folder, mode=0o700)
    with open(f"{folder}/defaults.json", "w") as file:
        json.dump(settings, file)


def measure(program, display, scene, seconds):
    home = tempfile.mkdtemp(prefix="lumivane-bench-home-")
    write_settings(home, SCENES[scene])
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=f"{home}/.config",
               XDG_DATA_HOME=f"{home}/.local/share", XDG_RUNTIME_DIR=home, TMPDIR=home,
               LUMIVANE_REPORT_FIRST_FRAME="1", LUMIVANE_SECRET_STORE="file")
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("QT_QPA_PLATFORM", None)
    host = subprocess.Popen(["trayer", "--edge", "top", "--align", "right", "--widthtype", "request", "--height", "24"],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    process = subprocess.Popen([program], env=env, stderr=subprocess.PIPE, text=True)
    try:
        for line in process.stderr:
            if re.search(r"first board frame at", line):
                break
        else:
            sys.exit("the application ended before drawing a board frame")
        subprocess.Popen(["cat"], stdin=process.stderr, stdout=subprocess.DEVNULL)
        time.sleep(SETTLE_SECONDS)
        if scene.startswith("still-tray"):
            for window in xdotool(env, "search", "--onlyvisible", "--name", "^Lumivane$"):
                xdotool(env, "windowunmap", window)
            if scene == "still-tray-open":
                # The icon sits at the right end of the tray host along the top edge.
                xdotool(env, "mousemove", str(WIDTH - 12), "12", "click", "1")
            time.sleep(SETTLE_SECONDS)
        return cpu_percent(process.pid, seconds)
    finally:
        process.terminate()
        process.wait(timeout=10)
        host.terminate()
        shutil.rmtree(home, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("program")
    parser.add_argument("seconds", nargs="?", type=float, default=30)
    parser.add_argument("--scene", action="append", choices=list(SCENES))
    arguments = parser.parse_args()
    program = os.path.abspath(arguments.program)
    server, display = start_display(WIDTH, HEIGHT)
    try:
        for scene in arguments.scene or list(SCENES):
            percent = measure(program, display, scene, arguments.seconds)
            print(f"{scene:22} {percent:6.1f} % of one core over {arguments.seconds:.0f} s", flush=True)
    finally:
        server.terminate()


if __name__ == "__main__":
    main()

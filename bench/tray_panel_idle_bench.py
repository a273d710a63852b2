#!/usr/bin/env python3
"""CPU use of the idle application over 10 seconds, with the tray's panel closed and open: the
application starts with an empty home on a private X display with a tray host (trayer), its
main window is unmapped so that only the tray remains, and the panel is opened by a click on
the tray icon (xdotool).

    bench/tray_panel_idle_bench.py build/release/bin/lumivane [seconds]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from private_display import start_display

WIDTH, HEIGHT = 1600, 1000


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


def main():
    program = sys.argv[1]
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 10
    server, display = start_display(WIDTH, HEIGHT)
    home = tempfile.mkdtemp(prefix="lumivane-bench-home-")
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=f"{home}/.config",
               XDG_DATA_HOME=f"{home}/.local/share", XDG_RUNTIME_DIR=home, LUMIVANE_REPORT_FIRST_FRAME="1",
               LUMIVANE_SECRET_STORE="file")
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
        time.sleep(2)
        shown = cpu_percent(process.pid, seconds)
        for window in xdotool(env, "search", "--onlyvisible", "--name", "^Lumivane$"):
            xdotool(env, "windowunmap", window)
        time.sleep(2)
        closed = cpu_percent(process.pid, seconds)
        # The icon sits at the right end of the tray host along the top edge.
        xdotool(env, "mousemove", str(WIDTH - 12), "12", "click", "1")
        time.sleep(2)
        opened = cpu_percent(process.pid, seconds)
        print(f"main window shown, panel closed   {shown:6.1f} % of one core")
        print(f"main window unmapped, panel closed {closed:6.1f} % of one core")
        print(f"main window unmapped, panel open   {opened:6.1f} % of one core")
    finally:
        process.terminate()
        process.wait(timeout=10)
        host.terminate()
        server.terminate()
        shutil.rmtree(home, ignore_errors=True)


main()

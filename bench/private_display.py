"""A private Xvfb display for the benchmarks that start the whole application."""
import os
import subprocess
import sys
import time


def start_display(width=1920, height=1080):
    """Starts Xvfb on the first free display from :90; returns the server process and its name."""
    for number in range(90, 140):
        if os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                return server, f":{number}"
            time.sleep(0.05)
        server.kill()
    sys.exit("no free X display")

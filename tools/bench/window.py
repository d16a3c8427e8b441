#!/usr/bin/python3
"""Measures the game in a real window on a virtual display, beside a bare window that presents one picture with the
same renderer: how long each takes to show its first picture, how much memory each holds, and what share of one core
the game takes on a still board. Prints the figures as one JSON object.

Usage: window.py [BUILD_FOLDER] [--runs N]     (the build folder defaults to build/release)
"""

import argparse
import json
import mmap
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

SIZE = (540, 960)
SCREEN = (1280, 1200)
# A level with fifteen tubes, the largest board.
LEVEL = 239
IDLE_SECONDS = 20
SETTLE_SECONDS = 10


def fail(message):
    print(f"FAILED: {message}", file=sys.stderr)
    sys.exit(1)


def eventually(what, test, seconds=60.0, pause=0.1):
    deadline = time.monotonic() + seconds
    while not (value := test()):
        if time.monotonic() > deadline:
            fail(f"gave up waiting for {what}")
        time.sleep(pause)
    return value


class Display:
    """Xvfb, with its screen kept in a file that is read directly. The ground is black until a window draws."""

    def __init__(self, scratch):
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24", "-fbdir", scratch, "-br",
             "-nolisten", "tcp", "-noreset"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        os.environ.update(DISPLAY=":" + self.process.stdout.readline().strip(), SDL_VIDEODRIVER="x11",
                          SDL_AUDIODRIVER="dummy")
        with open(os.path.join(scratch, "Xvfb_screen0"), "rb") as file:
            self.screen = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
        # The file ends with the rows, four bytes a pixel; a centred window covers the middle of the screen.
        self.middle = len(self.screen) - (SCREEN[1] // 2 * SCREEN[0] + SCREEN[0] // 2) * 4

    def is_drawn(self):
        return self.screen[self.middle:self.middle + 3] != b"\0\0\0"

    def close(self):
        self.screen.close()
        self.process.terminate()
        self.process.wait()


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as file:
        fields = file.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def resident_mb(pid, key="VmRSS"):
    with open(f"/proc/{pid}/status") as file:
        for line in file:
            if line.startswith(key + ":"):
                return int(line.split()[1]) / 1024
    fail(f"no {key} for process {pid}")


def start(command, display):
    """Starts a program and waits for its first picture; returns the process and the seconds that took."""
    began = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def drawn():
        if process.poll() is not None:
            fail(f"{command[0]} ended with {process.returncode} before it drew")
        return display.is_drawn()

    eventually(f"the first picture of {command[0]}", drawn, pause=0.002)
    return process, time.monotonic() - began


def stop(process, display, sign=signal.SIGTERM):
    process.send_signal(sign)
    try:
        process.wait(timeout=30)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    # Until the window has gone from the screen, the next program's first picture could not be told from it.
    eventually("the window to close", lambda: not display.is_drawn())


def drive(programs, folder, commands):
    """Runs the game on virtual time on a folder; returns its answers."""
    answers = subprocess.run([f"{programs}/brannoc-drive", "--data-dir", folder, "--size", f"{SIZE[0]}x{SIZE[1]}"],
                             input="\n".join(commands) + "\nquit\n", capture_output=True, text=True, check=True)
    return [json.loads(line) for line in answers.stdout.splitlines()][:-1]  # not the answer to quit


def button(state, name):
    for entry in state["buttons"]:
        if entry["name"] == name:
            return entry["x"], entry["y"]
    fail(f"no {name} button in {state}")


def prepared_folder(programs, scratch):
    """A player at the largest board who has answered the consent form, and where the Play button is."""
    folder = os.path.join(scratch, "player")
    os.makedirs(folder)
    with open(os.path.join(folder, "ReactivePlayerData.json"), "w") as file:
        json.dump({"currentLevel": {"value": LEVEL}}, file)
    state = drive(programs, folder, ["wait 6", "state"])[-1]
    drive(programs, folder, ["wait 6", "tap {} {}".format(*button(state, "Accept")), "wait 6"])
    state = drive(programs, folder, ["wait 8", "state"])[-1]
    if state["screen"] != "HomeScreen":
        fail(f"the game does not start on the home screen: {state}")
    return folder, button(state, "Play")


def fresh_copy(folder, scratch, name):
    copy = os.path.join(scratch, name)
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(folder, copy)
    return copy


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("build", nargs="?", default="build/release")
    options.add_argument("--runs", type=int, default=5, help="starts of each program, of which the median counts")
    arguments = options.parse_args()
    programs = os.path.abspath(arguments.build)

    scratch = tempfile.mkdtemp()
    display = Display(scratch)
    try:
        folder, play = prepared_folder(programs, scratch)
        game = lambda saves: [f"{programs}/brannoc", "--data-dir", saves, "--size", f"{SIZE[0]}x{SIZE[1]}"]
        bare = [f"{programs}/brannoc-bare-window"]

        bare_starts, game_starts, bare_memory = [], [], []
        for _ in range(arguments.runs):
            process, seconds = start(bare, display)
            bare_starts.append(seconds)
            time.sleep(1)
            bare_memory.append(resident_mb(process.pid))
            # It reads no events, so only this ends it at once.
            stop(process, display, signal.SIGKILL)
            process, seconds = start(game(fresh_copy(folder, scratch, "saves")), display)
            game_starts.append(seconds)
            stop(process, display)

        process, _ = start(game(fresh_copy(folder, scratch, "saves")), display)
        time.sleep(SETTLE_SECONDS)
        window = eventually("the window", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^Brannoc$"], capture_output=True, text=True).stdout.split())
        subprocess.run(["xdotool", "mousemove", "--window", window[0], str(play[0]), str(play[1]), "click", "1"],
                       check=True)
        time.sleep(SETTLE_SECONDS)
        before = cpu_seconds(process.pid)
        time.sleep(IDLE_SECONDS)
        idle_share = (cpu_seconds(process.pid) - before) / IDLE_SECONDS
        game_memory = resident_mb(process.pid)
        game_peak = resident_mb(process.pid, "VmHWM")
        stop(process, display)

        bare_start = statistics.median(bare_starts)
        game_start = statistics.median(game_starts)
        print(json.dumps({
            "idle_core_share": round(idle_share, 4),
            "first_picture_ms": round(game_start * 1000),
            "bare_first_picture_ms": round(bare_start * 1000),
            "first_picture_vs_bare": round(game_start / bare_start, 2),
            "resident_mb": round(game_memory, 1),
            "peak_resident_mb": round(game_peak, 1),
            "bare_resident_mb": round(statistics.median(bare_memory), 1),
            "resident_over_bare_mb": round(game_memory - statistics.median(bare_memory), 1),
        }))
    finally:
        display.close()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Plays a fresh install by real clicks in a real window: the consent form, both tutorial levels and the start of
level 3, where the window is closed. It must come back on the same board, and undo must still reach the move before.

The driver plays the same taps alongside on its own folder. It shows where the tubes and buttons are and which board to
expect, and it reads the folder that the window left behind, so every claim is checked on what the game saved.

Usage: window_play.py BUILD_FOLDER
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, protocol

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from driving import SIZE, Driver, boards, button, fail, solve  # noqa: E402


def eventually(what, test, seconds=60.0):
    deadline = time.monotonic() + seconds
    while True:
        value = test()
        if value:
            return value
        if time.monotonic() > deadline:
            fail(f"gave up waiting for {what}")
        time.sleep(0.1)


class Window:
    """The game in a real window on the virtual display, clicked with the pointer."""

    def __init__(self, programs, folder, scratch):
        self.folder = folder
        self.log = open(os.path.join(scratch, "game.log"), "a")
        self.process = subprocess.Popen(
            [f"{programs}/brannoc", "--data-dir", folder, "--size", f"{SIZE[0]}x{SIZE[1]}"],
            stdout=subprocess.DEVNULL, stderr=self.log)
        self.id = eventually("the window", self.find)
        self.screen = display.Display()

    def find(self):
        if self.process.poll() is not None:
            fail("the game ended on its own")
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Brannoc$"],
                               capture_output=True, text=True).stdout.split()
        return int(found[0]) if found else None

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", "--window", str(self.id), str(x), str(y), "click", "1"], check=True)

    def saved(self, name, key=None):
        try:
            with open(os.path.join(self.folder, name)) as file:
                data = json.load(file)
        except (OSError, ValueError):
            return None
        return data.get(key) if key else data

    def level(self):
        return (self.saved("ReactivePlayerData.json", "currentLevel") or {}).get("value")

    def pour(self, source, target):
        before = self.saved("preferences.json", "game_save")
        self.click(*source)
        time.sleep(0.4)
        self.click(*target)
        eventually("the pour to be saved", lambda: self.saved("preferences.json", "game_save") != before)
        time.sleep(1.5)

    def close(self):
        """As the window's close button does."""
        window = self.screen.create_resource_object("window", self.id)
        protocols = self.screen.intern_atom("WM_PROTOCOLS")
        delete = self.screen.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event, event_mask=X.NoEventMask)
        self.screen.flush()
        try:
            code = self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            fail("the game did not close with its window")
        self.screen.close()
        if code != 0:
            fail(f"the game exited with {code} when its window closed")


def play_level(window, oracle, moves_to_make=None):
    """Pours in both games; returns the boards after each pour."""
    state = oracle.state()
    moves = solve(boards(state))
    if moves_to_make is not None:
        moves = moves[:moves_to_make]
    seen = []
    for a, b in moves:
        source = (state["tubes"][a]["x"], state["tubes"][a]["y"])
        target = (state["tubes"][b]["x"], state["tubes"][b]["y"])
        window.pour(source, target)
        oracle(f"tap {source[0]} {source[1]}")
        oracle("wait 0.4")
        oracle(f"tap {target[0]} {target[1]}")
        oracle("wait 1.5")
        state = oracle.state()
        seen.append(boards(state))
    return seen


def next_level(window, oracle):
    oracle("wait 4")
    state = oracle.state()
    if "PopupWin" not in state["popups"]:
        fail(f"no win after solving level {state['level'] + 1}: {state}")
    level = state["level"]
    time.sleep(4)
    window.click(*button(state, "Next"))
    oracle("tap {} {}".format(*button(state, "Next")))
    eventually("the next level to be saved", lambda: window.level() == level + 1)
    oracle("wait 3")
    time.sleep(3)


def resumed(programs, folder, scratch):
    """What the driver finds in a copy of the window's folder."""
    copy = tempfile.mkdtemp(dir=scratch)
    shutil.copytree(folder, copy, dirs_exist_ok=True)
    reader = Driver(programs, copy)
    reader("wait 6")
    state = reader.state()
    reader.close()
    return state


def main():
    programs = os.path.abspath(sys.argv[1])
    scratch = tempfile.mkdtemp()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1200x24", "-nolisten", "tcp"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        os.environ.update(DISPLAY=":" + xvfb.stdout.readline().strip(), SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        folder = os.path.join(scratch, "saves")
        oracle = Driver(programs, os.path.join(scratch, "oracle"))
        window = Window(programs, folder, scratch)

        oracle("wait 6")
        state = oracle.state()
        if state["overlay"] != "consent":
            fail(f"a fresh install asks for consent first: {state}")
        time.sleep(6)
        window.click(*button(state, "Accept"))
        oracle("tap {} {}".format(*button(state, "Accept")))
        eventually("the consent answer", lambda: window.saved("preferences.json", "IABTCF_gdprApplies") is not None)
        oracle("wait 4")
        time.sleep(4)

        for level in (0, 1):
            if oracle.state()["level"] != level:
                fail(f"expected level {level + 1}: {oracle.state()}")
            play_level(window, oracle)
            next_level(window, oracle)

        if oracle.state()["level"] != 2:
            fail(f"the tutorial does not lead to level 3: {oracle.state()}")
        first, second = play_level(window, oracle, 2)
        window.close()

        state = resumed(programs, folder, scratch)
        if state["level"] != 2 or boards(state) != second:
            fail(f"the closed game came back elsewhere: {state}, expected level 3 at {second}")

        window = Window(programs, folder, scratch)
        time.sleep(6)
        before = window.saved("preferences.json", "game_save")
        window.click(*button(state, "Undo"))
        eventually("the undo to be saved", lambda: window.saved("preferences.json", "game_save") != before)
        time.sleep(1.5)
        window.close()
        state = resumed(programs, folder, scratch)
        if boards(state) != first:
            fail(f"undo after the restart did not go back one move: {state}, expected {first}")

        oracle.close()
        with open(os.path.join(scratch, "game.log")) as log:
            if "[exception]" in log.read():
                fail("an exception was caught")
        print("A fresh install plays into level 3 by clicks, and resumes there with its undo history.")
    finally:
        xvfb.kill()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()

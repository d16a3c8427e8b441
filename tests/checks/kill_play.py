#!/usr/bin/python3
"""Kills the real program at random moments while a scripted player plays it, and starts it again on the same folder.

Each restart must reach a board that takes taps, and what the save files hold must be what the player did: a step that
was cut off counts whole or not at all, so no level, purchase or reward is lost or doubled. Only an action product that
was not yet carried out may go missing, and the tutorial's two levels start over.

The ledger knows two rules of the game: a win from the third level on pays 20 gold, and an undo costs one. What any
other kind of step earns or costs, but for the starter bundle, it learns from the first time that the step runs to its end, and holds the later ones
to that.

Usage: kill_play.py BUILD_FOLDER [--kills N] [--seed N]
"""

import argparse
import calendar
import glob
import json
import os
import random
import shutil
import signal
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from driving import Driver, boards, fail, pour, solve  # noqa: E402

TUTORIAL_LEVELS = (0, 1)
WIN_GOLD = 20
FIRST_PAID_LEVEL = 2
# The buttons that lead back to a board, in the order of preference, and how many taps the way back may take.
WAYS_BACK = ("Accept", "Next", "Close", "Ok", "Resume", "Play", "Claim")
LONGEST_WAY_BACK = 40
KILL_CHANCE = 0.35
START = calendar.timegm((2027, 1, 4, 12, 0, 0))
# Bought once: its products and the offer's bonuses (level, gold, gems, undos, extra tubes).
STARTER_BUNDLE = (0, 500, 200, 15, 3)


class Killed(Exception):
    pass


def saved(folder, name):
    with open(os.path.join(folder, name)) as file:
        return json.load(file)


def purse(folder):
    """What the player data on disk holds: level, gold, gems, undos and extra tubes."""
    data = saved(folder, "ReactivePlayerData.json")
    custom = data["customPropertyList"]
    return (data["currentLevel"]["value"], data["gold"]["value"], data["gem"]["value"], custom[0]["value"],
            custom[1]["value"])


def names(state):
    return [entry["name"] for entry in state["buttons"]]


class Game:
    """One run of the driver that a timer may kill in the middle of any command."""

    def __init__(self, programs, folder, seed, clock, log):
        moment = time.strftime("%Y-%m-%dT%H:%M:%S", time.gmtime(START + clock))
        self.driver = Driver(programs, folder, "--seed", str(seed), "--clock", moment, stderr=log)
        self.timer = None
        self.killed = threading.Event()
        self.seconds = 0.0

    def kill_after(self, seconds):
        def kill():
            self.killed.set()
            self.driver.process.send_signal(signal.SIGKILL)

        self.timer = threading.Timer(seconds, kill)
        self.timer.start()

    def __call__(self, command):
        if self.killed.is_set():
            raise Killed()
        try:
            answer = self.driver(command)
        except (BrokenPipeError, ValueError, OSError):
            self.driver.process.wait()
            raise Killed()
        if command.startswith("wait "):
            self.seconds += float(command.split()[1])
        return answer

    def state(self):
        return self("state")

    def tap(self, x, y):
        self(f"tap {x} {y}")

    def press(self, state, name, settle=1.0):
        for entry in state["buttons"]:
            if entry["name"] == name:
                self.tap(entry["x"], entry["y"])
                self(f"wait {settle}")
                return True
        return False

    def stop_timer(self):
        if self.timer:
            self.timer.cancel()
            self.timer.join()
        if self.killed.is_set():
            raise Killed()

    def end(self):
        if self.timer:
            self.timer.cancel()
        if self.driver.process.poll() is None:
            self.driver.close()


class Soak:
    def __init__(self, programs, seed):
        self.programs = programs
        self.random = random.Random(seed)
        self.scratch = tempfile.mkdtemp()
        self.folder = os.path.join(self.scratch, "saves")
        self.log = open(os.path.join(self.scratch, "driver.log"), "w")
        self.clock = 0.0
        # What each kind of step did to the purse when it ran to its end.
        self.effects = {"starter bundle": STARTER_BUNDLE}
        # How long a step with its way back takes in real time, as a moving average.
        self.step_seconds = 0.02
        self.kind = None
        self.moves = []
        self.planned = None
        self.kills = 0
        self.steps = 0
        # Of each kind of step, how often a kill cut it off.
        self.cut = {}

    def start(self):
        return Game(self.programs, self.folder, self.random.randrange(1 << 30), self.clock, self.log)

    def way_back(self, game):
        """Taps onward until a board takes taps."""
        game("wait 6")
        for _ in range(LONGEST_WAY_BACK):
            state = game.state()
            if state["exceptions"]:
                fail(f"an exception was caught: {state}")
            if state["ready"]:
                return state
            if not any(game.press(state, name) for name in WAYS_BACK if name in names(state)):
                game("wait 1")
        fail(f"no way back to a board after {LONGEST_WAY_BACK} taps: {state}")

    def step(self, game, state):
        """One thing that a player does on a board. Its kind is noted before it starts."""
        tubes = state["tubes"]
        draw = self.random.random()
        if draw < 0.05 and "Undo" in names(state):
            self.kind = "undo"
            game.press(state, "Undo")
        elif draw < 0.08 and "UndoVideo" in names(state):
            self.kind = "rewarded undos"
            game.press(state, "UndoVideo", 1)
            for _ in range(10):
                after = game.state()
                if not after["overlay"]:
                    break
                game.press(after, "Close", 4)
        elif draw < 0.09 and "Restart" in names(state):
            self.kind = "restart"
            game.press(state, "Restart")
        elif draw < 0.12 and "Home" in names(state):
            self.kind = "home"
            game.press(state, "Home", 2)
            home = game.state()
            if "PopupOffer" in home["popups"] and "Buy" in names(home):
                self.kind = "starter bundle"
                game.press(home, "Buy")
                game.press(game.state(), "Buy", 2)
        else:
            moves = self.plan(boards(state))
            self.kind = ("win", state["level"]) if len(moves) == 1 else ("pour", moves[0])
            a, b = moves[0]
            game.tap(tubes[a]["x"], tubes[a]["y"])
            game("wait 0.3")
            game.tap(tubes[b]["x"], tubes[b]["y"])
            game("wait 1.2")
            if len(moves) == 1:
                game("wait 3")

    def plan(self, board):
        """The pours that sort the board: those found before, as long as the board is where they lead."""
        if not self.moves or self.planned != board:
            self.moves = solve(board)
        self.planned = pour(board, self.moves[0])
        moves, self.moves = self.moves, self.moves[1:]
        return moves

    def expected(self, kind, before):
        """The purse after a step of that kind, or None when it is not known yet."""
        level, gold, gems, undos, tubes = before
        if kind[0] == "win":
            paid = WIN_GOLD if level >= FIRST_PAID_LEVEL else 0
            return (level + 1, gold + paid, gems, undos, tubes)
        if kind == "undo":
            return (level, gold, gems, undos - 1, tubes)
        if kind[0] == "pour" or kind in ("restart", "home"):
            return before
        effect = self.effects.get(kind)
        return None if effect is None else tuple(x + d for x, d in zip(before, effect))

    def check_files(self):
        for path in glob.glob(os.path.join(self.folder, "*")):
            name = os.path.basename(path)
            if ".damaged" in name:
                fail(f"a save was found damaged: {name}")
            if name.endswith(".json"):
                try:
                    saved(self.folder, name)
                except ValueError:
                    fail(f"{name} does not hold JSON")

    def run(self, kills):
        game = self.start()
        state = self.way_back(game)
        while self.kills < kills:
            before = purse(self.folder)
            board = boards(state)
            self.kind = None
            began = time.monotonic()
            # Somewhere in one step of three, or in its way back, now and then in the loading that follows.
            if self.random.random() < KILL_CHANCE:
                game.kill_after(self.random.uniform(0, self.step_seconds * 1.5))
            try:
                self.step(game, state)
                state = self.way_back(game)
                game.stop_timer()
            except Killed:
                self.kills += 1
                name = self.kind[0] if isinstance(self.kind, tuple) else self.kind or "way back"
                self.cut[name] = self.cut.get(name, 0) + 1
                self.clock += game.seconds
                self.check_files()
                game = self.start()
                state = self.way_back(game)
                self.check_restart(before, board, state)
                continue
            self.steps += 1
            self.step_seconds = 0.8 * self.step_seconds + 0.2 * (time.monotonic() - began)
            self.check_step(before, purse(self.folder))

        game.end()
        self.log.close()
        with open(os.path.join(self.scratch, "driver.log")) as log:
            if "[exception]" in log.read():
                fail(f"an exception was caught; the log is in {self.scratch}")

    def check_step(self, before, after):
        expected = self.expected(self.kind, before)
        if expected is None:
            self.effects[self.kind] = tuple(x - y for x, y in zip(after, before))
        elif after != expected:
            fail(f"{self.kind} took {before} to {after}, not {expected}")

    def check_restart(self, before, board, state):
        """A step that was cut off counts whole or not at all."""
        after = purse(self.folder)
        kind = self.kind
        if after != before and (kind is None or after != self.expected(kind, before)):
            fail(f"after a kill in {kind or 'the way back'}, {before} came back as {after}")
        level = after[0]
        if state["level"] != level:
            fail(f"the board is of level {state['level'] + 1}, but level {level + 1} was saved")
        if level in TUTORIAL_LEVELS or level != before[0] or kind in ("undo", "restart", "rewarded undos"):
            return
        allowed = {board}
        if kind and kind[0] == "pour":
            allowed.add(pour(board, kind[1]))
        if boards(state) not in allowed:
            fail(f"after a kill in {kind}, the board {board} came back as {boards(state)}")


def main():
    options = argparse.ArgumentParser()
    options.add_argument("programs")
    options.add_argument("--kills", type=int, default=60)
    options.add_argument("--seed", type=int, default=1)
    arguments = options.parse_args()
    soak = Soak(os.path.abspath(arguments.programs), arguments.seed)
    soak.run(arguments.kills)
    level = purse(soak.folder)[0]
    shutil.rmtree(soak.scratch, ignore_errors=True)
    print(f"{soak.kills} kills in {soak.steps} steps, up to level {level + 1}, cutting off {soak.cut}: every restart "
          "was playable, and nothing was lost or doubled.")


if __name__ == "__main__":
    main()

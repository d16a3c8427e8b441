"""What the checks that play the driver share: the driver itself, and a solver for its boards."""

import json
import subprocess
import sys
from collections import deque

SIZE = (540, 960)
CAPACITY = 4


def fail(message):
    print(f"FAILED: {message}", file=sys.stderr)
    sys.exit(1)


class Driver:
    """The game on virtual time, answering one line of JSON a command."""

    def __init__(self, programs, folder, *options, stderr=subprocess.DEVNULL):
        self.process = subprocess.Popen(
            [f"{programs}/brannoc-drive", "--data-dir", folder, "--size", f"{SIZE[0]}x{SIZE[1]}", *options],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=stderr, text=True)

    def __call__(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer.get("ok"):
            fail(f"the driver refused {command}: {answer}")
        return answer

    def state(self):
        return self("state")

    def close(self):
        self("quit")
        self.process.stdin.close()
        if self.process.wait(timeout=60) != 0:
            fail("the driver did not end cleanly")


def boards(state):
    return tuple(tuple(tube["rings"]) for tube in state["tubes"])


def button(state, name):
    for entry in state["buttons"]:
        if entry["name"] == name:
            return entry["x"], entry["y"]
    fail(f"no {name} button to press in {state}")


def finished(tube):
    return len(tube) == CAPACITY and len(set(tube)) == 1


def pour(board, move):
    """The board after a pour by the game's rule: the top run of one colour goes onto an empty tube or onto its own
    colour, as many rings as fit; a finished tube is not picked up. None when the pour is not allowed."""
    a, b = move
    source, target = board[a], board[b]
    if a == b or not source or finished(source) or len(target) == CAPACITY or (target and target[-1] != source[-1]):
        return None
    run = 1
    while run < len(source) and source[-1 - run] == source[-1]:
        run += 1
    count = min(run, CAPACITY - len(target))
    after = list(board)
    after[a] = source[:-count]
    after[b] = target + source[-count:]
    return tuple(after)


def solve(start):
    """A list of pours that sorts the board: a depth-first search that tries the pours onto a ring of the same colour
    first, and skips boards that only order the same tubes differently."""

    def won(board):
        return all(not tube or finished(tube) for tube in board)

    def moves(board):
        onto_colour, onto_empty = [], []
        for a in range(len(board)):
            for b in range(len(board)):
                after = pour(board, (a, b))
                if after is None or (not board[b] and len(set(board[a])) == 1):
                    continue
                (onto_colour if board[b] else onto_empty).append(((a, b), after))
        return onto_colour + onto_empty

    seen = {tuple(sorted(start))}
    path = []
    stack = [iter(moves(start))]
    board = start
    boards_on_path = [start]
    while stack:
        if won(board):
            return path
        step = next(stack[-1], None)
        if step is None:
            stack.pop()
            boards_on_path.pop()
            if path:
                path.pop()
            board = boards_on_path[-1] if boards_on_path else start
            continue
        move, after = step
        key = tuple(sorted(after))
        if key in seen:
            continue
        seen.add(key)
        path.append(move)
        boards_on_path.append(after)
        board = after
        stack.append(iter(moves(after)))
    fail(f"no solution for {start}")

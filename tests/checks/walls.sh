#!/usr/bin/env bash
# Checks that no layer includes what lies above or beside it, and that no headers include each other in a circle.
set -euo pipefail
cd "$(dirname "$0")/../../src"

framework='foundation|core|ui|binding|animation|economy|sdk|devtools|game/flow|game/templates'
status=0

# wall RULE FOLDERS HEADERS: no file in those folders includes a header that begins like that.
wall() {
    if grep -rE '^\s*#\s*include' --include='*.h' --include='*.cpp' . | grep -P "^\./($2)[^:]*:[^\"<]*[\"<]($3)"; then
        echo "^ $1"
        status=1
    fi
}

wall "The engine includes nothing above it." 'engine/' "($framework|game|platform|app)/"
wall "The engine and the game know no operating system." "(engine|$framework|game)/" 'unistd\.h|fcntl\.h|sys/|curl/'
wall "A platform knows only the engine." 'platform/' "($framework|game|app)/"
wall "The framework includes neither a platform nor this game." "($framework)/" '(platform|game/rings|app)/'
wall "The game includes no platform." 'game/rings/' '(platform|app)/'
wall "Only platform/sdl includes SDL." '(?!platform/sdl/)' 'SDL'
wall "Includes are written from src/." '' '\.\./'

# Headers form no circle, the framework's included, although its folders link as one target.
if ! /usr/bin/python3 - <<'PY'; then
import os, re, sys

include = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
graph = {}
for folder, _, files in os.walk("."):
    for name in files:
        if name.endswith(".h"):
            path = os.path.normpath(os.path.join(folder, name))
            with open(path, encoding="utf-8") as header:
                graph[path] = [h for h in include.findall(header.read()) if os.path.isfile(h)]

state, trail, found = {}, [], False
def visit(header):
    global found
    state[header] = "open"
    trail.append(header)
    for included in graph[header]:
        if state.get(included) == "open":
            print(" -> ".join(trail[trail.index(included):] + [included]))
            found = True
        elif included not in state:
            visit(included)
    trail.pop()
    state[header] = "done"

sys.setrecursionlimit(10000)
for header in sorted(graph):
    if header not in state:
        visit(header)
sys.exit(1 if found else 0)
PY
    echo "^ Headers include each other in no circle."
    status=1
fi

exit $status

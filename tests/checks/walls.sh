#!/usr/bin/env bash
# Checks that no layer includes what lies above or beside it.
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

exit $status

#!/usr/bin/env bash
# Takes the software centre's screenshots from the real game:
#   tools/screenshots.sh PROGRAM OUTDIR
# writes OUTDIR/menu.png, glow.png and monster.png (640 x 480 each). The game runs on a
# private X server with a temporary home folder, driven with xdotool, for a release to
# publish once the game has an address (the metainfo then names them).
set -euo pipefail

program=$(readlink -f "$1")
out=$2
data=$(dirname "$program")/Contents/Resources/data
mkdir -p "$out"
work=$(mktemp -d)
server=""
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The game starts in a window: 16 bytes of settings (both volumes, no full screen).
printf '\000\000\001\054\000\000\001\030\000\000\000\000\000\000\000\000' > "$work/zimzam.prf"

exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 +extension GLX +render -noreset -nolisten tcp 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"

# Straight to the game, past the start-up dialog.
HOME=$work SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 "$program" --play 2>"$work/game.log" &
game=$!

window=""
for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^Zimzam$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "screenshots: the game's window never showed" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
left=$X
top=$Y
xdotool windowfocus --sync "$window"

shot() { import -window root -crop "640x480+$left+$top" +repage "$1"; }
move() { xdotool mousemove --sync $((left + $1)) $((top + $2)); }
click() { move "$1" "$2"; xdotool mousedown 1; sleep 0.15; xdotool mouseup 1; }
# Drags with the button held, in steps, so the game sees every stretch of the way.
drag() {
    local x0=$1 y0=$2 x1=$3 y1=$4 steps=${5:-12}
    move "$x0" "$y0"; xdotool mousedown 1; sleep 0.1
    for i in $(seq "$steps"); do
        move $((x0 + (x1 - x0) * i / steps)) $((y0 + (y1 - y0) * i / steps)); sleep 0.04
    done
    sleep 0.15; xdotool mouseup 1
}
# Waits until most of the game's picture is the given background (buttons may cover some).
waitFor() {
    local picture=$data/gfx/$1
    for _ in $(seq 600); do
        shot "$work/now.png"
        local differ
        differ=$(compare -metric AE -fuzz 12% "$work/now.png" "$picture[640x480+0+0]" null: 2>&1 || true)
        [ "${differ%%.*}" -lt 153600 ] 2>/dev/null && return 0
        sleep 0.1
    done
    echo "screenshots: $1 never showed" >&2
    exit 1
}
ini() { sed -n "s/^$2=//p" "$data/$1" | head -1; }

# The menu, the glow card lit under the pointer.
waitFor zimzam.bmp
move 150 200
sleep 1
shot "$out/menu.png"

# A rainbow of pegs on the glow screen.
click 150 200
waitFor twinklaback.tga
bands=(104 130 154 177 200 223 247)
for i in "${!bands[@]}"; do
    click "${bands[$i]}" 425
    y=$((37 + 16 * (5 + i) + 8))
    # A step per hole or two: a drag paints the holes under the pointer at each frame.
    drag $((70 + 16 * (3 + i) + 8)) "$y" $((70 + 16 * (28 - i) + 8)) "$y" 48
done
move 600 250
sleep 0.5
shot "$out/glow.png"
# The clicks on the palette can leave the keyboard elsewhere without a window manager.
xdotool windowfocus --sync "$window"
xdotool key Escape

# A monster built from the first parts of the first sheet.
waitFor zimzam.bmp
size=$(identify -format '%w %h' "$data/gfx/btmonster.tga")
click $((370 + ${size% *} / 2)) $((92 + ${size#* } / 2))
sleep 2
# Legs and arms first, so the body covers their tops; then the face and a party hat.
parts=(13 14 9 10 1 3 11 6 19)
targets=("420 335" "470 335" "380 255" "510 255" "445 250" "445 215" "445 247" "445 282" "445 168")
for i in "${!parts[@]}"; do
    part=${parts[$i]}
    x1=$(ini monstre1.ini "e${part}x1"); y1=$(ini monstre1.ini "e${part}y1")
    x2=$(ini monstre1.ini "e${part}x2"); y2=$(ini monstre1.ini "e${part}y2")
    dx=$(ini monstre1.ini "e${part}dx"); dy=$(ini monstre1.ini "e${part}dy")
    read -r tx ty <<< "${targets[$i]}"
    drag $((dx + (x2 - x1) / 2)) $((dy + (y2 - y1) / 2)) "$tx" "$ty"
    sleep 0.2
done
move 560 470
sleep 0.5
shot "$out/monster.png"
echo "screenshots: menu.png, glow.png and monster.png in $out"

#!/usr/bin/env bash
# A long session by hand: starts the built program on a test display of its own (scripts/test-env.sh) and makes
# random learner actions on its windows through xdotool, printing the main process's resident size as it goes, so
# that memory that keeps growing shows. Builds nothing; run scripts/setup.sh first.
#   scripts/soak.sh [actions, default 600] [actions between two readings, default 25]
# The actions: look up a word in the main window's box, resize the main window, open a lesson from the tree, switch
# the panes, show the dictionary, the recorder, the word list, the drill and the tools of the function keys and
# close them again, read aloud and stop, open the reader's menu. Positions are those of the main window's design.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
actions="${1:-600}"
every="${2:-25}"
source "$root/scripts/test-env.sh"
trap stop_test_env EXIT
start_test_env || exit 1
export QT_QPA_PLATFORM=xcb
cd "$root/build/Zendrel"
./Zendrel >"$ZENDREL_TEST_RUNTIME/program.log" 2>&1 &
program=$!

main=""
for _ in $(seq 600); do
  main="$(xdotool search --name '^Zendrel 2010$' 2>/dev/null | head -n 1)"
  [ -n "$main" ] && break
  sleep 0.1
done
[ -n "$main" ] || { echo "the main window did not show" >&2; exit 1; }
sleep 3

rss() { awk '/VmRSS/ {print int($2 / 1024)}' "/proc/$program/status"; }
# The program's windows on show besides the main window.
others() {
  local window
  for window in $(xdotool search --class Zendrel 2>/dev/null); do
    [ "$window" = "$main" ] && continue
    xwininfo -id "$window" 2>/dev/null | grep -q IsViewable && echo "$window"
  done
}
close_others() {
  local window
  for window in $(others); do
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4 2>/dev/null
    sleep 0.3
  done
}
on_main() { xdotool windowactivate --sync "$main" "$@" 2>/dev/null; }
click_main() { on_main mousemove --window "$main" "$1" "$2" click "${3:-1}"; }
# The menu "选项" and one of its items.
menu_item() { click_main 201 38; sleep 0.5; click_main 244 "$1"; }

words=(apple book water teacher orange house run good school happy friend time world make take)
lessons=(211 230 250 271)
tools=(F1 F3 F9 F11 F12)
start=$SECONDS
echo "action 0: $(rss) MB"
for ((i = 1; i <= actions; i++)); do
  kill -0 "$program" 2>/dev/null || { echo "the program ended at action $i" >&2; exit 1; }
  case $((RANDOM % 13)) in
    0 | 1) click_main 60 77; on_main key ctrl+a type "${words[RANDOM % ${#words[@]}]}"; on_main key Return ;;
    2) xdotool windowsize "$main" $((700 + RANDOM % 500)) $((500 + RANDOM % 300)) 2>/dev/null ;;
    3) click_main 13 256; sleep 0.8; close_others ;;                         # the dictionary
    4) on_main key "${tools[RANDOM % ${#tools[@]}]}"; sleep 0.8; close_others ;;
    5) click_main 13 307; sleep 0.8; close_others ;;                         # the recorder
    6) on_main key F2; sleep 1; on_main key F4 ;;                            # read aloud, stop
    7) close_others ;;
    8) click_main 13 152; sleep 0.5; click_main 135 "${lessons[RANDOM % ${#lessons[@]}]}"; sleep 1 ;;
    9) menu_item 86; sleep 1.5; close_others ;;                              # the word list
    10) menu_item 113; sleep 1.5; close_others ;;                            # the drill
    11) click_main 500 300 3; sleep 0.5; on_main key Escape ;;               # the reader's menu
    12) click_main 13 204 ;;                                                 # the reader alone
  esac
  sleep 0.3
  ((i % every == 0)) && echo "action $i: $(rss) MB after $((SECONDS - start)) s"
done
kill "$program"

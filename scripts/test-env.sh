# Test environment: start_test_env and stop_test_env. Sourced by scripts/test-session.sh, which gives every test
# its own, and by hand to run the program on a screen of its own.
# Widget tests run offscreen; whole-program tests switch to xcb on the Xvfb display (with openbox); audio goes to a
# private PulseAudio daemon whose default sink is a null sink (its monitor records what was played) and whose
# default source is a 440 Hz sine. start_test_env --no-screen leaves out the display and the window manager.

_test_env_pids=()

# Waits until the command succeeds, for a minute at most however slow each try is: a server that has not come up
# by then has failed.
_test_env_wait() {
  local deadline=$((SECONDS + 60))
  until "$@" >/dev/null 2>&1; do
    if ((SECONDS >= deadline)); then
      echo "test environment: gave up waiting for: $*" >&2
      return 1
    fi
    sleep 0.05
  done
}

_test_env_window_manager_runs() {
  xprop -root -notype _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

_test_env_start_screen() {
  local runtime="$ZENDREL_TEST_RUNTIME"
  # Xvfb picks a free display number itself and writes it once it takes connections, so servers started at the
  # same moment never race for a number. It listens on the abstract socket only: the kernel frees that with the
  # server, whereas a server still ending removed the socket file of a new one that had just taken its number.
  # It never resets: by default a server starts over each time its last client leaves, as a first look at the
  # display may do just before the window manager connects.
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -nolisten unix -noreset 3>"$runtime/display" \
    >"$runtime/xvfb.log" 2>&1 &
  local xvfb=$!
  _test_env_pids+=($xvfb)
  _test_env_wait grep -q . "$runtime/display" || { cat "$runtime/xvfb.log" >&2; return 1; }
  export DISPLAY=":$(head -n 1 "$runtime/display")"
  openbox >"$runtime/openbox.log" 2>&1 &
  _test_env_pids+=($!)
  # Windows shown before the window manager runs would be placed and framed differently.
  _test_env_wait _test_env_window_manager_runs || {
    echo "test environment: display $DISPLAY, its server $(kill -0 "$xvfb" 2>/dev/null && echo runs ||
      echo has ended)" >&2
    cat "$runtime/xvfb.log" "$runtime/openbox.log" >&2
    return 1
  }
}

_test_env_start_sound() {
  local runtime="$ZENDREL_TEST_RUNTIME"
  export PULSE_RUNTIME_PATH="$runtime/pulse"
  export PULSE_STATE_PATH="$runtime/pulse-state"
  # Clients can connect once the socket is there, which the last line makes: the devices are set by then.
  cat >"$runtime/pulse.pa" <<'EOF'
load-module module-null-sink sink_name=nul
load-module module-sine-source source_name=sine frequency=440
set-default-sink nul
set-default-source sine
load-module module-native-protocol-unix auth-anonymous=1
EOF
  # A child, not a daemon, so whoever ends this shell's process tree ends the sound server too.
  pulseaudio -n -F "$runtime/pulse.pa" --daemonize=no --exit-idle-time=-1 --log-target=file:"$runtime/pulse.log" &
  _test_env_pids+=($!)
  _test_env_wait test -S "$PULSE_RUNTIME_PATH/native" || { cat "$runtime/pulse.log" >&2; return 1; }
}

start_test_env() {
  export ZENDREL_TEST_RUNTIME
  ZENDREL_TEST_RUNTIME="$(mktemp -d /tmp/zendrel-test.XXXXXX)"
  chmod 700 "$ZENDREL_TEST_RUNTIME"
  export XDG_RUNTIME_DIR="$ZENDREL_TEST_RUNTIME"
  # What the programs and the toolkit keep for the user (the file dialog's history, the data folder that stands in
  # for a read-only program folder) stays in the environment too, out of the home of whoever runs the tests.
  export XDG_CONFIG_HOME="$ZENDREL_TEST_RUNTIME/config" XDG_DATA_HOME="$ZENDREL_TEST_RUNTIME/data"
  if [ "${1:-}" != "--no-screen" ]; then
    _test_env_start_screen || return 1
  fi
  _test_env_start_sound || return 1

  export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
  # The web engine's sandbox cannot run as root.
  [ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
  export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu"
}

stop_test_env() {
  local pid
  for pid in "${_test_env_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${_test_env_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  _test_env_pids=()
  rm -rf "${ZENDREL_TEST_RUNTIME:-}"
}

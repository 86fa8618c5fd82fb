# Test environment, sourced by test.sh: start_test_env and stop_test_env.
# Widget tests run offscreen; whole-program tests switch to xcb on the Xvfb display; audio goes to a private
# PulseAudio daemon whose default sink is a null sink (its monitor records what was played) and whose default
# source is a 440 Hz sine.

_test_env_pids=()

start_test_env() {
  export ZENDREL_TEST_RUNTIME
  ZENDREL_TEST_RUNTIME="$(mktemp -d /tmp/zendrel-test.XXXXXX)"
  chmod 700 "$ZENDREL_TEST_RUNTIME"

  local display=99
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 1600x1000x24 -nolisten tcp >"$ZENDREL_TEST_RUNTIME/xvfb.log" 2>&1 &
  _test_env_pids+=($!)
  export DISPLAY=":$display"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >"$ZENDREL_TEST_RUNTIME/openbox.log" 2>&1 &
  _test_env_pids+=($!)

  export XDG_RUNTIME_DIR="$ZENDREL_TEST_RUNTIME"
  export PULSE_RUNTIME_PATH="$ZENDREL_TEST_RUNTIME/pulse"
  pulseaudio -D -n --exit-idle-time=-1 --log-target=file:"$ZENDREL_TEST_RUNTIME/pulse.log" \
    --load="module-null-sink sink_name=nul" --load=module-native-protocol-unix \
    --load="module-sine-source source_name=sine frequency=440"
  for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl set-default-sink nul
  pactl set-default-source sine

  export QT_QPA_PLATFORM=offscreen
  # The web engine's sandbox cannot run as root.
  [ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
  export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu"
}

stop_test_env() {
  pulseaudio --kill >/dev/null 2>&1 || true
  local pid
  for pid in "${_test_env_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${_test_env_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$ZENDREL_TEST_RUNTIME"
}

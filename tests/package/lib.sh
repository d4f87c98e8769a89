# Helpers of check-package: the tally, the throw-away root, the desktop checks.
# Expects $here (the repository) and $out (the folder for logs and pictures).

passed=0
failed=0
_root=
_xvfb=
_sim=

# check WHAT COMMAND...: runs the command quietly, shows its output on failure.
check() {
  local what=$1 log
  shift
  log=$(mktemp)
  if "$@" > "$log" 2>&1; then
    echo "PASS $what"
    passed=$((passed + 1))
  else
    echo "FAIL $what"
    sed 's/^/    /' "$log" | tail -n 40
    failed=$((failed + 1))
  fi
  rm -f "$log"
}

Summary() {
  echo "check-package: $passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}

# WaitFor SECONDS COMMAND...: until the command succeeds; it watches another
# process (a window appearing, a file written), so only real time can tell.
WaitFor() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
}

# Ended PID: the process has exited (a child not yet waited for is a zombie).
Ended() {
  local stat
  stat=$(ps -o stat= -p "$1") || return 0
  [[ $stat == Z* ]]
}

Cleanup() {
  [ -n "$_sim" ] && kill "$_sim" 2>/dev/null
  [ -n "$_xvfb" ] && kill "$_xvfb" 2>/dev/null
  [ -n "$_root" ] && DropRoot "$_root"
  return 0
}
trap Cleanup EXIT

# The Debian sources this machine is set up with, for the root and debootstrap.
HostDebianSources() {
  grep -l 'debian-archive-keyring' /etc/apt/sources.list.d/*.sources 2>/dev/null || true
}

# MakeRoot: sets root to a fresh Debian root of this machine's release,
# unpacked from the cached base (made with debootstrap on first use).
MakeRoot() {
  local cache suite arch base tmp mirror
  cache=${QD720_PACKAGE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/qd720sim-package}
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  arch=$(dpkg --print-architecture)
  base=$cache/$suite-$arch-minbase.tar
  mkdir -p "$cache/archives/partial"
  if [ ! -s "$base" ]; then
    echo "check-package: making the base root with debootstrap (once)" >&2
    tmp=$(mktemp -d /var/tmp/qd720sim-base.XXXXXX)
    mirror=$(HostDebianSources | head -n 1 | xargs -r sed -n 's/^URIs: *//p' | head -n 1)
    debootstrap --variant=minbase --cache-dir="$cache/archives" "$suite" "$tmp/root" $mirror \
      > "$out/debootstrap.log" 2>&1 || { cat "$out/debootstrap.log" >&2; return 1; }
    if [ -n "$(HostDebianSources)" ]; then
      rm -f "$tmp/root/etc/apt/sources.list"
      cp $(HostDebianSources) "$tmp/root/etc/apt/sources.list.d/"
    fi
    cp /etc/apt/apt.conf.d/99artifact-registry "$tmp/root/etc/apt/apt.conf.d/" 2>/dev/null || true
    tar -C "$tmp/root" -cf "$base.part" . && mv "$base.part" "$base"
    rm -rf "$tmp"
  fi
  root=$(mktemp -d /var/tmp/qd720sim-root.XXXXXX)
  _root=$root
  tar -C "$root" -xf "$base"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  mount -t proc proc "$root/proc"
  mount --bind "$cache/archives" "$root/var/cache/apt/archives"
  mkdir -p /tmp/.X11-unix "$root/tmp/.X11-unix"
  mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
  InRoot "$root" apt-get update -q > "$out/apt-update.log" 2>&1 ||
    echo "check-package: apt-get update failed in the root; using its lists as they are" >&2
}

InRoot() {
  local root=$1
  shift
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}

DropRoot() {
  local root=$1 m
  for m in tmp/.X11-unix var/cache/apt/archives proc; do
    mountpoint -q "$root/$m" && umount "$root/$m"
  done
  # Only ever remove what MakeRoot made.
  case $root in /var/tmp/qd720sim-root.*) rm -rf "$root" ;; esac
  _root=
}

# Snapshot ROOT: every path of the root but the volatile ones: the package
# manager's own lists, caches and logs, the mounts and /tmp.
Snapshot() {
  (cd "$1" && find . \( -path ./proc -o -path ./dev -o -path ./tmp -o -path ./run \
    -o -path ./var/cache/apt -o -path ./var/lib/apt -o -path ./var/log \
    -o -path ./var/cache/debconf -o -path ./var/cache/ldconfig \
    -o -path ./var/lib/dpkg \) -prune -o -print
   find ./var/lib/dpkg/info) | sort
}

# The build's qd720-script, built when there is none.
ReferenceRunner() {
  local r
  for r in build/release/qd720-script build/debug/qd720-script; do
    if [ -x "$here/$r" ]; then
      echo "$here/$r"
      return
    fi
  done
  (cmake --preset release && cmake --build --preset release --target qd720-script) \
    > "$out/reference-build.log" 2>&1 || { cat "$out/reference-build.log" >&2; return 1; }
  echo "$here/build/release/qd720-script"
}

# The window from the installed path under Xvfb: it shows, F1 opens the help
# collection, the Help menu opens a manual. The desktop's opener is a stand-in
# that records what it was asked to open.
DesktopChecks() {
  local root=$1 n display wid
  for n in $(seq 90 140); do [ -e "/tmp/.X$n-lock" ] || break; done
  display=:$n
  Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp > "$out/xvfb.log" 2>&1 &
  _xvfb=$!
  WaitFor 20 xdpyinfo -display "$display" || { echo "check-package: Xvfb did not start" >&2; return 1; }

  mkdir -p "$root/tmp/home/.config/Torvane" "$root/tmp/fakebin"
  # A returning user: no first-run questions or information dialog in the way.
  cat > "$root/tmp/home/.config/Torvane/QD720.conf" <<'INI'
[software]
torvane\qd720\setup\prg\l30=0
torvane\qd720\setup\prg\l2=0
torvane\qd720\setup\prg\t01=0
torvane\qd720\setup\prg\vy2=0
torvane\qd720\setup\program\version=1.00.600
INI
  printf '#!/bin/sh\necho "$@" >> /tmp/opened\n' > "$root/tmp/fakebin/xdg-open"
  printf '#!/bin/sh\necho qd720-test-viewer.desktop\n' > "$root/tmp/fakebin/xdg-mime"
  chmod +x "$root/tmp/fakebin/xdg-open" "$root/tmp/fakebin/xdg-mime"
  rm -f "$root/tmp/opened"

  chroot "$root" env -i HOME=/tmp/home XDG_CONFIG_HOME=/tmp/home/.config DISPLAY="$display" \
    PATH=/tmp/fakebin:/usr/bin:/bin LC_ALL=C.UTF-8 /usr/bin/qd720sim > "$out/qd720sim.log" 2>&1 &
  _sim=$!

  export DISPLAY=$display
  FindWindow() { xdotool search --onlyvisible --name "$1" | head -n 1 | grep .; }
  # Qt adds the application's display name to the title.
  local main='^QD720 Programming Simulator($| — )'
  check "qd720sim from /usr/bin shows its window" WaitFor 30 FindWindow "$main"
  wid=$(FindWindow "$main" || true)
  # The splash goes after a few seconds; wait for the window alone.
  WaitFor 10 bash -c "! xdotool search --onlyvisible --name '' | grep -v -x '$wid' | grep -q ." || true
  import -window root "$out/window.png" 2>/dev/null || true

  if [ -n "$wid" ]; then
    xdotool windowfocus --sync "$wid" key F1 2>/dev/null || true
    check "F1 opens the help collection from /usr/lib/qd720sim" \
      WaitFor 20 FindWindow 'Simulator Help'
    import -window root "$out/help.png" 2>/dev/null || true

    # Help menu: Help contents, Simulator Information, the Quick Start Guide.
    xdotool windowfocus --sync "$wid" key alt+h 2>/dev/null || true
    WaitFor 5 bash -c "xdotool search --onlyvisible --name '' | grep -v -x '$wid' | grep -q ." || true
    xdotool key Down Down Return 2>/dev/null || true
    check "the Quick Start Guide opens from /usr/lib/qd720sim" \
      WaitFor 20 grep -q '/usr/lib/qd720sim/DOCQ482157300.PDF' "$root/tmp/opened"
    cp "$root/tmp/opened" "$out/opened.txt" 2>/dev/null || true
    import -window root "$out/after-manual.png" 2>/dev/null || true
    # With the help still open: the program ends with its main window.
    xdotool windowfocus --sync "$wid" key alt+x 2>/dev/null || true
  fi
  check "qd720sim ends on Alt+X, its help window open" WaitFor 20 Ended "$_sim"
  kill "$_sim" 2>/dev/null || true
  local status=0
  wait "$_sim" 2>/dev/null || status=$?
  _sim=
  check "qd720sim exits with status 0" test "$status" -eq 0
  kill "$_xvfb" 2>/dev/null || true
  wait "$_xvfb" 2>/dev/null || true
  _xvfb=
  unset DISPLAY
}

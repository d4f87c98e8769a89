#!/usr/bin/env bash
# Wall time of grading a class: 100 generated attempts of 5 minutes each (random
# keys, switches and knobs every 0.1 to 2 s) against a shipped lesson, with --csv.
#   bench/grade_bench.sh [build-dir]   (the release build by default)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/release}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work" <<'PY'
import random, sys
keys = ["UP", "DOWN", "ENTER", "ESC", "RESET", "RUN", "STOP", "LORE"]
for n in range(100):
    rnd = random.Random(n)
    t = 0
    lines = ["power on"]
    while t < 300000:
        step = rnd.randint(100, 2000)
        t += step
        lines.append(f"wait {step}")
        r = rnd.random()
        if r < 0.7:
            lines.append("key " + rnd.choice(keys))
        elif r < 0.9:
            lines.append(f"switch S{rnd.randint(1, 7)} {rnd.choice(['on', 'off'])}")
        else:
            lines.append(f"knob A1 {rnd.uniform(0, 10):.2f}")
    open(f"{sys.argv[1]}/attempt{n:03}.script", "w").write("\n".join(lines) + "\n")
PY
start=$(date +%s.%N)
"$build/qd720-script" --lesson "$here/lessons/03-accel-time.lesson" --csv "$work"/attempt*.script \
  > "$work/grades.csv" || true
end=$(date +%s.%N)
rows=$(($(wc -l < "$work/grades.csv") - 1))
awk -v r="$rows" -v a="$start" -v b="$end" 'BEGIN { printf "graded %d attempts of 5 min in %.1f s\n", r, b - a }'

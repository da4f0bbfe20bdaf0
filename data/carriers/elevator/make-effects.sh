#!/bin/bash
# Synthesises the elevator's effect sounds for wave.bin with sox.
#
#   make-effects.sh <output folder>
#
# Writes lift.wav (the glove lifts an object: a little motor whirs up and a
# latch clicks), release.wav (the object is set down: a soft air puff and a
# tock), creak.wav (the platform starts to give way: a wobbly creak going
# down), clatter.wav (the platform lands: a few light wooden tocks),
# crash.wav (the vehicle lands: a rubbery cartoon boing and a rattle) and
# jingle.wav (a short happy arpeggio, played by the magnet when an
# arrangement is right).
set -euo pipefail
source "$(dirname "$0")/../effects.sh"
effects_begin "$0" "$@"

# The glove lifts: a small motor whirring upward, then a latch.
part whir 0 synth 0.4 square 110:220 synth 0.4 sine amod 30 fade q 0.03 0.4 0.1 lowpass 900
part latch 0.36 synth 0.09 sine 660:600 fade q 0.003 0.09 0.08
finish "$out/lift.wav" whir latch

# The object is set down: a soft puff of air and a round tock.
part puff 0 synth 0.22 pinknoise fade q 0.04 0.22 0.16 lowpass 1200 highpass 300
part tock 0.05 synth 0.2 sine 300:170 fade q 0.004 0.2 0.17
finish "$out/release.wav" puff tock

# The platform gives way: a slow creak that wobbles downward.
part creak 0 synth 0.75 sawtooth 240:150 synth 0.75 sine fmod 9 fade q 0.06 0.75 0.25 lowpass 1400
part groan 0.1 synth 0.6 sine 120:80 fade q 0.05 0.6 0.3
finish "$out/creak.wav" creak groan

# The platform lands: five light wooden tocks, quickly one after the other.
delay=0
names=()
for pitch in 392 523 440 349 466; do
    part "tock$pitch" "$delay" synth 0.09 pluck "$pitch" fade q 0.003 0.09 0.08 lowpass 1500
    names+=("tock$pitch")
    delay=$(awk -v d="$delay" 'BEGIN { printf "%.2f", d + 0.08 }')
done
finish "$out/clatter.wav" "${names[@]}"

# The vehicle lands: a rubbery low boing, then two little rattles.
part bump 0 synth 0.45 sine 90:220 synth 0.45 sine fmod 12 fade q 0.006 0.45 0.32
part rattle1 0.32 synth 0.08 pluck 700 fade q 0.003 0.08 0.07 lowpass 1500
part rattle2 0.44 synth 0.08 pluck 560 fade q 0.003 0.08 0.07 lowpass 1500
finish "$out/crash.wav" bump rattle1 rattle2

# A right arrangement: a bright, short major arpeggio on a soft bell.
delay=0
names=()
for pitch in 523 659 784 1047; do
    part "bell$pitch" "$delay" synth 0.35 sine "$pitch" synth 0.35 sine amod 6 fade q 0.01 0.35 0.3
    names+=("bell$pitch")
    delay=$(awk -v d="$delay" 'BEGIN { printf "%.2f", d + 0.12 }')
done
finish "$out/jingle.wav" "${names[@]}"

#!/bin/bash
# Synthesises the magnet's effect sounds for wave.bin with sox.
#
#   make-effects.sh <output folder>
#
# Writes take.wav (the magnet switches on and the object jumps to it: a soft
# hum and a clank), drop.wav (the magnet lets go: a wooden clunk as the
# object drops back into the row), boing.wav (a bounce of the success
# dance), snap.wav (the cable gives way: a springy twang) and thud.wav (the
# magnet lands on the ground: a heavy but soft thump with a wobble).
set -euo pipefail
source "$(dirname "$0")/../effects.sh"
effects_begin "$0" "$@"

# The magnet takes: a short rising hum, then a metal clank.
part hum 0 synth 0.3 sine 100:180 synth 0.3 square amod 50 fade q 0.04 0.3 0.08 lowpass 800
part clank 0.26 synth 0.2 sine 880:840 synth 0.2 sine amod 23 fade q 0.003 0.2 0.18
part clank_low 0.26 synth 0.15 sine 330 fade q 0.003 0.15 0.13
finish "$out/take.wav" hum clank clank_low

# The magnet lets go: the object drops into the row with a wooden clunk.
part clunk 0.04 synth 0.22 sine 200:110 fade q 0.004 0.22 0.19
part knock 0.04 synth 0.06 brownnoise fade q 0.003 0.06 0.05 lowpass 800
finish "$out/drop.wav" clunk knock

# A bounce: a springy boing, a little higher than the helicopter's.
part spring 0 synth 0.36 sine 220:520 synth 0.36 sine fmod 12 fade q 0.01 0.36 0.26
finish "$out/boing.wav" spring

# The cable gives way: a twang that bends down and wobbles.
part twang 0 synth 0.6 sine 330:170 synth 0.6 sine fmod 7 fade q 0.005 0.6 0.4
part pluck 0 synth 0.3 pluck 330 fade q 0.003 0.3 0.25 lowpass 1500
part pop 0 synth 0.05 sine 500:300 fade q 0.003 0.05 0.04
finish "$out/snap.wav" twang pluck pop

# The magnet lands: a low, round thump and a small wobble after it.
part thump 0 synth 0.35 sine 90:45 fade q 0.006 0.35 0.3
part dust 0 synth 0.14 brownnoise fade q 0.005 0.14 0.12 lowpass 500
part wobble 0.18 synth 0.3 sine 160:140 synth 0.3 sine amod 14 fade q 0.02 0.3 0.25
finish "$out/thud.wav" thump dust wobble

#!/bin/bash
# Synthesises the helicopter's effect sounds for wave.bin with sox.
#
#   make-effects.sh <output folder>
#
# Writes take.wav (the hook grabs an object), drop.wav (the object is put
# down), boing.wav (a jump of the success dance), fall.wav (the engine gives
# up and the helicopter whistles down) and crash.wav (the cartoon landing of
# the wreck: a rubbery boing, then a little clatter).
set -euo pipefail
source "$(dirname "$0")/../effects.sh"
effects_begin "$0" "$@"

# The hook grabs: a low clunk and, just after, a small latch click.
part clunk 0 synth 0.16 sine 150:80 fade q 0.004 0.16 0.14
part clunk_noise 0 synth 0.06 brownnoise fade q 0.003 0.06 0.05 lowpass 900
part latch 0.07 synth 0.09 sine 620:560 fade q 0.003 0.09 0.08
finish "$out/take.wav" clunk clunk_noise latch

# The object is put down: a soft, round thud.
part thud 0 synth 0.28 sine 120:55 fade q 0.006 0.28 0.24
part thud_noise 0 synth 0.09 brownnoise fade q 0.005 0.09 0.08 lowpass 400
finish "$out/drop.wav" thud thud_noise

# A jump: a springy boing that rises and wobbles.
part spring 0 synth 0.42 sine 170:430 synth 0.42 sine fmod 11 fade q 0.01 0.42 0.3
finish "$out/boing.wav" spring

# The engine sputters out, then a slide whistle falls.
part sputter 0 synth 0.3 sine 95 synth 0.3 square amod 14 fade q 0.01 0.3 0.12 lowpass 700
part whistle 0.22 synth 0.7 sine 1050:330 synth 0.7 sine fmod 6 fade q 0.05 0.7 0.2
finish "$out/fall.wav" sputter whistle

# The wreck lands: a rubbery low boing, then a few light tocks as bits rattle.
part bump 0 synth 0.4 sine 85:200 synth 0.4 sine fmod 13 fade q 0.006 0.4 0.3
delay=0.3
for pitch in 660 880 523 740 587; do
    part "tock$pitch" "$delay" synth 0.07 pluck "$pitch" fade q 0.003 0.07 0.06
    delay=$(awk -v d="$delay" 'BEGIN { printf "%.2f", d + 0.11 }')
done
finish "$out/crash.wav" bump tock660 tock880 tock523 tock740 tock587

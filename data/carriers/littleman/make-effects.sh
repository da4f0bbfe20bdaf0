#!/bin/bash
# Synthesises the little man's effect sounds for wave.bin with sox.
#
#   make-effects.sh <output folder>
#
# Writes pop.wav (he arrives, takes a picture from its hook or hangs it
# back: a small round "pop"), dance.wav (the exercise is solved and he
# dances: a bright little tune that climbs and bounces), catch.wav (he
# catches a picture that bounced back: a quick rising "whup" and a soft
# clap), boing.wav (a picture put on the wrong place bounces up: a springy,
# friendly boing), step-a.wav and step-b.wav (his footsteps, one a little
# lower than the other, like two feet) and chime.wav (a picture is on its
# right place: two warm bell notes going up).
set -euo pipefail
source "$(dirname "$0")/../effects.sh"
effects_begin "$0" "$@"

# A small round pop.
part pop_tone 0 synth 0.12 sine 420:760 fade q 0.004 0.12 0.09
part pop_air 0 synth 0.05 brownnoise fade q 0.003 0.05 0.045 lowpass 900 vol 0.5
finish "$out/pop.wav" pop_tone pop_air

# The dance: C E G C' plucked, then G C' bouncing, over a soft low C.
delay=0
for pitch in 523 659 784 1047 784 1047; do
    part "note$pitch-$delay" "$delay" synth 0.22 pluck "$pitch" fade q 0.004 0.22 0.18
    notes+=("note$pitch-$delay")
    delay=$(awk -v d="$delay" 'BEGIN { printf "%.2f", d + 0.12 }')
done
part dance_bass 0 synth 0.8 sine 131 fade q 0.02 0.8 0.4 vol 0.5
finish "$out/dance.wav" "${notes[@]}" dance_bass

# The catch: a quick rising whup, then a soft clap of the hands.
part whup 0 synth 0.14 sine 300:900 fade q 0.01 0.14 0.06
part clap 0.12 synth 0.07 pinknoise fade q 0.002 0.07 0.06 sinc 500-2500 vol 0.7
part clap_tone 0.12 synth 0.12 sine 880 fade q 0.003 0.12 0.1 vol 0.4
finish "$out/catch.wav" whup clap clap_tone

# The wrong place: a springy boing that goes up, friendly, not a buzz.
part spring 0 synth 0.45 sine 180:440 synth 0.45 sine fmod 10 fade q 0.01 0.45 0.3
finish "$out/boing.wav" spring

# Footsteps: a soft low tap; the other foot a little lower.
part step_a 0 synth 0.09 sine 190:120 fade q 0.003 0.09 0.08
part scuff_a 0 synth 0.05 brownnoise fade q 0.002 0.05 0.045 lowpass 700 vol 0.6
finish "$out/step-a.wav" step_a scuff_a
part step_b 0 synth 0.09 sine 160:100 fade q 0.003 0.09 0.08
part scuff_b 0 synth 0.05 brownnoise fade q 0.002 0.05 0.045 lowpass 600 vol 0.6
finish "$out/step-b.wav" step_b scuff_b

# The right place: two warm bell notes going up (G then C').
part bell_low 0 synth 0.5 sine 784 synth 0.5 sine amod 3 fade q 0.004 0.5 0.45
part bell_high 0.14 synth 0.55 sine 1047 fade q 0.004 0.55 0.5
part bell_body 0.14 synth 0.55 sine 523 fade q 0.004 0.55 0.5 vol 0.4
finish "$out/chime.wav" bell_low bell_high bell_body

#!/bin/bash
# Synthesises the UFO's effect sounds for wave.bin with sox.
#
#   make-effects.sh <output folder>
#
# Writes beam.wav (the beam takes an object: a soft shimmering hum that
# rises), beam-off.wav (the object is put down: the hum slides down and
# fades), whoosh.wav (an object flies up out of the screen: an airy swish
# that rises) and break.wav (the saucer pops apart: a wobbly spring, a
# cartoon "pop" and a sprinkle of bright little notes).
set -euo pipefail
source "$(dirname "$0")/../effects.sh"
effects_begin "$0" "$@"

# The beam takes hold: two soft tones a fifth apart rise together and
# shimmer (a slow tremolo), like a friendly teleporter.
part hum_low 0 synth 0.6 sine 220:330 synth 0.6 sine amod 9 fade h 0.12 0.6 0.2
part hum_high 0.05 synth 0.55 sine 330:495 synth 0.55 sine amod 12 fade h 0.12 0.55 0.2 vol 0.5
part hum_air 0 synth 0.6 pinknoise fade h 0.2 0.6 0.3 lowpass 700 vol 0.12
finish "$out/beam.wav" hum_low hum_high hum_air

# The beam lets go: the hum slides down and fades out.
part off_low 0 synth 0.4 sine 330:180 synth 0.4 sine amod 10 fade h 0.03 0.4 0.3
part off_high 0 synth 0.32 sine 495:260 fade h 0.03 0.32 0.26 vol 0.4
finish "$out/beam-off.wav" off_low off_high

# An object flies up: a rising swish of air with a soft rising tone inside.
part swish 0 synth 0.55 pinknoise fade h 0.15 0.55 0.3 sinc 300-1400 vol 0.8
part swish_tone 0.04 synth 0.45 sine 300:900 fade h 0.12 0.45 0.25 vol 0.35
finish "$out/whoosh.wav" swish swish_tone

# The saucer pops apart: a wobbly spring, a round "pop" that drops, then
# bright little notes like stars scattering.
part wobble 0 synth 0.35 sine 260:420 synth 0.35 sine fmod 14 fade q 0.02 0.35 0.1
part pop 0.3 synth 0.18 sine 700:140 fade q 0.004 0.18 0.14
part pop_air 0.3 synth 0.1 brownnoise fade q 0.004 0.1 0.08 lowpass 800 vol 0.6
delay=0.44
for pitch in 784 988 880 1175; do
    part "twinkle$pitch" "$delay" synth 0.14 sine "$pitch" fade q 0.006 0.14 0.13 vol 0.5
    delay=$(awk -v d="$delay" 'BEGIN { printf "%.2f", d + 0.09 }')
done
finish "$out/break.wav" wobble pop pop_air twinkle784 twinkle988 twinkle880 twinkle1175
